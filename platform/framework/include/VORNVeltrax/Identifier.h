#pragma once

#include <cstddef>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNVeltrax/PersistentID.h>

class VORNRepresentation;

/// Points at an object inside a representation. It owns nothing, and is good for as long as the
/// representation's document lives. Identifiers are equal, and hash, by their entity alone.
class VORN_API VORNIdentifier {
 public:
  VORNIdentifier() = default;
  /// `type` says what the entity is to a reader of the representation and is compared by address;
  /// `class_name` says what it is to its maker. Both must be texts that live for ever, or null.
  VORNIdentifier(const void* entity, const char* type, VORNRepresentation* representation = nullptr,
                 const char* class_name = nullptr)
      : entity_(const_cast<void*>(entity)),
        type_(type),
        representation_(representation),
        class_name_(class_name) {}

  void* GetEntity() const { return entity_; }
  const char* GetType() const { return type_; }
  VORNRepresentation* GetRepresentation() const { return representation_; }
  const char* GetClassName() const { return class_name_; }

  /// Whether it points at an entity.
  bool IsValid() const { return entity_ != nullptr; }
  /// Whether it was given anything: a typed identifier without an entity is initialised.
  bool IsInitialized() const { return entity_ || type_; }

  /// An auxiliary entity is one that a target made for its own needs; it has no entity data.
  bool IsAuxiliary() const { return auxiliary_; }
  void SetAuxiliary(bool auxiliary) { auxiliary_ = auxiliary; }

  /// Asks the representation. False, with `id` untouched, when the entity has none.
  bool GetPersistentID(VORNPersistentID& id) const;

  friend bool operator==(const VORNIdentifier& a, const VORNIdentifier& b) {
    return a.entity_ == b.entity_;
  }

 private:
  void* entity_ = nullptr;
  const char* type_ = nullptr;
  VORNRepresentation* representation_ = nullptr;
  const char* class_name_ = nullptr;
  bool auxiliary_ = false;
};

using VORNIdentifiers = std::vector<VORNIdentifier>;

template <>
struct std::hash<VORNIdentifier> {
  std::size_t operator()(const VORNIdentifier& id) const noexcept {
    return std::hash<void*>()(id.GetEntity());
  }
};
