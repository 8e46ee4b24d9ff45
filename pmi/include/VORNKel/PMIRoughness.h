/*
 * Holds a roughness symbol as two classified values and a growing list of texts. The data class
 * only reads them, and the derived class adds the calls that write them.
 */
#pragma once

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>

/// A surface roughness symbol. A copy does not take the fields.
class VORNKEL_API VORNKelPMIRoughnessData : public VORNKelPMIAnnotationData {
 public:
  static constexpr QMXPMIAnnotationType kType = QMXPMIAnnotationType::Roughness;
  QMXPMIAnnotationType GetType() const override { return kType; }

  QMXPMIRoughnessObtentionType GetRoughnessObtention() const { return obtention_; }
  QMXPMIRoughnessApplicabilityType GetRoughnessApplicability() const { return applicability_; }

  /// The texts around the symbol.
  int GetRoughnessFieldCount() const { return static_cast<int>(fields_.value.size()); }
  /// Empty outside the count.
  VORNString GetRoughnessFieldAt(int i) const;

 protected:
  // Both classifications read as `Unsupported`, value 0, until `SetSpecs` is called.
  QMXPMIRoughnessObtentionType obtention_ = QMXPMIRoughnessObtentionType::Unsupported;
  QMXPMIRoughnessApplicabilityType applicability_ = QMXPMIRoughnessApplicabilityType::Unsupported;
  // The wrapper is what leaves the texts behind in a copy, so the array is reached through
  // `value`.
  vornkel::NotCopied<VORNDynamicArray<VORNString>> fields_;
};

class VORNKEL_API VORNKelPMIRoughness : public VORNKelPMIRoughnessData {
 public:
  void SetSpecs(QMXPMIRoughnessObtentionType obtention,
                QMXPMIRoughnessApplicabilityType applicability);
  // No count is set beforehand, unlike the runs of a note: the order of the calls gives the
  // indexes, and a repeated text takes a further place.
  void AppendField(const VORNString& field) { fields_.value.push_back(field); }
};

using VORNKelPMIRoughnessDataIter = vornkel::AnnotationKindIter<VORNKelPMIRoughnessData>;
