#pragma once

#include <VORNBase/Containers.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelBRepContainer;

/// Iterates persistent IDs, and tells in which bodies they resolve.
class VORNKEL_API VORNKelEntityPIDIter : public VORNKelDataIterA {
 public:
  VORNKelEntityPIDIter() = default;
  /// `ids` must outlive the iterator, and so must `container`, which may be null.
  explicit VORNKelEntityPIDIter(const VORNDynamicArray<VORNPersistentID>& ids,
                                VORNKelBRepContainer* container = nullptr);
  VORNKelEntityPIDIter(const VORNKelEntityPIDIter& other);
  VORNKelEntityPIDIter& operator=(const VORNKelEntityPIDIter& other);

  /// The ID last reached; an empty one before the first.
  VORNPersistentID Current() const { return current_id_; }

  VORNKelBRepContainer* GetImportedBrepContainer() const { return container_; }
  void SetImportedBrepContainer(VORNKelBRepContainer* container) { container_ = container; }

  vornkel::IterCursor<VORNKelEntityPIDIter> begin() { return vornkel::IterCursor(*this); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  void* GetItemAt(int index) override;

 private:
  VORNPersistentID current_id_;
  VORNKelBRepContainer* container_ = nullptr;
};
