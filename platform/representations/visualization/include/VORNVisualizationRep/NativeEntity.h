#pragma once

#include <VORNBase/Export.h>

/// The base of a source's own visualization, which the toolkit carries without reading it. It
/// travels in an identifier whose type is `kTypeName`.
class VORN_API VORNNativeVisuEntity {
 public:
  static constexpr const char* kTypeName = "VORNNativeVisuEntity";

  virtual ~VORNNativeVisuEntity();
};
