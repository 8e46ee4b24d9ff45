#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include <VORNKel/BRepContainer.h>
#include <VORNKel/Export.h>
#include <VORNKel/MfgFeature.h>
#include <VORNKel/MfgFeatureHole.h>
#include <VORNKel/MfgFeatureThread.h>
#include <VORNKel/MfgTechnologicalResult.h>
#include <VORNKel/SlotTable.h>
#include <VORNMultiProc/Streams.h>

/// The manufacturing features of one part, kind by kind.
///
/// Items are only ever appended, so an item keeps its index. The store holds one reference on each.
/// `Get...At` throws std::out_of_range outside the count. An iterator must not outlive the store.
class VORNKEL_API VORNKelMfgDataImpl : public vornkel::PartStore {
 public:
  bool HasData() const;

  /// Also hands `container`, unless it is null, to every item that the store has now. Given the
  /// same one again, it visits only the items that were made since, unless a setter view has given
  /// some item a container of its own in between.
  void SetImportedBrepContainer(VORNKelBRepContainer* container);

  int GetMfgFeatureSimpleHoleCount() const { return simple_holes_.size(); }
  VORNKelMfgFeatureSimpleHoleData& GetMfgFeatureSimpleHoleAt(int index) const {
    return At(simple_holes_, index);
  }
  VORNKelMfgFeatureSimpleHoleDataIter GetMfgFeatureSimpleHoleDataIterator() const {
    return VORNKelMfgFeatureSimpleHoleDataIter(simple_holes_);
  }

  int GetMfgFeatureTaperHoleCount() const { return taper_holes_.size(); }
  VORNKelMfgFeatureTaperHoleData& GetMfgFeatureTaperHoleAt(int index) const {
    return At(taper_holes_, index);
  }
  VORNKelMfgFeatureTaperHoleDataIter GetMfgFeatureTaperHoleDataIterator() const {
    return VORNKelMfgFeatureTaperHoleDataIter(taper_holes_);
  }

  int GetMfgFeatureCounterBoreHoleCount() const { return counter_bore_holes_.size(); }
  VORNKelMfgFeatureCounterBoreHoleData& GetMfgFeatureCounterBoreHoleAt(int index) const {
    return At(counter_bore_holes_, index);
  }
  VORNKelMfgFeatureCounterBoreHoleDataIter GetMfgFeatureCounterBoreHoleDataIterator() const {
    return VORNKelMfgFeatureCounterBoreHoleDataIter(counter_bore_holes_);
  }

  int GetMfgFeatureCounterSinkHoleCount() const { return counter_sink_holes_.size(); }
  VORNKelMfgFeatureCounterSinkHoleData& GetMfgFeatureCounterSinkHoleAt(int index) const {
    return At(counter_sink_holes_, index);
  }
  VORNKelMfgFeatureCounterSinkHoleDataIter GetMfgFeatureCounterSinkHoleDataIterator() const {
    return VORNKelMfgFeatureCounterSinkHoleDataIter(counter_sink_holes_);
  }

  int GetMfgFeatureCounterDrillHoleCount() const { return counter_drill_holes_.size(); }
  VORNKelMfgFeatureCounterDrillHoleData& GetMfgFeatureCounterDrillHoleAt(int index) const {
    return At(counter_drill_holes_, index);
  }
  VORNKelMfgFeatureCounterDrillHoleDataIter GetMfgFeatureCounterDrillHoleDataIterator() const {
    return VORNKelMfgFeatureCounterDrillHoleDataIter(counter_drill_holes_);
  }

  int GetMfgFeatureInternalThreadCount() const { return internal_threads_.size(); }
  VORNKelMfgFeatureInternalThreadData& GetMfgFeatureInternalThreadAt(int index) const {
    return At(internal_threads_, index);
  }
  VORNKelMfgFeatureInternalThreadDataIter GetMfgFeatureInternalThreadDataIterator() const {
    return VORNKelMfgFeatureInternalThreadDataIter(internal_threads_);
  }

  int GetMfgFeatureExternalThreadCount() const { return external_threads_.size(); }
  VORNKelMfgFeatureExternalThreadData& GetMfgFeatureExternalThreadAt(int index) const {
    return At(external_threads_, index);
  }
  VORNKelMfgFeatureExternalThreadDataIter GetMfgFeatureExternalThreadDataIterator() const {
    return VORNKelMfgFeatureExternalThreadDataIter(external_threads_);
  }

