#pragma once

#include <optional>

#include <VORNKel/DataIter.h>
#include <VORNKel/MfgObject.h>
#include <VORNKel/MfgPattern.h>

/// A manufacturing object with a name, which may be repeated in a pattern.
class VORNKEL_API VORNKelMfgFeatureData : public VORNKelMfgObjectData {
 public:
  bool GetFeatureName(VORNString& name) const { return vornkel::GetIfSet(name_, name); }

  /// Tells which of the three patterns below is in use. Always answers true: a feature that is not
  /// repeated has the type `None`.
  bool HasPattern(VORNKelMfgPatternType& type) const {
    type = pattern_type_;
    return true;
  }

  /// Every feature has all three; those not in use are empty. Each call hands the feature's B-rep
  /// container to the pattern and all its instances.
  VORNKelMfgPatternCircularData& GetCircularPatternData();
  const VORNKelMfgPatternCircularData& GetCircularPatternData() const;
  VORNKelMfgPatternRectangularData& GetRectangularPatternData();
  const VORNKelMfgPatternRectangularData& GetRectangularPatternData() const;
  VORNKelMfgPatternUserDefinedData& GetUserDefinedPatternData();
  const VORNKelMfgPatternUserDefinedData& GetUserDefinedPatternData() const;

 protected:
  explicit VORNKelMfgFeatureData(VORNKelMfgDataImpl* owner) : VORNKelMfgObjectData(owner) {}

 private:
  friend class VORNKelMfgFeature;

  std::optional<VORNString> name_;
  VORNKelMfgPatternType pattern_type_ = VORNKelMfgPatternType::None;
  // Made on first request: most features need none.
  mutable VORNUseCountedHolder<VORNKelMfgPatternCircularData> circular_;
  mutable VORNUseCountedHolder<VORNKelMfgPatternRectangularData> rectangular_;
  mutable VORNUseCountedHolder<VORNKelMfgPatternUserDefinedData> user_defined_;
};

class VORNKEL_API VORNKelMfgFeature : public vornkel::MfgView<VORNKelMfgFeatureData> {
 public:
  using MfgView::MfgView;

  bool SetFeatureName(const VORNString& name) { return Set(data().name_, name); }
  bool SetHasPattern(VORNKelMfgPatternType type) { return Set(data().pattern_type_, type); }
};

/// A feature that is neither a hole nor a thread.
class VORNKEL_API VORNKelMfgFeatureUnclassifiedData : public VORNKelMfgFeatureData {
 public:
  explicit VORNKelMfgFeatureUnclassifiedData(VORNKelMfgDataImpl* owner)
      : VORNKelMfgFeatureData(owner) {}
};

using VORNKelMfgFeatureUnclassified = vornkel::MfgView<VORNKelMfgFeatureUnclassifiedData>;
using VORNKelMfgFeatureUnclassifiedDataIter = vornkel::DataIter<VORNKelMfgFeatureUnclassifiedData>;

/// A cut. No import makes one, and no store holds one.
class VORNKEL_API VORNKelMfgFeatureCutData : public VORNKelMfgFeatureData {
 public:
  explicit VORNKelMfgFeatureCutData(VORNKelMfgDataImpl* owner) : VORNKelMfgFeatureData(owner) {}
};

using VORNKelMfgFeatureCut = vornkel::MfgView<VORNKelMfgFeatureCutData>;
using VORNKelMfgFeatureCutDataIter = vornkel::DataIter<VORNKelMfgFeatureCutData>;
