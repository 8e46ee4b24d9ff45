/*
 * Holds the dimensions of a hole, read through data classes and written through separate setter
 * views. The base class has the values common to all kinds, and each derived class adds those of
 * its widened or conical part. Values are optional, so one that was not given differs from one
 * that is 0. The views do not derive from each other as the data classes do: filling a hole takes
 * VORNKelMfgHole for the common values and, where the kind adds any, the view of that kind on the
 * same object.
 */
#pragma once

#include <optional>

#include <VORNKel/MfgBase.h>
#include <VORNKel/MfgThread.h>

/// The values that every kind of hole has.
class VORNKEL_API VORNKelMfgHoleData : public VORNUseCounted {
 public:
  // A copy made member by member would share the thread object, since its holder only counts
  // references; a change to one hole's thread would then show in the other.
  VORNKelMfgHoleData(const VORNKelMfgHoleData&) = delete;
  VORNKelMfgHoleData& operator=(const VORNKelMfgHoleData&) = delete;

  // Lets code that has only a reference to the base choose the right derived class. The numbers
  // agree with those of VORNKelMfgTechnologicalResultType for the same kind: CounterSink and
  // CounterSinkHole are both 6.
  virtual VORNKelMfgHoleType GetHoleType() const = 0;

  bool GetHoleName(VORNString& name) const { return vornkel::GetIfSet(name_, name); }
  bool GetHolePrimaryDiameter(double& diameter) const {
    return vornkel::GetIfSet(diameter_, diameter);
  }
  // The two tolerances are separate values, so one can be known without the other. A tolerance set
  // to 0 is an answer; one never set is not.
  bool GetHolePrimaryDiameterMaxTolerance(double& tolerance) const {
    return vornkel::GetIfSet(max_tolerance_, tolerance);
  }
  bool GetHolePrimaryDiameterMinTolerance(double& tolerance) const {
    return vornkel::GetIfSet(min_tolerance_, tolerance);
  }
  bool GetHolePrimaryDepth(double& depth) const { return vornkel::GetIfSet(depth_, depth); }
  // Independent of the bottom type: setting an angle does not make the bottom Conical.
  bool GetHoleTipAngleDegrees(double& angle) const { return vornkel::GetIfSet(tip_angle_, angle); }
  // There are two ways of not knowing: nothing was set, or Unknown (0) was set. A switch over the
  // type also needs a default, since numbers above Through (3) can arrive.
  bool GetHoleBottomExtentType(VORNKelMfgHoleBottomExtentType& type) const {
    return vornkel::GetIfSet(bottom_extent_, type);
  }
  // The caller provides room for three numbers.
  bool GetHoleCenterPosition(double* xyz) const { return vornkel::GetPointIfSet(center_, xyz); }
  bool GetHolePrimaryDirection(double* xyz) const {
    return vornkel::GetPointIfSet(direction_, xyz);
  }

  // A plain flag, not an optional value: a hole for which nothing was set reads as not threaded.
  bool IsThreaded() const { return threaded_; }
  /// Every hole has one; it is empty unless the hole is threaded.
  VORNKelMfgHoleThreadData& GetMfgHoleThreadData() { return *thread_; }
  const VORNKelMfgHoleThreadData& GetMfgHoleThreadData() const { return *thread_; }

 protected:
  // Has to be spelled out, because declaring the copy constructor above suppresses the implicit
  // default one.
  VORNKelMfgHoleData() = default;

 private:
  // Only this view can write the common values. The derived kinds and their views cannot, as the
  // fields are private and friendship is not inherited.
  friend class VORNKelMfgHole;

  std::optional<VORNString> name_;
  std::optional<double> diameter_;
  std::optional<double> max_tolerance_;
  std::optional<double> min_tolerance_;
  std::optional<double> depth_;
  std::optional<double> tip_angle_;
  std::optional<VORNKelMfgHoleBottomExtentType> bottom_extent_;
  std::optional<VORNPoint3D> center_;
  std::optional<VORNPoint3D> direction_;
  bool threaded_ = false;
  // Made with the hole, threaded or not, so that the getters can dereference it unchecked.
  VORNUseCountedHolder<VORNKelMfgHoleThreadData> thread_ =
      VORNMakeHolder<VORNKelMfgHoleThreadData>();
};

/// Sets the common values of a hole of any kind; the view of a kind sets only what the kind adds.
class VORNKEL_API VORNKelMfgHole : public vornkel::MfgView<VORNKelMfgHoleData> {
 public:
  using MfgView::MfgView;

