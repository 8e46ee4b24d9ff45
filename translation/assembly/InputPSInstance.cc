#include <algorithm>
#include <limits>
#include <utility>

#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/PSMiscDataImpl.h>

#include "core/Report.h"

using vornkel::RequireImpl;

VORNKelInputPSInstance::VORNKelInputPSInstance()
    : VORNKelInputPSInstance(VORNMakeHolder<VORNKelInputPSInstanceImpl>()) {}

VORNKelInputPSInstance::VORNKelInputPSInstance(
    VORNUseCountedHolder<VORNKelInputPSInstanceImpl> impl)
    : impl_(std::move(impl)) {}

// A copy must share the user properties that the original has yet to make.
VORNKelInputPSInstance::VORNKelInputPSInstance(const VORNKelInputPSInstance& other)
    : VORNUseCounted(other), impl_(other.impl_), misc_data_(other.MiscData()) {}

VORNKelInputPSInstance::~VORNKelInputPSInstance() = default;

VORNKelInputPSInstance& VORNKelInputPSInstance::operator=(const VORNKelInputPSInstance& other) {
  if (this != &other) {
    impl_ = other.impl_;
    misc_data_ = other.MiscData();
  }
  return *this;
}

VORNKelPSInstanceMiscDataImpl* VORNKelInputPSInstance::MiscData() const {
  if (!misc_data_) misc_data_ = VORNMakeHolder<VORNKelPSInstanceMiscDataImpl>();
  return misc_data_.get();
}

VORNString VORNKelInputPSInstance::GetInstanceName() const {
  return RequireImpl(impl_) ? impl_->GetInstanceName() : VORNString();
}

bool VORNKelInputPSInstance::GetPID(VORNString& pid) const {
  return RequireImpl(impl_) && impl_->GetPID(pid);
}

bool VORNKelInputPSInstance::GetPersistentName(VORNString& name) const {
  return RequireImpl(impl_) && impl_->GetPersistentName(name);
}

bool VORNKelInputPSInstance::GetGUID(VORNString& guid) const {
  return RequireImpl(impl_) && impl_->GetGUID(guid);
}

bool VORNKelInputPSInstance::GetRGBColor(unsigned short& red, unsigned short& green,
                                         unsigned short& blue) const {
  return RequireImpl(impl_) && impl_->GetRGBColor(red, green, blue);
}

bool VORNKelInputPSInstance::GetAlphaColor(unsigned short& alpha) const {
  return RequireImpl(impl_) && impl_->GetAlphaColor(alpha);
}

bool VORNKelInputPSInstance::GetHidden(bool& hidden) const {
  return RequireImpl(impl_) && impl_->GetHidden(hidden);
}

bool VORNKelInputPSInstance::GetSuppressed(bool& suppressed) const {
  return RequireImpl(impl_) && impl_->GetSuppressed(suppressed);
}

void VORNKelInputPSInstance::GetInstancePositionMatrix(double rotation[3][3],
                                                       double translation[3]) const {
  // An implementation writes every value.
  if (RequireImpl(impl_)) {
    impl_->GetInstancePositionMatrix(rotation, translation);
    return;
  }
  constexpr double kNoValue = std::numeric_limits<double>::max();
  for (int row = 0; row < 3; ++row) std::fill_n(rotation[row], 3, kNoValue);
  std::fill_n(translation, 3, kNoValue);
}

VORNKelInputPSReference VORNKelInputPSInstance::GetReference() const {
  return VORNKelInputPSReference(RequireImpl(impl_) ? impl_->GetReference() : nullptr);
}

bool VORNKelInputPSInstance::FindExistingInstanceFor(const VORNIdentifier& component,
                                                     VORNKelInputPSInstance& instance) const {
  return RequireImpl(impl_) && impl_->FindExistingInstanceFor(component, instance);
}

VORNKelPSInstanceMiscDataImpl* VORNKelInputPSInstance::GetMiscDataImpl() const {
  if (RequireImpl(impl_)) impl_->GetMiscData(*MiscData());
  return MiscData();
}
