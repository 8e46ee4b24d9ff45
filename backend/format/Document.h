#pragma once

#include <map>
#include <optional>
#include <vector>

#include <VORNVeltrax/Document.h>

#include "backend/format/Entity.h"
#include "backend/format/Model.h"

namespace vornkel::format {

/// A part or an assembly that is read from a file. `Load` reads every section, so that a fault
/// anywhere in the model fails the load and no query can meet one.
class Document final : public VORNDocument {
 public:
  Document() : VORNDocument(/*for_reading=*/true, /*for_writing=*/false) {}

  /// Makes this the document of an assembly's definition, before its header is loaded. It reads
  /// `inline_model` in place of its file, if there is one, and prefers `configuration` to the
  /// model's active one.
  void SetDefinition(const std::optional<Model>& inline_model, const VORNString& configuration);

  VORNResult GetType(VORNString& type) const override;
  VORNResult GetGUID(VORNString& guid) const override;
  VORNResult GetOrientataion(VORNOrientation& orientation) const override;
  bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const override;
  /// Turns to the configuration that the user asks for; the next `Load` reads it.
  VORNResult ProcessUserOptions() override;
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override;

 private:
  /// What was read of one configuration.
  struct Contents {
    EntityTable entities;
    std::vector<VORNExportRepresentationHandle> readers;
  };

  VORNResult DoLoadHeader() override;
  VORNResult DoLoad() override;
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override;

  void ReadHeader(const VORNFilePath& path);
  void SelectConfiguration();
  void ReadContents();

  std::optional<Model> inline_model_;
  VORNString definition_configuration_;

  std::optional<Model> model_;  // From the header on, for as long as there is more to read in it.
  VORNString default_configuration_;  // The one that is read unless an option names another.
  VORNString guid_;
  std::optional<VORNOrientation> orientation_;
  VORNRepTypes offered_;

  // Identifiers stay good for the document's life, so whatever was read is kept: by the file's path
  // and the configuration's name.
  std::map<std::pair<VORNString, VORNString>, Contents> contents_;
  const Contents* current_ = nullptr;
};

/// The factory's entry for an empty document that reads a model.
unsigned CreateReadDocument(VORNDocument** document) noexcept;

}  // namespace vornkel::format