  int GetMfgFeatureUnclassifiedCount() const { return unclassified_.size(); }
  VORNKelMfgFeatureUnclassifiedData& GetMfgFeatureUnclassifiedAt(int index) const {
    return At(unclassified_, index);
  }
  VORNKelMfgFeatureUnclassifiedDataIter GetMfgFeatureUnclassifiedDataIterator() const {
    return VORNKelMfgFeatureUnclassifiedDataIter(unclassified_);
  }

  int GetMfgTechnologicalResultCount() const { return technological_results_.size(); }
  VORNKelMfgTechnologicalResultData& GetMfgTechnologicalResultAt(int index) const {
    return At(technological_results_, index);
  }
  VORNKelMfgTechnologicalResultDataIter GetMfgTechnologicalResultDataIterator() const {
    return VORNKelMfgTechnologicalResultDataIter(technological_results_);
  }

  /// For whoever fills the store: each appends an empty item, and tells its index.
  VORNKelMfgFeatureSimpleHoleData& CreateMfgFeatureSimpleHole(int& index) {
    return Create(simple_holes_, index);
  }
  VORNKelMfgFeatureTaperHoleData& CreateMfgFeatureTaperHole(int& index) {
    return Create(taper_holes_, index);
  }
  VORNKelMfgFeatureCounterBoreHoleData& CreateMfgFeatureCounterBoreHole(int& index) {
    return Create(counter_bore_holes_, index);
  }
  VORNKelMfgFeatureCounterSinkHoleData& CreateMfgFeatureCounterSinkHole(int& index) {
    return Create(counter_sink_holes_, index);
  }
  VORNKelMfgFeatureCounterDrillHoleData& CreateMfgFeatureCounterDrillHole(int& index) {
    return Create(counter_drill_holes_, index);
  }
  VORNKelMfgFeatureInternalThreadData& CreateMfgFeatureInternalThread(int& index) {
    return Create(internal_threads_, index);
  }
  VORNKelMfgFeatureExternalThreadData& CreateMfgFeatureExternalThread(int& index) {
    return Create(external_threads_, index);
  }
  VORNKelMfgFeatureUnclassifiedData& CreateMfgFeatureUnclassified(int& index) {
    return Create(unclassified_, index);
  }
  VORNKelMfgTechnologicalResultData& CreateMfgTechnologicalResult(int& index) {
    return Create(technological_results_, index);
  }

 private:
  template <class Item>
  static Item& At(const vornkel::SlotTable<Item>& table, int index) {
    Item* item = table[index];
    if (!item) throw std::out_of_range("The manufacturing store has no item at this index.");
    return *item;
  }

  template <class Item>
  Item& Create(vornkel::SlotTable<Item>& table, int& index) {
    // Room for the note first, so that a failed allocation leaves no item that misses it.
    if (unattached_.size() == unattached_.capacity()) {
      unattached_.reserve(std::max<std::size_t>(8, 2 * unattached_.size()));
    }
    Item& item = *table.Append(this);
    unattached_.push_back(&item);
    index = table.size() - 1;
    return item;
  }

  /// Calls `visit` with each of the tables.
  template <class Visitor>
  void ForEachTable(Visitor visit) const;

  vornkel::SlotTable<VORNKelMfgFeatureSimpleHoleData> simple_holes_;
  vornkel::SlotTable<VORNKelMfgFeatureTaperHoleData> taper_holes_;
  vornkel::SlotTable<VORNKelMfgFeatureCounterBoreHoleData> counter_bore_holes_;
  vornkel::SlotTable<VORNKelMfgFeatureCounterSinkHoleData> counter_sink_holes_;
  vornkel::SlotTable<VORNKelMfgFeatureCounterDrillHoleData> counter_drill_holes_;
  vornkel::SlotTable<VORNKelMfgFeatureInternalThreadData> internal_threads_;
  vornkel::SlotTable<VORNKelMfgFeatureExternalThreadData> external_threads_;
  vornkel::SlotTable<VORNKelMfgFeatureUnclassifiedData> unclassified_;
  vornkel::SlotTable<VORNKelMfgTechnologicalResultData> technological_results_;

  std::vector<VORNKelMfgObjectData*> unattached_;  // Made since a container was last handed out.
  unsigned attached_changes_ = 0;  // MfgLinkedData::GetContainerChanges() when it was.
};

/// The store's inter-process record; docs/child-processes.md lists what it leaves out. The reader
/// appends to `store`, and only once the whole record has arrived.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelMfgDataImpl& store);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMfgDataImpl& store);
