/*
 * Stores what a capture shows: its attributes, camera, clipping plane, annotations, constructed
 * geometry and bodies. The setters replace whole groups of fields, which the getters copy out
 * again. Annotations and the set are held by weak links only, because the annotations belong to
 * the views that made them. The annotation count has to be set before the annotations.
 */
#include <algorithm>

#include <VORNKel/PMIAnnotationSet.h>
#include <VORNKel/PMICapture.h>

void VORNKelPMICaptureData::GetAttributes(bool& hidden, bool& flag, VORNString& text) const {
  // This flag lives in the common part of the object; `SetAttributes` does not change it,
  // `VORNKelPMIAttributes` does.
  hidden = IsHidden();
  flag = attribute_flag_;
  text = attribute_text_.value;
}

void VORNKelPMICaptureData::GetCamera(VORNString& name, QMXPMICameraType& type, float position[3],
                                      float target[3], float up[3], float& first_value,
                                      float& second_value) const {
  // Nothing reports whether a camera was ever set; the outputs simply receive what the members
  // hold.
  name = camera_name_.value;
  type = camera_type_;
  camera_position_.CopyTo(position);
  camera_target_.CopyTo(target);
  camera_up_.CopyTo(up);
  first_value = first_camera_value_;
  second_value = second_camera_value_;
}

bool VORNKelPMICaptureData::GetClippingPlane(float point[3], float normal[3]) const {
  // Point and normal are written even when the result is false, which means that the capture does
  // not clip.
  clipping_point_.CopyTo(point);
  clipping_normal_.CopyTo(normal);
  return clips_;
}

VORNKelPMIAnnotationDataIter VORNKelPMICaptureData::GetAnnotationIterator() const {
  return VORNKelPMIAnnotationDataIter(annotations_);
}

VORNKelEntityPIDIter VORNKelPMICaptureData::GetConstructedGeometryPIDIterator() const {
  return VORNKelEntityPIDIter(geometry_.ids);
}

VORNKelEntityPIDIter VORNKelPMICaptureData::GetBodyPIDIterator() const {
  return VORNKelEntityPIDIter(bodies_.ids);
}

void VORNKelPMICapture::SetAnnotationSet(VORNKelPMIAnnotationSetData* set) {
  set_ = vornkel::WeakLink(set);
}

void VORNKelPMICapture::SetAttributes(bool flag, const VORNString& text) {
  attribute_flag_ = flag;
  attribute_text_.value = text;
}

void VORNKelPMICapture::SetCamera(const VORNString& name, QMXPMICameraType type,
                                  const float position[3], const float target[3], const float up[3],
                                  float first_value, float second_value) {
  camera_name_.value = name;
  camera_type_ = type;
  camera_position_ = vornkel::Floats<3>(position);
  camera_target_ = vornkel::Floats<3>(target);
  camera_up_ = vornkel::Floats<3>(up);
  first_camera_value_ = first_value;
  second_camera_value_ = second_value;
}

void VORNKelPMICapture::SetClippingPlane(bool clips, const float point[3], const float normal[3]) {
  clips_ = clips;
  // Both arrays are taken even if `clips` is false, so they must hold three values in that case
  // too.
  clipping_point_ = vornkel::Floats<3>(point);
  clipping_normal_ = vornkel::Floats<3>(normal);
}

void VORNKelPMICapture::SetAnnotationCount(int count) {
  // A negative count gives an empty list; unclamped, -1 would turn into a huge unsigned size. All
  // earlier links are dropped, even when the count stays the same.
  annotations_.assign(std::max(count, 0), {});
}

void VORNKelPMICapture::SetAnnotation(int i, VORNKelPMIAnnotationData* annotation) {
  // An index outside the count is ignored: with a count of 2, only 0 and 1 are taken. Unlike the
  // slots of a view, a place can be set again, and the later annotation wins.
  if (i >= 0 && i < std::ssize(annotations_)) annotations_[i] = vornkel::WeakLink(annotation);
}
