#pragma once

#include <VORNKel/MiscOutputData.h>
#include <VORNKel/MiscUserProperties.h>

namespace vornkel {

/// A property as the library stores it: a double's decimal commas become points.
VORNKelMiscProperty MakeProperty(const VORNString& name, const VORNString& value,
                                 VORNKelMiscPropertyType type);

/// The same for a property that a source gave, whose unlisted type number stands for `Unknown`.
VORNKelMiscProperty MakeSourceProperty(const VORNString& name, const VORNString& value, int type);

/// Gives `list` the properties of `output`, but not its name.
void CopyProperties(const VORNKelMiscOutputUserProperties& output, VORNKelMiscUserProperties& list);

/// Gives `store` one user-property list for each of `output`'s; none for null.
template <class Store>
void CopyUserProperties(const MiscOutputData* output, Store& store) {
  if (!output) return;
  const auto lists = output->GetUserProperties();
  const int count = static_cast<int>(lists.size());
  store.SetUserPropertiesCount(count);
  for (int i = 0; i < count; ++i) CopyProperties(*lists[i], *store.GetOrCreateUserProperties(i));
}

}  // namespace vornkel
