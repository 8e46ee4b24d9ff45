#include <VORNVisualizationRep/NativeEntity.h>

VORNNativeVisuEntity::~VORNNativeVisuEntity() = default;
