/*
 * Gives read access to the cameras, views and captures behind handle_. Where the caller must tell
 * a missing value from a real one, a method returns bool and fills its output parameters; the
 * others return the value itself, with a fallback when there is none. Lists and the camera of a
 * capture come back as raw pointers to wrapper objects.
 */
#include <VORNKel/VizViews.h>

#include "core/EnumNames.h"
#include "visualization/model/Getters.h"

using vornkel::GetIfSet;
using vornkel::viz::Ask;
using vornkel::viz::Call;
using vornkel::viz::Fetch;
using vornkel::viz::GetTriples;
using vornkel::viz::kNoCoordinate;
using vornkel::viz::Wrap;

namespace {

using CameraType = VORNKelVizCameraImpl::VORNKelVisualizationCameraType;

// Any type that is not listed here gets the name "Undefined" from AsString, so a new camera type
// needs a row of its own.
constexpr vornkel::EnumName<CameraType> kCameraTypes[] = {
    {CameraType::Perspective, "Perspective"},
    {CameraType::Orthographic, "Orthographic"},
};

}  // namespace

bool VORNKelVizCameraImpl::GetCameraName(VORNString& name) const {
  return GetIfSet(Ask(handle_, &Object::GetCameraName), name);
}

CameraType VORNKelVizCameraImpl::GetCameraType() const {
  // The cast carries the number over unchanged, so both enumerations must give the same number to
  // the same type.
  return static_cast<CameraType>(Fetch(handle_, &Object::GetCameraType));
}

bool VORNKelVizCameraImpl::GetOrientation(float* position, float* target, float* up) const {
  return GetTriples(handle_, &Object::GetOrientation, position, target, up);
}

float VORNKelVizCameraImpl::GetOrthographicZoomFactor() const {
  // A camera without a zoom answers 1.0, which the caller cannot tell from a zoom really set to
  // 1.0. GetCameraType shows whether the zoom applies.
  return Ask(handle_, &Object::GetOrthographicZoomFactor).value_or(1.0F);
}

float VORNKelVizCameraImpl::GetPerspectiveViewAngle() const {
  return Fetch(handle_, &Object::GetPerspectiveViewAngle);
}

const char* VORNKelVizCameraTypesUtil::AsString(CameraType type) {
  return vornkel::NameOf(kCameraTypes, type, "Undefined");
}

bool VORNKelVizViewImpl::GetIsHidden(bool& hidden) const {
  return GetIfSet(Ask(handle_, &Object::GetIsHidden), hidden);
}

bool VORNKelVizViewImpl::GetViewAxis(float* origin, float* x_axis, float* y_axis) const {
  return GetTriples(handle_, &Object::GetViewAxis, origin, x_axis, y_axis);
}

VORNKelVizPIDIterImpl* VORNKelVizViewImpl::GetAnnotationPIDIterator() const {
  return Wrap<VORNKelVizPIDIterImpl>(Fetch(handle_, &Object::GetAnnotationPIDs));
}

VORNString VORNKelVizCaptureImpl::GetHiddenText() const {
  return Fetch(handle_, &Object::GetHiddenText);
}

bool VORNKelVizCaptureImpl::GetIsActive(bool& active) const {
  return GetIfSet(Ask(handle_, &Object::GetIsActive), active);
}

bool VORNKelVizCaptureImpl::GetIsHidden(bool& hidden) const {
  return GetIfSet(Ask(handle_, &Object::GetIsHidden), hidden);
}

bool VORNKelVizCaptureImpl::GetManagesGeometry() const {
  // The getter returns a plain bool, so a missing capture simply reads as one that does not manage
  // geometry.
  return handle_ && handle_->GetManagesGeometry();
}

VORNKelVizCameraImpl* VORNKelVizCaptureImpl::GetCamera() const {
  return Wrap<VORNKelVizCameraImpl>(Fetch(handle_, &Object::GetCamera));
}

bool VORNKelVizCaptureImpl::GetClippingPlane(float* origin, float* x_axis, float* y_axis) const {
  return GetTriples(handle_, &Object::GetClippingPlane, origin, x_axis, y_axis);
}

bool VORNKelVizCaptureImpl::GetClippingPlaneCoefficients(float& a, float& b, float& c,
                                                         float& d) const {
  // The getter writes into local values first, so on failure the caller's a, b, c and d keep what
  // they held.
  float given[4] = {kNoCoordinate, kNoCoordinate, kNoCoordinate, kNoCoordinate};
  if (!Call(handle_, &Object::GetClippingPlaneCoefficients, given[0], given[1], given[2], given[3]))
    return false;
  a = given[0];
  b = given[1];
  c = given[2];
  d = given[3];
  return true;
}

VORNKelVizPIDIterImpl* VORNKelVizCaptureImpl::GetAnnotationPIDIterator() const {
  return Wrap<VORNKelVizPIDIterImpl>(Fetch(handle_, &Object::GetAnnotationPIDs));
}

VORNKelVizPIDIterImpl* VORNKelVizCaptureImpl::GetZNTCGPIDIterator() const {
  return Wrap<VORNKelVizPIDIterImpl>(Fetch(handle_, &Object::GetZNTCGPIDs));
}

VORNKelEntityPIDIter* VORNKelVizCaptureImpl::GetBodyPIDIterator() const {
  const auto* bodies = Fetch(handle_, &Object::GetBodyPIDs);
  // A list that exists but is empty still gives an iterator; null means that there is no list. The
  // iterator is made anew on each call and no pointer to it is kept here, so its release falls to
  // the caller.
  return bodies ? new VORNKelEntityPIDIter(*bodies) : nullptr;
}

VORNDynamicArray<VORNPersistentID>* VORNKelVizCaptureImpl::AccessBodyArray() {
  return handle_ ? handle_->AccessBodyArray() : nullptr;
}
