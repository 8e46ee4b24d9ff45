#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>

/// A point, line or area that establishes a datum. A copy takes neither the label nor the texts.
class VORNKEL_API VORNKelPMIDatumTargetData : public VORNKelPMIAnnotationData {
 public:
  static constexpr QMXPMIAnnotationType kType = QMXPMIAnnotationType::DatumTarget;
  QMXPMIAnnotationType GetType() const override { return kType; }

  VORNString GetLabel() const { return label_.value; }
  /// The meaning of all but the type is the source's. The import scales both vectors as lengths,
  /// and stores the source's two texts in reverse order.
  void GetInfo(QMXPMIDatumTargetType& type, bool& flag, VORNString& first_text,
               VORNString& second_text, float first_vector[3], float second_vector[3]) const;

 protected:
  vornkel::NotCopied<VORNString> label_;
  QMXPMIDatumTargetType target_type_ = QMXPMIDatumTargetType::Unknown;
  bool flag_ = false;
  vornkel::NotCopied<VORNString> first_text_;
  vornkel::NotCopied<VORNString> second_text_;
  vornkel::Floats<3> first_vector_;
  vornkel::Floats<3> second_vector_;
};

class VORNKEL_API VORNKelPMIDatumTarget : public VORNKelPMIDatumTargetData {
 public:
  void SetLabel(const VORNString& label) { label_.value = label; }
  void SetInfo(QMXPMIDatumTargetType type, bool flag, const VORNString& first_text,
               const VORNString& second_text, const float first_vector[3],
               const float second_vector[3]);
};

using VORNKelPMIDatumTargetDataIter = vornkel::AnnotationKindIter<VORNKelPMIDatumTargetData>;
