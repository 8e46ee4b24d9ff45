// How the PMI importer turns the source's entities into persistent IDs of the target.

#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PMIImporter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/RepLinker.h>

VORNResult VORNKelPMIImporter::GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                                      VORNIdentifiers& targets) {
  const VORNResult linked = VORNDefaultPMIImporter::GetEntitiesCreatedFrom(source, targets);
  if (linked.IsSuccess()) return linked;

  auto known = construction_geometry_.find(source);
  if (known == construction_geometry_.end()) {
    VORNIdentifier target;
    const VORNResult made = ImportConstructionGeometry(source, target);
    if (!made.IsCompleteSuccess()) return made;
    known = construction_geometry_.emplace(source, target).first;
  }
  targets.push_back(known->second);
  return VORNResult::Success;
}

VORNResult VORNKelPMIImporter::ImportAnnotationSetGeometry(const VORNIdentifier& id,
                                                           VORNKelPMIAnnotationSet& set) {
  if (!GetExporter()) return VORNResult::Failure;
  int count = 0;
  VORNResult result = GetExporter()->GetSetGeometryCount(id, count);
  if (result.IsFailure()) return result;

  std::vector<VORNPersistentID> pids;
  result &= GetTargetEntityPIDs(&VORNPMIExporter::GetSetGeometry, id, count, pids);
  for (const VORNPersistentID& pid : pids) set.SetConstructedGeometry(pid);
  return result;
}

VORNResult VORNKelPMIImporter::ImportAnnotationOwners(const VORNIdentifier& id,
                                                      VORNKelPMIAnnotationData& annotation) {
  if (!CanResolveEntities()) return VORNResult::Failure;
  int count = 0;
  VORNResult result = GetExporter()->GetOwnerCount(id, count);
  if (result.IsFailure()) return result;

  for (int i = 0; i < count; ++i) {
    VORNIdentifiers entities;
    VORNResult last_query = GetExporter()->GetOwnerEntities(id, i, entities);
    if (last_query.IsFailure()) entities.clear();
    for (const VORNIdentifier& entity : entities) {
      VORNIdentifiers targets;
      last_query = GetEntitiesCreatedFrom(entity, targets);
      if (last_query.IsSuccess()) result &= AddOwners(entity, targets, annotation);
    }
    result &= last_query;
  }
  return result;
}

VORNResult VORNKelPMIImporter::ImportAssociateOwners(const VORNIdentifier& id,
                                                     VORNKelPMIAnnotationData& annotation) {
  if (!CanResolveEntities()) return VORNResult::Failure;
  int count = 0;
  VORNResult result = GetExporter()->GetAssociateCount(id, count);
  if (result.IsFailure()) return result;

  for (int i = 0; i < count; ++i) {
    VORNIdentifier entity;
    VORNIdentifiers targets;
    VORNResult associate = GetExporter()->GetAssociate(id, i, entity);
    if (associate.IsSuccess()) associate &= GetEntitiesCreatedFrom(entity, targets);
    if (associate.IsSuccess()) associate &= AddOwners(entity, targets, annotation);
    result &= associate;
  }
  return result;
}

bool VORNKelPMIImporter::CanResolveEntities() const {
  return GetExporter() && GetRepLinker() && GetDocument();
}

VORNResult VORNKelPMIImporter::AddOwners(const VORNIdentifier& source,
                                         const VORNIdentifiers& targets,
                                         VORNKelPMIAnnotationData& annotation) {
  VORNPersistentID source_pid;  // Stays empty when there is none, and still takes its place.
  source.GetPersistentID(source_pid);

  VORNResult result;
  VORNKelPMIOwners owners(annotation);
  for (const VORNIdentifier& target : targets) {
    VORNPersistentID pid;
    if (!GetDocument()->GetPersistentID(target, pid)) {
      result = VORNResult::Failure;
      continue;
    }
    owners.AddOwnerPID(pid);
    owners.AddSourcePID(source_pid);
    RecordMapping(source_pid, pid);
  }
  return result;
}

VORNResult VORNKelPMIImporter::GetTargetEntityPIDs(EntityQuery query, const VORNIdentifier& owner,
                                                   int count, std::vector<VORNPersistentID>& pids) {
  VORNResult result;
  for (int i = 0; i < count; ++i) {
    VORNIdentifier entity;
    VORNPersistentID pid;
    VORNResult resolved = (GetExporter()->*query)(owner, i, entity);
    if (resolved.IsSuccess()) resolved = GetTargetEntityPID(entity, pid);
    if (resolved.IsSuccess()) pids.push_back(pid);
    result &= resolved;
  }
  return result;
}

// Sets and captures only show what exists: no construction geometry is made for them.
VORNResult VORNKelPMIImporter::GetTargetEntityPID(const VORNIdentifier& source,
                                                  VORNPersistentID& pid) {
  if (!CanResolveEntities()) return VORNResult::Failure;
  VORNIdentifiers targets;
  const VORNResult linked = GetRepLinker()->GetEntitiesCreatedFrom(source, targets);
  if (linked.IsFailure()) return linked;

  VORNPersistentID source_pid;
  source.GetPersistentID(source_pid);
  for (const VORNIdentifier& target : targets) {  // The last one with an ID wins.
    if (GetDocument()->GetPersistentID(target, pid)) RecordMapping(source_pid, pid);
  }
  return pid.IsValid() ? VORNResult::Success : VORNResult::Failure;
}

void VORNKelPMIImporter::RecordMapping(const VORNPersistentID& source,
                                       const VORNPersistentID& target) {
  VORNKelMappingDataImpl* mapping = GetMappingDataImplA();
  if (mapping && source.IsValid()) mapping->AddIdMapping(source, target);
}
