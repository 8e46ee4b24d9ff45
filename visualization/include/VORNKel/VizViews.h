// The saved ways of looking at a scene. Of an orientation, an axis or a plane, each pointer takes
// three floats, and a value that the source did not give reads as the largest float.

#pragma once

#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/VizArrayIter.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Views.h>

/// Iterates the IDs of objects in the scene.
using VORNKelVizPIDIterImpl =
    VORNKelVizArrayIter<VORNString, &VORNVisualizationPIDArray::GetPIDCount,
                        &VORNVisualizationPIDArray::GetPID>;

class VORNKEL_API VORNKelVizCameraImpl : public VORNKelVizWrapper<VORNVisualizationCamera> {
 public:
  enum class VORNKelVisualizationCameraType : int { Undefined, Perspective, Orthographic };

  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool GetCameraName(VORNString& name) const;
  VORNKelVisualizationCameraType GetCameraType() const;
  bool GetOrientation(float* position, float* target, float* up) const;
  /// 1 for a camera of another type.
  float GetOrthographicZoomFactor() const;
  /// 0 for a camera of another type.
  float GetPerspectiveViewAngle() const;
};

class VORNKEL_API VORNKelVizCameraTypesUtil {
 public:
  static const char* AsString(VORNKelVizCameraImpl::VORNKelVisualizationCameraType type);
};

/// A plane, and the annotations that lie in it.
class VORNKEL_API VORNKelVizViewImpl : public VORNKelVizNamedWrapper<VORNVisualizationView> {
 public:
  using VORNKelVizNamedWrapper::VORNKelVizNamedWrapper;

  bool GetIsHidden(bool& hidden) const;
  /// A null pointer is skipped.
  bool GetViewAxis(float* origin, float* x_axis, float* y_axis) const;
  /// Null when the view has no such list.
  VORNKelVizPIDIterImpl* GetAnnotationPIDIterator() const;

 protected:
  friend class VORNKelVisualizationDataImpl;

  /// Borrowed.
  VORNVisualizationView* GetView() const { return handle_.get(); }
};

/// A saved state of the display: the camera, and what is shown.
class VORNKEL_API VORNKelVizCaptureImpl : public VORNKelVizNamedWrapper<VORNVisualizationCapture> {
 public:
  using VORNKelVizNamedWrapper::VORNKelVizNamedWrapper;

  VORNString GetHiddenText() const;
  bool GetIsActive(bool& active) const;
  bool GetIsHidden(bool& hidden) const;
  /// Whether the capture decides which bodies are shown.
  bool GetManagesGeometry() const;
  VORNKelVizCameraImpl* GetCamera() const;
  bool GetClippingPlane(float* origin, float* x_axis, float* y_axis) const;
  bool GetClippingPlaneCoefficients(float& a, float& b, float& c, float& d) const;

  /// The annotations, the constructed geometry and the bodies that are shown. Each is null when
  /// the capture has no such list.
  VORNKelVizPIDIterImpl* GetAnnotationPIDIterator() const;
  VORNKelVizPIDIterImpl* GetZNTCGPIDIterator() const;
  /// The capture must outlive this iterator.
  VORNKelEntityPIDIter* GetBodyPIDIterator() const;

 protected:
  friend class VORNKelVisualizationDataImpl;

  /// Borrowed.
  VORNVisualizationCapture* GetCapture() const { return handle_.get(); }

 private:
  friend class VORNKelVizPSDataImpl;  // Resolves the bodies against the assembly.

  VORNDynamicArray<VORNPersistentID>* AccessBodyArray();
};

using VORNKelVizViewIterImpl =
    VORNKelVizArrayIter<VORNKelVizViewImpl, &VORNVisualizationViewArray::GetViewCount,
                        &VORNVisualizationViewArray::GetView>;
using VORNKelVizCaptureIterImpl =
    VORNKelVizArrayIter<VORNKelVizCaptureImpl, &VORNVisualizationCaptureArray::GetCaptureCount,
                        &VORNVisualizationCaptureArray::GetCapture>;
