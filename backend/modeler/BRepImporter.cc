/*
 * Copies the bodies of a boundary exporter into the target document's model and links every copied
 * entity to its source. DoImport must run before DoPostProcess, which fills the mapping data from
 * the links that the import has added. ImportBody creates a body with its faces, edges and
 * vertices, and all of these go through ImportEntity for a tag, a name and a link. A failure is
 * gathered in the result and does not end the import.
 */
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/RepLinker.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

/// Makes the model's bodies, links them to the source's, and fills the two stores that follow from
/// those links. Entities outside any body stay untranslated.
class BRepImporter final : public VORNImportRepresentation {
 public:
  explicit BRepImporter(TargetDocument& target)
      : VORNImportRepresentation(&target), target_(target) {}

  VORNRepType GetType() const override { return VORNRepType::BRep; }

 private:
  VORNResult DoImport(VORNExportRepresentation* exporter) override {
    source_ = dynamic_cast<VORNBRepExporter*>(exporter);
    if (!source_) return VORNResult::NotInitialized;
    // May leave the pointer null, which `ImportEntity` allows for: the entities then have no
    // names.
    source_->GetAttributeExporter(attributes_);

    VORNIdentifiers bodies;
    VORNResult result = VORNBRepExporterUtils::GetAllBodies(*source_, bodies);
    // The results are combined, so one bad body marks the import without keeping the others from
    // being made.
    for (const VORNIdentifier& body : bodies) result &= ImportBody(body);
    PassOverFreeEntities();
    Summarize();
    return result;
  }

  VORNResult DoPostProcess() override {
    VORNDefaultRepLinker* linker = nullptr;
    target_.GetRepLinker(linker);
    target_.result().GetMappingDataImpl()->InitializeMappingDataFromRepLinker(linker, false);
    // A source without attributes leaves the entity data empty, which is no fault of the part.
    target_.result().GetEntityDataImpl()->InitializeTopologicalEntityData(&target_);
    return VORNResult::Success;
  }

  VORNResult ImportBody(const VORNIdentifier& source) {
    VORNIdentifiers faces, edges, vertices;
    VORNResult result = VORNBRepExporterUtils::GetAllFacesInBody(*source_, source, faces);
    result &= VORNBRepExporterUtils::GetAllEdgesInBody(*source_, source, edges);
    result &= VORNBRepExporterUtils::GetAllVerticesInBody(*source_, source, vertices);

    // A link for the body and one for each of its entities. A large body's index of links is far
    // larger than the cache, so each face's slot in it is fetched some faces ahead.
    auto* linker = dynamic_cast<VORNDefaultRepLinker*>(GetRepLinker());
    // Room for all the links of this body at once: a box with 6 faces, 12 edges and 8 vertices
    // takes 27. With another kind of linker this and the fetching ahead are skipped, and the links
    // are still added.
    if (linker) linker->Reserve(1 + faces.size() + edges.size() + vertices.size());

    Body& body = target_.model().bodies.emplace_back();
    ImportEntity(source, body);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      // The last faces have nothing left ahead of them, and the bound keeps the index inside the
      // list.
      if (const std::size_t ahead = i + vorn::kPrefetchAhead; linker && ahead < faces.size()) {
        linker->Prefetch(faces[ahead]);
      }
      ImportFace(faces[i], body.faces.emplace_back());
    }
    for (const VORNIdentifier& edge : edges) ImportEntity(edge, body.edges.emplace_back());
    for (const VORNIdentifier& vertex : vertices) {
      ImportEntity(vertex, body.vertices.emplace_back());
    }
    return result;
  }

  void ImportFace(const VORNIdentifier& source, Face& face) {
    ImportEntity(source, face);
    const VORNFacets* facets = nullptr;
    // A face without facets stays in the model with its tag and link.
    if (source_->GetFacets(source, facets).IsFailure()) return;
    double scale = 1;
    if (const VORNConverter* context = GetTranslationContext()) context->GetScaleFactor(scale);
    // The source's facets are const and stay as they were; the scaling is done on the face's own
    // copy. The factor remains 1 without a context.
    face.facets = *facets;
    for (float& coordinate : face.facets.points) {
      coordinate = static_cast<float>(coordinate * scale);
    }
  }

  void ImportEntity(const VORNIdentifier& source, Entity& entity) {
    // The counter belongs to the model, so tags go on rising from one body to the next: after a
    // last tag of 10, a body gets 11 and its first face 12.
    entity.tag = ++target_.model().last_tag;
    if (attributes_) attributes_->GetName(source, entity.name);
    // The link holds the address of `entity`, so the model must not move or drop an entity while
    // its link is in use.
    GetRepLinker()->AddLink(
        source, VORNIdentifier(&entity, source.GetType(), this, TargetDocument::kEntityClassName));
  }

  void PassOverFreeEntities() {
    VORNIdentifiers entities;
    VORNBRepExporterUtils::GetFreeSurfaces(*source_, entities);
    VORNBRepExporterUtils::GetFreeCurves(*source_, entities);
    VORNBRepExporterUtils::GetFreePoints(*source_, entities);
    // The link leads to an empty identifier: the source entity is on record as having no
    // counterpart in the model.
    for (const VORNIdentifier& entity : entities) GetRepLinker()->AddLink(entity, VORNIdentifier());
  }

  void Summarize() {
    // Sets up the summary that `GetSummary` then returns, so it has to come first. The count
    // covers all bodies in the model, also those whose parts could not all be listed.
    InitializeVORNImporterSummary();
    VORNDefaultImporterSummary* summary = nullptr;
    GetSummary(summary);
    summary->AddItem("Bodies", static_cast<int>(target_.model().bodies.size()));
  }

  TargetDocument& target_;
  VORNBRepExporter* source_ = nullptr;
  VORNAttributeExporter* attributes_ = nullptr;
};

}  // namespace

VORNImportRepresentation* NewBRepImporter(TargetDocument& target) {
  return new BRepImporter(target);
}

}  // namespace vornkel::modeler
