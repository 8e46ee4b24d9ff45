/*
 * Finds entities by id: listing appends an entity to `listed_` and indexes its position, and a
 * lookup turns an id back into that position. An object must therefore be added before another
 * refers to it.
 */
#include "backend/format/Entity.h"

namespace vornkel::format {

void EntityTable::List(Json id, Entity& entity) {
  entity.id = ReadId(id);
  const auto id_at = [this](int position) -> const VORNString& { return listed_[position]->id; };
  if (!by_id_.Append(listed_, entity.id, &entity, id_at)) {
    id.Fail("\"" + entity.id + "\" is used twice");
  }
}

void EntityTable::Reserve(std::size_t count) {
  // With 100 listed and a capacity of 100, one more reserves 200, not 101.
  const std::size_t wanted = listed_.size() + count;
  // Room for one list more at a time would copy the table once for each.
  if (wanted > listed_.capacity()) listed_.reserve(std::max(wanted, 2 * listed_.capacity()));
  by_id_.Reserve(static_cast<int>(wanted));
}

void EntityTable::Prefetch(Json object) const {
  if (!object.IsObject()) return;
  // Checked first, since `Get` throws on an id that is no string.
  if (const Json id = object["id"]; id && id.IsString()) by_id_.Prefetch(id.Get<VORNString>());
}

const Entity& EntityTable::FindAny(Json id) const {
  const VORNString text = ReadId(id);
  const int position =
      by_id_.Find(text, [this](int at) -> const VORNString& { return listed_[at]->id; });
  if (position == vorn::kNoPosition) id.Fail("nothing has the id \"" + text + "\"");
  return *listed_[position];
}

// An absent id fails too, inside `Get`.
VORNString ReadId(Json id) {
  auto text = id.Get<VORNString>();
  if (text.empty()) id.Fail("an id cannot be empty");
  return text;
}

}  // namespace vornkel::format
