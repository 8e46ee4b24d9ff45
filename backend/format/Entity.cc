#include "backend/format/Entity.h"

namespace vornkel::format {

void EntityTable::List(Json id, Entity& entity) {
  entity.id = ReadId(id);
  const auto id_at = [this](int position) -> const VORNString& { return listed_[position]->id; };
  if (!by_id_.Append(listed_, entity.id, &entity, id_at)) {
    id.Fail("\"" + entity.id + "\" is used twice");
  }
}

const Entity& EntityTable::FindAny(Json id) const {
  const VORNString text = ReadId(id);
  const int position =
      by_id_.Find(text, [this](int at) -> const VORNString& { return listed_[at]->id; });
  if (position == vorn::kNoPosition) id.Fail("nothing has the id \"" + text + "\"");
  return *listed_[position];
}

VORNString ReadId(Json id) {
  auto text = id.Get<VORNString>();
  if (text.empty()) id.Fail("an id cannot be empty");
  return text;
}

}  // namespace vornkel::format
