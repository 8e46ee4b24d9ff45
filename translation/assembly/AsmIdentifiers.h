#pragma once

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/AsmProductStructure.h>

// The objects behind the identifiers of an assembly in memory; null for one of another kind.

namespace vornkel {

inline VORNKelAsmPSInstance* AsInstance(const VORNIdentifier& identifier) {
  const bool is = identifier.GetType() == VORNAssemblyExporter::VORNAssemblyTypeComponentInstance;
  return is ? static_cast<VORNKelAsmPSInstance*>(identifier.GetEntity()) : nullptr;
}

inline VORNKelAsmPSReference* AsReference(const VORNIdentifier& identifier) {
  const bool is = identifier.GetType() == VORNAssemblyExporter::VORNAssemblyTypeComponentDefinition;
  return is ? static_cast<VORNKelAsmPSReference*>(identifier.GetEntity()) : nullptr;
}

}  // namespace vornkel
