/*
 * Holds a symmetry's transform as twelve doubles, the 3x3 matrix row by row and then the
 * translation, beside the element it applies to.
 */
#include <algorithm>

#include <VORNKel/MiscSymmetry.h>

// Delegates with an empty id, then takes the id from the element itself.
VORNKelMiscSymmetryData::VORNKelMiscSymmetryData(VORNKelMiscDataImpl* owner,
                                                 const VORNIdentifier& element,
                                                 VORNKelMiscSymmetryTransformMode mode,
                                                 const double transform[12])
    : VORNKelMiscSymmetryData(owner, VORNPersistentID(), mode, transform) {
  element_ = element;
  element.GetPersistentID(element_id_);
}

VORNKelMiscSymmetryData::VORNKelMiscSymmetryData(VORNKelMiscDataImpl* owner,
                                                 const VORNPersistentID& element_id,
                                                 VORNKelMiscSymmetryTransformMode mode,
                                                 const double transform[12])
    : MiscItem(owner), element_id_(element_id), mode_(mode) {
  std::copy_n(transform, transform_.size(), transform_.begin());
}

// Twelve zeros stand for no transform, and the outputs are then left untouched. Otherwise row 1,
// for example, comes from entries 3 to 5, and the translation from 9 to 11.
VORNResult VORNKelMiscSymmetryData::GetTransform(double matrix[3][3], double translation[3]) const {
  if (transform_ == decltype(transform_){}) return VORNResult::Failure;
  for (int row = 0; row < 3; ++row) std::copy_n(&transform_[3 * row], 3, matrix[row]);
  std::copy_n(&transform_[9], 3, translation);
  return VORNResult::Success;
}
