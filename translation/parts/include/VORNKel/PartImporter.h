#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNKel/Converter.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/Document.h>

class VORIDocumentImpl;
class VORNKelConverterMngr;
class VORNKelInputPSReferenceImpl;
class VORNKelPartConvertChildProcessJob;
class VORNKelPartDocument;
class VORNKelPartImportResult;
class VORNKelPolicy;

/// The base of a modeler's part importer. It takes a part from the child process or the converter
/// manager that converted it, or else converts it in this process. Whichever it is, a part is
/// converted at most once for each input reference.
class VORNKEL_API VORNKelPartImporter : public VORNKelConverter {
 public:
  ~VORNKelPartImporter() override;

 protected:
  VORNKelPartImporter() = default;

  /// Imports the part; on success `GetBRepDocument` has it. Answers `NothingToImport` for a source
  /// that holds nothing of a part. Throws what the conversion throws, in a child process too.
  VORNResult ImportBase(const VORNKelPolicy& policy, VORNKelPartDocument& document);

  /// Ties `result`, which may be null, and the part's reference to each other.
  void CacheImportResult(VORNKelPartDocument& document, VORNKelPartImportResult* result);

  /// The target document of the part imported last.
  const VORNDocumentHandle& GetBRepDocument() const { return brep_document_; }
  void SetBRepDocument(const VORNDocumentHandle& document) { brep_document_ = document; }
  /// The log that the last import in this process wrote; empty when it wrote none.
  const VORNString& GetLogFilePath() const { return log_file_path_; }

  /// A new, empty target document of the modeler, which the caller owns.
  virtual VORIDocumentImpl* CreateTargetDocumentImpl() = 0;
  /// `source` is the part's file path or, for want of one, its name.
  virtual void ReportImportFailure(const VORNResult& result, const VORNString& source,
                                   const VORNString& document_type) = 0;
  /// Both take a part that is converted already, and call `SetBRepDocument`.
  virtual VORNResult ImportFromConverterManager(VORNKelConverterMngr* manager,
                                                unsigned unique_id) = 0;
  /// `NotAvailable` when the child's part cannot be used: it sent none, or what it left is
  /// damaged. The part is then converted in this process with the job's policy.
  virtual VORNResult ImportFromChildJob(VORNKelPartConvertChildProcessJob* job) = 0;

 private:
  // The three roads: in this process, through the converter manager, from a child process.
  VORNResult ImportSP(const VORNKelPolicy& policy, VORNKelPartDocument& document);
  VORNResult ImportMP(VORNKelInputPSReferenceImpl& reference, VORNKelConverterMngr& manager);
  VORNResult ImportSpoolerEx(VORNKelPartDocument& document, VORNKelPartConvertChildProcessJob& job);

  /// Takes the document of an earlier import, and answers whether there was one.
  bool ReuseLoadedPart(const VORNKelInputPSReferenceImpl& reference);
  VORNResult Convert(const VORNKelPolicy& policy, VORIDocumentImpl& source,
                     VORNKelInputPSReferenceImpl& reference);
  void ReportFailureOf(const VORNKelInputPSReferenceImpl& reference, const VORNResult& result);

  VORNDocumentHandle brep_document_;
  VORNString log_file_path_;
};
