#pragma once

#include <VORNKel/PartImportResult.h>
#include <VORNKel/PartImporter.h>
#include <VORNKelModeler/Export.h>

namespace vornkel::modeler {

/// Imports parts into the modeler.
class VORNKELMODELER_API PartImporter : public VORNKelPartImporter {
 public:
  /// The part's bodies and stores. Empty when the source holds no part, and after a failure, which
  /// has then gone to the system object's reporter.
  VORNUseCountedHolder<VORNKelPartImportResult> ImportWithPolicy(const VORNKelPolicy& policy,
                                                                 VORNKelPartDocument document);

  /// Whether the last import failed, rather than found no part.
  bool HasFailed() const { return reported_; }

 private:
  VORIDocumentImpl* CreateTargetDocumentImpl() override;
  void ReportImportFailure(const VORNResult& result, const VORNString& source,
                           const VORNString& document_type) override;
  VORNResult ImportFromConverterManager(VORNKelConverterMngr* manager, unsigned unique_id) override;
  VORNResult ImportFromChildJob(VORNKelPartConvertChildProcessJob* job) override;

  bool reported_ = false;  // Whether the running import has reported its failure.
};

}  // namespace vornkel::modeler
