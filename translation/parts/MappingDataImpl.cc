#include <algorithm>
#include <utility>

#include <VORNKel/MappingDataImpl.h>
#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/RepLinker.h>

#include "core/Wire.h"

namespace {

/// A pair as it travels: the target first.
using StreamIdMapping = VORNPair<VORNPersistentID, VORNPersistentID>;

using Link = VORNDefaultRepLinker::Link;

struct IdentifiedLink {
  const Link* link;
  VORNPersistentID source_id;
  VORNString source_text;
};

/// The links whose source has an ID; with `sort`, those whose ID has a text, in the texts' order.
std::vector<IdentifiedLink> Identify(const std::vector<Link>& links, bool sort) {
  std::vector<IdentifiedLink> identified;
  for (const Link& link : links) {
    IdentifiedLink item{&link, {}, {}};
    if (!link.source.GetPersistentID(item.source_id)) continue;
    if (sort && !item.source_id.GetPIDString(item.source_text)) continue;
    identified.push_back(std::move(item));
  }
  if (sort) {
    std::stable_sort(identified.begin(), identified.end(),
                     [](const auto& a, const auto& b) { return a.source_text < b.source_text; });
  }
  return identified;
}

}  // namespace

VORNKelMappingTargetIter::VORNKelMappingTargetIter(const VORNKelMappingDataImpl& mapping)
    : VORNKelEntityPIDIter(mapping.targets_, mapping.GetImportedBrepContainer()),
      mapping_(&mapping) {}

void VORNKelMappingDataImpl::InitializeMappingData(int expected_pairs) {
  if (std::exchange(recording_, true)) return;
  new_to_old_.reserve(std::max(expected_pairs, 0));
}

void VORNKelMappingDataImpl::InitializeMappingDataFromRepLinker(VORNDefaultRepLinker* linker,
                                                                bool sort) {
  if (!linker) return;
  const std::vector<IdentifiedLink> items = Identify(linker->GetFullMapping(), sort);
  InitializeMappingData(static_cast<int>(items.size()));
  for (const IdentifiedLink& item : items) {
    for (const VORNIdentifier& target : item.link->targets) {
      if (target.GetRepresentation() == item.link->source.GetRepresentation()) continue;
      if (VORNPersistentID id; target.GetPersistentID(id)) AddIdMapping(item.source_id, id);
    }
  }
}

void VORNKelMappingDataImpl::AddIdMapping(const VORNPersistentID& source,
                                          const VORNPersistentID& target) {
  if (!recording_ || !new_to_old_.try_emplace(target, source).second) return;
  targets_.push_back(target);
  old_to_new_[source].push_back(target);
}

bool VORNKelMappingDataImpl::FindOriginalId(const VORNPersistentID& target,
                                            VORNPersistentID& source) const {
  const auto found = new_to_old_.find(target);
  if (found == new_to_old_.end()) return false;
  source = found->second;
  return true;
}

bool VORNKelMappingDataImpl::FindTargetPIDsFor(const VORNPersistentID& source,
                                               VORNDynamicArray<VORNPersistentID>& targets) const {
  const auto found = old_to_new_.find(source);
  if (found == old_to_new_.end()) return false;
  targets.insert(targets.end(), found->second.begin(), found->second.end());
  return true;
}

VORNKelMappingTargetIter VORNKelMappingDataImpl::GetMappingTargetIterator() const {
  return VORNKelMappingTargetIter(*this);
}

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelMappingDataImpl& mapping) {
  std::vector<StreamIdMapping> pairs;
  for (const VORNPersistentID& target : mapping.GetMappingTargetIterator()) {
    mapping.FindOriginalId(target, pairs.emplace_back(target, VORNPersistentID()).second);
  }
  return vornkel::WriteRecord(out, pairs);
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMappingDataImpl& mapping) {
  const auto pairs = vornkel::ReadRecord<std::vector<StreamIdMapping>>(in);
  mapping.InitializeMappingData(static_cast<int>(pairs.size()));
  for (const auto& [target, source] : pairs) mapping.AddIdMapping(source, target);
  return in;
}
