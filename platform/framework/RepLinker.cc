#include <algorithm>
#include <cstddef>

#include <VORNVeltrax/RepLinker.h>

VORNRepLinker::~VORNRepLinker() = default;

VORNResult VORNDefaultRepLinker::AddLink(const VORNIdentifier& source,
                                         const VORNIdentifier& target) {
  if (!source.IsValid()) return VORNResult::Failure;
  const void* entity = source.GetEntity();
  const int link = index_.Find(entity, SourceAt{links_});
  // A link that cannot be stored leaves the linker as it was.
  if (link == vorn::kNoPosition) {
    index_.AppendNew(links_, entity, Link{source, {target}});
  } else {
    links_[link].targets.push_back(target);
  }
  return VORNResult::Success;
}

void VORNDefaultRepLinker::Reserve(std::size_t count) {
  const std::size_t wanted = links_.size() + count;
  // Room for a few links more at a time would copy the links once for each.
  if (wanted > links_.capacity()) links_.reserve(std::max(wanted, 2 * links_.capacity()));
  index_.Reserve(static_cast<int>(wanted));
}

VORNResult VORNDefaultRepLinker::GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                                        VORNIdentifiers& targets) const {
  const int link = index_.Find(source.GetEntity(), SourceAt{links_});
  if (link == vorn::kNoPosition) return VORNResult::Failure;
  const std::size_t size_before = targets.size();
  for (const VORNIdentifier& target : links_[link].targets) {
    if (target.IsValid()) targets.push_back(target);
  }
  return targets.size() > size_before ? VORNResult::Success : VORNResult::Failure;
}
