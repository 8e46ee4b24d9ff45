#include "backend/format/Entity.h"

namespace vornkel::format {

void EntityTable::List(Json id, Entity& entity) {
  entity.id = ReadId(id);
  if (!by_id_.emplace(entity.id, &entity).second) id.Fail("\"" + entity.id + "\" is used twice");
}

const Entity& EntityTable::FindAny(Json id) const {
  const VORNString text = ReadId(id);
  const auto found = by_id_.find(text);
  if (found == by_id_.end()) id.Fail("nothing has the id \"" + text + "\"");
  return *found->second;
}

VORNString ReadId(Json id) {
  auto text = id.Get<VORNString>();
  if (text.empty()) id.Fail("an id cannot be empty");
  return text;
}

}  // namespace vornkel::format
