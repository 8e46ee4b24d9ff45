/*
 * Clones bodies and moves their geometry in place, through one helper that walks the coordinate
 * arrays of their elements. Clone copies the body and then detaches it, which gives it elements
 * and coordinate arrays of its own. ApplyTransformation changes the arrays themselves, so a caller
 * that wants the original to stay where it is clones first and transforms the clone.
 */
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include <VORNVisualizationRep/Bodies.h>

namespace vorn::viz {

/// Reaches the coordinate arrays of a body's elements, which often share them.
class Coordinates {
 public:
  template <class... Elements>
  static void Move(const VORNDefaultVisualizationTransform& transform,
                   const List<Elements>&... lists) {
    // Spans all the lists, so that an array shared by a face and an edge is moved once. If it were
    // moved at each use, a shift of 5 would become 10.
    std::unordered_set<const VORNReferenceCount*> moved;
    const auto move_once = [&](const auto& array) {
      if (moved.insert(array.get()).second) array->ApplyTransformation(transform);
    };
    (ForEachArray(lists, move_once), ...);
  }

  /// Puts copies in place of the elements and of their arrays. What was shared stays shared.
  template <class... Elements>
  static void Detach(List<Elements>&... lists) {
    ((lists = CopyElements(lists)), ...);
    // Maps each original array to its one copy across all the lists, so two faces that shared
    // their points share the copied points too.
    std::unordered_map<const VORNReferenceCount*, VORNReferenceCount*> copies;
    const auto copy_once = [&]<class Array>(VORNReferenceHandle<Array>& array) {
      VORNReferenceCount*& copy = copies[array.get()];
      if (!copy) copy = new Array(*array);
      array = static_cast<Array*>(copy);
    };
    (ForEachArray(lists, copy_once), ...);
  }

 private:
  // Copies the elements alone: each copy still refers to the arrays of its original until Detach
  // replaces them.
  template <class Element>
  static List<Element> CopyElements(const List<Element>& list) {
    List<Element> copies;
    for (const auto& element : list) copies.Add(new Element(*element));
    return copies;
  }

  template <class Element, class Visit>
  static void ForEachArray(const List<Element>& list, const Visit& visit) {
    for (const auto& element : list) {
      if (element->points_.IsValid()) visit(element->points_);
      // The test is made at compile time, so that an element type without normals_ still builds.
      if constexpr (std::is_same_v<Element, VORNDefaultVisualizationMesh>) {
        if (element->normals_.IsValid()) visit(element->normals_);
      }
    }
  }
};

}  // namespace vorn::viz

using vorn::viz::Coordinates;

VORNVisualizationMeshBodyHandle VORNDefaultVisualizationMeshBody::Clone() const {
  const VORNDefaultVisualizationMeshBodyHandle copy = new VORNDefaultVisualizationMeshBody(*this);
  // Faces and edges go in one call, since separate calls would give each list its own copy of an
  // array that both use.
  Coordinates::Detach(copy->faces_, copy->edges_);
  return copy;
}

void VORNDefaultVisualizationMeshBody::ApplyTransformation(
    const VORNDefaultVisualizationTransform& transform) {
  Coordinates::Move(transform, faces_, edges_);
}

VORNVisualizationWireBodyHandle VORNDefaultVisualizationWireBody::Clone() const {
  const VORNDefaultVisualizationWireBodyHandle copy = new VORNDefaultVisualizationWireBody(*this);
  Coordinates::Detach(copy->wires_);
  return copy;
}

void VORNDefaultVisualizationWireBody::ApplyTransformation(
    const VORNDefaultVisualizationTransform& transform) {
  Coordinates::Move(transform, wires_);
}

VORNVisualizationPointBodyHandle VORNDefaultVisualizationPointBody::Clone() const {
  const VORNDefaultVisualizationPointBodyHandle copy = new VORNDefaultVisualizationPointBody(*this);
  Coordinates::Detach(copy->point_sets_);
  return copy;
}

void VORNDefaultVisualizationPointBody::ApplyTransformation(
    const VORNDefaultVisualizationTransform& transform) {
  Coordinates::Move(transform, point_sets_);
}

VORNResult VORNDefaultVisualizationPMIBody::GetLinkPIDs(
    const VORNDynamicArray<VORNPersistentID>*& links) const {
  // Without links the call fails and leaves the caller's pointer as it was.
  return links_.empty() ? VORNResult::Failure : vorn::viz::Set(links, &links_);
}

VORNResult VORNDefaultVisualizationPMIBody::AddLinkPID(const VORNPersistentID& link) {
  links_.push_back(link);
  return VORNResult::Success;
}
