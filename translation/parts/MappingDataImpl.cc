#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include <VORNKel/MappingDataImpl.h>
#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/RepLinker.h>

#include "core/Wire.h"

namespace {

/// A pair as it travels: the target first.
using StreamIdMapping = VORNPair<VORNPersistentID, VORNPersistentID>;

/// The least that a pair takes: two IDs, each of a type, a description, a flag and an entity type.
constexpr std::size_t kLeastPairBytes = 2 * (4 + 4 + 1 + 4);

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

void* VORNKelMappingTargetIter::GetItemAt(int index) {
  // A walk over the targets mostly asks for the source of each, and for the targets of that
  // source. A large part's indexes are far larger than the cache, and each ID's slot lies anywhere
  // in them: fetching the slots of a target some way ahead lets the memory work meanwhile.
  if (mapping_ && index >= 0) {
    const VORNKelMappingDataImpl::IdMap& map = mapping_->new_to_old_;
    if (const std::size_t ahead = index + vornkel::kPrefetchAhead; ahead < map.size()) {
      mapping_->Prefetch(map.sources_[ahead], map.targets_[ahead]);
    }
  }
  return VORNKelEntityPIDIter::GetItemAt(index);
}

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
  // Fetching the slots of a pair some way ahead lets the memory work while this one is added.
  for (std::size_t i = 0; i < count; ++i) {
    if (const std::size_t ahead = i + vornkel::kPrefetchAhead; ahead < count) {
      Prefetch(source_at(ahead), target_at(ahead));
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

void VORNKelMappingDataImpl::KeepFirstPairs(std::size_t count) noexcept {
  if (count >= new_to_old_.size()) return;
  new_to_old_.targets_.resize(count);
  new_to_old_.sources_.resize(count);
  next_of_source_.resize(count);
  last_of_source_.resize(count);
  // Both indexes keep their room, so recording the rest again allocates nothing; the chains of
  // the sources are made again in the same order.
  new_to_old_.by_target_.Clear();
  by_source_.Clear();
  const auto SourceAt = [this](int position) -> const VORNPersistentID& {
    return new_to_old_.sources_[position];
  };
  for (int position = 0; position < static_cast<int>(count); ++position) {
    new_to_old_.by_target_.Add(new_to_old_.targets_[position], position);
    next_of_source_[position] = vornkel::kNoPosition;
    last_of_source_[position] = position;
    const VORNPersistentID& source = new_to_old_.sources_[position];
    if (const int first = by_source_.Find(source, SourceAt); first == vornkel::kNoPosition) {
      by_source_.Add(source, position);
    } else {
      next_of_source_[std::exchange(last_of_source_[first], position)] = position;
    }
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
  // The pairs go out as they are walked: a list of them all would take a large part's memory once
  // more, and touch every ID's count of holders twice.
  const VORNKelMappingDataImpl::IdMap* map = mapping.GetNewToOldHashMap();
  out << static_cast<int>(map ? map->size() : 0);
  if (map) {
    for (const auto& [target, source] : *map) vornkel::WriteRecord(out, target, source);
  }
  return out;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMappingDataImpl& mapping) {
  // Each pair is read some pairs ahead of the one recorded, and its slots fetched meanwhile; the
  // pairs read ahead are kept in a ring, where a list of them all would take a large part's memory
  // once more.
  constexpr std::size_t kAhead = vornkel::kPrefetchAhead;
  // A count that the bytes left cannot hold throws here, before room is made for it.
  const auto count = static_cast<std::size_t>(in.ReadCount(kLeastPairBytes));
  // A pair that turns out damaged, or memory that runs out, takes back the pairs recorded so far
  // and the recording itself, if the mapping was not recording before.
  const bool recording = mapping.recording_;
  const std::size_t recorded = mapping.new_to_old_.size();
  try {
    mapping.InitializeMappingData(static_cast<int>(count));
    std::array<StreamIdMapping, 2 * kAhead> ring;
    const auto read = [&in, &ring](std::size_t i) -> const StreamIdMapping& {
      // An ID without a payload leaves what it is read into as it was: each starts empty, as in
      // a new pair.
      StreamIdMapping& pair = ring[i % ring.size()] = StreamIdMapping();
      vornkel::WireReader{in}(pair);
      return pair;
    };
    for (std::size_t i = 0; i < std::min(count, kAhead); ++i) read(i);
    for (std::size_t i = 0; i < count; ++i) {
      if (const std::size_t ahead = i + kAhead; ahead < count) {
        const auto& [target, source] = read(ahead);
        mapping.Prefetch(source, target);
      }
      const auto& [target, source] = ring[i % ring.size()];
      mapping.AddIdMapping(source, target);
    }
  } catch (...) {
    mapping.KeepFirstPairs(recorded);
    mapping.recording_ = recording;
    throw;
  }
  return in;
}
