/*
 * Builds properties in the form in which the library stores them, from an application's output or
 * from a source's raw type number.
 */
#include "miscdata/model/Properties.h"

#include <algorithm>
#include <string>

namespace vornkel {

VORNKelMiscProperty MakeProperty(const VORNString& name, const VORNString& value,
                                 VORNKelMiscPropertyType type) {
  std::string text = value.str();
  // "1,5" becomes "1.5" for a double; text of other types keeps its commas.
  if (type == VORNKelMiscPropertyType::Double) std::replace(text.begin(), text.end(), ',', '.');

  VORNKelMiscProperty property;
  property.SetName(name);
  property.SetValue(std::move(text));
  property.SetType(type);
  return property;
}

VORNKelMiscProperty MakeSourceProperty(const VORNString& name, const VORNString& value, int type) {
  VORNKelMiscPropertyType known_type{};
  VORNKelMiscTypesUtil::FromInteger(type, known_type);
  return MakeProperty(name, value, known_type);
}

// The count comes first because the properties are then set by index. Each goes through
// `MakeProperty`, so doubles are normalized here too.
void CopyProperties(const VORNKelMiscOutputUserProperties& output,
                    VORNKelMiscUserProperties& list) {
  list.SetPropertyCount(output.GetNumberOfProperties());
  for (int i = 0; i < output.GetNumberOfProperties(); ++i) {
    const VORNKelMiscOutputProperty& property = *output.GetPropertyAt(i);
    list.SetProperty(i, MakeProperty(property.GetPropertyName(), property.GetPropertyValue(),
                                     property.GetPropertyType()));
  }
}

}  // namespace vornkel
