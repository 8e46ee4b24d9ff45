#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/PMIDatumTarget.h>
#include <VORNKel/SlotTable.h>

/// A labelled datum feature. A copy shares the targets, and does not take the label.
class VORNKEL_API VORNKelPMIDatumData : public VORNKelPMIAnnotationData {
 public:
  static constexpr QMXPMIAnnotationType kType = QMXPMIAnnotationType::Datum;
  QMXPMIAnnotationType GetType() const override { return kType; }

  VORNString GetLabel() const { return label_.value; }
  /// The datum's own targets. They report the datum's view, but that view does not list them.
  VORNKelPMIDatumTargetDataIter GetDatumTargetIterator() const {
    return VORNKelPMIDatumTargetDataIter(targets_);
  }

 protected:
  vornkel::NotCopied<VORNString> label_;
  vornkel::SlotTable<VORNKelPMIDatumTarget> targets_;
};

class VORNKEL_API VORNKelPMIDatum : public VORNKelPMIDatumData {
 public:
  void SetLabel(const VORNString& label) { label_.value = label; }
  /// Drops the targets that the datum had.
  void SetTargetCount(int count) { targets_.Reset(count); }
  /// Null outside the count, or when the slot is taken.
  VORNKelPMIDatumTarget* GetNewDatumTarget(int i);
};

using VORNKelPMIDatumDataIter = vornkel::AnnotationKindIter<VORNKelPMIDatumData>;
