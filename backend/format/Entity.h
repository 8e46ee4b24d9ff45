#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <VORNVeltrax/Identifier.h>

#include "backend/format/Attributes.h"
#include "backend/format/Json.h"

namespace vornkel::format {

/// The class name of every identifier that points at an `Entity`.
inline constexpr char kEntityClass[] = "vornkel::format::Entity";

/// Something of a file that a reader hands out as an identifier. A reader derives from it to keep
/// more. Having an id, it has a source persistent ID with that text.
struct Entity {
  virtual ~Entity() = default;

  VORNIdentifier Identifier() const { return {this, type, representation, kEntityClass}; }

  VORNString id;
  Attributes attributes;
  const char* type = nullptr;
  VORNRepresentation* representation = nullptr;
};

/// The entity behind the identifier; null when it is no `T`.
template <class T>
const T* As(const VORNIdentifier& identifier) {
  if (identifier.GetClassName() != kEntityClass) return nullptr;
  const auto* entity = static_cast<const Entity*>(identifier.GetEntity());
  // Most are asked for as what they are, which is quicker to see than whether they derive from it.
  if (entity && typeid(*entity) == typeid(T)) return static_cast<const T*>(entity);
  return dynamic_cast<const T*>(entity);
}

/// Owns the entities of a part or an assembly, which never move, and finds them by id.
class EntityTable {
 public:
  /// A new entity with the object's attributes and its "id", if it has one. Ids are unique.
  template <class T = Entity>
  T& Add(Json object, const char* type, VORNRepresentation* representation) {
    T& entity = AddUnlisted<T>(type, representation);
    entity.attributes.Read(object.Required());
    if (const Json id = object["id"]) List(id, entity);
    return entity;
  }

  /// A new, empty entity that `Find` does not know.
  template <class T = Entity>
  T& AddUnlisted(const char* type, VORNRepresentation* representation) {
    auto owned = std::make_unique<T>();
    T& entity = *owned;
    entity.type = type;
    entity.representation = representation;
    entities_.push_back(std::move(owned));
    return entity;
  }

  /// The entity that the string names, among those added so far; throws unless it is a `T`.
  template <class T = Entity>
  const T& Find(Json id) const {
    const T* entity = dynamic_cast<const T*>(&FindAny(id));
    if (!entity) id.Fail("\"" + id.Get<VORNString>() + "\" is of the wrong kind");
    return *entity;
  }

  /// The same for an array of ids, which may be absent.
  template <class T = Entity>
  std::vector<const T*> FindAll(Json ids) const {
    std::vector<const T*> found;
    for (Json id : ids.Elements()) found.push_back(&Find<T>(id));
    return found;
  }

 private:
  void List(Json id, Entity& entity);
  const Entity& FindAny(Json id) const;

  std::vector<std::unique_ptr<Entity>> entities_;
  std::unordered_map<VORNString, const Entity*> by_id_;
};

/// A string that is not empty.
VORNString ReadId(Json id);

}  // namespace vornkel::format
