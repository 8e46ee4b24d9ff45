/*
 * Turns the bodies of a model, and its free surfaces, curves and points, into entities and serves
 * them by index. The constructor does all the parsing, so errors in the file surface there and the
 * getters only look things up. The entities live in the store that the source brings along, and
 * the reader keeps bare pointers to them. That store must therefore outlive the reader's use and
 * must not move an entity when more are added.
 */
#include <vector>

#include <VORNBoundaryRep/BRepExporter.h>

#include "backend/format/Coordinates.h"
#include "backend/format/Sections.h"

namespace vornkel::format {
namespace {

using Entities = std::vector<const Entity*>;

// The one kind of entity here with geometry of its own; edges, vertices and free items are plain
// entities.
struct Face : Entity {
  VORNFacets facets;
};

VORNFacets ReadFacets(Json json) {
  // A face without facets is valid and gets an empty mesh.
  if (!json) return {};
  VORNFacets facets{ReadPoints(json["points"]), {}};
  // The points come first because each index is checked against them: nine coordinates make three
  // points, so only 0, 1 and 2 are accepted.
  facets.triangles = ReadIndices(json["triangles"], facets.points);
  // Six indices make two triangles; seven are refused.
  if (facets.triangles.size() % 3 != 0) json["triangles"].Fail("expected three indices each");
  return facets;
}

// Lists its parts in file order, which is the order the getters index them by. The pointers do not
// own anything.
struct Body : Entity {
  Entities faces;
  Entities edges;
  Entities vertices;
};

class BRepReader final : public Reader<VORNBRepExporter> {
 public:
  explicit BRepReader(const Source& source) : Reader(source.document) {
    for (Json json : source.section.Elements()) {
      // This reference is used until the end of the loop body, while faces, edges and vertices are
      // added to the same store.
      Body& body = Add<Body>(source, json, VORNBRepTypeBody);
      const std::vector<Json> faces = json["faces"].Elements();
      source.entities.Reserve(faces.size());
      body.faces.reserve(faces.size());
      for (std::size_t i = 0; i < faces.size(); ++i) {
        // Prepares the store for a face some places further on. The test keeps the index within
        // the list, so the last `kPrefetchAhead` faces go without.
        if (const std::size_t ahead = i + vorn::kPrefetchAhead; ahead < faces.size()) {
          source.entities.Prefetch(faces[ahead]);
        }
        const Json object = faces[i];
        Face& face = Add<Face>(source, object, VORNBRepTypeFace);
        face.facets = ReadFacets(object["facets"]);
        body.faces.push_back(&face);
      }
      body.edges = AddAll(source, json["edges"], VORNBRepTypeEdge);
      body.vertices = AddAll(source, json["vertices"], VORNBRepTypeVertex);
      bodies_.push_back(&body);
    }
    // The free items are members of the model itself, not of the section that lists the bodies.
    surfaces_ = AddAll(source, source.model["freeSurfaces"], VORNBRepTypeSurface);
    curves_ = AddAll(source, source.model["freeCurves"], VORNBRepTypeCurve);
    points_ = AddAll(source, source.model["freePoints"], VORNBRepTypePoint);
  }

  VORNResult GetNumberOfBodies(int& count) override { return GiveCount(bodies_, count); }
  VORNResult GetBodyAt(int index, VORNIdentifier& body) override {
    return GiveAt(bodies_, index, body);
  }

  VORNResult GetNumberOfFaces(const VORNIdentifier& body, int& count) override {
    // The count and `GetFaceAt` use the same vector, so valid indices run from 0 to one less than
    // the count. The edges and vertices below follow the same pattern.
    return With<Body>(body, [&](const Body& b) { return GiveCount(b.faces, count); });
  }
  VORNResult GetFaceAt(const VORNIdentifier& body, int index, VORNIdentifier& face) override {
    return With<Body>(body, [&](const Body& b) { return GiveAt(b.faces, index, face); });
  }
  // Gives a pointer into the face rather than a copy, so it is good only as long as the entity is.
  VORNResult GetFacets(const VORNIdentifier& face, const VORNFacets*& facets) override {
    return With<Face>(face, [&](const Face& f) { return Give(&f.facets, facets); });
  }
  VORNResult GetNumberOfEdges(const VORNIdentifier& body, int& count) override {
    return With<Body>(body, [&](const Body& b) { return GiveCount(b.edges, count); });
  }
  VORNResult GetEdgeAt(const VORNIdentifier& body, int index, VORNIdentifier& edge) override {
    return With<Body>(body, [&](const Body& b) { return GiveAt(b.edges, index, edge); });
  }
  VORNResult GetNumberOfVertices(const VORNIdentifier& body, int& count) override {
    return With<Body>(body, [&](const Body& b) { return GiveCount(b.vertices, count); });
  }
  VORNResult GetVertexAt(const VORNIdentifier& body, int index, VORNIdentifier& vertex) override {
    return With<Body>(body, [&](const Body& b) { return GiveAt(b.vertices, index, vertex); });
  }

  VORNResult GetNumberOfFreeSurfaces(int& count) override { return GiveCount(surfaces_, count); }
  VORNResult GetFreeSurfaceAt(int index, VORNIdentifier& surface) override {
    return GiveAt(surfaces_, index, surface);
  }
  VORNResult GetNumberOfFreeCurves(int& count) override { return GiveCount(curves_, count); }
  VORNResult GetFreeCurveAt(int index, VORNIdentifier& curve) override {
    return GiveAt(curves_, index, curve);
  }
  VORNResult GetNumberOfFreePoints(int& count) override { return GiveCount(points_, count); }
  VORNResult GetFreePointAt(int index, VORNIdentifier& point) override {
    return GiveAt(points_, index, point);
  }

 private:
  // Without an id, an entity could be neither mapped nor referred to.
  template <class T>
  T& Add(const Source& source, Json json, const char* type) {
    // Comes before the entity is added, so an object that fails here leaves nothing in the store.
    json["id"].Required();
    return source.entities.Add<T>(json, type, this);
  }

  // For items that need nothing beyond what `Entity` holds. An absent list gives an empty result,
  // and the order of the file is kept.
  Entities AddAll(const Source& source, Json list, const char* type) {
    const std::vector<Json> items = list.Elements();
    source.entities.Reserve(items.size());
    Entities entities;
    entities.reserve(items.size());
    for (Json json : items) entities.push_back(&Add<Entity>(source, json, type));
    return entities;
  }

  // Filled once by the constructor and not changed afterwards, so indices stay stable for the
  // reader's life.
  std::vector<const Body*> bodies_;
  Entities surfaces_;
  Entities curves_;
  Entities points_;
};

}  // namespace

// The whole section has been parsed by the time this returns; a format error leaves as an
// exception, which the loading document turns into a failed result.
VORNExportRepresentationHandle ReadBodies(const Source& source) { return new BRepReader(source); }

}  // namespace vornkel::format
