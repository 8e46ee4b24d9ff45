#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "backend/format/Reader.h"

namespace vornkel::format {

/// Three rows of a rotation, then a translation in the unit of the top file.
using Placement = std::array<double, 12>;

inline constexpr Placement kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

/// Whether the nine values of a rotation are those of none, bit for bit: a -0 is kept.
inline bool IsNoRotation(const double* rotation) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared.
  return std::memcmp(rotation, kIdentity.data(), 9 * sizeof(double)) == 0;
}

/// A placement in a third of the room: most instances are only moved, and keep no rotation.
class CompactPlacement {
 public:
  CompactPlacement() = default;
  explicit CompactPlacement(const Placement& placement);

  /// Writes the twelve values of the placement to `values`.
  void CopyTo(double* values) const;

 private:
  std::array<double, 3> translation_{};
  std::unique_ptr<const std::array<double, 9>> rotation_;  // Null for none.
};

struct Instance;

struct Definition : Entity {
  bool is_assembly = false;
  VORNFilePath file;
  VORNString saved_path;  ///< As the assembly spells it; empty for an inline definition.
  std::optional<Model> inline_model;
  VORNString configuration;
  std::optional<VORNOrientation> orientation;
  std::vector<const Instance*> instances;
};

struct Instance : Entity {
  const Definition* definition = nullptr;
  CompactPlacement placement;
  VORNString configuration;
};

struct Path : Entity {
  const Definition* owner = nullptr;
  std::vector<const Instance*> instances;
  std::optional<Placement> placement;
};

/// An entity of a part, seen through a path.
struct PartEntity : Entity {
  const Path* path = nullptr;
  const Entity* entity = nullptr;  ///< Only its id is known.
};

/// An assembly with the sub-assemblies of all its files. It may contain itself.
struct AssemblyTree {
  const Instance* root = nullptr;  ///< Places the top product.
  std::vector<const Path*> occurrences;
  std::vector<const PartEntity*> part_entities;
};

/// Opens each sub-assembly's file once, and no part's. A file that is not there is left empty.
AssemblyTree ReadAssemblyTree(const Source& source, VORNRepresentation& representation);

}  // namespace vornkel::format
