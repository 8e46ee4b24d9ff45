#include "backend/format/Entity.h"

#include <functional>
#include <string_view>

namespace vornkel::format {
namespace {

std::size_t HashOf(const VORNString& text) { return std::hash<std::string_view>()(text.str()); }

}  // namespace

void EntityTable::List(Json id, Entity& entity) {
  entity.id = ReadId(id);
  GrowForOneMore();
  const std::size_t hash = HashOf(entity.id);
  Slot& slot = by_id_[SlotOf(entity.id, hash)];
  if (slot.entity) id.Fail("\"" + entity.id + "\" is used twice");
  slot = {hash, &entity};
  ++listed_;
}

const Entity& EntityTable::FindAny(Json id) const {
  const VORNString text = ReadId(id);
  const Entity* found = by_id_.empty() ? nullptr : by_id_[SlotOf(text, HashOf(text))].entity;
  if (!found) id.Fail("nothing has the id \"" + text + "\"");
  return *found;
}

std::size_t EntityTable::SlotOf(const VORNString& text, std::size_t hash) const {
  const std::size_t mask = by_id_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = by_id_[i];
    if (!slot.entity || (slot.hash == hash && slot.entity->id == text)) return i;
  }
}

void EntityTable::GrowForOneMore() {
  if (2 * (listed_ + 1) <= by_id_.size()) return;
  std::vector<Slot> slots(by_id_.empty() ? 16 : 2 * by_id_.size());
  slots.swap(by_id_);
  const std::size_t mask = by_id_.size() - 1;
  for (const Slot& slot : slots) {
    if (!slot.entity) continue;
    std::size_t i = slot.hash & mask;
    while (by_id_[i].entity) i = (i + 1) & mask;
    by_id_[i] = slot;
  }
}

VORNString ReadId(Json id) {
  auto text = id.Get<VORNString>();
  if (text.empty()) id.Fail("an id cannot be empty");
  return text;
}

}  // namespace vornkel::format
