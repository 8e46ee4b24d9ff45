#pragma once

#include <array>

#include <VORNBase/Point3D.h>
#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>

/// A measured value with its tolerances, texts and dimension line. Every getter fills its outputs
/// whatever it answers. A copy takes none of the texts.
class VORNKEL_API VORNKelPMIDimensionData : public VORNKelPMIAnnotationData {
 public:
  static constexpr QMXPMIAnnotationType kType = QMXPMIAnnotationType::Dimension;
  QMXPMIAnnotationType GetType() const override { return kType; }

  void GetType(QMXPMIDimensionMainType& main_type, QMXPMIDimensionSubType& sub_type) const;
  bool IsDriving() const { return driving_; }

  /// An imported length is in the unit of the imported model, whatever `unit` the source displays
  /// it in. A precision of -1 is not known.
  void GetValue(double& value, QMXPMIUnit& unit, double& precision) const;
  /// The point of a coordinate dimension.
  void GetCoordValue(double& x, double& y, double& z) const;

  /// Gives the two values in the reverse of the order in which `SetDimensionTolerances` takes them.
  /// Answers whether the dimension is toleranced and one of them is not 0.
  bool GetNumericalTolerances(double& second, double& first) const;
  /// Answers whether the dimension is toleranced and one of the texts is not empty.
  bool GetAlphanumericalTolerances(VORNString& first, VORNString& second) const;
  void GetTolerancePrecisionValue(double& precision) const { precision = tolerance_precision_; }

  /// Each answers whether such a value is shown in place of the measured one.
  bool GetFakeNumericalValue(double& number) const;
  bool GetFakeAlphanumericalValue(VORNString& text) const;

  /// The texts around the value; answers whether any is not empty. A source has eight, of which the
  /// import drops the seventh.
  bool GetTexts(VORNString& text1, VORNString& text2, VORNString& text3, VORNString& text4,
                VORNString& text5, VORNString& text6, VORNString& text7) const;

  void GetDimensionLine(float first_point[2], float second_point[2], QMXPMIArrowSymbol& first_arrow,
                        QMXPMIArrowSymbol& second_arrow, bool& flag) const;

 protected:
  static constexpr double kUnknownPrecision = -1.0;

  QMXPMIDimensionMainType main_type_ = QMXPMIDimensionMainType::Unknown;
  QMXPMIDimensionSubType sub_type_ = QMXPMIDimensionSubType::NoDim;
  bool driving_ = false;

  double value_ = 0;
  QMXPMIUnit unit_ = QMXPMIUnit::None;
  double value_precision_ = kUnknownPrecision;
  VORNPoint3D coordinates_;

  bool toleranced_ = false;
  std::array<double, 2> tolerances_{};
  vornkel::NotCopied<std::array<VORNString, 2>> tolerance_texts_;
  double tolerance_precision_ = kUnknownPrecision;

  bool has_fake_value_ = false;
  QMXPMIDimensionFakeType fake_type_ = QMXPMIDimensionFakeType::None;
  vornkel::NotCopied<VORNString> fake_text_;
  double fake_number_ = 0;

  vornkel::NotCopied<std::array<VORNString, 7>> texts_;

  std::array<QMXPMIArrowSymbol, 2> arrows_{};
  bool line_flag_ = false;
  std::array<vornkel::Floats<2>, 6> line_points_;  // The first two lie at the arrows.
};

class VORNKEL_API VORNKelPMIDimension : public VORNKelPMIDimensionData {
 public:
  void SetType(QMXPMIDimensionMainType main_type, QMXPMIDimensionSubType sub_type);
  void SetDrivingFlag(bool driving) { driving_ = driving; }
  void SetDimensionValue(double value, QMXPMIUnit unit, double precision);
  void SetCoordDimensionValue(double x, double y, double z) { coordinates_ = {x, y, z}; }
  void SetDimensionTolerances(double first, double second, bool toleranced, double precision,
                              const VORNString& first_text, const VORNString& second_text);
  void SetDimensionFakeValue(bool set, QMXPMIDimensionFakeType type, const VORNString& text,
                             double number);
  void SetDimensionTexts(const VORNString& text1, const VORNString& text2, const VORNString& text3,
                         const VORNString& text4, const VORNString& text5, const VORNString& text6,
                         const VORNString& text7);
  /// The last four points have no getter.
  void SetDimensionLines(QMXPMIArrowSymbol first_arrow, const float first_point[2],
                         QMXPMIArrowSymbol second_arrow, const float second_point[2], bool flag,
                         const float point3[2], const float point4[2], const float point5[2],
                         const float point6[2]);
};

using VORNKelPMIDimensionDataIter = vornkel::AnnotationKindIter<VORNKelPMIDimensionData>;
