// The four kinds of body that a node can carry.

#pragma once

#include <VORNBase/Containers.h>
#include <VORNVeltrax/PersistentID.h>
#include <VORNVisualizationRep/Elements.h>
#include <VORNVisualizationRep/Object.h>
#include <VORNVisualizationRep/Transform.h>

// Pairs a read-only interface with a default implementation for mesh, wire, point and annotation
// bodies. The interfaces hand out counts, and elements by index as raw pointers; the Add methods
// belong to the default classes alone, so a body is filled through its default type and then read
// through its interface. The default classes keep their elements in lists and forward to them.
// Mesh, wire and point bodies can also be moved in place, which is why they offer Clone: clone
// first when the original has to stay where it is.
class VORN_API VORNVisualizationBody : public VORNVisualizationNamedElement {
 public:
  /// What the body was tessellated from.
  enum class VizGeometryType_t : int { Undefined, Solid, Sheet, Wire };

  // Returns the type itself and no VORNResult, so a body without a known type answers Undefined
  // instead of failing.
  virtual VizGeometryType_t GetGeometryType() const = 0;
};

// Puts the geometry type between an interface and its default class, so that inheritance stays one
// chain: the default mesh body derives from this template over VORNVisualizationMeshBody.
// Interface has to declare GetGeometryType as VORNVisualizationBody does, or the override below
// does not compile.
template <class Interface>
class VORNDefaultVisualizationBody : public VORNDefaultVisualizationNamedElement<Interface> {
 public:
  using VizGeometryType_t = VORNVisualizationBody::VizGeometryType_t;

  VizGeometryType_t GetGeometryType() const override { return geometry_type_; }
  VORNResult SetGeometryType(VizGeometryType_t type) {
    return vorn::viz::Set(geometry_type_, type);
  }

 private:
  // A plain value and no optional: a body whose type was never set looks the same as one that was
  // set to Undefined.
  VizGeometryType_t geometry_type_ = VizGeometryType_t::Undefined;
};

/// Faces, and the edges between them.
class VORN_API VORNVisualizationMeshBody : public VORNVisualizationBody {
 public:
  virtual VORNResult GetFaceCount(int& count) const = 0;
  // Faces and edges are numbered apart, each from its own list. Nothing in this interface tells
  // which edge bounds which face.
  virtual VORNResult GetFace(int index, VORNVisualizationMesh*& face) const = 0;
  virtual VORNResult GetEdgeCount(int& count) const = 0;
  // Edges have the same type as the wires of a wire body, so code that reads polylines can serve
  // both.
  virtual VORNResult GetEdge(int index, VORNVisualizationWire*& edge) const = 0;

  /// A new body with elements and coordinates of its own, which can be moved without moving this.
  virtual VORNReferenceHandle<VORNVisualizationMeshBody> Clone() const = 0;
  /// Moves the coordinates in place; an array that several elements share moves once.
  virtual void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) = 0;
};
using VORNVisualizationMeshBodyHandle = VORNReferenceHandle<VORNVisualizationMeshBody>;

// Holds elements of the default types, not of the interfaces. Another implementation of
// VORNVisualizationMesh or VORNVisualizationWire can therefore not be added as it is.
class VORN_API VORNDefaultVisualizationMeshBody
    : public VORNDefaultVisualizationBody<VORNVisualizationMeshBody> {
 public:
  // Has to be written out, because the constructor with hints would otherwise suppress the
  // implicit one.
  VORNDefaultVisualizationMeshBody() = default;
  /// The hints create no elements.
  VORNDefaultVisualizationMeshBody(int /*face_hint*/, int /*edge_hint*/) {}

  VORNResult GetFaceCount(int& count) const override { return faces_.GetCount(count); }
  VORNResult GetFace(int index, VORNVisualizationMesh*& face) const override {
    // The list holds default meshes while the caller's pointer is of the interface type, so the
    // conversion to the base class happens on the way out. The index is passed on as it came.
    return faces_.GetAt(index, face);
  }
  VORNResult GetEdgeCount(int& count) const override { return edges_.GetCount(count); }
  VORNResult GetEdge(int index, VORNVisualizationWire*& edge) const override {
    return edges_.GetAt(index, edge);
  }
  // Returns a handle to the interface, since an override can narrow its return type only for plain
  // pointers and references, not for handle classes. AddFace and AddEdge are not reachable through
  // the result.
  VORNReferenceHandle<VORNVisualizationMeshBody> Clone() const override;
  // Under a shift of 5 along x, a point at x = 1 in an array that two elements share goes to 6,
  // not to 11. Because the move is in place, whoever else holds the same body or the same array
  // sees the moved coordinates too.
  void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) override;

  // Takes the handle by value and moves it on, so a caller that is done with its handle can pass
  // it with std::move. AddEdge takes a const reference and leaves the caller's handle as it is.
  VORNResult AddFace(VORNDefaultVisualizationMeshHandle face) {
    return faces_.Add(std::move(face));
  }
  VORNResult AddEdge(const VORNDefaultVisualizationPolylineHandle& edge) {
    return edges_.Add(edge);
  }

 private:
  vorn::viz::List<VORNDefaultVisualizationMesh> faces_;
  vorn::viz::List<VORNDefaultVisualizationPolyline> edges_;
};
using VORNDefaultVisualizationMeshBodyHandle =
    VORNReferenceHandle<VORNDefaultVisualizationMeshBody>;

class VORN_API VORNVisualizationWireBody : public VORNVisualizationBody {
 public:
  virtual VORNResult GetWireCount(int& count) const = 0;
  // The index runs over the polylines of the body, not over their segments.
  virtual VORNResult GetWire(int index, VORNVisualizationWire*& wire) const = 0;

