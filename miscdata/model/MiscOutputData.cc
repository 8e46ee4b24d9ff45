/*
 * Collects the user-property lists and coordinate systems that are to be output. Each container
 * owns its items through use-counted holders, while callers fill and read them through plain
 * pointers. Items are made by the Add methods, which return the new item for the caller to fill.
 */
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/MiscUserProperties.h>

namespace {

// The holder in the vector keeps the object. Growth of the vector moves holders and not objects,
// so pointers returned earlier stay usable.
template <class T>
T* AppendNew(std::vector<VORNUseCountedHolder<T>>& holders) {
  return holders.emplace_back(VORNMakeHolder<T>()).get();
}

// The array is a snapshot of borrowed pointers; items added later are not in it.
template <class T>
VORNDynamicArray<T*> PointersOf(const std::vector<VORNUseCountedHolder<T>>& holders) {
  VORNDynamicArray<T*> pointers;
  pointers.reserve(holders.size());
  for (const auto& holder : holders) pointers.push_back(holder.get());
  return pointers;
}

}  // namespace

VORNKelMiscOutputUserProperties::VORNKelMiscOutputUserProperties(
    const VORNKelMiscOutputUserProperties& other)
    : VORNUseCounted(other), properties_(other.properties_) {}

// Appends to what is already here: a list of 2 assigned from a list of 3 has 5 entries. The self
// check is needed because a vector must not insert a range of its own elements.
VORNKelMiscOutputUserProperties& VORNKelMiscOutputUserProperties::operator=(
    const VORNKelMiscOutputUserProperties& other) {
  if (this != &other) {
    properties_.insert(properties_.end(), other.properties_.begin(), other.properties_.end());
  }
  return *this;
}

VORNKelMiscOutputProperty* VORNKelMiscOutputUserProperties::AddProperty() {
  return AppendNew(properties_);
}

// Adds to the properties already present, and does not take over the name of `list`.
void VORNKelMiscOutputUserProperties::AddPropertiesOf(const VORNKelMiscUserPropertiesData& list) {
  for (const auto& property : list.GetPropertyIterator()) {
    VORNKelMiscOutputProperty* copy = AddProperty();
    copy->SetPropertyName(property.GetName());
    copy->SetPropertyValue(property.GetValue());
    copy->SetValueType(property.GetType());
  }
}

VORNKelMiscOutputProperty* VORNKelMiscOutputUserProperties::GetPropertyAt(int i) const {
  return i >= 0 && i < GetNumberOfProperties() ? properties_[i].get() : nullptr;
}

// The color is not taken from `other`: a copy starts with a default one, and the assignment below
// keeps the target's own.
VORNKelMiscOutputWCS::VORNKelMiscOutputWCS(const VORNKelMiscOutputWCS& other)
    : VORNUseCounted(other), state_(other.state_), color_() {}

VORNKelMiscOutputWCS& VORNKelMiscOutputWCS::operator=(const VORNKelMiscOutputWCS& other) {
  state_ = other.state_;
  return *this;
}

void VORNKelMiscOutputWCS::SetColor(unsigned short red, unsigned short green, unsigned short blue,
                                    unsigned short alpha) {
  color_ = VORNRGBColor(red, green, blue, alpha);
}

void VORNKelMiscOutputWCS::GetColor(unsigned short& red, unsigned short& green,
                                    unsigned short& blue, unsigned short& alpha) const {
  red = color_.GetRed();
  green = color_.GetGreen();
  blue = color_.GetBlue();
  alpha = color_.GetAlpha();
}

VORNKelMiscOutputUserProperties* vornkel::MiscOutputData::AddUserProperties() {
  return AppendNew(user_properties_);
}

VORNDynamicArray<VORNKelMiscOutputUserProperties*> vornkel::MiscOutputData::GetUserProperties()
    const {
  return PointersOf(user_properties_);
}

VORNKelMiscOutputWCS* VORNKelMiscOutputPartData::AddWCS() { return AppendNew(coordinate_systems_); }

VORNDynamicArray<VORNKelMiscOutputWCS*> VORNKelMiscOutputPartData::GetListOfWCS() const {
  return PointersOf(coordinate_systems_);
}
