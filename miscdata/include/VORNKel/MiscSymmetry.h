#pragma once

#include <array>

#include <VORNBase/Result.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/MiscItem.h>
#include <VORNKel/MiscTypes.h>
#include <VORNVeltrax/Identifier.h>

/// A transform that gives the symmetric counterpart of an element of the source.
class VORNKEL_API VORNKelMiscSymmetryData : public vornkel::MiscItem {
 public:
  explicit VORNKelMiscSymmetryData(VORNKelMiscDataImpl* owner) : MiscItem(owner) {}
  /// `transform` is a 3x3 matrix, row by row, and then a translation.
  VORNKelMiscSymmetryData(VORNKelMiscDataImpl* owner, const VORNIdentifier& element,
                          VORNKelMiscSymmetryTransformMode mode, const double transform[12]);
  /// For an element that is known by its persistent ID alone.
  VORNKelMiscSymmetryData(VORNKelMiscDataImpl* owner, const VORNPersistentID& element_id,
                          VORNKelMiscSymmetryTransformMode mode, const double transform[12]);

  /// Means something only while the source document is open, and only in its process.
  VORNIdentifier GetLinkedElement() const { return element_; }
  VORNPersistentID GetLinkedElementPID() const { return element_id_; }

  VORNKelMiscSymmetryTransformMode GetTransformMode() const { return mode_; }
  /// Fails, and leaves the outputs alone, when all twelve values are 0. Unlike other imported
  /// lengths, the translation is in the unit of the source.
  VORNResult GetTransform(double matrix[3][3], double translation[3]) const;

 private:
  VORNIdentifier element_;
  VORNPersistentID element_id_;
  VORNKelMiscSymmetryTransformMode mode_ = VORNKelMiscSymmetryTransformMode::None;
  std::array<double, 12> transform_{};
};

using VORNKelMiscSymmetryDataIter = vornkel::DataIter<VORNKelMiscSymmetryData>;
