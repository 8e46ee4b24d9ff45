#include <cstdint>

#include <VORNVeltrax/RepLinker.h>

VORNRepLinker::~VORNRepLinker() = default;

VORNResult VORNDefaultRepLinker::AddLink(const VORNIdentifier& source,
                                         const VORNIdentifier& target) {
  if (!source.IsValid()) return VORNResult::Failure;
  // Room first: a link that cannot be stored leaves the linker as it was.
  GrowForOneMore();
  Slot& slot = index_[SlotOf(source.GetEntity())];
  if (slot.entity) {
    links_[slot.link].targets.push_back(target);
  } else {
    links_.push_back({source, {target}});
    slot = {source.GetEntity(), links_.size() - 1};
  }
  return VORNResult::Success;
}

VORNResult VORNDefaultRepLinker::GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                                        VORNIdentifiers& targets) const {
  if (index_.empty()) return VORNResult::Failure;
  const Slot& slot = index_[SlotOf(source.GetEntity())];
  if (!slot.entity) return VORNResult::Failure;
  const std::size_t size_before = targets.size();
  for (const VORNIdentifier& target : links_[slot.link].targets) {
    if (target.IsValid()) targets.push_back(target);
  }
  return targets.size() > size_before ? VORNResult::Success : VORNResult::Failure;
}

std::size_t VORNDefaultRepLinker::SlotOf(const void* entity) const {
  // Entities lie apart by their size; the product's high bits spread them over the slots.
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
  const std::size_t mask = index_.size() - 1;
  std::size_t i = ((reinterpret_cast<std::uintptr_t>(entity) * kSpread) >> 32) & mask;
  while (index_[i].entity && index_[i].entity != entity) i = (i + 1) & mask;
  return i;
}

void VORNDefaultRepLinker::GrowForOneMore() {
  if (2 * (links_.size() + 1) <= index_.size()) return;
  std::vector<Slot> slots(index_.empty() ? 16 : 2 * index_.size());
  slots.swap(index_);
  for (const Slot& slot : slots) {
    if (slot.entity) index_[SlotOf(slot.entity)] = slot;
  }
}