  bool SetHoleName(const VORNString& name) { return Set(data().name_, name); }
  bool SetHolePrimaryDiameter(double diameter) { return Set(data().diameter_, diameter); }
  bool SetHolePrimaryDiameterMaxTolerance(double tolerance) {
    return Set(data().max_tolerance_, tolerance);
  }
  bool SetHolePrimaryDiameterMinTolerance(double tolerance) {
    return Set(data().min_tolerance_, tolerance);
  }
  bool SetHolePrimaryDepth(double depth) { return Set(data().depth_, depth); }
  bool SetHoleTipAngleDegrees(double angle) { return Set(data().tip_angle_, angle); }
  bool SetHoleBottomExtentType(VORNKelMfgHoleBottomExtentType type) {
    return Set(data().bottom_extent_, type);
  }
  bool SetHoleCenterPosition(const double* xyz) {
    return Set(data().center_, vornkel::MfgPoint(xyz));
  }
  // Goes through the same conversion as a position, so the length is not brought to 1: (0, 0, 2)
  // stays (0, 0, 2).
  bool SetHolePrimaryDirection(const double* xyz) {
    return Set(data().direction_, vornkel::MfgPoint(xyz));
  }
  // Changes the flag alone. The thread object does not know its hole, so filling it does not raise
  // the flag, and clearing the flag does not empty it.
  bool SetIsThreaded(bool threaded) { return Set(data().threaded_, threaded); }
};

/// A cylindrical hole.
class VORNKEL_API VORNKelMfgSimpleHoleData : public VORNKelMfgHoleData {
 public:
  // The kind adds no values, which is why its view below is a bare alias without setters.
  VORNKelMfgHoleType GetHoleType() const override { return VORNKelMfgHoleType::Simple; }
};

using VORNKelMfgSimpleHole = vornkel::MfgView<VORNKelMfgSimpleHoleData>;

/// A conical hole.
class VORNKEL_API VORNKelMfgTaperHoleData : public VORNKelMfgHoleData {
 public:
  VORNKelMfgHoleType GetHoleType() const override { return VORNKelMfgHoleType::Taper; }

  bool GetHoleTaperAngleDegrees(double& angle) const {
    return vornkel::GetIfSet(taper_angle_, angle);
  }

 private:
  friend class VORNKelMfgTaperHole;

  std::optional<double> taper_angle_;
};

// Has no setters for the common values; a taper hole's primary diameter goes through
// VORNKelMfgHole.
class VORNKEL_API VORNKelMfgTaperHole : public vornkel::MfgView<VORNKelMfgTaperHoleData> {
 public:
  using MfgView::MfgView;

  bool SetHoleTaperAngleDegrees(double angle) { return Set(data().taper_angle_, angle); }
};

/// A hole whose mouth is widened to a cylinder.
class VORNKEL_API VORNKelMfgCounterBoreHoleData : public VORNKelMfgHoleData {
 public:
  VORNKelMfgHoleType GetHoleType() const override { return VORNKelMfgHoleType::CounterBore; }

  bool GetHoleCounterBoreDiameter(double& diameter) const {
    return vornkel::GetIfSet(bore_diameter_, diameter);
  }
  bool GetHoleCounterBoreDiameterMaxTolerance(double& tolerance) const {
    return vornkel::GetIfSet(bore_max_tolerance_, tolerance);
  }
  bool GetHoleCounterBoreDiameterMinTolerance(double& tolerance) const {
    return vornkel::GetIfSet(bore_min_tolerance_, tolerance);
  }
  bool GetHoleCounterBoreDepth(double& depth) const {
    return vornkel::GetIfSet(bore_depth_, depth);
  }

 private:
  friend class VORNKelMfgCounterBoreHole;

  std::optional<double> bore_diameter_;
  std::optional<double> bore_max_tolerance_;
  std::optional<double> bore_min_tolerance_;
  std::optional<double> bore_depth_;
};

// For a hole 10 wide whose mouth is 18 wide and 5 deep, VORNKelMfgHole takes the 10 as primary
// diameter, and this view takes the 18 and the 5.
class VORNKEL_API VORNKelMfgCounterBoreHole
    : public vornkel::MfgView<VORNKelMfgCounterBoreHoleData> {
 public:
  using MfgView::MfgView;

  bool SetHoleCounterBoreDiameter(double diameter) { return Set(data().bore_diameter_, diameter); }
  bool SetHoleCounterBoreDiameterMaxTolerance(double tolerance) {
    return Set(data().bore_max_tolerance_, tolerance);
  }
  bool SetHoleCounterBoreDiameterMinTolerance(double tolerance) {
    return Set(data().bore_min_tolerance_, tolerance);
  }
  bool SetHoleCounterBoreDepth(double depth) { return Set(data().bore_depth_, depth); }
};

