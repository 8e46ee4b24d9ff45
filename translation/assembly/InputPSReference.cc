#include <VORNKel/InputPSOccurrenceData.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PSMiscDataImpl.h>

#include "core/Report.h"

using vornkel::RequireImpl;

VORNKelInputPSReference::VORNKelInputPSReference() : VORNKelInputPSReference(nullptr) {}

// Those who only point at a reference do so as const; a handle may still fill its caches.
VORNKelInputPSReference::VORNKelInputPSReference(const VORNKelInputPSReferenceImpl* impl)
    : impl_(const_cast<VORNKelInputPSReferenceImpl*>(impl)) {}

// A copy must share the user properties that the original has yet to make.
VORNKelInputPSReference::VORNKelInputPSReference(const VORNKelInputPSReference& other)
    : VORNUseCounted(other),
      impl_(other.impl_),
      misc_data_(other.MiscData()),
      occurrence_data_(other.occurrence_data_) {}

VORNKelInputPSReference::~VORNKelInputPSReference() = default;

VORNKelInputPSReference& VORNKelInputPSReference::operator=(const VORNKelInputPSReference& other) {
  if (this != &other) {
    impl_ = other.impl_;
    misc_data_ = other.MiscData();
    occurrence_data_ = other.occurrence_data_;
  }
  return *this;
}

VORNKelPSReferenceMiscDataImpl* VORNKelInputPSReference::MiscData() const {
  if (!misc_data_) misc_data_ = VORNMakeHolder<VORNKelPSReferenceMiscDataImpl>();
  return misc_data_.get();
}

VORNString VORNKelInputPSReference::GetReferenceName() const {
  return RequireImpl(impl_) ? impl_->GetReferenceName() : VORNString();
}

VORNString VORNKelInputPSReference::GetStorageName(bool& is_file) const {
  return RequireImpl(impl_) ? impl_->GetStorageName(is_file) : VORNString();
}

VORNString VORNKelInputPSReference::GetDefinitionDocumentType() const {
  return RequireImpl(impl_) ? impl_->GetDefinitionDocumentType() : VORNString();
}

bool VORNKelInputPSReference::GetPID(VORNString& pid) const {
  if (!RequireImpl(impl_)) return false;
  if (!impl_->GetPID(pid)) pid = VORNStringFromULong(impl_->GetUniqueID());
  return true;
}

bool VORNKelInputPSReference::GetGUID(VORNString& guid) const {
  return RequireImpl(impl_) && impl_->GetGUID(guid);
}

unsigned VORNKelInputPSReference::GetUniqueID() const {
  return RequireImpl(impl_) ? impl_->GetUniqueID() : 0;
}

void VORNKelInputPSReference::GetOptions(VORNOptions& options) const {
  if (RequireImpl(impl_)) impl_->GetOptions(options);
}

bool VORNKelInputPSReference::GetOrientation(VORNOrientation& orientation) const {
  return RequireImpl(impl_) && impl_->GetOrientation(orientation);
}

bool VORNKelInputPSReference::IsPart() const { return RequireImpl(impl_) && impl_->IsPart(); }

bool VORNKelInputPSReference::IsGenerated() const {
  return RequireImpl(impl_) && impl_->IsGenerated();
}

bool VORNKelInputPSReference::IsFakeAssembly() const { return impl_ && impl_->IsFakeAssembly(); }

int VORNKelInputPSReference::GetInstancesCount() const {
  return RequireImpl(impl_) ? impl_->GetInstancesCount() : 0;
}

VORNKelInputPSInstance VORNKelInputPSReference::GetInstance(int index) const {
  return RequireImpl(impl_) ? impl_->GetInstance(index) : VORNKelInputPSInstance();
}

bool VORNKelInputPSReference::FindInstanceNamed(const VORNString& name,
                                                VORNKelInputPSInstance& instance) const {
  return impl_ && impl_->FindInstanceNamed(name, instance);
}

bool VORNKelInputPSReference::FindInstanceWithPID(const VORNString& pid,
                                                  VORNKelInputPSInstance& instance) const {
  return impl_ && impl_->FindInstanceWithPID(pid, instance);
}

VORNKelPartDocument VORNKelInputPSReference::GetDocument() const {
  return RequireImpl(impl_) ? impl_->GetDocument() : VORNKelPartDocument(nullptr);
}

bool VORNKelInputPSReference::FindTargetPIDsFor(const VORNPersistentID& pid,
                                                VORNDynamicArray<VORNPersistentID>& targets) const {
  return RequireImpl(impl_) && impl_->FindTargetPIDsFor(pid, targets);
}

VORNKelPSReferenceMiscDataImpl* VORNKelInputPSReference::GetMiscDataImpl() const {
  if (impl_) impl_->GetMiscData(*MiscData());
  return MiscData();
}

VORNKelInputPSOccurrenceDataImpl* VORNKelInputPSReference::GetOccurrenceDataImpl() const {
  if (!occurrence_data_) {
    occurrence_data_ = VORNMakeHolder<VORNKelInputPSOccurrenceDataImpl>();
    if (impl_) impl_->GetOccurrenceData(*occurrence_data_);
  }
  return occurrence_data_.get();
}

VORNKelMappingDataImpl* VORNKelInputPSReference::GetMappingDataImpl() const {
  return impl_ ? impl_->GetMappingDataImpl() : nullptr;
}
