// The write side of views and captures. Of an orientation, an axis or a plane, each pointer is
// three floats.

#pragma once

#include <VORNKel/VizViews.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Views.h>

/// Make one over a new `VORNDefaultVisualizationCamera`, fill it, and give it to a capture.
class VORNKEL_API VORNKelVizOutputCameraImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationCamera> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool SetCameraName(const VORNString& name);
  bool SetOrientation(const float* position, const float* target, const float* up);
  /// The later of these two decides the camera's type.
  bool SetPerspectiveViewAngle(float angle);
  bool SetOrthographicZoomFactor(float zoom);

 private:
  friend class VORNKelVizOutputCaptureImpl;

  /// Copies what is set into `copy`.
  void CopyTo(VORNDefaultVisualizationCamera& copy) const;
};

/// What views and captures have in common.
template <class T>
class VORNKelVizOutputNamedWrapper : public VORNKelVizWrapper<T> {
 public:
  using VORNKelVizWrapper<T>::VORNKelVizWrapper;

  void SetID(const VORNString& id) { this->Tell(&T::SetPID, id); }
  void SetDisplayName(const VORNString& name) { this->Tell(&T::SetDisplayName, name); }
  void SetMechanicalID(const VORNString& id) {
    this->Tell(&T::SetEntityID, VORNMakeHolder<VORNDefaultVisualizationEntityID>(id));
  }

 protected:
  /// Copies the name, the IDs and, only when it is true, the hidden flag.
  template <class Input>
  bool CopyIdentity(const Input* input) {
    if (!this->handle_ || !input) return false;
    VORNString text;
    if (input->GetDisplayName(text)) SetDisplayName(text);
    if (input->GetID(text)) SetID(text);
    if (input->GetMechanicalID(text)) SetMechanicalID(text);
    if (bool hidden = false; input->GetIsHidden(hidden) && hidden) this->handle_->SetIsHidden(true);
    return true;
  }
};

class VORNKEL_API VORNKelVizOutputViewImpl
    : public VORNKelVizOutputNamedWrapper<VORNDefaultVisualizationView> {
 public:
  using VORNKelVizOutputNamedWrapper::VORNKelVizOutputNamedWrapper;

  /// Each is false only on an empty wrapper.
  bool SetHidden(bool hidden);
  bool SetViewAxis(const float* origin, const float* x_axis, const float* y_axis);
  bool AddAnnotationID(const VORNString& id);

  /// Copies name, IDs, axis, and the hidden flag when it is true; not the annotations.
  bool CopyInput(const VORNKelVizViewImpl* input);
};

class VORNKEL_API VORNKelVizOutputCaptureImpl
    : public VORNKelVizOutputNamedWrapper<VORNDefaultVisualizationCapture> {
 public:
  using VORNKelVizOutputNamedWrapper::VORNKelVizOutputNamedWrapper;

  void SetHidden(bool hidden);
  void SetActive(bool active);
  void SetHiddenText(const VORNString& text);
  void SetManagesGeometry(bool manages);
  void SetClippingPlane(const float* origin, const float* x_axis, const float* y_axis);
  /// Copies the camera as it is now. Null gives the capture an empty one.
  void SetCamera(const VORNKelVizOutputCameraImpl* camera);

  /// Each replaces the list with a copy of the given one, which stays with the caller.
  void SetBodyPIDs(const VORNDynamicArray<VORNPersistentID>* bodies);
  void SetAnnotationPIDs(const VORNDynamicArray<VORNString>& ids);
  void SetZNTCGPIDs(const VORNDynamicArray<VORNString>& ids);

  /// Copies name, IDs, hidden text, clipping plane, and the hidden and active flags where they are
  /// true; not the camera, the lists, or whether the capture manages geometry.
  bool CopyInput(const VORNKelVizCaptureImpl* input);
};
