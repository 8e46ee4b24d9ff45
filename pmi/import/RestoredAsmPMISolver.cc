/*
 * Ties the annotations of a restored assembly to the instances of the current product structure.
 * Each annotation set first needs a reference, either the one it already has or one found by its
 * stored name. The owners in its views are then looked up from that reference downwards, and each
 * ID that can be followed to its end is replaced. What cannot be solved counts as a failure in the
 * result but does not stop the rest.
 */
#include <optional>

#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PSDataImportResult.h>
#include <VORNKel/PersistentIDInstance.h>
#include <VORNKel/RestoredAsmPMISolver.h>

#include "pmi/import/TopProduct.h"

namespace {

/// `pid` with a live instance in place of each name; nothing when any of them is missing.
std::optional<VORNPersistentID> SolvePID(const VORNKelInputPSReference& reference,
                                         const VORNPersistentID& pid) {
  VORNString name;
  VORNPersistentID inner;
  // The recursion ends at an ID that names no instance: it belongs to the entity itself and is
  // kept as it is.
  if (!pid.GetInstanceNamePID(name, inner)) return pid;

  VORNKelInputPSInstance instance;
  // A match by persistent ID takes precedence; the plain name is tried only after that fails.
  if (!reference.FindInstanceWithPID(name, instance) &&
      !reference.FindInstanceNamed(name, instance)) {
    return std::nullopt;
  }
  // Each step down searches in the reference of the instance just found. For A, then B, then an
  // entity, B is wrapped around the entity first and A around the result.
  const std::optional<VORNPersistentID> solved = SolvePID(instance.GetReference(), inner);
  if (!solved) return std::nullopt;
  return VORNPersistentID::Make<VORNKelPersistentIDInstance>(instance, *solved);
}

VORNResult SolveAnnotation(const VORNKelInputPSReference& reference,
                           VORNKelPMIAnnotationData& annotation) {
  VORNResult result;
  VORNKelPMIOwners owners(annotation);
  for (int i = 0; i < annotation.GetLinkedElementsCount(); ++i) {
    const auto solved = SolvePID(reference, annotation.GetLinkedElementPID(i));
    // An owner that cannot be solved keeps its old ID. Replacing in place leaves the count and the
    // positions unchanged.
    const bool replaced = solved && owners.ReplaceOwnerPID(i, *solved);
    result |= replaced ? VORNResult::Success : VORNResult::Failure;
  }
  return result;
}

VORNKelInputPSReference FindReferenceNamed(VORNKelInputProductStructure& structure,
                                           const VORNString& name) {
  if (name != structure.GetProductName()) return structure.FindExistingReferenceForRefName(name);

  // A product is often named after its main part, which has no instances to bind owners to.
  const VORNKelInputPSReference top = vornkel::pmi::GetOrCreateTopReference(structure);
  const VORNKelInputPSReference first = structure.FindExistingReferenceForRefName(name);
  // If product and part are both called Gearbox, the part is passed over for the top product. An
  // invalid match is returned too, and the caller checks for it.
  return first.IsValid() && first.IsPart() ? top : first;
}

VORNResult SolveAnnotationSet(VORNKelInputProductStructure& structure,
                              VORNKelPMIAnnotationSetData& set) {
  VORNKelInputPSReference reference;
  if (!set.GetAsmReference(reference)) {
    const VORNString name = set.GetReferenceName();
    if (name.empty()) return VORNResult::Failure;
    reference = FindReferenceNamed(structure, name);
    // The set has to accept the reference before its owners are solved; otherwise they keep their
    // old IDs.
    if (!reference.IsValid() || !set.SetAsmReference(reference)) return VORNResult::Failure;
  }

  VORNResult result;
  for (const auto& view : set.GetViewIterator()) {
    for (auto& annotation : view.GetAnnotationIterator()) {
      result |= SolveAnnotation(reference, annotation);
    }
  }
  return result;
}

}  // namespace

VORNResult VORNKelRestoredAsmPMISolver::Solve() {
  VORNResult result;
  if (const VORNKelPMIDataImpl* store = result_.GetPMIDataImpl()) {
    for (auto& set : store->GetSetIterator()) result |= SolveAnnotationSet(structure_, set);
  }
  return result;
}
