/*
 * Finds the definition of an assembly's first root component and supplies the product structure's
 * reference for it, creating one when none is known.
 */
#include "pmi/import/TopProduct.h"

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureImpl.h>

namespace vornkel::pmi {

VORNIdentifier TopDefinition(VORNAssemblyExporter& assembly) {
  int count = 0;
  VORNIdentifier root;
  VORNIdentifier definition;
  assembly.GetComponentsCount(count);
  // Each step needs the output of the one before, so the chain stops at the first failure and an
  // empty identifier is returned.
  const bool found = count > 0 && assembly.GetComponent(0, root).IsSuccess() &&
                     assembly.GetDefinition(root, definition).IsSuccess();
  return found ? definition : VORNIdentifier();
}

VORNKelInputPSReference GetOrCreateTopReference(VORNKelInputProductStructure& structure) {
  VORNAssemblyExporter* assembly = structure.GetInputDocumentAssemblyExporter();
  if (!assembly) return {};
  const VORNIdentifier definition = TopDefinition(*assembly);
  // A reference made by an earlier call is found here, so repeated calls share it.
  const VORNKelInputPSReferenceImpl* known =
      structure.GetImpl()->FindExistingReferenceFor(definition);
  return VORNKelInputPSReference(
      known ? known : new VORNKelInputPSReferenceImpl(assembly, definition, structure.GetImpl()));
}

}  // namespace vornkel::pmi
