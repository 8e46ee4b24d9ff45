#pragma once

#include <vector>

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/PMIObject.h>
#include <VORNKel/WeakLink.h>

class VORNKelPMIAnnotationSetData;

/// A saved presentation: a camera, a clipping plane, and what is shown.
///
/// A copy takes neither the attribute text nor the camera's name. An assignment appends the other
/// capture's bodies and construction geometry to its own.
class VORNKEL_API VORNKelPMICaptureData : public VORNKelPMIObjectData {
 public:
  VORNKelPMIAnnotationSetData* GetOwningAnnotationSet() const { return set_.get(); }

  /// `flag` says that the source marks the capture as pickable; the text is the source's own.
  void GetAttributes(bool& hidden, bool& flag, VORNString& text) const;
  /// The meaning of the two values is the source's.
  void GetCamera(VORNString& name, QMXPMICameraType& type, float position[3], float target[3],
                 float up[3], float& first_value, float& second_value) const;
  /// Fills the outputs in every case, and answers whether the capture clips.
  bool GetClippingPlane(float point[3], float normal[3]) const;

  /// The annotations shown. They belong to their views, which may lie in any set of the store;
  /// one that has died is passed over.
  VORNKelPMIAnnotationDataIter GetAnnotationIterator() const;
  VORNKelEntityPIDIter GetConstructedGeometryPIDIterator() const;
  VORNKelEntityPIDIter GetBodyPIDIterator() const;
  /// Whether the capture decides which bodies are shown.
  bool GetManageHideShowBodyFlag() const { return manages_bodies_; }

 protected:
  VORNKelPMICaptureData() = default;

  vornkel::WeakLink<VORNKelPMIAnnotationSetData> set_;
  bool attribute_flag_ = false;
  vornkel::NotCopied<VORNString> attribute_text_;

  vornkel::NotCopied<VORNString> camera_name_;
  QMXPMICameraType camera_type_ = QMXPMICameraType::Unknown;
  vornkel::Floats<3> camera_position_;
  vornkel::Floats<3> camera_target_;
  vornkel::Floats<3> camera_up_;
  float first_camera_value_ = 0;
  float second_camera_value_ = 1;

  bool clips_ = false;
  vornkel::Floats<3> clipping_point_;
  vornkel::Floats<3> clipping_normal_;

  std::vector<vornkel::WeakLink<VORNKelPMIAnnotationData>> annotations_;
  vornkel::AppendingPIDList geometry_;
  vornkel::AppendingPIDList bodies_;
  bool manages_bodies_ = false;
};

class VORNKEL_API VORNKelPMICapture : public VORNKelPMICaptureData {
 public:
  VORNKelPMICapture() = default;

  void SetAnnotationSet(VORNKelPMIAnnotationSetData* set);
  void SetAttributes(bool flag, const VORNString& text);
  void SetCamera(const VORNString& name, QMXPMICameraType type, const float position[3],
                 const float target[3], const float up[3], float first_value, float second_value);
  void SetClippingPlane(bool clips, const float point[3], const float normal[3]);

  /// Forgets the annotations that the capture showed.
  void SetAnnotationCount(int count);
  /// Replaces slot `i`; null empties it. Does nothing outside the count.
  void SetAnnotation(int i, VORNKelPMIAnnotationData* annotation);

  /// Each appends one entity.
  void SetConstructedGeometry(const VORNPersistentID& id) { geometry_.ids.push_back(id); }
  void SetBody(const VORNPersistentID& id) { bodies_.ids.push_back(id); }
  void SetManageHideShowBodyFlag(bool manages) { manages_bodies_ = manages; }
};

using VORNKelPMICaptureDataIter = vornkel::DataIter<VORNKelPMICaptureData>;
