/*
 * Defines the destructors of three assembly interface classes out of line, with default behaviour.
 */
#include <VORNVisualizationAsm/AsmExporter.h>

VORNVisualizationAsmReference::~VORNVisualizationAsmReference() = default;
VORNVisualizationAsmReferenceArray::~VORNVisualizationAsmReferenceArray() = default;
VORNVisualizationAsmExporter::~VORNVisualizationAsmExporter() = default;
