/*
 * Reads a part or assembly from JSON and answers lookups as seen in one chosen configuration. Open
 * checks the version before anything else and hands the root to the constructor, which settles the
 * unit, indexes the configurations by name and picks one; Inline runs the same constructor on a
 * nested object. From then on operator[] asks the chosen configuration first, while ReadHeader
 * mostly reads the model's own object. Copies share the file and the index, but each has its own
 * choice.
 */
#include "backend/format/Model.h"

#include <utility>

#include "backend/format/Entity.h"

namespace vornkel::format {
namespace {

struct HeaderText {
  const char* member;
  const char* key;
};

constexpr HeaderText kHeaderTexts[] = {
    {"author", VORNFileHeader::AUTHOR},
    {"comment", VORNFileHeader::COMMENT},
    {"lastSavedPath", VORNFileHeader::LAST_SAVED_PATH},
    {"modificationDate", VORNFileHeader::MODIFICATION_DATE},
    {"organization", VORNFileHeader::ORGANIZATION},
    {"sourceSystem", VORNFileHeader::SOURCE_SYSTEM},
};

VORNUnit ReadUnit(Json json) {
  VORNUnit unit = VORNUnit::Unknown;
  const auto text = json.Get<VORNString>();
  if (VORNUnitValue::GetUnitFromString(text, unit).IsFailure()) {
    json.Fail("\"" + text + "\" is no unit of length");
  }
  return unit;
}

}  // namespace

Model::Model(std::shared_ptr<const JsonFile> file, Json object, VORNUnit default_unit)
    : file_(std::move(file)), object_(object), unit_(default_unit) {
  // An object's own unit wins over the inherited one. A whole file starts from Unknown, so it goes
  // to ReadUnit even without the member; an inline part without it keeps the unit of the model
  // around it.
  if (const Json unit = object_["unit"]; unit || unit_ == VORNUnit::Unknown) unit_ = ReadUnit(unit);

  Configurations by_name;
  for (Json configuration : object_["configurations"].Elements()) {
    // emplace keeps the first of two configurations with one name; the later one can't be
    // selected.
    by_name.emplace(ReadId(configuration["name"]), configuration);
    // The first one listed is the choice unless activeConfiguration names another.
    if (!configuration_) configuration_ = configuration;
  }
  if (configuration_) configurations_ = std::make_shared<const Configurations>(std::move(by_name));

  const Json active = object_["activeConfiguration"];
  if (active && !SelectConfiguration(ReadId(active))) active.Fail("there is no such configuration");
}

Model Model::Open(const VORNFilePath& path) {
  const auto file = std::make_shared<const JsonFile>(path);
  const Json version = file->Root()[kFormatType];
  if (version.Get<int>() != kFormatVersion) version.Fail("this version of the format is not known");
  return Model(file, file->Root(), VORNUnit::Unknown);
}

Model Model::Inline(Json object) const { return Model(file_, object, unit_); }

Json Model::operator[](const char* key) const {
  // A replacement is taken whole; it is not merged with the model's member.
  const Json replacement = configuration_[key];
  return replacement ? replacement : object_[key];
}

VORNString Model::ConfigurationName() const { return configuration_["name"].Get(VORNString()); }

bool Model::SelectConfiguration(const VORNString& name) {
  if (!configurations_) return false;
  const auto found = configurations_->find(name);
  if (found == configurations_->end()) return false;
  configuration_ = found->second;
  return true;
}

VORNFileHeader Model::ReadHeader() const {
  VORNFileHeader header;
  header.SetValue(VORNFileHeader::FORMAT_TYPE, kFormatType);
  header.SetValue(VORNFileHeader::VERSION, VORNStringFromULong(kFormatVersion));
  header.SetValue(VORNFileHeader::FILE_NAME, Path().GetName());
  header.SetValue(VORNFileHeader::DOCUMENT_TYPE, IsAssembly() ? "Assembly" : "Part");
  header.SetValue(VORNFileHeader::UNITS, VORNUnitValue::GetUnitString(unit_));
  if (const Json name = object_["name"]) {
    header.SetValue(VORNFileHeader::DOCUMENT_NAME_ID, name.Get<VORNString>());
  }

  const Json fields = object_["header"];
  for (const auto& [member, key] : kHeaderTexts) {
    if (const Json text = fields[member]) header.SetValue(key, text.Get<VORNString>());
  }
  if (const Json tolerance = fields["tolerance"]) {
    header.SetValue(VORNFileHeader::TOLERANCE, tolerance.Get<double>());
  }

  if (HasConfigurations()) {
    // Numbers the keys from 0 and ends as the total: three configurations give keys 0, 1 and 2 and
    // a count of 3.
    int count = 0;
    for (Json configuration : object_["configurations"].Elements()) {
      header.SetValue(VORNFileHeader::ConfigurationNameKey(count++), ReadId(configuration["name"]));
    }
    header.SetValue(VORNFileHeader::CONFIGURATIONS_COUNT, count);
    header.SetValue(VORNFileHeader::ACTIVE_CONFIGURATION_NAME, ConfigurationName());
  }
  return header;
}

}  // namespace vornkel::format
