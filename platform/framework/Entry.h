#pragma once

#include <VORNBase/Library.h>
#include <VORNBase/Result.h>

namespace vorn {

/// Calls a C function of a toolkit library that answers a result code.
template <class Function, class... Args>
VORNResult CallEntry(const VORNString& library_name, const VORNString& entry, Args... args) {
  VORNLibrary library(library_name);
  if (VORNResult loaded = library.LoadAndInitialize(false); loaded.IsFailure()) return loaded;
  Function* function = library.GetFunction<Function>(entry);
  if (!function) return {VORNResult::Failure, library_name + " has no entry point " + entry};
  return static_cast<VORNResult::Code>(function(args...));
}

}  // namespace vorn
