#include <VORNVisualizationRep/NativeEntity.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNNativeVisuEntity::kTypeName;

VORNNativeVisuEntity::~VORNNativeVisuEntity() = default;
