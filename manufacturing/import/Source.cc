/*
 * Carries numbers and entity references from the exporter's terms into the importer's. Lengths are
 * scaled by the importer's unit factor. Entities go by persistent ID through the importer's ID
 * mapping, and what it lacks can be requested from the modeler and recorded. The two collecting
 * methods walk the exporter's indexed lists and send each entity through these lookups.
 */
#include "manufacturing/import/Source.h"

#include <VORNKel/MappingDataImpl.h>

namespace vornkel::mfg {
namespace {

// The empty ID would stand for every entity that has none, so it is neither asked for nor recorded.
bool GetID(const VORNIdentifier& entity, VORNPersistentID& id) {
  return entity.GetPersistentID(id) && id.IsValid();
}

}  // namespace

double Source::Convert(double value, Measure measure) const {
  // A value that is not given must pass unscaled, or IsGiven would no longer recognise it. With a
  // factor of 25.4, a length of 2 becomes 50.8 and an angle of 2 stays 2.
  return measure == Measure::Length && IsGiven(value) ? value * importer_.unit_factor_ : value;
}

std::array<double, 3> Source::Convert(const VORNPoint3D& point, Measure measure) const {
  return {Convert(point.x, measure), Convert(point.y, measure), Convert(point.z, measure)};
}

VORNResult Source::FindTargets(const VORNIdentifier& entity, MfgPIDs& targets) const {
  const VORNKelMappingDataImpl* mapping = importer_.GetMappingData();
  VORNPersistentID id;
  const bool found = mapping && GetID(entity, id) && mapping->FindTargetPIDsFor(id, targets);
  return found ? VORNResult::Success : VORNResult::Failure;
}

VORNResult Source::FindOrCreateTargets(const VORNIdentifier& entity, MfgPIDs& targets) const {
  VORNKelMappingDataImpl* mapping = importer_.GetMappingData();
  const VORNResult found = FindTargets(entity, targets);
  if (found.IsSuccess() || !mapping) return found;

  VORNPersistentID target;
  const VORNResult created = importer_.CreateTargetPID(entity, target);
  if (created.IsFailure()) return created;
  targets.push_back(target);
  // An entity without a valid ID still yields its target, but nothing is recorded, so the next
  // call asks the modeler again.
  if (VORNPersistentID id; GetID(entity, id)) mapping->AddIdMapping(id, target);
  return created;
}

VORNResult Source::GetLinkedElements(const VORNIdentifier& feature, MfgPIDs& targets) const {
  int count = 0;
  VORNResult result = exporter_.GetNumberOfLinkedElements(feature, count);
  if (result.IsFailure()) return result;
  for (int i = 0; i < count; ++i) {
    VORNIdentifier entity;
    result = exporter_.GetLinkedElementAt(feature, i, entity);
    // A failed fetch skips only the lookup; the loop goes on, so later elements are still
    // collected.
    if (result.IsSuccess()) result = FindTargets(entity, targets);
  }
  return result;
}

VORNResult Source::GetLimits(const VORNIdentifier& hole_or_instance, Limits& limits) const {
  VORNResult result;
  const auto collect = [&](auto get_count, auto get_at, auto find, MfgPIDs& targets) {
    int count = 0;
    const VORNResult counted = (exporter_.*get_count)(hole_or_instance, count);
    result &= counted;
    // Ends only this list; the other one is still collected.
    if (counted.IsFailure()) return;
    for (int i = 0; i < count; ++i) {
      VORNIdentifier entity;
      const VORNResult fetched = (exporter_.*get_at)(hole_or_instance, i, entity);
      result &= fetched;
      if (fetched.IsSuccess()) result &= (this->*find)(entity, targets);
    }
  };
  using Exporter = VORNManufacturingExporter;
  // Top entities may get a new target, while the defining ones must already be in the mapping.
  collect(&Exporter::GetNumberOfTopLimitingElements, &Exporter::GetTopLimitingElementAt,
          &Source::FindOrCreateTargets, limits.top);
  collect(&Exporter::GetNumberOfLinkedElements, &Exporter::GetLinkedElementAt, &Source::FindTargets,
          limits.defining);
  return result;
}

}  // namespace vornkel::mfg
