#pragma once

#include <memory>
#include <vector>

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/MiscItem.h>

/// A layer of a part, with the entities that lie on it.
class VORNKEL_API VORNKelMiscLayerData : public vornkel::MiscEntitySet {
 public:
  /// The value of a colour channel that is not set. Any higher one counts as unset too.
  static constexpr unsigned short kUnsetChannel = 256;

  VORNKelMiscLayerData(VORNKelMiscDataImpl* owner, int id) : MiscEntitySet(owner), id_(id) {}
  VORNKelMiscLayerData(const VORNKelMiscLayerData&) = delete;
  VORNKelMiscLayerData& operator=(const VORNKelMiscLayerData&) = delete;

  int GetID() const { return id_; }
  bool IsCurrent() const { return current_; }

  /// Each answers false, and leaves its outputs alone, when the value is empty or unset.
  bool GetName(VORNString& name) const;
  bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const;
  bool GetAlpha(unsigned short& alpha) const;

  /// The values as they are stored, unset channels included.
  void GetAttributes(int& id, VORNString& name, bool& current, unsigned short& red,
                     unsigned short& green, unsigned short& blue, unsigned short& alpha) const;

  int GetEntityCount() const { return Count(); }
  /// The IDs resolve in the owner's bodies.
  VORNKelEntityPIDIter GetEntityIter() const { return Iterate(); }

  void SetName(const VORNString& name) { name_ = name; }
  void SetIsCurrent(bool current) { current_ = current; }
  void SetRGBColor(unsigned short red, unsigned short green, unsigned short blue);
  void SetAlpha(unsigned short alpha) { alpha_ = alpha; }
  void SetOwningMiscData(VORNKelMiscDataImpl* owner) { owner_ = owner; }
  /// Always answers true.
  bool AddEntity(const VORNPersistentID& id);

 private:
  int id_;
  VORNString name_;
  bool current_ = false;
  unsigned short red_ = kUnsetChannel;
  unsigned short green_ = kUnsetChannel;
  unsigned short blue_ = kUnsetChannel;
  unsigned short alpha_ = kUnsetChannel;
};

/// Iterates the layers of a store, or those that a layer filter names.
///
/// For an id that no layer of the store has, a filter's iterator gives a layer with nothing but
/// that id, which lives as long as the iterator.
class VORNKEL_API VORNKelMiscLayerDataIter : public VORNKelDataIterA {
 public:
  VORNKelMiscLayerDataIter() = default;
  VORNKelMiscLayerDataIter(const VORNKelMiscLayerDataIter& other);
  VORNKelMiscLayerDataIter& operator=(const VORNKelMiscLayerDataIter& other);

  /// The layer that the last `Next()` found; throws a `VORNException` when it found none.
  VORNKelMiscLayerData& Current() const {
    return *static_cast<VORNKelMiscLayerData*>(GetCurrentItem());
  }

  vornkel::IterCursor<VORNKelMiscLayerDataIter> begin() { return vornkel::IterCursor(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  friend class VORNKelMiscDataImpl;
  friend class VORNKelMiscLayerFilterData;

  explicit VORNKelMiscLayerDataIter(const VORNKelMiscDataImpl& store);
  VORNKelMiscLayerDataIter(const VORNKelMiscDataImpl& store, const std::vector<int>& filter_ids);

  void* GetItemAt(int index) override;

  const std::vector<int>* filter_ids_ = nullptr;  // Null when all layers are visited.
  std::vector<std::unique_ptr<VORNKelMiscLayerData>> id_only_layers_;
};
