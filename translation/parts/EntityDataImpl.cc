/*
 * Builds inspectors that carry a source part's names, visibility and line attributes, filed by
 * persistent ID. Initialization gathers the target document, its links and the source's attribute
 * exporter into one parameter set, then walks the links. An entity with a valid target goes into
 * the translated list under the target's ID, one with an invalid target into the untranslated list
 * under its own. A second route starts from bodies or free geometry and asks the linker for the
 * targets of each entity. Both routes fill the same two lists through the same helpers.
 */
#include <array>
#include <utility>

#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/HashIndex.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/RepLinker.h>

namespace {

using InspectorData = VORNKelTopologicalEntityInspectorData;

// How many translated entities a walk takes the IDs of before it makes their inspectors.
constexpr std::size_t kTranslatedBatch = 256;

// Null when the list refuses the inspector, as for an ID it already has; the local holder then
// drops it. Otherwise the list keeps it alive after the holder is gone, so the pointer is good
// only while the list holds the inspector.
InspectorData* CreateIn(VORNKelTopologicalEntityInspectorHashList& list,
                        VORNKelEntityDataImpl* owner, const VORNPersistentID& id) {
  const auto inspector = VORNMakeHolder<InspectorData>(owner, id);
  return list.Add(inspector.get()) ? inspector.get() : nullptr;
}

void AddPersistentNames(VORNKelTopologicalEntityInspector& inspector, const VORNIdentifier& source,
                        VORNAttributeExporter& attributes) {
  int count = 0;
  if (attributes.GetNumberOfPNames(source, count).IsFailure()) return;
  for (int i = 0; i < count; ++i) {
    if (VORNString name; attributes.GetPNameAt(source, i, name).IsSuccess() && !name.empty()) {
      inspector.AddPersistentName(name);
    }
  }
}

// Each attribute is set only if the source supplies a usable value, so an unset one stays
// distinguishable from a default. Null `data` is accepted, which lets callers pass on a refused
// creation: when two sources lead to one target, the first one's attributes stand.
void PopulateInspector(InspectorData* data, const VORNIdentifier& source,
                       VORNAttributeExporter& attributes) {
  if (!data) return;
  VORNKelTopologicalEntityInspector inspector(data);
  if (source.GetType() != VORNBRepExporter::VORNBRepTypeBody) {
    AddPersistentNames(inspector, source, attributes);
  }
  if (VORNString name; attributes.GetName(source, name).IsSuccess() && !name.empty()) {
    inspector.SetName(name);
  }
  if (bool show = true; attributes.GetShow(source, show).IsSuccess()) inspector.SetShowState(show);
  if (auto font = VORN_Attribute_Line_Font::Unknown;
      attributes.GetLineStyle(source, font).IsSuccess() &&
      font != VORN_Attribute_Line_Font::Unknown) {
    inspector.SetLineType(font);
  }
  // Stricter than the attributes above: only a complete success counts, and the thickness must be
  // positive.
  if (double thickness = -1;
      attributes.GetThickness(source, thickness).IsCompleteSuccess() && thickness > 0) {
    inspector.SetLineThickness(thickness);
  }
}

}  // namespace

VORNResult VORNKelEntityDataImpl::InitializeTopologicalEntityData(VORNDocument* target) {
  if (!target) return VORNResult::NotInitialized;
  const VORNConverter* context = target->GetTranslationContext();
  Params params{.target = target, .source = context ? context->GetInputDocument() : nullptr};
  if (!params.source) return VORNResult::Failure;
  target->GetRepLinker(params.linker);

  VORNExportRepresentation* exporter = nullptr;
  VORNResult result = params.source->GetExportRep(VORNRepType::BRep, exporter);
  if (result.IsSuccess()) result = exporter->GetAttributeExporter(params.attributes);
  // A source that gives no attribute exporter ends here with the result of the request, and no
  // inspector is made.
  if (result.IsFailure() || !params.attributes) return result;

  params.brep = dynamic_cast<VORNBRepExporter*>(exporter);
  return InitializeTranslatedBodiesEntityData(params);
}