/// A hole whose mouth is widened to a cylinder, which a cone joins to the rest.
class VORNKEL_API VORNKelMfgCounterDrillHoleData : public VORNKelMfgHoleData {
 public:
  VORNKelMfgHoleType GetHoleType() const override { return VORNKelMfgHoleType::CounterDrill; }

  bool GetHoleCounterDrillDiameter(double& diameter) const {
    return vornkel::GetIfSet(drill_diameter_, diameter);
  }
  bool GetHoleCounterDrillDiameterMaxTolerance(double& tolerance) const {
    return vornkel::GetIfSet(drill_max_tolerance_, tolerance);
  }
  bool GetHoleCounterDrillDiameterMinTolerance(double& tolerance) const {
    return vornkel::GetIfSet(drill_min_tolerance_, tolerance);
  }
  bool GetHoleCounterDrillDepth(double& depth) const {
    return vornkel::GetIfSet(drill_depth_, depth);
  }
  // Kept apart from the counterdrill diameter, and without tolerances of its own.
  bool GetHoleCounterDrillSinkDiameter(double& diameter) const {
    return vornkel::GetIfSet(sink_diameter_, diameter);
  }
  bool GetHoleCounterDrillTaperAngleDegrees(double& angle) const {
    return vornkel::GetIfSet(taper_angle_, angle);
  }

 private:
  friend class VORNKelMfgCounterDrillHole;

  std::optional<double> drill_diameter_;
  std::optional<double> drill_max_tolerance_;
  std::optional<double> drill_min_tolerance_;
  std::optional<double> drill_depth_;
  std::optional<double> sink_diameter_;
  // Not shared with the angles of the taper and countersink kinds: each class has its own field
  // and getter, so a reader must know the kind first.
  std::optional<double> taper_angle_;
};

class VORNKEL_API VORNKelMfgCounterDrillHole
    : public vornkel::MfgView<VORNKelMfgCounterDrillHoleData> {
 public:
  using MfgView::MfgView;

  bool SetHoleCounterDrillDiameter(double diameter) {
    return Set(data().drill_diameter_, diameter);
  }
  bool SetHoleCounterDrillDiameterMaxTolerance(double tolerance) {
    return Set(data().drill_max_tolerance_, tolerance);
  }
  bool SetHoleCounterDrillDiameterMinTolerance(double tolerance) {
    return Set(data().drill_min_tolerance_, tolerance);
  }
  bool SetHoleCounterDrillDepth(double depth) { return Set(data().drill_depth_, depth); }
  bool SetHoleCounterDrillSinkDiameter(double diameter) {
    return Set(data().sink_diameter_, diameter);
  }
  bool SetHoleCounterDrillTaperAngleDegrees(double angle) {
    return Set(data().taper_angle_, angle);
  }
};

/// A hole whose mouth is widened to a cone.
class VORNKEL_API VORNKelMfgCounterSinkHoleData : public VORNKelMfgHoleData {
 public:
  VORNKelMfgHoleType GetHoleType() const override { return VORNKelMfgHoleType::CounterSink; }

  // The widened part is described by this diameter and the taper angle. Unlike the counterbore and
  // counterdrill kinds, this one keeps no depth for it.
  bool GetHoleCounterSinkDiameter(double& diameter) const {
    return vornkel::GetIfSet(sink_diameter_, diameter);
  }
  bool GetHoleCounterSinkDiameterMaxTolerance(double& tolerance) const {
    return vornkel::GetIfSet(sink_max_tolerance_, tolerance);
  }
  bool GetHoleCounterSinkDiameterMinTolerance(double& tolerance) const {
    return vornkel::GetIfSet(sink_min_tolerance_, tolerance);
  }
  bool GetHoleCounterSinkTaperAngleDegrees(double& angle) const {
    return vornkel::GetIfSet(taper_angle_, angle);
  }

 private:
  friend class VORNKelMfgCounterSinkHole;

  std::optional<double> sink_diameter_;
  std::optional<double> sink_max_tolerance_;
  std::optional<double> sink_min_tolerance_;
  std::optional<double> taper_angle_;
};

class VORNKEL_API VORNKelMfgCounterSinkHole
    : public vornkel::MfgView<VORNKelMfgCounterSinkHoleData> {
 public:
  using MfgView::MfgView;

  bool SetHoleCounterSinkDiameter(double diameter) { return Set(data().sink_diameter_, diameter); }
  bool SetHoleCounterSinkDiameterMaxTolerance(double tolerance) {
    return Set(data().sink_max_tolerance_, tolerance);
  }
  bool SetHoleCounterSinkDiameterMinTolerance(double tolerance) {
    return Set(data().sink_min_tolerance_, tolerance);
  }
  bool SetHoleCounterSinkTaperAngleDegrees(double angle) { return Set(data().taper_angle_, angle); }
};
