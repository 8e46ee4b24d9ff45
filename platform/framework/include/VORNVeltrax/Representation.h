#pragma once

#include <memory>

#include <VORNBase/Export.h>
#include <VORNBase/Options.h>
#include <VORNBase/Result.h>
#include <VORNBase/UseCounted.h>
#include <VORNVeltrax/DocumentLink.h>
#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/ImporterSummary.h>
#include <VORNVeltrax/RepType.h>

class VORNAttributeExporter;
class VORNConverter;
class VORNDocument;
class VORNExportRepresentation;
class VORNRepLinker;

/// One aspect of a document (its tree, its bodies, its PMI), to be read or to be filled. It does
/// not keep its document alive.
class VORN_API VORNRepresentation : public VORNReferenceCount {
 public:
  /// A C function that makes an exporter and answers a result code.
  using ExporterEntry = unsigned(VORNDocument* document, VORNExportRepresentation** exporter);

  VORNRepresentation(const VORNRepresentation&) = delete;
  VORNRepresentation& operator=(const VORNRepresentation&) = delete;
  ~VORNRepresentation() override;

  /// Makes an exporter over `document` through the `ExporterEntry` of that name in a library of
  /// the toolkit. Nobody holds the exporter yet; it is null after a failure.
  static VORNResult LoadRepresentation(const VORNString& library, const VORNString& entry,
                                       VORNDocument* document, VORNExportRepresentation*& exporter);

  virtual VORNRepType GetType() const = 0;
  virtual bool IsExporter() const = 0;

  /// Null when there is none, or it is gone.
  VORNDocument* GetDocument() const { return document_.get(); }
  /// That of the document, or null.
  VORNConverter* GetTranslationContext() const;

  /// Options that the other side of a conversion sets on this representation.
  virtual VORNResult SetOption(const VORNString& name, const VORNValue& value);
  const VORNOptions& GetOptions() const { return options_; }
  /// The user's option whose last field is `name`, for the document's format. An absent option is
  /// no failure: `option` is null then.
  virtual VORNResult GetUserOption(const VORNString& name, const VORNOption*& option) const;
  /// Called before the representation is used, to read the options that it cares for.
  virtual VORNResult ProcessUserOptions();

  /// What `VORNIdentifier::GetPersistentID` answers; by default, what the document does.
  virtual bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const;

 protected:
  explicit VORNRepresentation(VORNDocument* document) : document_(document) {}

 private:
  vorn::DocumentLink document_;
  VORNOptions options_;
};

/// The reading side of a representation. A query that a source does not override answers
/// `NotHandled`. An exporter stays readable after `PostProcess`.
class VORN_API VORNExportRepresentation : public VORNRepresentation {
 public:
  bool IsExporter() const final { return true; }

  /// Both may be called more than once.
  VORNResult PreProcess() { return DoPreProcess(); }
  VORNResult PostProcess() { return DoPostProcess(); }

  /// The attribute exporters stay the exporter's.
  virtual VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes);
  virtual VORNResult GetBIMAttributeExporter(VORNAttributeExporter*& attributes);
  /// The text by which the source knows the entity.
  virtual VORNResult GetPID(const VORNIdentifier& entity, VORNString& pid);

 protected:
  using VORNRepresentation::VORNRepresentation;

  virtual VORNResult DoPreProcess();
  virtual VORNResult DoPostProcess();
};

using VORNExportRepresentationHandle = VORNReferenceHandle<VORNExportRepresentation>;

/// Fills its document from an exporter of the same type.
class VORN_API VORNImportRepresentation : public VORNRepresentation {
 public:
  bool IsExporter() const final { return false; }

  /// Sets the context's scale factor, declares the document's linker, lets both sides read their
  /// options and prepare, then runs `DoPreProcess`, `DoImport` and `DoPostProcess`. Only those
  /// three decide the result: an absent option or an exporter with nothing to prepare is no fault.
  VORNResult Import(VORNExportRepresentation* exporter);

  /// Keeps the linker, which is the document's.
  virtual VORNResult DeclareLinks(VORNRepLinker* linker);
  /// Asks the linker; fails without one.
  virtual VORNResult GetEntitiesCreatedFrom(const VORNIdentifier& source, VORNIdentifiers& targets);
  virtual VORNResult SetExporterOptions(VORNExportRepresentation* exporter);

  /// The summary stays the importer's. Null, with a failure, until one is initialised.
  VORNResult GetSummary(VORNDefaultImporterSummary*& summary) const;

 protected:
  using VORNRepresentation::VORNRepresentation;

  virtual VORNResult DoPreProcess(VORNExportRepresentation* exporter);
  virtual VORNResult DoImport(VORNExportRepresentation* exporter) = 0;
  virtual VORNResult DoPostProcess();

  /// Null until `DeclareLinks`.
  VORNRepLinker* GetRepLinker() const { return linker_; }
  /// Starts an empty summary.
  void InitializeVORNImporterSummary();

 private:
  VORNRepLinker* linker_ = nullptr;
  std::unique_ptr<VORNDefaultImporterSummary> summary_;
};

using VORNImportRepresentationHandle = VORNReferenceHandle<VORNImportRepresentation>;
