// The write side of faces, edges, sets of points and texts. Coordinates are x, y and z, and their
// counts count points. Coordinates and indices are copied.

#pragma once

#include <utility>

#include <VORNKel/VizNode.h>
#include <VORNKel/VizOutputAttributes.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Elements.h>

/// The base of the bodies and of their elements.
class VORNKEL_API VORNKelVizOutputElementImpl : public VORNUseCounted {
 public:
  /// The type of the node that such a body belongs on; undefined for an element.
  virtual VORNKelVizNodeImpl::VORNKelVizNodeType GetType() const;
  virtual void SetPoints(int count, const float* points) = 0;

  /// A later call changes the same colour, and so everything that was given it.
  virtual void SetRGBColor(unsigned short r, unsigned short g, unsigned short b);
  virtual void SetAlpha(unsigned short alpha);

  virtual void SetID(const VORNString& id);
  virtual void SetMechanicalID(const VORNString& id);
  /// Only a body passes its name on to the scene.
  virtual void SetDisplayName(const VORNString& name);

 protected:
  VORNKelVizOutputElementImpl() = default;

  /// Made on first use.
  const VORNDefaultVisualizationColorHandle& getColor();

  /// A new array with a copy of the block; it is empty when there is no block.
  static VORNDefaultVisualizationPointsArrayHandle MakePoints(int count, const float* points);
  static VORNDefaultVisualizationNormalsArrayHandle MakeNormals(int count, const float* normals);

  VORNDefaultVisualizationColorHandle color_;
  VORNString id_;
  VORNString display_name_;
  VORNDefaultVisualizationEntityIDHandle entity_id_;
};

/// Binds an element or a body to its object of the representation, and passes the IDs on.
template <class T, class Base>
class VORNKelVizOutputWrapper : public Base {
 public:
  explicit VORNKelVizOutputWrapper(VORNReferenceHandle<T> handle) : handle_(std::move(handle)) {}

  void SetID(const VORNString& id) override {
    Base::SetID(id);
    vornkel::viz::Call(handle_, &T::SetPID, id);
  }
  void SetMechanicalID(const VORNString& id) override {
    Base::SetMechanicalID(id);
    vornkel::viz::Call(handle_, &T::SetEntityID, this->entity_id_);
  }

 protected:
  using Object = T;

  VORNReferenceHandle<T> handle_;
};

/// An element of a body. Setting either half of its colour replaces the whole of the body's.
template <class T, auto kSetColor>
class VORNKelVizOutputColoredElement
    : public VORNKelVizOutputWrapper<T, VORNKelVizOutputElementImpl> {
 public:
  using VORNKelVizOutputWrapper<T, VORNKelVizOutputElementImpl>::VORNKelVizOutputWrapper;

  void SetRGBColor(unsigned short r, unsigned short g, unsigned short b) override {
    VORNKelVizOutputElementImpl::SetRGBColor(r, g, b);
    vornkel::viz::Call(this->handle_, kSetColor, this->color_);
  }
  void SetAlpha(unsigned short alpha) override {
    VORNKelVizOutputElementImpl::SetAlpha(alpha);
    vornkel::viz::Call(this->handle_, kSetColor, this->color_);
  }
};

class VORNKEL_API VORNKelVizOutputPolygonImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationTessellationArray> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// Each call appends another list to the face.
  void SetIndices(VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat format,
                  int count, const int* indices);
};

class VORNKEL_API VORNKelVizOutputFaceImpl
    : public VORNKelVizOutputColoredElement<VORNDefaultVisualizationMesh,
                                            &VORNDefaultVisualizationMesh::SetMeshColor> {
 public:
  using VORNKelVizOutputColoredElement::VORNKelVizOutputColoredElement;

  /// Each replaces the body's array for this face alone. An empty block changes nothing.
  void SetPoints(int count, const float* points) override;
  void SetNormals(int count, const float* normals);

  VORNKelVizOutputPolygonImpl* AddPolygon();
};

class VORNKEL_API VORNKelVizOutputEdgeImpl
    : public VORNKelVizOutputColoredElement<VORNDefaultVisualizationPolyline,
                                            &VORNDefaultVisualizationPolyline::SetWireColor> {
 public:
  using VORNKelVizOutputColoredElement::VORNKelVizOutputColoredElement;

  /// An empty block leaves the edge without points.
  void SetPoints(int count, const float* points) override;
  /// Replaces the list set before. `format` has the values of `QMXPartVisualizationLineType`.
  void SetIndices(int format, int count, const int* indices);
};

class VORNKEL_API VORNKelVizOutputPointsImpl
    : public VORNKelVizOutputColoredElement<VORNDefaultVisualizationPoints,
                                            &VORNDefaultVisualizationPoints::SetPointsColor> {
 public:
  using VORNKelVizOutputColoredElement::VORNKelVizOutputColoredElement;

  /// An empty block leaves the set without points.
  void SetPoints(int count, const float* points) override;
  void SetIndices(int count, const int* indices);
  void SetMarkerStyle(VORNVisualizationPoints::VORNVisualizationMarkerStyle style);
};

class VORNKEL_API VORNKelVizOutputTextImpl
    : public VORNKelVizOutputColoredElement<VORNDefaultVisualizationText,
                                            &VORNDefaultVisualizationText::SetTextColor> {
 public:
  using VORNKelVizOutputColoredElement::VORNKelVizOutputColoredElement;

  /// A text has no points.
  void SetPoints(int /*count*/, const float* /*points*/) override {}
  /// Each pointer is three floats. The font stays.
  void SetText(const VORNString& text, const float* position, const float* direction,
               const float* up);
  /// Replaces the font added before.
  VORNKelVizOutputFontImpl* AddFont();

 private:
  /// Null for an empty wrapper.
  VORNDefaultVisualizationTextProperties* GetOrCreateProperties();
};
