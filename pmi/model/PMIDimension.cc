#include <algorithm>

#include <VORNKel/PMIDimension.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr QMXPMIAnnotationType VORNKelPMIDimensionData::kType;

void VORNKelPMIDimensionData::GetType(QMXPMIDimensionMainType& main_type,
                                      QMXPMIDimensionSubType& sub_type) const {
  main_type = main_type_;
  sub_type = sub_type_;
}

void VORNKelPMIDimensionData::GetValue(double& value, QMXPMIUnit& unit, double& precision) const {
  value = value_;
  unit = unit_;
  precision = value_precision_;
}

void VORNKelPMIDimensionData::GetCoordValue(double& x, double& y, double& z) const {
  x = coordinates_.x;
  y = coordinates_.y;
  z = coordinates_.z;
}

bool VORNKelPMIDimensionData::GetNumericalTolerances(double& second, double& first) const {
  first = tolerances_[0];
  second = tolerances_[1];
  return toleranced_ && (tolerances_[0] != 0 || tolerances_[1] != 0);
}

bool VORNKelPMIDimensionData::GetAlphanumericalTolerances(VORNString& first,
                                                          VORNString& second) const {
  const auto& texts = tolerance_texts_.value;
  first = texts[0];
  second = texts[1];
  return toleranced_ && !(texts[0].empty() && texts[1].empty());
}

bool VORNKelPMIDimensionData::GetFakeNumericalValue(double& number) const {
  number = fake_number_;
  return has_fake_value_ && fake_type_ == QMXPMIDimensionFakeType::Numerical;
}

bool VORNKelPMIDimensionData::GetFakeAlphanumericalValue(VORNString& text) const {
  text = fake_text_.value;
  return has_fake_value_ && fake_type_ == QMXPMIDimensionFakeType::Alphanumerical;
}

bool VORNKelPMIDimensionData::GetTexts(VORNString& text1, VORNString& text2, VORNString& text3,
                                       VORNString& text4, VORNString& text5, VORNString& text6,
                                       VORNString& text7) const {
  const auto& texts = texts_.value;
  text1 = texts[0];
  text2 = texts[1];
  text3 = texts[2];
  text4 = texts[3];
  text5 = texts[4];
  text6 = texts[5];
  text7 = texts[6];
  return !std::ranges::all_of(texts, &VORNString::empty);
}

void VORNKelPMIDimensionData::GetDimensionLine(float first_point[2], float second_point[2],
                                               QMXPMIArrowSymbol& first_arrow,
                                               QMXPMIArrowSymbol& second_arrow, bool& flag) const {
  line_points_[0].CopyTo(first_point);
  line_points_[1].CopyTo(second_point);
  first_arrow = arrows_[0];
  second_arrow = arrows_[1];
  flag = line_flag_;
}

void VORNKelPMIDimension::SetType(QMXPMIDimensionMainType main_type,
                                  QMXPMIDimensionSubType sub_type) {
  main_type_ = main_type;
  sub_type_ = sub_type;
}

void VORNKelPMIDimension::SetDimensionValue(double value, QMXPMIUnit unit, double precision) {
  value_ = value;
  unit_ = unit;
  value_precision_ = precision;
}

void VORNKelPMIDimension::SetDimensionTolerances(double first, double second, bool toleranced,
                                                 double precision, const VORNString& first_text,
                                                 const VORNString& second_text) {
  tolerances_ = {first, second};
  toleranced_ = toleranced;
  tolerance_precision_ = precision;
  tolerance_texts_.value = {first_text, second_text};
}

void VORNKelPMIDimension::SetDimensionFakeValue(bool set, QMXPMIDimensionFakeType type,
                                                const VORNString& text, double number) {
  has_fake_value_ = set;
  fake_type_ = type;
  fake_text_.value = text;
  fake_number_ = number;
}

void VORNKelPMIDimension::SetDimensionTexts(const VORNString& text1, const VORNString& text2,
                                            const VORNString& text3, const VORNString& text4,
                                            const VORNString& text5, const VORNString& text6,
                                            const VORNString& text7) {
  texts_.value = {text1, text2, text3, text4, text5, text6, text7};
}

void VORNKelPMIDimension::SetDimensionLines(QMXPMIArrowSymbol first_arrow,
                                            const float first_point[2],
                                            QMXPMIArrowSymbol second_arrow,
                                            const float second_point[2], bool flag,
                                            const float point3[2], const float point4[2],
                                            const float point5[2], const float point6[2]) {
  using Point = vornkel::Floats<2>;
  arrows_ = {first_arrow, second_arrow};
  line_flag_ = flag;
  line_points_ = {Point(first_point), Point(second_point), Point(point3),
                  Point(point4),      Point(point5),       Point(point6)};
}
