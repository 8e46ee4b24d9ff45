#pragma once

#include <vector>

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/MiscLayer.h>
#include <VORNKel/MiscTypes.h>

/// A named choice of layers, given by their ids.
class VORNKEL_API VORNKelMiscLayerFilterData {
 public:
  virtual ~VORNKelMiscLayerFilterData() = default;

  void GetAttributes(VORNString& name, VORKelMiscLayerFilterType& type, bool& current) const;

  int GetLayerCount() const { return static_cast<int>(layer_ids_.size()); }
  /// The id of the filter's `i`-th layer; -1 outside the count.
  void GetLayerIndex(int i, int& id) const;
  /// The layers in the filter's order. A filter of the type `All`, or without a store, gives none.
  VORNKelMiscLayerDataIter GetLayerIterator() const;

 protected:
  explicit VORNKelMiscLayerFilterData(const VORNKelMiscDataImpl* owner) : owner_(owner) {}

  bool current_ = false;
  VORNString name_;
  VORKelMiscLayerFilterType type_ = VORKelMiscLayerFilterType::Other;
  std::vector<int> layer_ids_;

 private:
  const VORNKelMiscDataImpl* owner_;
};

class VORNKEL_API VORNKelMiscLayerFilter : public VORNKelMiscLayerFilterData {
 public:
  explicit VORNKelMiscLayerFilter(const VORNKelMiscDataImpl* owner)
      : VORNKelMiscLayerFilterData(owner) {}

  void SetAttributes(const VORNString& name, VORKelMiscLayerFilterType type, bool current);
  void AddLayer(int id) { layer_ids_.push_back(id); }
};

using VORNKelMiscLayerFilterDataIter = vornkel::DataIter<VORNKelMiscLayerFilterData>;
