/*
 * Copies the values of holes and threads from the source into the target's model. Most functions
 * fetch a record from the exporter, make a setter view on the target object and pass the values
 * through Source, which converts them and drops those not given. Basic, thread and kind data are
 * filled by separate calls, which share helpers for diameters and threading. PopulateThreadData is
 * handed its record instead and reports no result.
 */
#include "manufacturing/import/Values.h"

namespace vornkel::mfg {
namespace {

// A negative tolerance counts as not given: a diameter of 10 with tolerances 0.1 and -1 gets its
// value and maximum but no minimum. A tolerance of 0 is written.
template <class View, class SetValue, class SetTolerance>
void SetDiameter(const Source& source, const VORNToleratedDiameter& diameter, View& view,
                 SetValue set_value, SetTolerance set_max, SetTolerance set_min) {
  source.Set(view, set_value, diameter.value);
  source.SetUnlessNegative(view, set_max, diameter.max_tolerance);
  source.SetUnlessNegative(view, set_min, diameter.min_tolerance);
}

// The orientation is written every time, but the designation system only for ISO. Otherwise the
// view keeps the one it had, so a caller that needs a default must set it first.
void SetThreading(const Source& source, const VORNThreadingData& data, VORNKelMfgThreading& view) {
  using Orientation = VORNKelMfgThreadOrientationType;
  source.Set(view, &VORNKelMfgThreading::SetThreadDepth, data.depth);
  source.Set(view, &VORNKelMfgThreading::SetThreadPitch, data.pitch);
  view.SetThreadOrientationType(data.right_handed ? Orientation::RightHanded
                                                  : Orientation::LeftHanded);
  if (!data.designation.empty()) view.SetThreadDesignation(data.designation);
  if (data.designation_system == VORNThreadDesignationSystem::ISO) {
    view.SetThreadDesignationSystem(VORNKelMfgThreadDesignationSystem::ISO);
  }
}

/// The model numbers the kinds of bottom from 1, the source from 0.
template <class Model, class SourceType>
Model ToModelBottom(SourceType type) {
  // Holds only while both enumerations list the kinds in the same order: source 0 becomes 1,
  // source 2 becomes 3.
  return static_cast<Model>(static_cast<unsigned>(type) + 1);
}

}  // namespace

VORNResult PopulateBasicHoleData(const Source& source, const VORNIdentifier& id, HoleName name,
                                 VORNKelMfgHoleData& hole) {
  VORNHoleData data;
  const VORNResult result = source->GetHoleData(id, data);
  if (result.IsFailure()) return result;

  using View = VORNKelMfgHole;
  View view(hole);
  // With Drop the target's name stays as it was.
  if (name == HoleName::Keep) view.SetHoleName(data.name);
  SetDiameter(source, data.diameter, view, &View::SetHolePrimaryDiameter,
              &View::SetHolePrimaryDiameterMaxTolerance, &View::SetHolePrimaryDiameterMinTolerance);
  // The depth is taken only when the source says that it is defined. A failure of this query
  // counts as undefined and does not reach the result.
  if (bool defined = false; source->IsHoleDepthDefined(id, defined).IsSuccess() && defined) {
    source.Set(view, &View::SetHolePrimaryDepth, data.depth);
  }
  source.Set(view, &View::SetHoleTipAngleDegrees, data.tip_angle, Measure::Angle);
  // Unknown must not go through the shift, which would turn it into a number of the model's; the
  // type is left alone instead.
  if (data.bottom_type != VORNHoleBottomType::Unknown) {
    view.SetHoleBottomExtentType(ToModelBottom<VORNKelMfgHoleBottomExtentType>(data.bottom_type));
  }
  source.Set(view, &View::SetHoleCenterPosition, data.center);
  // A direction must not be scaled: (0, 0, 1) stays so whatever the unit, while the center above
  // is converted as a length.
  source.Set(view, &View::SetHolePrimaryDirection, data.direction, Measure::Direction);
  return result;
}

VORNResult PopulateHoleThreadData(const Source& source, const VORNIdentifier& id,
                                  VORNKelMfgHoleData& hole) {
  bool threaded = false;
  VORNResult result = source->IsHoleThreaded(id, threaded);
  // A hole without a thread is no failure: the successful result returns with nothing written.
  if (result.IsFailure() || !threaded) return result;
  VORNHoleThreadData data;
  result = source->GetHoleThreadData(id, data);
  if (result.IsFailure()) return result;

  using View = VORNKelMfgHoleThread;
  View view(hole.GetMfgHoleThreadData());
  view.SetThreadStandard(data.standard);
  SetDiameter(source, data.diameter, view, &View::SetThreadDiameter,
              &View::SetThreadDiameterMaxTolerance, &View::SetThreadDiameterMinTolerance);
  SetThreading(source, data, view);
  // Set last, so that a hole whose thread data could not be fetched is not marked as threaded
  // here.
  VORNKelMfgHole(hole).SetIsThreaded(true);
  return result;
}

// The static type of the hole data selects the overload. A simple hole has nothing to add, so no
// query is made.
VORNResult PopulateKindData(const Source&, const VORNIdentifier&, VORNKelMfgSimpleHoleData&) {
  return VORNResult::Success;
}

VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgTaperHoleData& hole) {
  // Starts as not given, so that Set writes no angle unless the query supplies one.
  double angle = VORNNotGiven::kNumber;
  const VORNResult result = source->GetTaperAngle(id, angle);
  if (result.IsFailure()) return result;

  VORNKelMfgTaperHole view(hole);
  source.Set(view, &VORNKelMfgTaperHole::SetHoleTaperAngleDegrees, angle, Measure::Angle);
  return result;
}

VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgCounterBoreHoleData& hole) {
  VORNCounterBoreData data;
  const VORNResult result = source->GetCounterBoreData(id, data);
  if (result.IsFailure()) return result;

  using View = VORNKelMfgCounterBoreHole;
  View view(hole);
  SetDiameter(source, data.diameter, view, &View::SetHoleCounterBoreDiameter,
              &View::SetHoleCounterBoreDiameterMaxTolerance,
              &View::SetHoleCounterBoreDiameterMinTolerance);
  source.Set(view, &View::SetHoleCounterBoreDepth, data.depth);
  return result;
}

VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgCounterSinkHoleData& hole) {
  VORNCounterSinkData data;
  const VORNResult result = source->GetCounterSinkData(id, data);
  if (result.IsFailure()) return result;

  using View = VORNKelMfgCounterSinkHole;
  View view(hole);
  SetDiameter(source, data.diameter, view, &View::SetHoleCounterSinkDiameter,
              &View::SetHoleCounterSinkDiameterMaxTolerance,
              &View::SetHoleCounterSinkDiameterMinTolerance);
  source.Set(view, &View::SetHoleCounterSinkTaperAngleDegrees, data.angle, Measure::Angle);
  return result;
}

VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgCounterDrillHoleData& hole) {
  VORNCounterDrillData data;
  const VORNResult result = source->GetCounterDrillData(id, data);
  if (result.IsFailure()) return result;

  using View = VORNKelMfgCounterDrillHole;
  View view(hole);
  SetDiameter(source, data.diameter, view, &View::SetHoleCounterDrillDiameter,
              &View::SetHoleCounterDrillDiameterMaxTolerance,
              &View::SetHoleCounterDrillDiameterMinTolerance);
  source.Set(view, &View::SetHoleCounterDrillDepth, data.depth);
  // The sink diameter is a plain number without tolerances, so it bypasses SetDiameter.
  source.Set(view, &View::SetHoleCounterDrillSinkDiameter, data.sink_diameter);
  source.Set(view, &View::SetHoleCounterDrillTaperAngleDegrees, data.angle, Measure::Angle);
  return result;
}

void PopulateThreadData(const Source& source, const VORNThreadData& data,
                        VORNKelMfgThreadData& thread) {
  using View = VORNKelMfgThread;
  View view(thread);
  // Unlike the thread of a hole, this one always has a designation system.
  view.SetThreadDesignationSystem(VORNKelMfgThreadDesignationSystem::Unknown);
  // Must come after the default above: ISO replaces Unknown, and with any other system Unknown
  // stands.
  SetThreading(source, data, view);
  source.Set(view, &View::SetThreadDiameter, data.diameter);
  source.SetUnlessNegative(view, &View::SetSupportDiameter, data.support_diameter);
  source.Set(view, &View::SetSupportDepth, data.support_depth);
  // The range relies on the order of the source's enumerators. A type outside it is kept from the
  // shift, and the target's bottom type stays as it was.
  if (data.bottom_type >= VORNThreadBottomType::Depth &&
      data.bottom_type <= VORNThreadBottomType::LimitingElement) {
    view.SetThreadBottomType(ToModelBottom<VORNKelMfgThreadBottomType>(data.bottom_type));
  }
}

}  // namespace vornkel::mfg
