#pragma once

#include <optional>

#include <VORNKel/MfgBase.h>

/// The values that every thread has.
class VORNKEL_API VORNKelMfgThreadingData : public VORNUseCounted {
 public:
  bool GetThreadDiameter(double& diameter) const { return vornkel::GetIfSet(diameter_, diameter); }
  bool GetThreadDepth(double& depth) const { return vornkel::GetIfSet(depth_, depth); }
  bool GetThreadPitch(double& pitch) const { return vornkel::GetIfSet(pitch_, pitch); }
  bool GetThreadOrientationType(VORNKelMfgThreadOrientationType& type) const {
    return vornkel::GetIfSet(orientation_, type);
  }
  /// Such as "M8x1.25".
  bool GetThreadDesignation(VORNString& designation) const {
    return vornkel::GetIfSet(designation_, designation);
  }
  bool GetThreadDesignationSystem(VORNKelMfgThreadDesignationSystem& system) const {
    return vornkel::GetIfSet(designation_system_, system);
  }

 protected:
  VORNKelMfgThreadingData() = default;

 private:
  friend class VORNKelMfgThreading;

  std::optional<double> diameter_;
  std::optional<double> depth_;
  std::optional<double> pitch_;
  std::optional<VORNKelMfgThreadOrientationType> orientation_;
  std::optional<VORNString> designation_;
  std::optional<VORNKelMfgThreadDesignationSystem> designation_system_;
};

class VORNKEL_API VORNKelMfgThreading : public vornkel::MfgView<VORNKelMfgThreadingData> {
 public:
  bool SetThreadDiameter(double diameter) { return Set(data().diameter_, diameter); }
  bool SetThreadDepth(double depth) { return Set(data().depth_, depth); }
  bool SetThreadPitch(double pitch) { return Set(data().pitch_, pitch); }
  bool SetThreadOrientationType(VORNKelMfgThreadOrientationType type) {
    return Set(data().orientation_, type);
  }
  bool SetThreadDesignation(const VORNString& designation) {
    return Set(data().designation_, designation);
  }
  bool SetThreadDesignationSystem(VORNKelMfgThreadDesignationSystem system) {
    return Set(data().designation_system_, system);
  }

 protected:
  explicit VORNKelMfgThreading(Data& threading) : MfgView(threading) {}
};

/// The thread of a hole.
class VORNKEL_API VORNKelMfgHoleThreadData : public VORNKelMfgThreadingData {
 public:
  bool GetThreadStandard(VORNString& standard) const {
    return vornkel::GetIfSet(standard_, standard);
  }
  bool GetThreadDiameterMaxTolerance(double& tolerance) const {
    return vornkel::GetIfSet(max_tolerance_, tolerance);
  }
  bool GetThreadDiameterMinTolerance(double& tolerance) const {
    return vornkel::GetIfSet(min_tolerance_, tolerance);
  }

 private:
  friend class VORNKelMfgHoleThread;

  std::optional<VORNString> standard_;
  std::optional<double> max_tolerance_;
  std::optional<double> min_tolerance_;
};

class VORNKEL_API VORNKelMfgHoleThread : public VORNKelMfgThreading {
 public:
  using Data = VORNKelMfgHoleThreadData;

  explicit VORNKelMfgHoleThread(Data& thread) : VORNKelMfgThreading(thread), thread_(&thread) {}

  bool SetThreadStandard(const VORNString& standard) { return Set(thread_->standard_, standard); }
  bool SetThreadDiameterMaxTolerance(double tolerance) {
    return Set(thread_->max_tolerance_, tolerance);
  }
  bool SetThreadDiameterMinTolerance(double tolerance) {
    return Set(thread_->min_tolerance_, tolerance);
  }

 private:
  Data* thread_;
};

/// A thread that stands on its own, inside or outside a cylinder.
class VORNKEL_API VORNKelMfgThreadData : public VORNKelMfgThreadingData {
 public:
  /// The support is the cylinder into which the thread is cut.
  bool GetSupportDiameter(double& diameter) const {
    return vornkel::GetIfSet(support_diameter_, diameter);
  }
  bool GetSupportDepth(double& depth) const { return vornkel::GetIfSet(support_depth_, depth); }
  bool GetThreadBottomType(VORNKelMfgThreadBottomType& type) const {
    return vornkel::GetIfSet(bottom_type_, type);
  }

 private:
  friend class VORNKelMfgThread;

  std::optional<double> support_diameter_;
  std::optional<double> support_depth_;
  std::optional<VORNKelMfgThreadBottomType> bottom_type_;
};

class VORNKEL_API VORNKelMfgThread : public VORNKelMfgThreading {
 public:
  using Data = VORNKelMfgThreadData;

  explicit VORNKelMfgThread(Data& thread) : VORNKelMfgThreading(thread), thread_(&thread) {}

  bool SetSupportDiameter(double diameter) { return Set(thread_->support_diameter_, diameter); }
  bool SetSupportDepth(double depth) { return Set(thread_->support_depth_, depth); }
  bool SetThreadBottomType(VORNKelMfgThreadBottomType type) {
    return Set(thread_->bottom_type_, type);
  }

 private:
  Data* thread_;
};
