#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// A kind of representation that a document can give or take. Types compare by their exact name.
class VORNRepType {
 public:
  /// `name` must live for ever.
  constexpr explicit VORNRepType(const char* name) : name_(name) {}

  constexpr const char* GetName() const { return name_; }

  friend constexpr bool operator==(VORNRepType a, VORNRepType b) {
    return std::string_view(a.name_) == b.name_;
  }

  static const VORNRepType Assembly;
  static const VORNRepType BRep;
  static const VORNRepType DocumentFeature;
  static const VORNRepType Geometry;
  static const VORNRepType Header;
  static const VORNRepType Manufacturing;
  static const VORNRepType Mesh;
  static const VORNRepType PMI;
  static const VORNRepType ProceduralBody;
  static const VORNRepType Visualization;
  static const VORNRepType XMpLant;

 private:
  const char* name_;
};

inline constexpr VORNRepType VORNRepType::Assembly{"Assembly"};
inline constexpr VORNRepType VORNRepType::BRep{"BRep"};
inline constexpr VORNRepType VORNRepType::DocumentFeature{"DocumentFeature"};
inline constexpr VORNRepType VORNRepType::Geometry{"Geometry"};
inline constexpr VORNRepType VORNRepType::Header{"Header"};
inline constexpr VORNRepType VORNRepType::Manufacturing{"Manufacturing"};
inline constexpr VORNRepType VORNRepType::Mesh{"Mesh"};
inline constexpr VORNRepType VORNRepType::PMI{"PMI"};
inline constexpr VORNRepType VORNRepType::ProceduralBody{"ProceduralBody"};
inline constexpr VORNRepType VORNRepType::Visualization{"Visualization"};
inline constexpr VORNRepType VORNRepType::XMpLant{"XMpLant"};

/// A set of representation types, in the order of insertion.
class VORN_API VORNRepTypes {
 public:
  VORNRepTypes() = default;
  VORNRepTypes(std::initializer_list<VORNRepType> types);
  /// From names joined with "+", such as "BRep+PMI". What names no type is left out.
  explicit VORNRepTypes(const VORNString& descriptor);

  /// Adding a type that is there, or removing one that is not, changes nothing.
  void Add(VORNRepType type);
  void Remove(VORNRepType type);
  bool Contains(VORNRepType type) const;
  bool IsEmpty() const { return types_.empty(); }

  /// The names joined with "+".
  VORNString GetStringDescriptor() const;

  auto begin() const { return types_.begin(); }
  auto end() const { return types_.end(); }

 private:
  std::vector<VORNRepType> types_;
};
