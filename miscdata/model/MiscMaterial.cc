/*
 * Stores a material's name, its quantities and the elements it is linked to. The linked lists are
 * read by index until a getter returns false, and their setters drop unusable input without a
 * report. Quantities are held as a double with a unit, one slot for each property.
 */
#include <iterator>

#include <VORNKel/MiscMaterial.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr std::size_t VORNKelMiscMaterialData::kPropertyCount;

namespace {

// On false, `element` keeps its old value.
template <class T>
bool GetAt(const std::vector<T>& list, int i, T& element) {
  if (i < 0 || i >= std::ssize(list)) return false;
  element = list[i];
  return true;
}

// Tries double first and then int, so an integer 3 is stored as 3.0. A value that yields neither
// gives nullopt.
std::optional<double> NumberOf(const VORNValue& value) {
  if (double number = 0; value.GetValue(number).IsSuccess()) return number;
  if (int number = 0; value.GetValue(number).IsSuccess()) return number;
  return std::nullopt;
}

}  // namespace

bool VORNKelMiscMaterialData::GetLinkedElementPID(int i, VORNPersistentID& id) const {
  return GetAt(linked_ids_, i, id);
}

bool VORNKelMiscMaterialData::GetLinkedElementSourceID(int i, VORNPersistentID& id) const {
  return GetAt(linked_source_ids_, i, id);
}

bool VORNKelMiscMaterialData::GetMaterialLinkedElement(int i, VORNIdentifier& element) const {
  return GetAt(linked_elements_, i, element);
}

bool VORNKelMiscMaterial::SetMaterialName(const VORNString& name) {
  name_ = name;
  return true;
}

// A value that is not a number is refused before the slot is touched, so an earlier quantity
// stays.
bool VORNKelMiscMaterial::SetQuantity(Property property, const VORNValue& value,
                                      const VORNString& unit) {
  const std::optional<double> number = NumberOf(value);
  if (!number) return false;
  const bool dimensionless = property == Property::PoissonsRatio;
  quantities_.at(static_cast<std::size_t>(property)).emplace(*number, dimensionless ? "" : unit);
  return true;
}

void VORNKelMiscMaterial::SetMaterialLinkedElement(const VORNIdentifier& element) {
  if (element.GetEntity()) linked_elements_.push_back(element);
}

// An invalid id leaves no gap: valid, invalid, valid ends up at indices 0 and 1.
void VORNKelMiscMaterial::SetLinkedElementPID(const VORNPersistentID& id) {
  if (id.IsValid()) linked_ids_.push_back(id);
}

void VORNKelMiscMaterial::SetLinkedElementSourceID(const VORNPersistentID& id) {
  if (id.IsValid()) linked_source_ids_.push_back(id);
}
