#pragma once

#include <VORNBase/Export.h>
#include <VORNPMIRep/Exporter.h>
#include <VORNVeltrax/Representation.h>

/// Takes a source's PMI into a document.
class VORN_API VORNPMIImporter : public VORNImportRepresentation {
 public:
  VORNRepType GetType() const override { return VORNRepType::PMI; }

 protected:
  explicit VORNPMIImporter(VORNDocument& document) : VORNImportRepresentation(&document) {}
};

/// A PMI importer that remembers the source which it is reading.
class VORN_API VORNDefaultPMIImporter : public VORNPMIImporter {
 protected:
  using VORNPMIImporter::VORNPMIImporter;

  /// Fails, and leaves no exporter, unless `exporter` is one of PMI. It is not owned.
  VORNResult SetExporter(VORNExportRepresentation* exporter);
  VORNPMIExporter* GetExporter() const { return exporter_; }

 private:
  VORNPMIExporter* exporter_ = nullptr;
};
