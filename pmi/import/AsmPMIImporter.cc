#include <algorithm>
#include <utility>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/AsmPMIImporter.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PersistentIDInstance.h>

#include "pmi/import/TopProduct.h"

namespace {

/// The root instance that gathers the parts which lie in no component.
std::optional<int> FindFreePartsInstance(VORNKelInputProductStructure& structure) {
  for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
    if (structure.GetRootInstance(i).GetInstanceName() == "VORNFreeParts") return i;
  }
  return std::nullopt;
}

}  // namespace

// Builds the IDs from the inside out. A component that the structure does not know adds no level.
VORNResult VORNKelAsmPMIImporter::GetInstanceEntityPIDsFor(
    VORNKelInputProductStructure& structure, const VORNIdentifier& path,
    const VORNIdentifier& entity, VORNDynamicArray<VORNPersistentID>& pids) const {
  VORNAssemblyExporter& assembly = *structure.GetInputDocumentAssemblyExporter();
  int length = 0;
  VORNResult result = assembly.GetLength(path, length);
  if (result.IsFailure()) return result;

  for (int depth = length - 1; depth >= 0; --depth) {
    const bool holds_part = depth == length - 1;
    VORNIdentifier component;
    result = assembly.GetComponentInstance(path, depth, component);

    VORNKelInputPSInstance instance;
    if (!structure.FindExistingInstanceFor(component, instance)) {
      const bool is_free_part = holds_part && !component.IsValid();
      if (!is_free_part || !free_parts_index_) continue;
      instance = structure.GetRootInstance(*free_parts_index_);
    }

    VORNPersistentID source;
    if (holds_part && entity.IsValid() && entity.GetPersistentID(source)) {
      instance.GetReference().FindTargetPIDsFor(source, pids);
    }
    if (pids.empty()) pids.emplace_back();
    for (VORNPersistentID& pid : pids) {
      pid = VORNPersistentID::Make<VORNKelPersistentIDInstance>(instance, pid);
    }
  }
  return result;
}

VORNResult VORNKelAsmPMIImporter::ResolveComponentEntities(
    VORNKelInputProductStructure& structure) {
  VORNAssemblyExporter* assembly = structure.GetInputDocumentAssemblyExporter();
  if (!assembly) return VORNResult::Success;

  root_definition_ = vornkel::pmi::TopDefinition(*assembly);
  free_parts_index_ = FindFreePartsInstance(structure);

  int count = 0;
  VORNResult result = assembly->GetPartEntityWithComponentDefinitionPathCount(count);
  if (result.IsFailure()) return result;
  const int expected = entity_index_.Size() + std::max(count, 0);
  entities_.reserve(expected);
  entity_index_.Reserve(expected);
  const int ahead = static_cast<int>(vornkel::kPrefetchAhead);
  for (int i = 0; i < count; ++i) {
    // The index of many entities is far larger than the cache: the slot of an entity some way
    // ahead is fetched while this one is resolved.
    VORNIdentifier later;
    if (i + ahead < count &&
        assembly->GetPartEntityWithComponentDefinitionPath(i + ahead, later).IsSuccess()) {
      entity_index_.Prefetch(later);
    }
    result = ResolveEntity(structure, i);
  }
  return result;
}

VORNResult VORNKelAsmPMIImporter::ResolveEntity(VORNKelInputProductStructure& structure,
                                                int index) {
  VORNAssemblyExporter& assembly = *structure.GetInputDocumentAssemblyExporter();
  VORNIdentifier id;
  VORNIdentifier path;
  VORNResult result = assembly.GetPartEntityWithComponentDefinitionPath(index, id);
  if (result.IsSuccess()) result = assembly.GetComponentDefinitionPath(id, path);
  if (result.IsFailure()) return result;

  PathEntity resolved{GetReferenceFor(structure, path), {}};
  VORNIdentifier entity;
  result = assembly.GetPartEntity(id, entity);
  if (result.IsSuccess()) {
    result &= GetInstanceEntityPIDsFor(structure, path, entity, resolved.pids);
  }
  entity_index_.Append(entities_, id, std::pair(id, std::move(resolved)),
                       [this](int at) -> const VORNIdentifier& { return entities_[at].first; });
  return result;
}

