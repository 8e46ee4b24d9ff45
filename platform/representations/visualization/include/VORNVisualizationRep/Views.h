// The saved ways of looking at a scene: views, and captures with their cameras.

#pragma once

#include <array>
#include <optional>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNVeltrax/PersistentID.h>
#include <VORNVisualizationRep/Object.h>

/// The IDs of objects in the scene.
class VORN_API VORNVisualizationPIDArray : public VORNReferenceCount {
 public:
  // An array without IDs is valid and has a count of 0, which differs from an owner that has no
  // array and fails to hand one out.
  virtual VORNResult GetPIDCount(int& count) const = 0;
  virtual VORNResult GetPID(int index, VORNString& pid) const = 0;
};
using VORNVisualizationPIDArrayHandle = VORNReferenceHandle<VORNVisualizationPIDArray>;

class VORN_API VORNDefaultVisualizationPIDArray : public VORNVisualizationPIDArray {
 public:
  VORNResult GetPIDCount(int& count) const override {
    return vorn::viz::Set(count, static_cast<int>(pids_.size()));
  }
  VORNResult GetPID(int index, VORNString& pid) const override;

  VORNResult AddPID(const VORNString& pid);

 private:
  // A plain vector, because vorn::viz::List holds counted handles and these are texts.
  std::vector<VORNString> pids_;
};
using VORNDefaultVisualizationPIDArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationPIDArray>;

// Derives from the counted base directly, not from the named element, so a camera has a name but
// neither a PID nor an entity ID.
class VORN_API VORNVisualizationCamera : public VORNReferenceCount {
 public:
  // Decides which of the two numbers below has a meaning: the angle for Perspective, the zoom for
  // Orthographic, neither for Undefined.
  enum class VORNVisualizationCameraType : int { Undefined, Perspective, Orthographic };

  virtual VORNResult GetCameraName(VORNString& name) const = 0;
  /// Each takes three floats.
  virtual VORNResult GetOrientation(float* position, float* target, float* up) const = 0;
  virtual VORNResult GetCameraType(VORNVisualizationCameraType& type) const = 0;
  /// Each of these two fails on a camera of another type.
  virtual VORNResult GetPerspectiveViewAngle(float& angle) const = 0;
  virtual VORNResult GetOrthographicZoomFactor(float& zoom) const = 0;
};
using VORNVisualizationCameraHandle = VORNReferenceHandle<VORNVisualizationCamera>;

class VORN_API VORNDefaultVisualizationCamera : public VORNVisualizationCamera {
 public:
  VORNResult GetCameraName(VORNString& name) const override { return vorn::viz::Get(name_, name); }
  VORNResult GetOrientation(float* position, float* target, float* up) const override {
    return orientation_.Get(position, target, up);
  }
  // Succeeds even on a camera whose type was never chosen, and then gives Undefined. Callers have
  // to look at the type as well as at the result.
  VORNResult GetCameraType(VORNVisualizationCameraType& type) const override {
    return vorn::viz::Set(type, type_);
  }
  // Both this and the zoom getter draw on angle_or_zoom_, so the type has to be tested before the
  // number is given out. Otherwise an angle of 30 could be read as a zoom of 30.
  VORNResult GetPerspectiveViewAngle(float& angle) const override;
  VORNResult GetOrthographicZoomFactor(float& zoom) const override;

  VORNResult SetCameraName(const VORNString& name) { return vorn::viz::Set(name_, name); }
  VORNResult SetOrientation(const float* position, const float* target, const float* up) {
    return orientation_.Set(position, target, up);
  }
  // A camera is of one type at a time, and there is room for one number. Choosing perspective
  // gives up an earlier zoom, and choosing orthographic gives up an earlier angle.
  VORNResult SetPerspectiveCamera(float angle);
  VORNResult SetOrthographicCamera(float zoom);

