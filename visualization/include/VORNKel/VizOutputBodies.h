// The write side of the four kinds of body.
//
// The order of calls matters. A body keeps the points, the normals and the colour that it is given,
// and shares them with each element that is added afterwards.

#pragma once

#include <VORNKel/VizBodies.h>
#include <VORNKel/VizOutputElements.h>
#include <VORNVisualizationRep/Bodies.h>

class VORNKEL_API VORNKelVizOutputBodyImpl : public VORNKelVizOutputElementImpl {
 public:
  VORNKelVizNodeImpl::VORNKelVizNodeType GetType() const override = 0;
  /// Elements added before keep the old points. An empty block changes nothing.
  void SetPoints(int count, const float* points) override;
  /// A `VORNVisualizationBody::VizGeometryType_t`; a value that it does not list is undefined.
  virtual void SetGeometryType(int type);

 protected:
  VORNKelVizOutputBodyImpl() = default;

  /// A new polyline with the body's points and colour.
  VORNDefaultVisualizationPolylineHandle MakePolyline() const;

  VORNDefaultVisualizationPointsArrayHandle points_;
  VORNVisualizationBody::VizGeometryType_t geometry_type_ = {};
};

template <class T, VORNKelVizNodeImpl::VORNKelVizNodeType kType>
class VORNKelVizOutputBody : public VORNKelVizOutputWrapper<T, VORNKelVizOutputBodyImpl> {
 public:
  using VORNKelVizOutputWrapper<T, VORNKelVizOutputBodyImpl>::VORNKelVizOutputWrapper;

  VORNKelVizNodeImpl::VORNKelVizNodeType GetType() const override { return kType; }

  void SetDisplayName(const VORNString& name) override {
    VORNKelVizOutputBodyImpl::SetDisplayName(name);
    vornkel::viz::Call(this->handle_, &T::SetDisplayName, name);
  }
  void SetGeometryType(int type) override {
    VORNKelVizOutputBodyImpl::SetGeometryType(type);
    vornkel::viz::Call(this->handle_, &T::SetGeometryType, this->geometry_type_);
  }

 protected:
  /// What `CopyInput` copies: the IDs, the name and, of a kind that has one, the geometry type.
  template <class Input>
  bool CopyIdentity(const Input* input) {
    if (!this->handle_ || !input) return false;
    VORNString text;
    if (input->GetID(text)) this->SetID(text);
    if (input->GetMechanicalID(text)) this->SetMechanicalID(text);
    if (input->GetDisplayName(text)) SetDisplayName(text);
    if constexpr (kType != VORNKelVizNodeImpl::VORNKelVizNodeType::PMI) {
      if (int type = 0; input->GetGeometryType(type)) SetGeometryType(type);
    }
    return true;
  }
};

class VORNKEL_API VORNKelVizOutputMeshImpl
    : public VORNKelVizOutputBody<VORNDefaultVisualizationMeshBody,
                                  VORNKelVizNodeImpl::VORNKelVizNodeType::Mesh> {
 public:
  using VORNKelVizOutputBody::VORNKelVizOutputBody;

  /// As `SetPoints`; only faces get them.
  void SetNormals(int count, const float* normals);

  VORNKelVizOutputFaceImpl* AddFace();
  VORNKelVizOutputEdgeImpl* AddEdge();

  /// Copies IDs, name and geometry type, but no elements.
  virtual bool CopyInput(const VORNKelVizMeshImpl* input) { return CopyIdentity(input); }

 private:
  VORNDefaultVisualizationNormalsArrayHandle normals_;
};

class VORNKEL_API VORNKelVizOutputWireImpl
    : public VORNKelVizOutputBody<VORNDefaultVisualizationWireBody,
                                  VORNKelVizNodeImpl::VORNKelVizNodeType::Wire> {
 public:
  using VORNKelVizOutputBody::VORNKelVizOutputBody;

  VORNKelVizOutputEdgeImpl* AddEdge();

  /// Copies IDs, name and geometry type, but no elements.
  bool CopyInput(const VORNKelVizWireImpl* input) { return CopyIdentity(input); }
};

class VORNKEL_API VORNKelVizOutputPointSetImpl
    : public VORNKelVizOutputBody<VORNDefaultVisualizationPointBody,
                                  VORNKelVizNodeImpl::VORNKelVizNodeType::PointSet> {
 public:
  using VORNKelVizOutputBody::VORNKelVizOutputBody;

  VORNKelVizOutputPointsImpl* AddPoints();

  /// Copies IDs, name and geometry type, but no elements.
  bool CopyInput(const VORNKelVizPointSetImpl* input) { return CopyIdentity(input); }
};

class VORNKEL_API VORNKelVizOutputPMIImpl
    : public VORNKelVizOutputBody<VORNDefaultVisualizationPMIBody,
                                  VORNKelVizNodeImpl::VORNKelVizNodeType::PMI> {
 public:
  using VORNKelVizOutputBody::VORNKelVizOutputBody;

  VORNKelVizOutputEdgeImpl* AddEdge();
  VORNKelVizOutputTextImpl* AddText();
  /// Appends to the annotated entities.
  virtual void SetLinkPIDs(const VORNDynamicArray<VORNPersistentID>& links);

  /// Copies IDs and name, but no elements and no links.
  bool CopyInput(const VORNKelVizPMIImpl* input) { return CopyIdentity(input); }
};
