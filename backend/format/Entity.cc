#include "backend/format/Entity.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace vornkel::format {
namespace {

std::uint32_t HashOf(const VORNString& text) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>()(text.str()));
}

}  // namespace

void EntityTable::List(Json id, Entity& entity) {
  entity.id = ReadId(id);
  // Room first, so that an id that cannot be listed leaves the table as it was.
  GrowForOneMore();
  if (listed_.size() == listed_.capacity())
    listed_.reserve(std::max<std::size_t>(16, 2 * listed_.size()));
  const std::uint32_t hash = HashOf(entity.id);
  Slot& slot = by_id_[SlotOf(entity.id, hash)];
  if (slot.position != kFree) id.Fail("\"" + entity.id + "\" is used twice");
  slot = {hash, static_cast<std::uint32_t>(listed_.size())};
  listed_.push_back(&entity);
}

const Entity& EntityTable::FindAny(Json id) const {
  const VORNString text = ReadId(id);
  const std::uint32_t position =
      by_id_.empty() ? kFree : by_id_[SlotOf(text, HashOf(text))].position;
  if (position == kFree) id.Fail("nothing has the id \"" + text + "\"");
  return *listed_[position];
}

std::size_t EntityTable::SlotOf(const VORNString& text, std::uint32_t hash) const {
  const std::size_t mask = by_id_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = by_id_[i];
    if (slot.position == kFree || (slot.hash == hash && listed_[slot.position]->id == text)) {
      return i;
    }
  }
}

void EntityTable::GrowForOneMore() {
  if (2 * (listed_.size() + 1) <= by_id_.size()) return;
  std::vector<Slot> slots(by_id_.empty() ? 16 : 2 * by_id_.size());
  slots.swap(by_id_);
  const std::size_t mask = by_id_.size() - 1;
  for (const Slot& slot : slots) {
    if (slot.position == kFree) continue;
    std::size_t i = slot.hash & mask;
    while (by_id_[i].position != kFree) i = (i + 1) & mask;
    by_id_[i] = slot;
  }
}

VORNString ReadId(Json id) {
  auto text = id.Get<VORNString>();
  if (text.empty()) id.Fail("an id cannot be empty");
  return text;
}

}  // namespace vornkel::format
