#pragma once

#include <optional>

#include <VORNKel/MfgBase.h>
#include <VORNKel/MfgHashTables.h>

/// The base of the items of a manufacturing store: has an ID, and is linked to entities of the
/// imported bodies.
class VORNKEL_API VORNKelMfgObjectData : public vornkel::MfgLinkedData {
 public:
  VORNKelMfgObjectData(const VORNKelMfgObjectData&) = delete;
  VORNKelMfgObjectData& operator=(const VORNKelMfgObjectData&) = delete;

  bool GetID(VORNString& id) const { return vornkel::GetIfSet(id_, id); }
  /// Each linked entity once, in the order of their hashes.
  VORNKelEntityPIDIter GetLinkedElementPIDIterator() const {
    return Iterate(linked_elements_.GetPersistentIDs());
  }

  /// The store that made the item. An item does not keep its store alive.
  VORNKelMfgDataImpl* GetOwningMfgData() const { return owner_; }

 protected:
  explicit VORNKelMfgObjectData(VORNKelMfgDataImpl* owner) : owner_(owner) {}

 private:
  friend class VORNKelMfgObject;

  VORNKelMfgDataImpl* owner_;
  std::optional<VORNString> id_;
  VORNKelMfgPersistentIDHashList linked_elements_;
};

class VORNKEL_API VORNKelMfgObject : public vornkel::MfgView<VORNKelMfgObjectData> {
 public:
  using MfgView::MfgView;

  bool SetID(const VORNString& id) { return Set(data().id_, id); }
  /// Adds those of `ids` that the object does not have yet.
  bool AppendLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids);
  void SetImportedBrepContainer(VORNKelBRepContainer* container) { data().SetContainer(container); }
};