 private:
  std::optional<VORNString> name_;
  vorn::viz::Frame orientation_;
  VORNVisualizationCameraType type_ = VORNVisualizationCameraType::Undefined;
  // Its meaning depends on type_, so the two must be written together. The 0 it starts with means
  // nothing while the type is Undefined.
  float angle_or_zoom_ = 0;
};
using VORNDefaultVisualizationCameraHandle = VORNReferenceHandle<VORNDefaultVisualizationCamera>;

/// A plane, and the annotations that lie in it.
class VORN_API VORNVisualizationView : public VORNVisualizationNamedElement {
 public:
  // There are three outcomes: hidden, not hidden, and failure when the source did not say. The
  // caller has to pick its own default for the last.
  virtual VORNResult GetIsHidden(bool& hidden) const = 0;
  /// Each takes three floats.
  virtual VORNResult GetViewAxis(float* origin, float* x_axis, float* y_axis) const = 0;
  virtual VORNResult GetAnnotationPIDs(VORNVisualizationPIDArray*& pids) const = 0;
};
using VORNVisualizationViewHandle = VORNReferenceHandle<VORNVisualizationView>;

class VORN_API VORNDefaultVisualizationView
    : public VORNDefaultVisualizationNamedElement<VORNVisualizationView> {
 public:
  VORNResult GetIsHidden(bool& hidden) const override { return vorn::viz::Get(hidden_, hidden); }
  // The plane's normal is not stored. It follows from the cross product of the axes: (1, 0, 0) and
  // (0, 1, 0) give (0, 0, 1).
  VORNResult GetViewAxis(float* origin, float* x_axis, float* y_axis) const override {
    return axis_.Get(origin, x_axis, y_axis);
  }
  VORNResult GetAnnotationPIDs(VORNVisualizationPIDArray*& pids) const override {
    // The field is a handle to the default class, and its pointer converts to the read interface
    // on the way out. Before the first annotation there is no array, so this fails rather than
    // giving an empty one.
    return vorn::viz::Get(annotations_, pids);
  }

  VORNResult SetIsHidden(bool hidden) { return vorn::viz::Set(hidden_, hidden); }
  VORNResult SetViewAxis(const float* origin, const float* x_axis, const float* y_axis) {
    return axis_.Set(origin, x_axis, y_axis);
  }
  VORNResult AddAnnotationPID(const VORNString& pid);

 private:
  // Testing this optional in a condition asks whether a value was set, not whether the view is
  // hidden. A set false still tests as true.
  std::optional<bool> hidden_;
  vorn::viz::Frame axis_;
  // Of the default class, not the interface, because the view adds IDs to it itself and the read
  // interface has no way to add. It starts empty, so the first ID needs an array to be made.
  VORNDefaultVisualizationPIDArrayHandle annotations_;
};
using VORNDefaultVisualizationViewHandle = VORNReferenceHandle<VORNDefaultVisualizationView>;

class VORN_API VORNVisualizationViewArray : public VORNReferenceCount {
 public:
  virtual VORNResult GetViewCount(int& count) const = 0;
  virtual VORNResult GetView(int index, VORNVisualizationView*& view) const = 0;
};
using VORNVisualizationViewArrayHandle = VORNReferenceHandle<VORNVisualizationViewArray>;

class VORN_API VORNDefaultVisualizationViewArray : public VORNVisualizationViewArray {
 public:
  VORNResult GetViewCount(int& count) const override { return views_.GetCount(count); }
  VORNResult GetView(int index, VORNVisualizationView*& view) const override {
    return views_.GetAt(index, view);
  }

  // Shares the view, and refuses null. Views are numbered in the order of adding, and the same
  // view added twice is counted twice.
  VORNResult AddView(const VORNVisualizationViewHandle& view) { return views_.Add(view); }

 private:
  vorn::viz::List<VORNVisualizationView> views_;
};
using VORNDefaultVisualizationViewArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationViewArray>;

