#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNKel/Converter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PSImportResult.h>

class VORNConverter;
class VORNDocument;
class VORNKelInputProductStructure;
class VORNKelPolicy;

/// Reads the tree of an assembly, or a lone part, into an input product structure. The system
/// object makes the modeler's subclass. One importer may read any number of documents in turn.
///
/// A failed import goes to `ReportImportFailure` and answers an empty result. Logging options that
/// cannot be followed throw a `VORNException`.
class VORNKEL_API VORNKelProductStructureImporter : public VORNKelConverter {
 public:
  ~VORNKelProductStructureImporter() override;

  /// With a default policy.
  VORNKelPSImportResult Import(VORNKelDocument& document, VORNKelInputProductStructure& structure);
  VORNKelPSImportResult ImportWithPolicy(const VORNKelPolicy& policy, VORNKelDocument& document,
                                         VORNKelInputProductStructure& structure);

 protected:
  VORNKelProductStructureImporter() = default;

  /// The subclass's import, which normally is `ImportBase`.
  virtual VORNKelPSImportResult ImportA(const VORNKelPolicy& policy, VORNKelDocument& document,
                                        VORNKelInputProductStructure& structure) = 0;
  /// Called once the log is closed. Path and type are empty where they are not known.
  virtual void ReportImportFailure(const VORNResult& result, const VORNString& source_path,
                                   const VORNString& source_type) = 0;

  VORNKelPSImportResult ImportBase(const VORNKelPolicy& policy, VORNKelDocument& document,
                                   VORNKelInputProductStructure& structure);

 private:
  /// Everything between the start events and the end events.
  static VORNResult ReadSource(VORIDocumentImpl& source, VORNConverter& converter,
                               VORNKelInputProductStructure& structure,
                               VORNKelPSImportResult& import_result);
};
