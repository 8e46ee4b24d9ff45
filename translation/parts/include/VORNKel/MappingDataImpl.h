#pragma once

#include <unordered_map>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/PersistentID.h>

class VORNDefaultRepLinker;
class VORNIPCInStream;
class VORNIPCOutStream;
class VORNKelMappingDataImpl;

/// Iterates the target IDs of a mapping.
class VORNKEL_API VORNKelMappingTargetIter : public VORNKelEntityPIDIter {
 public:
  VORNKelMappingTargetIter() = default;

  /// Null for a default-constructed iterator.
  const VORNKelMappingDataImpl* GetOwningMappingData() const { return mapping_; }

 private:
  friend class VORNKelMappingDataImpl;
  explicit VORNKelMappingTargetIter(const VORNKelMappingDataImpl& mapping);

  const VORNKelMappingDataImpl* mapping_ = nullptr;
};

/// Says which source entity each entity of an imported part was made from. A target has one source,
/// the first that it was recorded with; a source may have many targets.
class VORNKEL_API VORNKelMappingDataImpl : public vornkel::PartStore {
 public:
  using IdMap = std::unordered_map<VORNPersistentID, VORNPersistentID>;

  /// Switches recording on, with room for about `expected_pairs`. Later calls change nothing.
  void InitializeMappingData(int expected_pairs);

  /// Switches recording on and records the links of a conversion. With `sort`, the sources are
  /// taken in the order of their IDs' texts, and those without a text are left out. A null linker
  /// changes nothing.
  void InitializeMappingDataFromRepLinker(VORNDefaultRepLinker* linker, bool sort);

  /// Does nothing until recording is on.
  void AddIdMapping(const VORNPersistentID& source, const VORNPersistentID& target);

  bool FindOriginalId(const VORNPersistentID& target, VORNPersistentID& source) const;
  /// Appends the targets made from `source`, and answers whether there were any.
  bool FindTargetPIDsFor(const VORNPersistentID& source,
                         VORNDynamicArray<VORNPersistentID>& targets) const;
  VORNKelMappingTargetIter GetMappingTargetIterator() const;
  /// From each target to its source; null until recording is on.
  const IdMap* GetNewToOldHashMap() const { return recording_ ? &new_to_old_ : nullptr; }
  bool HasData() const { return !targets_.empty(); }

 private:
  friend class VORNKelMappingTargetIter;

  bool recording_ = false;
  std::vector<VORNPersistentID> targets_;  // In the order recorded; the keys of `new_to_old_`.
  IdMap new_to_old_;
  std::unordered_map<VORNPersistentID, std::vector<VORNPersistentID>> old_to_new_;
};

VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out,
                                         const VORNKelMappingDataImpl& mapping);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMappingDataImpl& mapping);
