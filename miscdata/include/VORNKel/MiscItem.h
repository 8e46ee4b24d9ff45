#pragma once

#include <VORNBase/Containers.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelMiscDataImpl;

namespace vornkel {

/// An item that knows the store that it belongs to. It does not keep that store alive.
class VORNKEL_API MiscItem {
 public:
  virtual ~MiscItem() = default;

  /// Null for an item outside any store.
  VORNKelMiscDataImpl* GetOwningMiscData() const { return owner_; }

 protected:
  explicit MiscItem(VORNKelMiscDataImpl* owner) : owner_(owner) {}

  VORNKelMiscDataImpl* owner_;
};

/// An item that gathers entities of the part, in the order in which they were added.
class VORNKEL_API MiscEntitySet : public MiscItem {
 protected:
  using MiscItem::MiscItem;

  int Count() const { return static_cast<int>(entities_.size()); }
  VORNPersistentID At(int i) const;
  VORNKelEntityPIDIter Iterate() const;

  void Append(const VORNPersistentID& id) { entities_.push_back(id); }
  void Append(const VORNDynamicArray<VORNPersistentID>& ids);

 private:
  VORNDynamicArray<VORNPersistentID> entities_;
};

}  // namespace vornkel
