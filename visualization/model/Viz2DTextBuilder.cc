/*
 * Defines two destructors out of line, both with default behaviour.
 */
#include <VORNKel/Viz2DTextBuilder.h>

VORNKelVizBuild2DTextResultImpl::~VORNKelVizBuild2DTextResultImpl() = default;

VORNKelViz2DTextBuilderImpl::~VORNKelViz2DTextBuilderImpl() = default;
