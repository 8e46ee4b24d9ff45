#pragma once

#include <deque>

#include <VORNBase/Q9System.h>
#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNKelModeler/Export.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelBRepContainer;

namespace vornkel::modeler {

/// A face, an edge or a vertex, and the start of a body: identity, but no exact geometry.
struct Entity {
  unsigned tag = 0;  ///< Unique within the model.
  VORNString name;
  /// Made by `Model::GetPersistentID` on first request, so that every store shares one.
  mutable VORNPersistentID id{};
};

struct Face : Entity {
  VORNFacets facets;  ///< In the model's unit; may be empty.
};

/// Deques, since identifiers point at the entities while the model still grows.
struct Body : Entity {
  std::deque<Face> faces;
  std::deque<Entity> edges;
  std::deque<Entity> vertices;
};

/// That of the active kernel.
VORNKELMODELER_API VORNUnit DefaultUnit();

/// The modeler's bodies of one part: what a `VORNKelBRepContainer` of this modeler holds.
struct VORNKELMODELER_API Model : VORNUseCounted {
  /// The model in `container`; null when there is none, or it is another modeler's.
  static Model* From(const VORNKelBRepContainer* container);

  /// The ID by which the part's stores know `entity`, in the form of the model's kernel.
  VORNPersistentID GetPersistentID(const Entity& entity) const;

  VORNSystemType kernel = VORNSystemType::None;
  VORNUnit unit = VORNUnit::Unknown;
  std::deque<Body> bodies;
  std::deque<Entity> construction_geometry;  ///< What lies in no body, but is referred to.
  unsigned last_tag = 0;
};

}  // namespace vornkel::modeler
