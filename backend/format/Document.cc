/*
 * Loads a model in two steps and hands out the readers of its sections. The header step opens the
 * file or takes the inline model, settles the configuration and notes which sections exist; the
 * contents step runs a reader for each of them. Contents are kept by path and configuration, and
 * `current_` points at those in use.
 */
#include "backend/format/Document.h"

#include <utility>

#include <VORNBase/Entry.h>
#include <VORNBase/Messages.h>
#include <VORNVeltrax/Events.h>

#include "backend/format/Sections.h"

namespace vornkel::format {
namespace {

// Only a `FormatError` becomes a failed result with its message; other exceptions pass through.
template <class Step>
VORNResult CatchFormatError(Step step) {
  try {
    step();
    return VORNResult::Success;
  } catch (const FormatError& error) {
    return {VORNResult::Failure, error.what()};
  }
}

}  // namespace

// Has to be called before the header is read, which is when both values are used.
void Document::SetDefinition(const std::optional<Model>& inline_model,
                             const VORNString& configuration) {
  inline_model_ = inline_model;
  definition_configuration_ = configuration;
}

VORNResult Document::GetType(VORNString& type) const { return Give<VORNString>(kFormatType, type); }

VORNResult Document::GetGUID(VORNString& guid) const { return GiveIfSet(guid_, guid); }

VORNResult Document::GetOrientataion(VORNOrientation& orientation) const {
  return GiveIfSet(orientation_, orientation);
}

// Combines the format's name with the entity's id; an entity without an id gets none, and `id` is
// left alone.
bool Document::GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const {
  VORNString text;
  if (GiveId(entity, text).IsFailure()) return false;
  id = VORNPersistentID::Make<VORNPersistentIDSource>(kFormatType, std::move(text));
  return true;
}

VORNResult Document::ProcessUserOptions() {
  // Without a model there is nothing to select from; `ReadHeader` applies the option itself.
  if (!model_) return VORNResult::Success;
  const VORNString before = model_->ConfigurationName();
  SelectConfiguration();
  // Contents are dropped only when the selection really changed.
  if (model_->ConfigurationName() != before) Unload();
  return VORNResult::Success;
}

VORNResult Document::GetSupportedExportRepTypes(VORNRepTypes& types) const {
  // Known from the header alone, so no section has to be parsed to answer.
  for (VORNRepType type : offered_) types.Add(type);
  AddGivenRepTypes(types);
  return VORNResult::Success;
}

VORNResult Document::DoLoadHeader() {
  VORNFileHandle file;
  if (GetFileHandle(file).IsFailure()) return {VORNResult::Failure, "The document has no file"};
  return CatchFormatError([&] { ReadHeader(file->GetFilePath()); });
}

VORNResult Document::DoLoad() {
  VORNStartReadFileTaskEvent::Fire(model_->Path().GetName());
  const VORNResult result = CatchFormatError([&] { ReadContents(); });
  VORNFileHeader* header = nullptr;
  GetFileHeader(header);
  // Fires after a format error too, so each start event gets its end.
  VORNEndReadFileTaskEvent::Fire(result, *header);
  // With no other configuration to switch to, the model is not needed once its contents are read.
  if (result.IsSuccess() && !model_->HasConfigurations()) model_.reset();
  return result;
}

VORNResult Document::GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) {
  // Loading sets `current_`, which is used below.
  if (VORNResult loaded = Load(); loaded.IsFailure()) return loaded;
  if (IsGiven(type)) return LoadGivenExportRep(type, exporter);
  for (const VORNExportRepresentationHandle& reader : current_->readers) {
    if (reader->GetType() == type) return Give(reader.get(), exporter);
  }
  return VORNResult::Failure;
}

void Document::ReadHeader(const VORNFilePath& path) {
  // An inline model is copied, since selecting a configuration changes the model.
  Model model = inline_model_ ? *inline_model_ : Model::Open(path);
  guid_ = model.Object()["guid"].Get(VORNString());
  if (const Json up = model.Object()["up"]) orientation_ = up.Enum(kOrientations);
  SetFileHeader(model.ReadHeader());
  SetUnit(model.Unit());

  // The definition's configuration becomes the default before the user's option is applied over
  // it.
  model.SelectConfiguration(definition_configuration_);
  default_configuration_ = model.ConfigurationName();
  model_ = std::move(model);
  SelectConfiguration();
}

void Document::SelectConfiguration() {
  // Starts from the default each time, so an earlier option does not linger: with default A,
  // option B selects B, and clearing the option returns to A.
  model_->SelectConfiguration(default_configuration_);
  const VORNOption* option = nullptr;
  GetUserOption(kConfigurationOption, option);
  // The option speaks to every file of an assembly, so it is no fault that one lacks the name.
  if (VORNString name; option && option->GetValue(name).IsSuccess() && !name.empty() &&
                       model_->HasConfigurations() && !model_->SelectConfiguration(name)) {
    VORNWarningEvent::Fire(model_->Path().GetPath() + " has no configuration \"" + name + "\".");
  }

  // Rebuilt on each selection, so that no type from the previous one remains.
  offered_ = {};
  for (const Section& section : kSections) {
    if ((*model_)[section.key]) offered_.Add(section.type);
  }
}

void Document::ReadContents() {
  const std::pair key(model_->Path().GetPath(), model_->ConfigurationName());
  auto found = contents_.find(key);
  if (found == contents_.end()) {
    // The entry is made before the readers, because they are given a reference to the entities
    // inside it.
    found = contents_.try_emplace(key).first;
    Contents& contents = found->second;
    try {
      for (const Section& section : kSections) {
        const Json json = (*model_)[section.key];
        if (!json) continue;
        contents.readers.push_back(section.read({*this, contents.entities, *model_, json}));
      }
    } catch (...) {
      // A half-read entry would be taken for complete by the next load. `current_` is not yet
      // changed at this point.
      contents_.erase(found);
      throw;
    }
  }
  current_ = &found->second;
}

// Being noexcept, it would end the program if an exception got out of it.
unsigned CreateReadDocument(VORNDocument** document) noexcept {
  return vorn::CreateForEntry<Document>(document);
}

}  // namespace vornkel::format
