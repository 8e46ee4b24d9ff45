/*
 * Ties importers to the document feature representation; the protected constructor leaves creation
 * to derived classes, which supply the document.
 */
#pragma once

#include <VORNBase/Export.h>
#include <VORNVeltrax/Representation.h>

/// Fills a document from a `VORNDocumentFeatureExporter`.
class VORN_API VORNDocumentFeatureImporter : public VORNImportRepresentation {
 public:
  VORNRepType GetType() const override;

 protected:
  explicit VORNDocumentFeatureImporter(VORNDocument* document)
      : VORNImportRepresentation(document) {}
};
