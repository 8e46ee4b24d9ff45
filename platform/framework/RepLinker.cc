#include <VORNVeltrax/RepLinker.h>

VORNRepLinker::~VORNRepLinker() = default;

VORNResult VORNDefaultRepLinker::AddLink(const VORNIdentifier& source,
                                         const VORNIdentifier& target) {
  if (!source.IsValid()) return VORNResult::Failure;
  const auto [entry, is_new] = index_.try_emplace(source, links_.size());
  if (is_new) links_.push_back({source, {}});
  links_[entry->second].targets.push_back(target);
  return VORNResult::Success;
}

VORNResult VORNDefaultRepLinker::GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                                        VORNIdentifiers& targets) const {
  const auto entry = index_.find(source);
  if (entry == index_.end()) return VORNResult::Failure;
  const std::size_t size_before = targets.size();
  for (const VORNIdentifier& target : links_[entry->second].targets) {
    if (target.IsValid()) targets.push_back(target);
  }
  return targets.size() > size_before ? VORNResult::Success : VORNResult::Failure;
}
