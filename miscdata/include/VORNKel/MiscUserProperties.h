#pragma once

#include <VORNKel/MiscProperty.h>

/// A named list of the properties that a user gave a part, an assembly or an instance.
class VORNKEL_API VORNKelMiscUserPropertiesData : public vornkel::PropertyList {
 public:
  /// The number of slots, empty ones included.
  int GetPropertyCount() const { return Count(); }
  /// Null for an empty slot, or outside the count.
  const VORNKelMiscPropertyData* GetProperty(int i) const { return At(i); }
  VORNKelMiscPropertyDataIter GetPropertyIterator() const { return Iterate(); }

 protected:
  VORNKelMiscUserPropertiesData() = default;
};

class VORNKEL_API VORNKelMiscUserProperties : public VORNKelMiscUserPropertiesData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  /// Replaces the properties with `count` empty slots.
  void SetPropertyCount(int count) { Reset(count); }
  /// Copies `property` into slot `i`, unless that is taken or lies outside the count.
  void SetProperty(int i, const VORNKelMiscPropertyData& property) { Fill(i, property); }
};

using VORNKelMiscUserPropertiesDataIter = vornkel::DataIter<VORNKelMiscUserPropertiesData>;
