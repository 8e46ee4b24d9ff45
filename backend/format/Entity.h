#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <VORNBase/HashIndex.h>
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
  EntityTable() = default;
  EntityTable(const EntityTable&) = delete;
  EntityTable& operator=(const EntityTable&) = delete;

  /// A new entity with the object's attributes and its "id", if it has one. Ids are unique.
  template <class T = Entity>
  T& Add(Json object, const char* type, VORNRepresentation* representation) {
    T& entity = AddUnlisted<T>(type, representation);
    entity.attributes.Read(object.Required());
    if (const Json id = object["id"]) List(id, entity);
    return entity;
  }

  /// Makes room for `count` more entities with ids, so that listing them allocates nothing: a
  /// reader that knows how many a list holds asks this before it adds them. Throws, and changes
  /// nothing, when it cannot.
  void Reserve(std::size_t count);

  /// Starts fetching where listing the object's id will look, and answers nothing; what is no
  /// object with a string id is passed over, for `Add` to find fault with. A reader that adds many
  /// objects in a row asks this a few objects ahead.
  void Prefetch(Json object) const;

  /// A new, empty entity that `Find` does not know.
  template <class T = Entity>
  T& AddUnlisted(const char* type, VORNRepresentation* representation) {
    T& entity = StoreFor<T>().Add();
    entity.type = type;
    entity.representation = representation;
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
  class Store {
   public:
    virtual ~Store() = default;
  };

  // Entities of one kind lie side by side in blocks, each twice the size of the one before, up to
  // a limit: a tree of many instances costs no allocation for each.
  template <class T>
  class StoreOf final : public Store {
   public:
    StoreOf() = default;
    StoreOf(const StoreOf&) = delete;
    StoreOf& operator=(const StoreOf&) = delete;

    ~StoreOf() override {
      for (Block& block : blocks_) {
        std::destroy_n(block.items, block.size);
        std::allocator<T>().deallocate(block.items, block.capacity);
      }
    }

    T& Add() {
      if (blocks_.empty() || blocks_.back().size == blocks_.back().capacity) {
        constexpr std::size_t kFirst = 4, kLargest = 4096;
        const std::size_t capacity =
            blocks_.empty() ? kFirst : std::min(2 * blocks_.back().capacity, kLargest);
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back({std::allocator<T>().allocate(capacity), capacity, 0});
      }
      Block& block = blocks_.back();
      T* entity = std::construct_at(block.items + block.size);
      ++block.size;
      return *entity;
    }

   private:
    struct Block {
      T* items;
      std::size_t capacity;
      std::size_t size;
    };
    std::vector<Block> blocks_;
  };

  template <class T>
  StoreOf<T>& StoreFor() {
    for (const auto& [kind, store] : stores_) {
      if (*kind == typeid(T)) return static_cast<StoreOf<T>&>(*store);
    }
    stores_.reserve(stores_.size() + 1);
    auto store = std::make_unique<StoreOf<T>>();
    auto& found = *store;
    stores_.emplace_back(&typeid(T), std::move(store));
    return found;
  }

  // The hash of the listed entities' ids.
  struct IdHash {
    std::uint32_t operator()(const VORNString& id) const {
      return static_cast<std::uint32_t>(std::hash<std::string_view>()(id.str()));
    }
  };

  void List(Json id, Entity& entity);
  const Entity& FindAny(Json id) const;

  std::vector<std::pair<const std::type_info*, std::unique_ptr<Store>>> stores_;
  std::vector<const Entity*> listed_;
  vorn::HashIndex<VORNString, IdHash> by_id_;  // Positions in `listed_`.
};

/// A string that is not empty.
VORNString ReadId(Json id);

}  // namespace vornkel::format
