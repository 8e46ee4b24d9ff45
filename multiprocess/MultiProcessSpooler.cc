/*
 * Starts the conversion of a whole product structure and answers questions about its progress. The
 * spooler keeps no progress of its own: the converter manager belongs to the structure
 * implementation, so its presence there is what marks a conversion as started, and the queries go
 * through it.
 */
#include <VORNBase/Environment.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/MultiProcessSpooler.h>
#include <VORNKel/Policy.h>

#include "core/Report.h"

namespace {

// Read once when the library loads; later changes to the environment have no effect.
const bool kOtherKernelsEnabled = VORNEnvironment::IsSwitchedOn("KEL_ENABLE_MP_ORDO_OR_PARASOLID");

bool IsKernelAllowed() {
  const VORNSystemType kernel = VORNQ9System::GetSystemType();
  if (kernel == VORNSystemType::QMX) return true;
  return kOtherKernelsEnabled &&
         (kernel == VORNSystemType::Ordo || kernel == VORNSystemType::Parasolid);
}

}  // namespace

VORNKelMultiProcessSpooler::VORNKelMultiProcessSpooler(VORNKelInputProductStructure& structure)
    : structure_(structure.GetImpl()) {}

bool VORNKelMultiProcessSpooler::InitiateConversion(VORNKelRep rep) {
  return InitiateConversionWithPolicy(VORNKelPolicy(), rep);
}

bool VORNKelMultiProcessSpooler::InitiateConversionWithPolicy(const VORNKelPolicy& policy,
                                                              VORNKelRep rep) {
  if (rep == VORNKelRep::None || !IsKernelAllowed()) return false;
  // The order of the tests matters: IsComplete would report NotAvailable if no conversion had been
  // started. A finished conversion may be followed by a new one, a running one may not.
  if (WasConversionInitiated() && !IsComplete()) return false;
  structure_->InitiateConverterManager(policy, rep);
  return true;
}

bool VORNKelMultiProcessSpooler::IsComplete() {
  VORNKelConverterMngr* manager = GetConverterManager();
  // With nothing started this answers true, after GetConverterManager has reported NotAvailable.
  return !manager || manager->IsComplete();
}

bool VORNKelMultiProcessSpooler::HasDataAvailableFor(unsigned& unique_id) {
  VORNKelConverterMngr* manager = GetConverterManager();
  return manager && manager->HasDataAvailableFor(unique_id);
}

VORNKelRep VORNKelMultiProcessSpooler::GetActiveRepresentation() const {
  const VORNKelConverterMngr* manager = GetConverterManager();
  return manager ? manager->GetActiveRep() : VORNKelRep::None;
}

bool VORNKelMultiProcessSpooler::WasConversionInitiated() const {
  return structure_->GetConverterManager() != nullptr;
}

VORNKelConverterMngr* VORNKelMultiProcessSpooler::GetConverterManager() const {
  // Reporting does not stop the call: null is still returned, so callers have to check for it.
  if (!WasConversionInitiated()) vornkel::Report(VORNResult::NotAvailable);
  return structure_->GetConverterManager();
}