InspectorData* VORNKelEntityDataImpl::GetTopologicalEntityInspector(
    const VORNPersistentID& target_id) const {
  InspectorData* inspector = nullptr;
  translated_.GetInspector(target_id, inspector);
  return inspector;
}

VORNKelTopologicalEntityInspectorDataIter
VORNKelEntityDataImpl::GetTopologicalEntityInspectorIterator() const {
  return VORNKelTopologicalEntityInspectorDataIter(translated_.GetTopologicalEntityInspectors());
}

VORNKelTopologicalEntityInspectorDataIter
VORNKelEntityDataImpl::GetUntranslatedEntityInspectorIterator() const {
  return VORNKelTopologicalEntityInspectorDataIter(untranslated_.GetTopologicalEntityInspectors());
}

VORNResult VORNKelEntityDataImpl::InitializeTranslatedBodiesEntityData(const Params& params) {
  if (!params.IsComplete()) return VORNResult::NotInitialized;
  const auto& links = params.linker->GetFullMapping();
  // Counts links, not targets, so a link with several targets can need more room than this.
  translated_.Reserve(static_cast<int>(links.size()));
  // The translated entities' IDs are taken a batch at a time, and then their inspectors made in one
  // sweep that fetches the index's slots ahead: a large part's index is far larger than the cache,
  // and each ID's slot lies anywhere in it. The batch lives on the stack: a list of all the IDs,
  // taken from the heap for each part, moved where a child's later blocks fell, and its memory
  // went on growing for longer over many jobs.
  std::array<std::pair<const VORNIdentifier*, VORNPersistentID>, kTranslatedBatch> batch;
  std::size_t batched = 0;
  // Keeps the order of the walk, which decides whose attributes a target reached twice gets. The
  // source pointers in the batch refer to the linker's own mapping, so that must not change during
  // the walk.
  const auto inspect_batch = [&] {
    for (std::size_t i = 0; i < batched; ++i) {
      if (const std::size_t ahead = i + vornkel::kPrefetchAhead; ahead < batched) {
        translated_.Prefetch(batch[ahead].second);
      }
      const auto& [source, id] = batch[i];
      PopulateInspector(CreateTopologicalEntityInspector(id), *source, *params.attributes);
    }
    batched = 0;
  };
  for (const auto& [source, targets] : links) {
    for (const VORNIdentifier& target : targets) {
      // Loops and auxiliary targets are dropped before the validity test, so they never put their
      // source into the untranslated list. A link with no targets leaves no inspector in either
      // list.
      if (target.GetType() == VORNBRepExporter::VORNBRepTypeLoop || target.IsAuxiliary()) continue;
      if (!target.IsValid()) {
        InspectUntranslated(source, params);
      } else if (VORNPersistentID id; params.target->GetPersistentID(target, id)) {
        batch[batched++] = {&source, std::move(id)};
        if (batched == batch.size()) inspect_batch();
      }
    }
  }
  // Handles the last, partly filled batch: 600 translated targets make two sweeps of 256 in the
  // loop and leave 88 for this one. With nothing left it does nothing.
  inspect_batch();
  return VORNResult::Success;
}

VORNResult VORNKelEntityDataImpl::InitializeTopologicalBodiesEntityData(const Params& params) {
  if (!params.IsComplete()) return VORNResult::NotInitialized;
  translated_.Reserve(static_cast<int>(params.linker->GetFullMapping().size()));

  int count = 0;
  VORNResult result = params.brep->GetNumberOfBodies(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier body;
    const VORNResult found = params.brep->GetBodyAt(i, body);
    // A body that fails is merged into the result, and the loop goes on to the next.
    result &= found.IsSuccess() ? InitializeBodyEntityData(body, params) : found;
  }
  return result;
}

