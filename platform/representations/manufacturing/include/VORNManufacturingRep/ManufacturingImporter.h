#pragma once

#include <VORNBase/Export.h>
#include <VORNVeltrax/Representation.h>

/// Fills a document from a `VORNManufacturingExporter`.
class VORN_API VORNManufacturingImporter : public VORNImportRepresentation {
 public:
  VORNRepType GetType() const override;

 protected:
  explicit VORNManufacturingImporter(VORNDocument* document) : VORNImportRepresentation(document) {}
};

/// The base that importers derive from. This platform has no default behaviour to add to it.
using VORNDefaultManufacturingImporter = VORNManufacturingImporter;
