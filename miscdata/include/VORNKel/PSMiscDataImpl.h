#pragma once

#include <forward_list>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/MiscUserProperties.h>
#include <VORNKel/SlotTable.h>

class VORNKelMiscOutputAsmData;

namespace vornkel {

/// The user-property lists of an instance or a reference of a product structure.
///
/// The owner fills it anew each time that a host asks for it. Lists and iterators from an earlier
/// filling stay usable for as long as this object lives.
class VORNKEL_API PSMiscData : public VORNUseCounted {
 public:
  PSMiscData(const PSMiscData&) = delete;
  PSMiscData& operator=(const PSMiscData&) = delete;

  /// Starts over with `count` empty slots.
  void SetUserPropertiesCount(int count);
  /// The number of slots, empty ones included.
  int GetUserPropertiesCount() const;
  /// The list in slot `i`, made on first request; null outside the count.
  VORNKelMiscUserProperties* GetOrCreateUserProperties(int i);
  VORNKelMiscUserPropertiesDataIter GetUserPropertiesIterator() const;

 protected:
  PSMiscData() = default;

 private:
  std::forward_list<SlotTable<VORNKelMiscUserProperties>> fillings_;  // The latest first.
};

}  // namespace vornkel

/// The user properties and the configuration name of an instance.
class VORNKEL_API VORNKelPSInstanceMiscDataImpl : public vornkel::PSMiscData {
 public:
  void SetConfigurationName(const VORNString& name) { configuration_name_ = name; }
  /// Always succeeds; the name may be empty.
  VORNResult GetConfigurationName(VORNString& name) const;

  bool HasData() const { return GetUserPropertiesCount() > 0 || !configuration_name_.empty(); }

 private:
  VORNString configuration_name_;
};

/// The user properties of a reference, or of the product itself.
class VORNKEL_API VORNKelPSReferenceMiscDataImpl : public vornkel::PSMiscData {
 public:
  VORNKelPSReferenceMiscDataImpl() = default;
  /// Holds the properties of `output`'s lists, though not the lists' names. Empty for null.
  explicit VORNKelPSReferenceMiscDataImpl(const VORNKelMiscOutputAsmData* output);

  bool HasData() const { return GetUserPropertiesCount() > 0; }
};
