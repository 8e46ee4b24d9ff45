/*
 * Holds the state of saved views: lists of PIDs, a camera, annotations and a capture's clipping
 * plane and bodies. Getters for values that may be absent report failure instead of a default, and
 * setters record what later getters test.
 */
#include <utility>

#include <VORNVisualizationRep/Views.h>

using vorn::viz::Set;

VORNResult VORNDefaultVisualizationPIDArray::GetPID(int index, VORNString& pid) const {
  // The comparison goes by value across signed and unsigned, so -1 counts as less than the size
  // and needs its own test.
  if (index < 0 || std::cmp_greater_equal(index, pids_.size())) return VORNResult::Failure;
  return Set(pid, pids_[index]);
}

VORNResult VORNDefaultVisualizationPIDArray::AddPID(const VORNString& pid) {
  pids_.push_back(pid);
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationCamera::GetPerspectiveViewAngle(float& angle) const {
  // Both camera kinds share one stored number, and the type says how to read it. After
  // `SetPerspectiveCamera(45)` and then `SetOrthographicCamera(2)`, this fails and the zoom factor
  // is 2.
  if (type_ != VORNVisualizationCameraType::Perspective) return VORNResult::Failure;
  return Set(angle, angle_or_zoom_);
}

VORNResult VORNDefaultVisualizationCamera::GetOrthographicZoomFactor(float& zoom) const {
  if (type_ != VORNVisualizationCameraType::Orthographic) return VORNResult::Failure;
  return Set(zoom, angle_or_zoom_);
}

VORNResult VORNDefaultVisualizationCamera::SetPerspectiveCamera(float angle) {
  type_ = VORNVisualizationCameraType::Perspective;
  return Set(angle_or_zoom_, angle);
}

VORNResult VORNDefaultVisualizationCamera::SetOrthographicCamera(float zoom) {
  type_ = VORNVisualizationCameraType::Orthographic;
  return Set(angle_or_zoom_, zoom);
}

VORNResult VORNDefaultVisualizationView::AddAnnotationPID(const VORNString& pid) {
  // The list is made with the first annotation, so a view without any holds no list.
  if (!annotations_.IsValid()) annotations_ = new VORNDefaultVisualizationPIDArray;
  return annotations_->AddPID(pid);
}

VORNResult VORNDefaultVisualizationCapture::GetClippingPlaneCoefficients(float& a, float& b,
                                                                         float& c, float& d) const {
  // Without a plane, the four outputs keep what the caller had in them.
  if (!coefficients_) return VORNResult::Failure;
  a = (*coefficients_)[0];
  b = (*coefficients_)[1];
  c = (*coefficients_)[2];
  d = (*coefficients_)[3];
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationCapture::SetBodyPIDs(
    const VORNDynamicArray<VORNPersistentID>* bodies) {
  // Null stores the absence of a list, whereas a pointer to an empty array stores an empty list.
  return bodies ? Set(bodies_, *bodies) : Set(bodies_, std::nullopt);
}
