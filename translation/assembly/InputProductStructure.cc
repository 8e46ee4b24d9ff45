#include <memory>

#include <VORNKel/InputPSOccurrenceData.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNVeltrax/ImporterSummary.h>

#include "core/Report.h"

namespace {

VORNKelInputPSReference HandleOn(const VORNKelInputPSReferenceImpl* found) {
  if (!found) vornkel::Report(VORNResult::NoImplementation);
  return VORNKelInputPSReference(found);
}

}  // namespace

VORNKelInputProductStructure::VORNKelInputProductStructure()
    : impl_(VORNMakeHolder<VORNKelInputProductStructureImpl>()),
      misc_data_(VORNMakeHolder<VORNKelPSReferenceMiscDataImpl>()) {}

int VORNKelInputProductStructure::GetRootInstancesCount() const {
  return impl_->GetRootInstancesCount();
}

VORNKelInputPSInstance VORNKelInputProductStructure::GetRootInstance(int index) const {
  return impl_->GetRootInstance(index);
}

int VORNKelInputProductStructure::GetUniqueReferencesCount() const {
  return impl_->GetUniqueReferencesCount();
}

VORNKelInputPSReference VORNKelInputProductStructure::GetUniqueReference(int index) const {
  return HandleOn(impl_->GetUniqueReference(index));
}

VORNKelInputPSReference VORNKelInputProductStructure::GetReferenceFromId(int unique_id) const {
  return HandleOn(impl_->GetReferenceFromId(static_cast<unsigned>(unique_id)));
}

VORNKelInputPSReference VORNKelInputProductStructure::FindExistingReferenceFor(
    const VORNIdentifier& definition) const {
  return HandleOn(impl_->FindExistingReferenceFor(definition));
}

VORNKelInputPSReference VORNKelInputProductStructure::FindExistingReferenceFor(
    const VORNString& pid) const {
  return HandleOn(impl_->FindExistingReferenceFor(pid));
}

VORNKelInputPSReference VORNKelInputProductStructure::FindExistingReferenceForRefName(
    const VORNString& name) const {
  return HandleOn(impl_->FindExistingReferenceForRefName(name));
}

bool VORNKelInputProductStructure::FindExistingInstanceFor(const VORNIdentifier& component,
                                                           VORNKelInputPSInstance& instance) const {
  return impl_->FindExistingInstanceFor(component, instance);
}

VORNString VORNKelInputProductStructure::GetProductName() const { return impl_->GetProductName(); }

VORNString VORNKelInputProductStructure::GetProductConfigurationName() const {
  return impl_->GetProductConfigurationName();
}

bool VORNKelInputProductStructure::GetPID(VORNString& pid) const { return impl_->GetPID(pid); }

bool VORNKelInputProductStructure::GetGUID(VORNString& guid) const { return impl_->GetGUID(guid); }

bool VORNKelInputProductStructure::GetOrientation(VORNOrientation& orientation) const {
  return impl_->GetOrientation(orientation);
}

VORNKelPSReferenceMiscDataImpl* VORNKelInputProductStructure::GetMiscDataImpl() const {
  impl_->GetMiscData(*misc_data_);
  return misc_data_.get();
}

VORNKelInputPSOccurrenceDataImpl* VORNKelInputProductStructure::GetOccurrenceDataImpl() const {
  if (!occurrence_data_) {
    occurrence_data_ = VORNMakeHolder<VORNKelInputPSOccurrenceDataImpl>();
    impl_->GetOccurrenceData(*occurrence_data_);
  }
  return occurrence_data_.get();
}

VORNUnit VORNKelInputProductStructure::GetModelerUnits() const { return impl_->GetModelerUnits(); }

VORNResult VORNKelInputProductStructure::GetSummary(VORNImporterSummary*& summary) const {
  auto counts = std::make_unique<VORNDefaultImporterSummary>();
  counts->AddItem("Root Instances", GetRootInstancesCount());
  // The log sums a failed import up too, which is no misuse to be reported.
  const bool filled = GetInputDocumentAssemblyExporter() != nullptr;
  counts->AddItem("Unique References", filled ? GetUniqueReferencesCount() : -1);
  if (occurrence_data_) counts->AddItem("Occurances", occurrence_data_->GetOccurrenceCount());
  counts->AddItem("User Properties", misc_data_->GetUserPropertiesCount());
  summary = counts.release();
  return VORNResult::Success;
}

VORNConverterHandle VORNKelInputProductStructure::GetAssemblyContext() const {
  return impl_->GetAssemblyContext();
}

VORNDocument* VORNKelInputProductStructure::GetInputDocument() const {
  return impl_->GetInputDocument();
}

VORNAssemblyExporter* VORNKelInputProductStructure::GetInputDocumentAssemblyExporter() const {
  return impl_->GetInputDocumentAssemblyExporter();
}

void VORNKelInputProductStructure::SetAssemblyRep(VORNAssemblyExporter* exporter) {
  occurrence_data_ = nullptr;
  misc_data_->SetUserPropertiesCount(0);
  impl_->SetAssemblyRep(exporter);
}
