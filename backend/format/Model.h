#pragma once

#include <memory>
#include <unordered_map>

#include <VORNBase/FileHeader.h>
#include <VORNBase/Unit.h>
#include <VORNVeltrax/Orientation.h>

#include "backend/format/Json.h"

namespace vornkel::format {

/// The type of the format's documents, and the extension of its files.
inline constexpr char kFormatType[] = "vkel";
/// The value of the member of that name, with which a file begins.
inline constexpr int kFormatVersion = 1;
/// After the type and a dot, the option that chooses a configuration.
inline constexpr char kConfigurationOption[] = "*.Reader.ConfigName";

inline constexpr EnumName<VORNOrientation> kOrientations[] = {
    {VORNOrientation::XUp, "x"}, {VORNOrientation::YUp, "y"}, {VORNOrientation::ZUp, "z"}};

/// The JSON object of a part or an assembly, which is a whole file or lies inline in one, seen in
/// one of its configurations. Copies keep the file in memory.
class Model {
 public:
  /// The model of a file, in its active configuration. Throws `FormatError`.
  static Model Open(const VORNFilePath& path);
  /// The model that lies inline at `object`.
  Model Inline(Json object) const;

  /// The configuration's member if it has one, else the model's.
  Json operator[](const char* key) const;
  /// Whether the configuration has that member.
  bool Replaces(const char* key) const { return static_cast<bool>(configuration_[key]); }
  /// The model's own object.
  Json Object() const { return object_; }
  const VORNFilePath& Path() const { return file_->Path(); }
  VORNUnit Unit() const { return unit_; }
  bool IsAssembly() const { return static_cast<bool>((*this)["instances"]); }
  VORNFileHeader ReadHeader() const;

  bool HasConfigurations() const { return static_cast<bool>(configuration_); }
  /// Empty when the model has none.
  VORNString ConfigurationName() const;
  /// False, with nothing changed, when there is no configuration of that name.
  bool SelectConfiguration(const VORNString& name);

 private:
  using Configurations = std::unordered_map<VORNString, Json>;

  Model(std::shared_ptr<const JsonFile> file, Json object, VORNUnit default_unit);

  std::shared_ptr<const JsonFile> file_;
  Json object_;
  std::shared_ptr<const Configurations> configurations_;  // Null when there are none.
  Json configuration_;
  VORNUnit unit_;
};

}  // namespace vornkel::format
