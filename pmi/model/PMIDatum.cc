#include <VORNKel/PMIDatum.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr QMXPMIAnnotationType VORNKelPMIDatumData::kType;
constexpr QMXPMIAnnotationType VORNKelPMIDatumTargetData::kType;

VORNKelPMIDatumTarget* VORNKelPMIDatum::GetNewDatumTarget(int i) {
  VORNKelPMIDatumTarget* target = targets_.GetNew(i);
  if (target) target->SetView(GetView());
  return target;
}

void VORNKelPMIDatumTargetData::GetInfo(QMXPMIDatumTargetType& type, bool& flag,
                                        VORNString& first_text, VORNString& second_text,
                                        float first_vector[3], float second_vector[3]) const {
  type = target_type_;
  flag = flag_;
  first_text = first_text_.value;
  second_text = second_text_.value;
  first_vector_.CopyTo(first_vector);
  second_vector_.CopyTo(second_vector);
}

void VORNKelPMIDatumTarget::SetInfo(QMXPMIDatumTargetType type, bool flag,
                                    const VORNString& first_text, const VORNString& second_text,
                                    const float first_vector[3], const float second_vector[3]) {
  target_type_ = type;
  flag_ = flag;
  first_text_.value = first_text;
  second_text_.value = second_text;
  first_vector_ = vornkel::Floats<3>(first_vector);
  second_vector_ = vornkel::Floats<3>(second_vector);
}