/// A saved state of the display: the camera, and what is shown.
class VORN_API VORNVisualizationCapture : public VORNVisualizationNamedElement {
 public:
  virtual VORNResult GetIsHidden(bool& hidden) const = 0;
  // Each capture carries its own flag. Making one active does not make others inactive, and the
  // capture array does not check that there is only one.
  virtual VORNResult GetIsActive(bool& active) const = 0;
  virtual VORNResult GetHiddenText(VORNString& text) const = 0;
  virtual VORNResult GetCamera(VORNVisualizationCamera*& camera) const = 0;
  /// Each takes three floats.
  virtual VORNResult GetClippingPlane(float* origin, float* x_axis, float* y_axis) const = 0;
  /// The plane as ax + by + cz + d = 0, where the source states it so.
  virtual VORNResult GetClippingPlaneCoefficients(float& a, float& b, float& c, float& d) const = 0;
  virtual VORNResult GetAnnotationPIDs(VORNVisualizationPIDArray*& annotations) const = 0;
  virtual VORNResult GetZNTCGPIDs(VORNVisualizationPIDArray*& constructed_geometry) const = 0;
  virtual VORNResult GetBodyPIDs(const VORNDynamicArray<VORNPersistentID>*& bodies) const = 0;
  /// The capture's own list of bodies, to be changed in place; null when it has none.
  virtual VORNDynamicArray<VORNPersistentID>* AccessBodyArray() = 0;
  /// Whether the capture decides which bodies are shown.
  virtual bool GetManagesGeometry() const = 0;
};
using VORNVisualizationCaptureHandle = VORNReferenceHandle<VORNVisualizationCapture>;

