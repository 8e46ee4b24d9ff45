#pragma once

#include <optional>

#include <VORNKel/DataIter.h>
#include <VORNKel/MfgHole.h>
#include <VORNKel/MfgObject.h>
#include <VORNKel/MfgThread.h>

/// What a source feature becomes when features are flattened: its values, without a pattern and
/// without limiting elements.
class VORNKEL_API VORNKelMfgTechnologicalResultData : public VORNKelMfgObjectData {
 public:
  explicit VORNKelMfgTechnologicalResultData(VORNKelMfgDataImpl* owner)
      : VORNKelMfgObjectData(owner) {}

  bool GetOriginalFeatureName(VORNString& name) const {
    return vornkel::GetIfSet(original_feature_name_, name);
  }
  bool GetTechnologicalResultName(VORNString& name) const { return vornkel::GetIfSet(name_, name); }

  /// Tells which of the seven values below is filled; the others are empty. Always answers true: a
  /// result that has none has the type `None` or `Unclassified`.
  bool HasTechnologicalResult(VORNKelMfgTechnologicalResultType& type) const {
    type = type_;
    return true;
  }

  VORNKelMfgSimpleHoleData& GetSimpleHoleData() { return *simple_hole_; }
  const VORNKelMfgSimpleHoleData& GetSimpleHoleData() const { return *simple_hole_; }
  VORNKelMfgTaperHoleData& GetTaperHoleData() { return *taper_hole_; }
  const VORNKelMfgTaperHoleData& GetTaperHoleData() const { return *taper_hole_; }
  VORNKelMfgCounterBoreHoleData& GetCounterBoreHoleData() { return *counter_bore_hole_; }
  const VORNKelMfgCounterBoreHoleData& GetCounterBoreHoleData() const {
    return *counter_bore_hole_;
  }
  VORNKelMfgCounterDrillHoleData& GetCounterDrillHoleData() { return *counter_drill_hole_; }
  const VORNKelMfgCounterDrillHoleData& GetCounterDrillHoleData() const {
    return *counter_drill_hole_;
  }
  VORNKelMfgCounterSinkHoleData& GetCounterSinkHoleData() { return *counter_sink_hole_; }
  const VORNKelMfgCounterSinkHoleData& GetCounterSinkHoleData() const {
    return *counter_sink_hole_;
  }
  VORNKelMfgThreadData& GetExternalThreadData() { return *external_thread_; }
  const VORNKelMfgThreadData& GetExternalThreadData() const { return *external_thread_; }
  VORNKelMfgThreadData& GetInternalThreadData() { return *internal_thread_; }
  const VORNKelMfgThreadData& GetInternalThreadData() const { return *internal_thread_; }

 private:
  friend class VORNKelMfgTechnologicalResult;

  std::optional<VORNString> original_feature_name_;
  std::optional<VORNString> name_;
  VORNKelMfgTechnologicalResultType type_ = VORNKelMfgTechnologicalResultType::None;

  VORNUseCountedHolder<VORNKelMfgSimpleHoleData> simple_hole_ =
      VORNMakeHolder<VORNKelMfgSimpleHoleData>();
  VORNUseCountedHolder<VORNKelMfgTaperHoleData> taper_hole_ =
      VORNMakeHolder<VORNKelMfgTaperHoleData>();
  VORNUseCountedHolder<VORNKelMfgCounterBoreHoleData> counter_bore_hole_ =
      VORNMakeHolder<VORNKelMfgCounterBoreHoleData>();
  VORNUseCountedHolder<VORNKelMfgCounterDrillHoleData> counter_drill_hole_ =
      VORNMakeHolder<VORNKelMfgCounterDrillHoleData>();
  VORNUseCountedHolder<VORNKelMfgCounterSinkHoleData> counter_sink_hole_ =
      VORNMakeHolder<VORNKelMfgCounterSinkHoleData>();
  VORNUseCountedHolder<VORNKelMfgThreadData> external_thread_ =
      VORNMakeHolder<VORNKelMfgThreadData>();
  VORNUseCountedHolder<VORNKelMfgThreadData> internal_thread_ =
      VORNMakeHolder<VORNKelMfgThreadData>();
};

class VORNKEL_API VORNKelMfgTechnologicalResult
    : public vornkel::MfgView<VORNKelMfgTechnologicalResultData> {
 public:
  using MfgView::MfgView;

  bool SetOriginalFeatureName(const VORNString& name) {
    return Set(data().original_feature_name_, name);
  }
  bool SetTechnologicalResultName(const VORNString& name) { return Set(data().name_, name); }
  bool SetHasTechnologicalResult(VORNKelMfgTechnologicalResultType type) {
    return Set(data().type_, type);
  }
};

using VORNKelMfgTechnologicalResultDataIter = vornkel::DataIter<VORNKelMfgTechnologicalResultData>;
