#include <VORNKel/PMIGDT.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr QMXPMIAnnotationType VORNKelPMIGDTData::kType;

void VORNKelPMIDatumRef::SetDatumAt(int i, QMXPMIToleranceModifier modifier,
                                    VORNKelPMIAnnotationData* datum) {
  if (datum && datum->GetType() == QMXPMIAnnotationType::Datum) {
    datums_.GetNew(i, Entry{{datum, modifier}, vornkel::WeakLink(datum)});
  }
}

void VORNKelPMIGDTData::GetToleranceInfo(QMXPMIToleranceType& type,
                                         QMXPMIToleranceValueType& value_type, double& value1,
                                         double& value2, double& value3, double& value4,
                                         double& value5, double& value6, bool& flag,
                                         VORNString& text) const {
  type = tolerance_type_;
  value_type = value_type_;
  value1 = values_[0];
  value2 = values_[1];
  value3 = values_[2];
  value4 = values_[3];
  value5 = values_[4];
  value6 = values_[5];
  flag = flag_;
  text = text_.value;
}

void VORNKelPMIGDTData::GetModifiers(QMXPMIToleranceModifier& first,
                                     QMXPMIToleranceModifier& second) const {
  first = modifiers_[0];
  second = modifiers_[1];
}

void VORNKelPMIGDTData::GetCompositeToleranceInfo(QMXPMIToleranceValueType& value_type,
                                                  double& value1, double& value2,
                                                  double& value3) const {
  value_type = composite_value_type_;
  value1 = composite_values_[0];
  value2 = composite_values_[1];
  value3 = composite_values_[2];
}

void VORNKelPMIGDTData::GetCompositeModifier(QMXPMIToleranceModifier& modifier) const {
  modifier = composite_modifier_;
}

void VORNKelPMIGDT::SetToleranceInfo(QMXPMIToleranceType type, QMXPMIToleranceValueType value_type,
                                     double value1, double value2, double value3, double value4,
                                     double value5, double value6, bool flag,
                                     const VORNString& text) {
  tolerance_type_ = type;
  value_type_ = value_type;
  values_ = {value1, value2, value3, value4, value5, value6};
  flag_ = flag;
  text_.value = text;
}

void VORNKelPMIGDT::SetModifiers(QMXPMIToleranceModifier first, QMXPMIToleranceModifier second) {
  modifiers_ = {first, second};
}

void VORNKelPMIGDT::SetCompositeToleranceInfo(QMXPMIToleranceValueType value_type, double value1,
                                              double value2, double value3) {
  composite_value_type_ = value_type;
  composite_values_ = {value1, value2, value3};
}

VORNKelPMIGDTRefFrame* VORNKelPMIGDT::GetNewGDTRefFrame(bool composite) {
  auto& frame = composite ? composite_frame_ : frame_;
  if (frame) return nullptr;
  frame = std::make_shared<VORNKelPMIGDTRefFrame>();
  return frame.get();
}
