#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>

class VORNKelPartDocument;
class VORNKelPartImportResult;
class VORNKelPartImporter;
class VORNKelPolicy;
class VORNKelVisualizationImporterImpl;
class VORNKelVizImportResultImpl;

// What a child process asks of the modeler's library. Each `Import` answers a new result, which
// the caller owns, or null when nothing was imported.

/// Made and destroyed by the C entries "CreateVORNMPKelPartImporterAbstraction" and
/// "DestroyVORNMPKelPartImporterAbstraction".
class VORNKEL_API VORNKelMPPartImporterAbstraction {
 public:
  virtual ~VORNKelMPPartImporterAbstraction();

  /// Writes the bodies to `output_file`, or to a name derived from it, and says where.
  virtual VORNKelPartImportResult* Import(const VORNKelPolicy& policy,
                                          VORNKelPartDocument& document,
                                          const VORNString& output_file,
                                          VORNString& output_brep_file_name) = 0;

  VORNKelPartImporter* GetPartImporter() const { return importer_; }

 protected:
  VORNKelPartImporter* importer_ = nullptr;  ///< The subclass's to set and to own.
};

/// Made and destroyed by the C entries "CreateVORNMPKelPartVizImporterAbstraction" and
/// "DestroyVORNMPKelPartVizImporterAbstraction".
class VORNKEL_API VORNKelMPPartVizImporterAbstraction {
 public:
  virtual ~VORNKelMPPartVizImporterAbstraction();

  virtual VORNKelVizImportResultImpl* Import(const VORNKelPolicy& policy,
                                             VORNKelPartDocument& document) = 0;

  VORNKelVisualizationImporterImpl* GetPartImporter() const { return importer_; }

 protected:
  VORNKelVisualizationImporterImpl* importer_ = nullptr;  ///< The subclass's to set and to own.
};