class VORN_API VORNDefaultVisualizationCapture
    : public VORNDefaultVisualizationNamedElement<VORNVisualizationCapture> {
 public:
  VORNResult GetIsHidden(bool& hidden) const override { return vorn::viz::Get(hidden_, hidden); }
  VORNResult GetIsActive(bool& active) const override { return vorn::viz::Get(active_, active); }
  VORNResult GetHiddenText(VORNString& text) const override {
    return vorn::viz::Get(hidden_text_, text);
  }
  // The camera is shared, not copied: captures given the same camera all show a later change to
  // it.
  VORNResult GetCamera(VORNVisualizationCamera*& camera) const override {
    return vorn::viz::Get(camera_, camera);
  }
  VORNResult GetClippingPlane(float* origin, float* x_axis, float* y_axis) const override {
    return clipping_plane_.Get(origin, x_axis, y_axis);
  }
  VORNResult GetClippingPlaneCoefficients(float& a, float& b, float& c, float& d) const override;
  VORNResult GetAnnotationPIDs(VORNVisualizationPIDArray*& annotations) const override {
    return vorn::viz::Get(annotations_, annotations);
  }
  VORNResult GetZNTCGPIDs(VORNVisualizationPIDArray*& constructed_geometry) const override {
    return vorn::viz::Get(constructed_geometry_, constructed_geometry);
  }
  // Gives the address of the list inside this capture, the same one that AccessBodyArray gives, so
  // edits made there are visible through this pointer. Do not keep it across a call to
  // SetBodyPIDs.
  VORNResult GetBodyPIDs(const VORNDynamicArray<VORNPersistentID>*& bodies) const override {
    return bodies_ ? vorn::viz::Set(bodies, &*bodies_) : VORNResult::Failure;
  }
  // Null means that there is no list, while a list without bodies still gives a pointer. This
  // cannot start a list: call SetBodyPIDs first, with an empty array if need be.
  VORNDynamicArray<VORNPersistentID>* AccessBodyArray() override {
    return bodies_ ? &*bodies_ : nullptr;
  }
  // Has no failure: a capture that was never told answers false.
  bool GetManagesGeometry() const override { return manages_geometry_; }

  VORNResult SetIsHidden(bool hidden) { return vorn::viz::Set(hidden_, hidden); }
  VORNResult SetIsActive(bool active) { return vorn::viz::Set(active_, active); }
  VORNResult SetHiddenText(const VORNString& text) { return vorn::viz::Set(hidden_text_, text); }
  VORNResult SetCamera(const VORNVisualizationCameraHandle& camera) {
    return vorn::viz::Set(camera_, camera);
  }
  VORNResult SetClippingPlane(const float* origin, const float* x_axis, const float* y_axis) {
    return clipping_plane_.Set(origin, x_axis, y_axis);
  }
  // Independent of SetClippingPlane: neither form is worked out from the other, so a caller that
  // wants both must set both and keep them in step. The plane z = 5 is 0, 0, 1, -5 here, and after
  // this call alone GetClippingPlane still fails.
  VORNResult SetClippingPlaneCoefficients(float a, float b, float c, float d) {
    // The array type is deduced from the arguments, so all four must stay float to match the
    // field.
    return vorn::viz::Set(coefficients_, std::array{a, b, c, d});
  }
  // Keeps the caller's array itself. IDs added to that array later appear in this capture, and in
  // any other capture that was given it.
  VORNResult SetAnnotationPIDs(const VORNVisualizationPIDArrayHandle& annotations) {
    return vorn::viz::Set(annotations_, annotations);
  }
  VORNResult SetZNTCGPIDs(const VORNVisualizationPIDArrayHandle& constructed_geometry) {
    return vorn::viz::Set(constructed_geometry_, constructed_geometry);
  }
  /// Copies the list, which stays with the caller; null takes it away.
  VORNResult SetBodyPIDs(const VORNDynamicArray<VORNPersistentID>* bodies);
  // Changes the flag alone. The list of bodies is neither made nor cleared by it.
  VORNResult SetManagesGeometry(bool manages) { return vorn::viz::Set(manages_geometry_, manages); }

 private:
  std::optional<bool> hidden_;
  std::optional<bool> active_;
  std::optional<VORNString> hidden_text_;
  VORNVisualizationCameraHandle camera_;
  vorn::viz::Frame clipping_plane_;
  std::optional<std::array<float, 4>> coefficients_;
  VORNVisualizationPIDArrayHandle annotations_;
  VORNVisualizationPIDArrayHandle constructed_geometry_;
  // Held by value, unlike the two PID arrays above, so captures never share a list of bodies and
  // one can be edited in place without touching another.
  std::optional<VORNDynamicArray<VORNPersistentID>> bodies_;
  bool manages_geometry_ = false;
};
using VORNDefaultVisualizationCaptureHandle = VORNReferenceHandle<VORNDefaultVisualizationCapture>;

class VORN_API VORNVisualizationCaptureArray : public VORNReferenceCount {
 public:
  // Indexes for GetCapture run from 0 to this count minus 1. Anything outside fails and leaves the
  // pointer alone.
  virtual VORNResult GetCaptureCount(int& count) const = 0;
  virtual VORNResult GetCapture(int index, VORNVisualizationCapture*& capture) const = 0;
};
using VORNVisualizationCaptureArrayHandle = VORNReferenceHandle<VORNVisualizationCaptureArray>;

class VORN_API VORNDefaultVisualizationCaptureArray : public VORNVisualizationCaptureArray {
 public:
  VORNResult GetCaptureCount(int& count) const override { return captures_.GetCount(count); }
  VORNResult GetCapture(int index, VORNVisualizationCapture*& capture) const override {
    return captures_.GetAt(index, capture);
  }

  // Shares the capture, so changes made to it after this call are seen through the array. A null
  // handle fails and adds nothing.
  VORNResult AddCapture(const VORNVisualizationCaptureHandle& capture) {
    return captures_.Add(capture);
  }

 private:
  vorn::viz::List<VORNVisualizationCapture> captures_;
};
using VORNDefaultVisualizationCaptureArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationCaptureArray>;
