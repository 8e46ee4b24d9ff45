/*
 * Fills cameras, views and captures for output by forwarding each setter to the object behind
 * them. Camera setters go through Call on handle_, those of views and captures through Tell, and
 * lists of IDs are first packed into a new PID array. Each CopyInput takes over the identity first
 * and adds further data only if that worked. A capture is never given the caller's camera itself,
 * since CopyTo reads that one back into a fresh object.
 */
#include <VORNKel/VizOutputViews.h>

#include "visualization/model/Getters.h"

using vornkel::viz::Ask;
using vornkel::viz::Call;
using vornkel::viz::GetTriples;

namespace {

// Adds the IDs in list order and drops no duplicates here. An empty list gives an empty array, not
// a null handle.
VORNVisualizationPIDArrayHandle MakePIDArray(const VORNDynamicArray<VORNString>& ids) {
  const auto array = VORNMakeHolder<VORNDefaultVisualizationPIDArray>();
  for (const VORNString& id : ids) array->AddPID(id);
  return array;
}

}  // namespace

bool VORNKelVizOutputCameraImpl::SetCameraName(const VORNString& name) {
  return Call(handle_, &Object::SetCameraName, name);
}

bool VORNKelVizOutputCameraImpl::SetOrientation(const float* position, const float* target,
                                                const float* up) {
  return Call(handle_, &Object::SetOrientation, position, target, up);
}

bool VORNKelVizOutputCameraImpl::SetPerspectiveViewAngle(float angle) {
  return Call(handle_, &Object::SetPerspectiveCamera, angle);
}

bool VORNKelVizOutputCameraImpl::SetOrthographicZoomFactor(float zoom) {
  return Call(handle_, &Object::SetOrthographicCamera, zoom);
}

// Copies just what this camera can answer, so a missing name, projection or orientation leaves
// that part of the copy as it was. The zoom is asked for only when there is no angle, so the copy
// gets at most one of the two projections.
void VORNKelVizOutputCameraImpl::CopyTo(VORNDefaultVisualizationCamera& copy) const {
  if (const auto name = Ask(handle_, &Object::GetCameraName)) copy.SetCameraName(*name);
  if (const auto angle = Ask(handle_, &Object::GetPerspectiveViewAngle)) {
    copy.SetPerspectiveCamera(*angle);
  } else if (const auto zoom = Ask(handle_, &Object::GetOrthographicZoomFactor)) {
    copy.SetOrthographicCamera(*zoom);
  }
  float position[3], target[3], up[3];
  if (GetTriples(handle_, &Object::GetOrientation, position, target, up))
    copy.SetOrientation(position, target, up);
}

bool VORNKelVizOutputViewImpl::SetHidden(bool hidden) { return Tell(&Object::SetIsHidden, hidden); }

bool VORNKelVizOutputViewImpl::SetViewAxis(const float* origin, const float* x_axis,
                                           const float* y_axis) {
  return Tell(&Object::SetViewAxis, origin, x_axis, y_axis);
}

bool VORNKelVizOutputViewImpl::AddAnnotationID(const VORNString& id) {
  return Tell(&Object::AddAnnotationPID, id);
}

bool VORNKelVizOutputViewImpl::CopyInput(const VORNKelVizViewImpl* input) {
  // True means that the identity was copied; an input without a view axis still counts as copied.
  if (!CopyIdentity(input)) return false;
  float origin[3], x_axis[3], y_axis[3];
  if (input->GetViewAxis(origin, x_axis, y_axis)) SetViewAxis(origin, x_axis, y_axis);
  return true;
}

void VORNKelVizOutputCaptureImpl::SetHidden(bool hidden) { Tell(&Object::SetIsHidden, hidden); }

void VORNKelVizOutputCaptureImpl::SetActive(bool active) { Tell(&Object::SetIsActive, active); }

void VORNKelVizOutputCaptureImpl::SetHiddenText(const VORNString& text) {
  Tell(&Object::SetHiddenText, text);
}

void VORNKelVizOutputCaptureImpl::SetManagesGeometry(bool manages) {
  Tell(&Object::SetManagesGeometry, manages);
}

void VORNKelVizOutputCaptureImpl::SetClippingPlane(const float* origin, const float* x_axis,
                                                   const float* y_axis) {
  Tell(&Object::SetClippingPlane, origin, x_axis, y_axis);
}

// Without a camera the capture still receives a new default one, not a null. Later setter calls on
// the passed camera do not reach the capture.
void VORNKelVizOutputCaptureImpl::SetCamera(const VORNKelVizOutputCameraImpl* camera) {
  const auto copy = VORNMakeHolder<VORNDefaultVisualizationCamera>();
  if (camera) camera->CopyTo(*copy);
  Tell(&Object::SetCamera, copy);
}

void VORNKelVizOutputCaptureImpl::SetBodyPIDs(const VORNDynamicArray<VORNPersistentID>* bodies) {
  Tell(&Object::SetBodyPIDs, bodies);
}

void VORNKelVizOutputCaptureImpl::SetAnnotationPIDs(const VORNDynamicArray<VORNString>& ids) {
  Tell(&Object::SetAnnotationPIDs, MakePIDArray(ids));
}

void VORNKelVizOutputCaptureImpl::SetZNTCGPIDs(const VORNDynamicArray<VORNString>& ids) {
  Tell(&Object::SetZNTCGPIDs, MakePIDArray(ids));
}

bool VORNKelVizOutputCaptureImpl::CopyInput(const VORNKelVizCaptureImpl* input) {
  if (!CopyIdentity(input)) return false;
  // Only a true flag is carried over, so an input that says false and one that gives no answer
  // both leave the capture's own flag alone.
  if (bool active = false; input->GetIsActive(active) && active) SetActive(true);
  if (const VORNString text = input->GetHiddenText(); !text.empty()) SetHiddenText(text);
  float origin[3], x_axis[3], y_axis[3];
  if (input->GetClippingPlane(origin, x_axis, y_axis)) SetClippingPlane(origin, x_axis, y_axis);
  return true;
}
