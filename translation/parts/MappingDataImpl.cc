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
  identified.reserve(links.size());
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
    : VORNKelEntityPIDIter(mapping.new_to_old_.targets_, mapping.GetImportedBrepContainer()),
      mapping_(&mapping) {}

void VORNKelMappingDataImpl::InitializeMappingData(int expected_pairs) {
  if (recording_) return;
  const int pairs = std::max(expected_pairs, 0);
  new_to_old_.targets_.reserve(pairs);
  new_to_old_.sources_.reserve(pairs);
  new_to_old_.by_target_.Reserve(pairs);
  next_of_source_.reserve(pairs);
  last_of_source_.reserve(pairs);
  by_source_.Reserve(pairs);
  recording_ = true;
}

void VORNKelMappingDataImpl::InitializeMappingDataFromRepLinker(VORNDefaultRepLinker* linker,
                                                                bool sort) {
  if (!linker) return;
  const std::vector<IdentifiedLink> items = Identify(linker->GetFullMapping(), sort);
  InitializeMappingData(static_cast<int>(items.size()));
  // The targets' IDs first, so that the pairs can be recorded in one sweep.
  std::vector<std::pair<const VORNPersistentID*, VORNPersistentID>> pairs;
  pairs.reserve(items.size());
  for (const IdentifiedLink& item : items) {
    for (const VORNIdentifier& target : item.link->targets) {
      if (target.GetRepresentation() == item.link->source.GetRepresentation()) continue;
      if (VORNPersistentID id; target.GetPersistentID(id)) pairs.emplace_back(&item.source_id, id);
    }
  }
  AddIdMappings(
      pairs.size(), [&pairs](std::size_t i) -> const VORNPersistentID& { return *pairs[i].first; },
      [&pairs](std::size_t i) -> const VORNPersistentID& { return pairs[i].second; });
}

template <class SourceAt, class TargetAt>
void VORNKelMappingDataImpl::AddIdMappings(std::size_t count, const SourceAt& source_at,
                                           const TargetAt& target_at) {
  // Both indexes are far larger than the cache for a large part, and a pair's slots lie anywhere
  // in them: fetching those of a pair some way ahead lets the memory work while this one is added.
  for (std::size_t i = 0; i < count; ++i) {
    if (const std::size_t ahead = i + vornkel::kPrefetchAhead; ahead < count) {
      new_to_old_.by_target_.Prefetch(target_at(ahead));
      by_source_.Prefetch(source_at(ahead));
    }
    AddIdMapping(source_at(i), target_at(i));
  }
}

void VORNKelMappingDataImpl::AddIdMapping(const VORNPersistentID& source,
                                          const VORNPersistentID& target) {
  if (!recording_ || new_to_old_.Find(target)) return;
  const auto SourceAt = [this](int position) -> const VORNPersistentID& {
    return new_to_old_.sources_[position];
  };
  const int first_of_source = by_source_.Find(source, SourceAt);

  // Room everywhere first, so that a failure to allocate records nothing at all.
  const int position = static_cast<int>(new_to_old_.size());
  const auto make_room = [](auto& list) {
    if (list.capacity() == list.size()) list.reserve(std::max<std::size_t>(8, 2 * list.size()));
  };
  make_room(new_to_old_.targets_);
  make_room(new_to_old_.sources_);
  make_room(next_of_source_);
  make_room(last_of_source_);
  new_to_old_.by_target_.Reserve(position + 1);
  by_source_.Reserve(by_source_.Size() + 1);

  new_to_old_.targets_.push_back(target);
  new_to_old_.sources_.push_back(source);
  new_to_old_.by_target_.Add(target, position);
  next_of_source_.push_back(vornkel::kNoPosition);
  last_of_source_.push_back(position);
  if (first_of_source == vornkel::kNoPosition) {
    by_source_.Add(source, position);
  } else {
    next_of_source_[std::exchange(last_of_source_[first_of_source], position)] = position;
  }
}

bool VORNKelMappingDataImpl::FindOriginalId(const VORNPersistentID& target,
                                            VORNPersistentID& source) const {
  const VORNPersistentID* found = new_to_old_.Find(target);
  if (!found) return false;
  source = *found;
  return true;
}

bool VORNKelMappingDataImpl::FindTargetPIDsFor(const VORNPersistentID& source,
                                               VORNDynamicArray<VORNPersistentID>& targets) const {
  const auto SourceAt = [this](int position) -> const VORNPersistentID& {
    return new_to_old_.sources_[position];
  };
  int position = by_source_.Find(source, SourceAt);
  if (position == vornkel::kNoPosition) return false;
  for (; position != vornkel::kNoPosition; position = next_of_source_[position]) {
    targets.push_back(new_to_old_.targets_[position]);
  }
  return true;
}

VORNKelMappingTargetIter VORNKelMappingDataImpl::GetMappingTargetIterator() const {
  return VORNKelMappingTargetIter(*this);
}

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelMappingDataImpl& mapping) {
  std::vector<StreamIdMapping> pairs;
  if (const VORNKelMappingDataImpl::IdMap* map = mapping.GetNewToOldHashMap()) {
    pairs.reserve(map->size());
    for (const auto& [target, source] : *map) pairs.emplace_back(target, source);
  }
  return vornkel::WriteRecord(out, pairs);
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMappingDataImpl& mapping) {
  const auto pairs = vornkel::ReadRecord<std::vector<StreamIdMapping>>(in);
  mapping.InitializeMappingData(static_cast<int>(pairs.size()));
  mapping.AddIdMappings(
      pairs.size(), [&pairs](std::size_t i) -> const VORNPersistentID& { return pairs[i].second; },
      [&pairs](std::size_t i) -> const VORNPersistentID& { return pairs[i].first; });
  return in;
}
