// The modeler under one of the names by which the toolkit loads it. This file is built once for
// each name, with VORNKEL_KERNEL set to its system type.

#include <optional>

#include <VORNBase/Export.h>
#include <VORNKelModeler/System.h>

#include "backend/modeler/ChildImporters.h"
#include "backend/modeler/PartSource.h"

namespace {

std::optional<vornkel::modeler::System> the_system;

template <class T>
T* NullOnFailure(T* (*create)()) noexcept {
  try {
    return create();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

/// Makes the system object of a process that has no host to do so. Whether that worked shows in
/// `VORNQ9System::IsActivated`.
extern "C" VORN_EXPORT void VORNKelModelerInitialize() noexcept {
  try {
    // A part that fails here is tried again in the parent, whose host then hears of it.
    if (!the_system) the_system.emplace(VORNSystemType::VORNKEL_KERNEL, [](const VORNResult&) {});
  } catch (...) {
    // Out of memory; the system stays inactive.
  }
}

extern "C" VORN_EXPORT void VORNKelModelerShutdown() noexcept { the_system.reset(); }

VORN_ENTRY_POINT VORNKelMPPartImporterAbstraction*
CreateVORNMPKelPartImporterAbstraction() noexcept {
  return NullOnFailure(vornkel::modeler::NewChildPartImporter);
}

VORN_ENTRY_POINT void DestroyVORNMPKelPartImporterAbstraction(
    VORNKelMPPartImporterAbstraction* abstraction) noexcept {
  delete abstraction;
}

VORN_ENTRY_POINT VORNKelMPPartVizImporterAbstraction*
CreateVORNMPKelPartVizImporterAbstraction() noexcept {
  return NullOnFailure(vornkel::modeler::NewChildSceneImporter);
}

VORN_ENTRY_POINT void DestroyVORNMPKelPartVizImporterAbstraction(
    VORNKelMPPartVizImporterAbstraction* abstraction) noexcept {
  delete abstraction;
}

VORN_ENTRY_POINT unsigned VORNKelDxQMXCreateReadDocument(VORNDocument** document) noexcept {
  *document = NullOnFailure(vornkel::modeler::NewPartSource);
  return *document ? VORNResult::Success : VORNResult::CannotCreate;
}
