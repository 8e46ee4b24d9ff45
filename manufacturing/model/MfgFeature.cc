#include <VORNKel/MfgFeature.h>

namespace {

template <class Pattern>
Pattern& HandOut(VORNUseCountedHolder<Pattern>& pattern, const VORNKelMfgFeatureData& feature) {
  if (!pattern) pattern = VORNMakeHolder<Pattern>();
  VORNKelMfgPattern(*pattern).SetImportedBrepContainer(feature.GetImportedBrepContainer());
  return *pattern;
}

}  // namespace

VORNKelMfgPatternCircularData& VORNKelMfgFeatureData::GetCircularPatternData() {
  return HandOut(circular_, *this);
}

const VORNKelMfgPatternCircularData& VORNKelMfgFeatureData::GetCircularPatternData() const {
  return HandOut(circular_, *this);
}

VORNKelMfgPatternRectangularData& VORNKelMfgFeatureData::GetRectangularPatternData() {
  return HandOut(rectangular_, *this);
}

const VORNKelMfgPatternRectangularData& VORNKelMfgFeatureData::GetRectangularPatternData() const {
  return HandOut(rectangular_, *this);
}

VORNKelMfgPatternUserDefinedData& VORNKelMfgFeatureData::GetUserDefinedPatternData() {
  return HandOut(user_defined_, *this);
}

const VORNKelMfgPatternUserDefinedData& VORNKelMfgFeatureData::GetUserDefinedPatternData() const {
  return HandOut(user_defined_, *this);
}