  /// A new body with elements and coordinates of its own, which can be moved without moving this.
  virtual VORNReferenceHandle<VORNVisualizationWireBody> Clone() const = 0;
  /// Moves the coordinates in place; an array that several elements share moves once.
  virtual void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) = 0;
};
using VORNVisualizationWireBodyHandle = VORNReferenceHandle<VORNVisualizationWireBody>;

// Has no constructor of its own: a new body starts without wires and with the type Undefined.
class VORN_API VORNDefaultVisualizationWireBody
    : public VORNDefaultVisualizationBody<VORNVisualizationWireBody> {
 public:
  VORNResult GetWireCount(int& count) const override { return wires_.GetCount(count); }
  VORNResult GetWire(int index, VORNVisualizationWire*& wire) const override {
    return wires_.GetAt(index, wire);
  }
  VORNReferenceHandle<VORNVisualizationWireBody> Clone() const override;
  // Works on the arrays behind the wires, so pointers that were got from GetWire show the new
  // coordinates as well.
  void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) override;

  VORNResult AddWire(const VORNDefaultVisualizationPolylineHandle& wire) {
    return wires_.Add(wire);
  }

 private:
  vorn::viz::List<VORNDefaultVisualizationPolyline> wires_;
};
using VORNDefaultVisualizationWireBodyHandle =
    VORNReferenceHandle<VORNDefaultVisualizationWireBody>;

class VORN_API VORNVisualizationPointBody : public VORNVisualizationBody {
 public:
  // Counts sets, not points: three sets of ten points each give 3.
  virtual VORNResult GetPointSetCount(int& count) const = 0;
  virtual VORNResult GetPointSet(int index, VORNVisualizationPoints*& points) const = 0;

  /// A new body with elements and coordinates of its own, which can be moved without moving this.
  virtual VORNReferenceHandle<VORNVisualizationPointBody> Clone() const = 0;
  /// Moves the coordinates in place; an array that several elements share moves once.
  virtual void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) = 0;
};
using VORNVisualizationPointBodyHandle = VORNReferenceHandle<VORNVisualizationPointBody>;

class VORN_API VORNDefaultVisualizationPointBody
    : public VORNDefaultVisualizationBody<VORNVisualizationPointBody> {
 public:
  VORNResult GetPointSetCount(int& count) const override { return point_sets_.GetCount(count); }
  VORNResult GetPointSet(int index, VORNVisualizationPoints*& points) const override {
    return point_sets_.GetAt(index, points);
  }
  VORNReferenceHandle<VORNVisualizationPointBody> Clone() const override;
  void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) override;

  // Points that need another marker or colour belong in another set, as a set has one of each.
  VORNResult AddPointSet(const VORNDefaultVisualizationPointsHandle& points) {
    return point_sets_.Add(points);
  }

 private:
  vorn::viz::List<VORNDefaultVisualizationPoints> point_sets_;
};
using VORNDefaultVisualizationPointBodyHandle =
    VORNReferenceHandle<VORNDefaultVisualizationPointBody>;

/// The graphics of an annotation.
class VORN_API VORNVisualizationPMIBody : public VORNVisualizationBody {
 public:
  virtual VORNResult GetWireCount(int& count) const = 0;
  virtual VORNResult GetWire(int index, VORNVisualizationWire*& wire) const = 0;
  virtual VORNResult GetTextCount(int& count) const = 0;
  virtual VORNResult GetText(int index, VORNVisualizationText*& text) const = 0;
  /// The annotated entities; fails when there are none.
  virtual VORNResult GetLinkPIDs(const VORNDynamicArray<VORNPersistentID>*& links) const = 0;
  /// The body's own list of them, to be changed in place.
  virtual VORNDynamicArray<VORNPersistentID>* AccessLinkArray() = 0;
};
using VORNVisualizationPMIBodyHandle = VORNReferenceHandle<VORNVisualizationPMIBody>;

// Unlike the other three bodies, this one has neither Clone nor ApplyTransformation, so code that
// copies or moves bodies through those methods cannot treat annotations alike.
class VORN_API VORNDefaultVisualizationPMIBody
    : public VORNDefaultVisualizationBody<VORNVisualizationPMIBody> {
 public:
  VORNResult GetWireCount(int& count) const override { return wires_.GetCount(count); }
  VORNResult GetWire(int index, VORNVisualizationWire*& wire) const override {
    return wires_.GetAt(index, wire);
  }
  VORNResult GetTextCount(int& count) const override { return texts_.GetCount(count); }
  VORNResult GetText(int index, VORNVisualizationText*& text) const override {
    return texts_.GetAt(index, text);
  }
  // A failure here can simply mean that the annotation has no links, so callers should not take it
  // for a broken body.
  VORNResult GetLinkPIDs(const VORNDynamicArray<VORNPersistentID>*& links) const override;
  // Gives the address of a member: it is never null, even for an empty list, where GetLinkPIDs
  // fails. The pointer must not outlive the body.
  VORNDynamicArray<VORNPersistentID>* AccessLinkArray() override { return &links_; }

  VORNResult AddWire(const VORNDefaultVisualizationPolylineHandle& wire) {
    return wires_.Add(wire);
  }
  VORNResult AddText(const VORNDefaultVisualizationTextHandle& text) { return texts_.Add(text); }
  VORNResult AddLinkPID(const VORNPersistentID& link);

 private:
  vorn::viz::List<VORNDefaultVisualizationPolyline> wires_;
  // Wires and texts lie in separate lists, so the order in which a wire and a text were added
  // relative to each other is not kept.
  vorn::viz::List<VORNDefaultVisualizationText> texts_;
  VORNDynamicArray<VORNPersistentID> links_;
};
using VORNDefaultVisualizationPMIBodyHandle = VORNReferenceHandle<VORNDefaultVisualizationPMIBody>;
