#pragma once

#include <iterator>
#include <optional>
#include <vector>

#include <VORNBase/Result.h>

#include "backend/format/Entity.h"

// How readers answer an exporter's queries. What fails leaves the output alone.

namespace vornkel::format {

template <class T>
VORNResult Give(const T& value, T& out) {
  out = value;
  return VORNResult::Success;
}

/// Fails for null.
inline VORNResult Give(const Entity* entity, VORNIdentifier& out) {
  return entity ? Give(entity->Identifier(), out) : VORNResult::Failure;
}

template <class T>
VORNResult GiveIfSet(const std::optional<T>& value, T& out) {
  return value ? Give(*value, out) : VORNResult::NotAvailable;
}

inline VORNResult GiveIfSet(const VORNString& text, VORNString& out) {
  return text.empty() ? VORNResult::NotAvailable : Give(text, out);
}

inline VORNResult GiveId(const VORNIdentifier& identifier, VORNString& id) {
  const Entity* entity = As<Entity>(identifier);
  return entity ? GiveIfSet(entity->id, id) : VORNResult::Failure;
}

/// Null outside the list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

template <class T>
VORNResult GiveCount(const std::vector<T>& list, int& count) {
  return Give(static_cast<int>(list.size()), count);
}

/// An element of the list; of a list of entities, its identifier.
template <class T, class Out>
VORNResult GiveAt(const std::vector<T>& list, int index, Out& out) {
  const T* element = At(list, index);
  return element ? Give(*element, out) : VORNResult::Failure;
}

/// What `answer` says of the entity behind the identifier; a failure when that is no `T`.
template <class T, class Answer>
VORNResult With(const VORNIdentifier& identifier, Answer answer) {
  const T* entity = As<T>(identifier);
  return entity ? VORNResult(answer(*entity)) : VORNResult(VORNResult::Failure);
}

}  // namespace vornkel::format
