// The four kinds of body that a leaf can carry. Even an empty body gives element iterators.

#pragma once

#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/VizArrayIter.h>
#include <VORNKel/VizElements.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Bodies.h>

using VORNKelVizFaceIterImpl =
    VORNKelVizArrayIter<VORNKelVizFaceImpl, &VORNVisualizationMeshBody::GetFaceCount,
                        &VORNVisualizationMeshBody::GetFace>;
using VORNKelVizPointsIterImpl =
    VORNKelVizArrayIter<VORNKelVizPointsImpl, &VORNVisualizationPointBody::GetPointSetCount,
                        &VORNVisualizationPointBody::GetPointSet>;
using VORNKelVizTextIterImpl =
    VORNKelVizArrayIter<VORNKelVizTextImpl, &VORNVisualizationPMIBody::GetTextCount,
                        &VORNVisualizationPMIBody::GetText>;

/// Iterates the edges of a body of any kind. By itself it has none.
class VORNKEL_API VORNKelVizEdgeIterImpl : public VORNKelVizIter {
 public:
  int GetCount() const override { return 0; }
  VORNKelVizEdgeImpl* Current() { return vornkel::viz::Wrap<VORNKelVizEdgeImpl>(GetEdgeData()); }

 protected:
  /// Advances, and answers the polyline that it passed.
  virtual VORNVisualizationWire* GetEdgeData() { return nullptr; }
};

template <auto kGetCount, auto kGetAt>
class VORNKelVizBodyEdgeIter
    : public vornkel::viz::ArrayCursor<kGetCount, kGetAt, VORNKelVizEdgeIterImpl> {
 public:
  using vornkel::viz::ArrayCursor<kGetCount, kGetAt, VORNKelVizEdgeIterImpl>::ArrayCursor;

 protected:
  VORNVisualizationWire* GetEdgeData() override { return this->FetchNext(); }
};

using VORNKelVizMeshEdgeIterImpl = VORNKelVizBodyEdgeIter<&VORNVisualizationMeshBody::GetEdgeCount,
                                                          &VORNVisualizationMeshBody::GetEdge>;
using VORNKelVizWireEdgeIterImpl = VORNKelVizBodyEdgeIter<&VORNVisualizationWireBody::GetWireCount,
                                                          &VORNVisualizationWireBody::GetWire>;
using VORNKelVizPMIEdgeIterImpl = VORNKelVizBodyEdgeIter<&VORNVisualizationPMIBody::GetWireCount,
                                                         &VORNVisualizationPMIBody::GetWire>;

/// The base of the bodies that depict geometry.
template <class T>
class VORNKelVizGeometryWrapper : public VORNKelVizNamedWrapper<T> {
 public:
  using VORNKelVizNamedWrapper<T>::VORNKelVizNamedWrapper;

  /// A `VORNVisualizationBody::VizGeometryType_t`. The undefined type is written too, with false.
  bool GetGeometryType(int& type) const {
    if (!this->handle_) return false;
    type = static_cast<int>(this->handle_->GetGeometryType());
    return type != 0;
  }
};

class VORNKEL_API VORNKelVizMeshImpl : public VORNKelVizGeometryWrapper<VORNVisualizationMeshBody> {
 public:
  using VORNKelVizGeometryWrapper::VORNKelVizGeometryWrapper;

  VORNKelVizFaceIterImpl* GetFaceIterator() const;
  VORNKelVizEdgeIterImpl* GetEdgeIterator() const;
  bool GetBodyHandle(VORNVisualizationMeshBodyHandle& body) const;
};

class VORNKEL_API VORNKelVizWireImpl : public VORNKelVizGeometryWrapper<VORNVisualizationWireBody> {
 public:
  using VORNKelVizGeometryWrapper::VORNKelVizGeometryWrapper;

  VORNKelVizEdgeIterImpl* GetEdgeIterator() const;
};

class VORNKEL_API VORNKelVizPointSetImpl
    : public VORNKelVizGeometryWrapper<VORNVisualizationPointBody> {
 public:
  using VORNKelVizGeometryWrapper::VORNKelVizGeometryWrapper;

  VORNKelVizPointsIterImpl* GetPointsIterator() const;
};

/// The graphics of an annotation.
class VORNKEL_API VORNKelVizPMIImpl : public VORNKelVizNamedWrapper<VORNVisualizationPMIBody> {
 public:
  using VORNKelVizNamedWrapper::VORNKelVizNamedWrapper;

  VORNKelVizEdgeIterImpl* GetEdgeIterator() const;
  VORNKelVizTextIterImpl* GetTextIterator() const;
  /// The annotated entities; null when there are none. The body must outlive the iterator.
  VORNKelEntityPIDIter* GetLinkIterator() const;

 private:
  friend class VORNKelVizPSDataImpl;  // Resolves the links against the assembly.

  VORNDynamicArray<VORNPersistentID>* AccessLinkArray();
};
