#pragma once

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/SlotTable.h>
#include <VORNKel/WeakLink.h>

/// One compartment of a datum reference frame, such as "A" or "A-B". A copy shares the modified
/// datums, and does not take the label.
class VORNKEL_API VORNKelPMIDatumRefData {
 public:
  struct ModifiedDatum {
    /// A `VORNKelPMIDatumData` of the same store, not owned. After a transfer from a child process
    /// it is a stand-in that has only the datum's ID, name and root name.
    VORNKelPMIAnnotationData* datum = nullptr;
    QMXPMIToleranceModifier modifier = QMXPMIToleranceModifier::NoModifier;
  };

  virtual ~VORNKelPMIDatumRefData() = default;

  VORNString GetLabel() const { return label_.value; }
  /// Passes over an entry whose datum has died, as when a copy is kept beyond the store.
  vornkel::DataIter<ModifiedDatum> GetModifiedDatumIterator() const {
    return vornkel::DataIter<ModifiedDatum>(datums_);
  }

 protected:
  struct Entry {
    ModifiedDatum modified;
    vornkel::WeakLink<VORNKelPMIAnnotationData> link;  // To the same datum.
  };

  /// A table in which the entry of a dead datum reads as an empty slot.
  struct Entries : vornkel::SlotTable<Entry> {
    ModifiedDatum* operator[](int i) const {
      Entry* entry = SlotTable::operator[](i);
      return entry && entry->link ? &entry->modified : nullptr;
    }
  };

  vornkel::NotCopied<VORNString> label_;
  Entries datums_;
};

class VORNKEL_API VORNKelPMIDatumRef : public VORNKelPMIDatumRefData {
 public:
  void SetLabel(const VORNString& label) { label_.value = label; }
  /// Drops the entries that the reference had.
  void SetDatumCount(int count) { datums_.Reset(count); }
  /// Does nothing unless `datum` is a datum and `i` an empty slot.
  void SetDatumAt(int i, QMXPMIToleranceModifier modifier, VORNKelPMIAnnotationData* datum);
};

using VORNKelPMIDatumRefDataIter = vornkel::DataIter<VORNKelPMIDatumRefData>;
using VORNKelPMIDatumRefDataModifiedDatumIter =
    vornkel::DataIter<VORNKelPMIDatumRefData::ModifiedDatum>;