VORNResult VORNKelEntityDataImpl::InitializeTopologicalFreeEntityData(const Params& params) {
  if (!params.IsComplete()) return VORNResult::NotInitialized;
  VORNResult result;
  for (const auto list :
       {VORNBRepExporterUtils::GetFreeSurfaces, VORNBRepExporterUtils::GetFreeCurves,
        VORNBRepExporterUtils::GetFreePoints}) {
    // A kind of geometry that cannot be listed is skipped and does not affect the result.
    if (VORNIdentifiers entities; list(*params.brep, entities).IsSuccess()) {
      result &= InitializeTopologicalConstructionEntityData(entities, params);
    }
  }
  return result;
}

VORNResult VORNKelEntityDataImpl::InitializeTopologicalConstructionEntityData(
    const VORNIdentifiers& entities, const Params& params) {
  if (!params.IsComplete()) return VORNResult::NotInitialized;
  // Entities that yield no inspector are not reported: the result is Success once the parameters
  // are complete.
  for (const VORNIdentifier& entity : entities) ProcessTopologicalEntityInfo(entity, params);
  return VORNResult::Success;
}

InspectorData* VORNKelEntityDataImpl::CreateTopologicalEntityInspector(
    const VORNPersistentID& target_id) {
  return CreateIn(translated_, this, target_id);
}

InspectorData* VORNKelEntityDataImpl::CreateUntranslatedEntityInspector(
    const VORNPersistentID& source_id) {
  return CreateIn(untranslated_, this, source_id);
}

// Rolls both lists back to earlier sizes when reading from a stream fails. It runs inside the
// handler that rethrows the error, hence `noexcept`.
void VORNKelEntityDataImpl::KeepFirstInspectors(int translated, int untranslated) noexcept {
  translated_.KeepFirst(translated);
  untranslated_.KeepFirst(untranslated);
}

VORNResult VORNKelEntityDataImpl::InitializeBodyEntityData(const VORNIdentifier& body,
                                                           const Params& params) {
  // The body comes first, so that it gets an inspector as well as its faces, edges and vertices.
  VORNIdentifiers entities = {body};
  bool any_listed = false;
  for (const auto list :
       {VORNBRepExporterUtils::GetAllFacesInBody, VORNBRepExporterUtils::GetAllEdgesInBody,
        VORNBRepExporterUtils::GetAllVerticesInBody}) {
    // `|=` calls every listing; a short-circuiting `||` would skip edges and vertices once the
    // faces were found. One success is enough for the body to count as done.
    any_listed |= list(*params.brep, body, entities).IsSuccess();
  }
  InitializeTopologicalConstructionEntityData(entities, params);
  return any_listed ? VORNResult::Success : VORNResult::Failure;
}

void VORNKelEntityDataImpl::ProcessTopologicalEntityInfo(const VORNIdentifier& source,
                                                         const Params& params) {
  if (!source.IsValid()) return;
  VORNIdentifiers targets;
  // Here a failed lookup marks the entity as untranslated, where the walk over the links goes by
  // an invalid target.
  if (params.linker->GetEntitiesCreatedFrom(source, targets).IsFailure()) {
    InspectUntranslated(source, params);
    return;
  }
  for (const VORNIdentifier& target : targets) InspectTranslated(source, target, params);
}

void VORNKelEntityDataImpl::InspectTranslated(const VORNIdentifier& source,
                                              const VORNIdentifier& target, const Params& params) {
  if (VORNPersistentID id; params.target->GetPersistentID(target, id)) {
    PopulateInspector(CreateTopologicalEntityInspector(id), source, *params.attributes);
  }
}

void VORNKelEntityDataImpl::InspectUntranslated(const VORNIdentifier& source,
                                                const Params& params) {
  // The ID comes from the source document, not the target, so entries of the untranslated list
  // cannot be looked up by a target's ID.
  if (VORNPersistentID id; params.source->GetPersistentID(source, id)) {
    PopulateInspector(CreateUntranslatedEntityInspector(id), source, *params.attributes);
  }
}