// Owners most often name the entities in the order of the source's list, so the one after the
// last found is tried before the index. The resolved entities are each listed once.
int VORNKelAsmPMIImporter::FindEntity(const VORNIdentifier& entity) {
  if (next_entity_ < static_cast<int>(entities_.size()) &&
      entities_[next_entity_].first == entity) {
    return next_entity_++;
  }
  const int position = entity_index_.Find(
      entity, [this](int at) -> const VORNIdentifier& { return entities_[at].first; });
  if (position != vornkel::kNoPosition) next_entity_ = position + 1;
  return position;
}

VORNKelInputPSReference VORNKelAsmPMIImporter::GetReferenceFor(
    VORNKelInputProductStructure& structure, const VORNIdentifier& path) {
  VORNIdentifier owner;
  structure.GetInputDocumentAssemblyExporter()->GetOwnerComponentDefinition(path, owner);
  return owner == root_definition_ ? vornkel::pmi::GetOrCreateTopReference(structure)
                                   : structure.FindExistingReferenceFor(owner);
}

const VORNDynamicArray<VORNPersistentID>& VORNKelAsmPMIImporter::UseEntity(
    const VORNIdentifier& entity, VORNKelPMIAnnotationSetData* set) {
  static const VORNDynamicArray<VORNPersistentID> kNone;
  const int position = FindEntity(entity);
  if (position == vornkel::kNoPosition) return kNone;
  const PathEntity& found = entities_[position].second;
  if (set) set->SetAsmReference(found.owner);
  return found.pids;
}

VORNKelPMIDataImpl* VORNKelAsmPMIImporter::GetPMIDataImplA() {
  auto* document = static_cast<VORNKelAsmDataDocument*>(GetDocument());
  return document ? document->GetPMIDataImpl() : nullptr;
}

VORNResult VORNKelAsmPMIImporter::ImportAnnotationSetGeometry(const VORNIdentifier& id,
                                                              VORNKelPMIAnnotationSet& set) {
  if (!GetExporter()) return VORNResult::Failure;
  int count = 0;
  VORNResult result = GetExporter()->GetSetGeometryCount(id, count);
  if (result.IsFailure()) return result;

  for (int i = 0; i < count; ++i) {
    VORNIdentifier entity;
    const VORNResult found = GetExporter()->GetSetGeometry(id, i, entity);
    result &= found;
    if (found.IsFailure()) continue;
    for (const VORNPersistentID& pid : UseEntity(entity, &set)) set.SetConstructedGeometry(pid);
  }
  return result;
}

VORNResult VORNKelAsmPMIImporter::ImportAnnotationOwners(const VORNIdentifier& id,
                                                         VORNKelPMIAnnotationData& annotation) {
  if (!GetExporter()) return VORNResult::Failure;
  int count = 0;
  VORNResult result = GetExporter()->GetOwnerCount(id, count);
  if (result.IsFailure()) return result;

  const VORNKelPMIAnnotationViewData* view = annotation.GetView();
  VORNKelPMIAnnotationSetData* set = view ? view->GetOwningSet() : nullptr;
  VORNKelPMIOwners owners(annotation);
  for (int i = 0; i < count; ++i) {
    VORNIdentifiers entities;
    const VORNResult found = GetExporter()->GetOwnerEntities(id, i, entities);
    result &= found;
    if (found.IsFailure()) continue;
    for (const VORNIdentifier& entity : entities) {
      for (const VORNPersistentID& pid : UseEntity(entity, set)) {
        owners.AddOwnerPID(pid);
        owners.AddSourcePID({});
      }
    }
  }
  return result;
}

VORNResult VORNKelAsmPMIImporter::ImportConstructionGeometry(const VORNIdentifier&,
                                                             VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNKelAsmPMIImporter::DoNativeImportA(VORNExportRepresentation*) {
  return VORNResult::NotHandled;
}

VORNResult VORNKelAsmPMIImporter::DoNativePostProcessA() { return VORNResult::NotHandled; }
