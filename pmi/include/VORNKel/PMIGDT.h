#pragma once

#include <array>
#include <memory>

#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/PMIDatumRef.h>
#include <VORNKel/SlotTable.h>

/// The datum references of a tolerance, in order of precedence. A copy shares them, and does not
/// take the label.
class VORNKEL_API VORNKelPMIGDTRefFrameData {
 public:
  virtual ~VORNKelPMIGDTRefFrameData() = default;

  VORNString GetLabel() const { return label_.value; }
  VORNKelPMIDatumRefDataIter GetDatumRefIterator() const {
    return VORNKelPMIDatumRefDataIter(references_);
  }

 protected:
  vornkel::NotCopied<VORNString> label_;
  vornkel::SlotTable<VORNKelPMIDatumRef> references_;
};

class VORNKEL_API VORNKelPMIGDTRefFrame : public VORNKelPMIGDTRefFrameData {
 public:
  void SetLabel(const VORNString& label) { label_.value = label; }
  /// Drops the references that the frame had.
  void SetDatumRefCount(int count) { references_.Reset(count); }
  /// Null outside the count, or when the slot is taken.
  VORNKelPMIDatumRef* GetNewDatumRef(int i) { return references_.GetNew(i); }
};

/// A feature control frame; a composite one has a second line. A copy shares the reference frames,
/// and does not take the text.
class VORNKEL_API VORNKelPMIGDTData : public VORNKelPMIAnnotationData {
 public:
  static constexpr QMXPMIAnnotationType kType = QMXPMIAnnotationType::GDT;
  QMXPMIAnnotationType GetType() const override { return kType; }

  /// The meaning of the values, the flag and the text is the source's. All values but the sixth are
  /// lengths.
  void GetToleranceInfo(QMXPMIToleranceType& type, QMXPMIToleranceValueType& value_type,
                        double& value1, double& value2, double& value3, double& value4,
                        double& value5, double& value6, bool& flag, VORNString& text) const;
  void GetModifiers(QMXPMIToleranceModifier& first, QMXPMIToleranceModifier& second) const;
  /// Null when the tolerance refers to no datum.
  VORNKelPMIGDTRefFrameData* GetRefFrame() const { return frame_.get(); }

  bool IsComposite() const { return composite_; }
  void GetCompositeToleranceInfo(QMXPMIToleranceValueType& value_type, double& value1,
                                 double& value2, double& value3) const;
  void GetCompositeModifier(QMXPMIToleranceModifier& modifier) const;
  VORNKelPMIGDTRefFrameData* GetCompositeRefFrame() const { return composite_frame_.get(); }

 protected:
  QMXPMIToleranceType tolerance_type_ = QMXPMIToleranceType::Unknown;
  QMXPMIToleranceValueType value_type_ = QMXPMIToleranceValueType::None;
  std::array<double, 6> values_{};
  bool flag_ = false;
  vornkel::NotCopied<VORNString> text_;
  std::array<QMXPMIToleranceModifier, 2> modifiers_{};
  std::shared_ptr<VORNKelPMIGDTRefFrame> frame_;

  bool composite_ = false;
  QMXPMIToleranceValueType composite_value_type_ = QMXPMIToleranceValueType::None;
  std::array<double, 3> composite_values_{};
  QMXPMIToleranceModifier composite_modifier_ = QMXPMIToleranceModifier::NoModifier;
  std::shared_ptr<VORNKelPMIGDTRefFrame> composite_frame_;
};

class VORNKEL_API VORNKelPMIGDT : public VORNKelPMIGDTData {
 public:
  void SetToleranceInfo(QMXPMIToleranceType type, QMXPMIToleranceValueType value_type,
                        double value1, double value2, double value3, double value4, double value5,
                        double value6, bool flag, const VORNString& text);
  void SetModifiers(QMXPMIToleranceModifier first, QMXPMIToleranceModifier second);

  void SetComposite(bool composite) { composite_ = composite; }
  void SetCompositeToleranceInfo(QMXPMIToleranceValueType value_type, double value1, double value2,
                                 double value3);
  void SetCompositeModifier(QMXPMIToleranceModifier modifier) { composite_modifier_ = modifier; }

  /// A new reference frame for the first or the composite line; null when that line has one.
  VORNKelPMIGDTRefFrame* GetNewGDTRefFrame(bool composite);
};

using VORNKelPMIGDTDataIter = vornkel::AnnotationKindIter<VORNKelPMIGDTData>;
