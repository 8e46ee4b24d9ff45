#pragma once

#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Representation.h>

#include "backend/format/Answers.h"
#include "backend/format/Attributes.h"
#include "backend/format/Entity.h"
#include "backend/format/Json.h"
#include "backend/format/Model.h"

namespace vornkel::format {

/// What a reader is made from. The document and its entities outlive the reader; the JSON does not,
/// so a reader takes all that it needs at once.
struct Source {
  VORNDocument& document;
  EntityTable& entities;  ///< With those of the earlier sections.
  const Model& model;
  Json section;
};

/// Reads one section of a model into its exporter; throws `FormatError`.
using ReadSection = VORNExportRepresentationHandle(const Source& source);

/// The base of a reader: the exporter interface `Exporter`, with the attributes and the ids of all
/// entities.
template <class Exporter>
class Reader : public Exporter {
 public:
  using Exporter::Exporter;

  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override {
    attributes = &attributes_;
    return VORNResult::Success;
  }
  VORNResult GetBIMAttributeExporter(VORNAttributeExporter*& attributes) override {
    attributes = &bim_attributes_;
    return VORNResult::Success;
  }
  VORNResult GetPID(const VORNIdentifier& entity, VORNString& pid) override {
    return GiveId(entity, pid);
  }

 private:
  AttributeExporter attributes_;
  AttributeExporter bim_attributes_{&MoreAttributes::bim_properties};
};

}  // namespace vornkel::format
