#pragma once

#include <map>
#include <memory>
#include <string_view>

#include <VORNBase/Export.h>
#include <VORNBase/File.h>
#include <VORNBase/FileHeader.h>
#include <VORNBase/Options.h>
#include <VORNBase/Result.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/Orientation.h>
#include <VORNVeltrax/RepType.h>
#include <VORNVeltrax/Representation.h>

class VORNDefaultRepLinker;

/// A source or a target of a conversion; each format and each modeler has its subclass.
///
/// A document owns its translation context, its linker, its header and one exporter and one
/// importer of each type. The pointers that it hands out are good for as long as it lives.
class VORN_API VORNDocument : public VORNReferenceCount {
 public:
  VORNDocument(const VORNDocument&) = delete;
  VORNDocument& operator=(const VORNDocument&) = delete;
  ~VORNDocument() override;

  virtual VORNResult GetType(VORNString& type) const = 0;
  /// The same; empty after a failure.
  VORNString GetTypeName() const;
  bool IsForReading() const { return for_reading_; }
  bool IsForWriting() const { return for_writing_; }
  virtual bool IsThreadSafe() const { return false; }
  /// Whether the parts of this assembly may be read by several processes at once.
  virtual bool IsImportPartsMPSafe() const { return true; }

  // Life cycle.

  /// Called once by the factory that made the document.
  virtual VORNResult Initialize();
  /// Makes `file` the document's file and reads its header, unit and kind.
  VORNResult LoadHeader(const VORNFileHandle& file);
  /// Reads the contents, and first the header if need be. A loaded document is left as it is.
  VORNResult Load();
  bool IsLoaded() const { return loaded_; }
  VORNResult Save() { return DoSave(); }
  /// Both may be called more than once; the document stays readable.
  virtual VORNResult PreProcess();
  virtual VORNResult PostProcess();

  // What the document says about itself. A getter fails when there is nothing to give.

  VORNResult SetFileHandle(const VORNFileHandle& file);
  VORNResult GetFileHandle(VORNFileHandle& file) const;
  VORNResult GetFileHeader(VORNFileHeader*& header) const;
  virtual VORNResult SetUnit(const VORNUnit& unit);
  /// Succeeds also for an unknown unit.
  VORNResult GetUnit(VORNUnit& unit) const;
  virtual VORNResult GetGUID(VORNString& guid) const;
  virtual VORNResult GetOrientataion(VORNOrientation& orientation) const;
  /// False, with `id` untouched, unless the entity is this document's and has an ID.
  virtual bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const;

  // Context and options.

  VORNResult SetTranslationContext(VORNConverter* context);
  VORNConverter* GetTranslationContext() const { return context_.get(); }
  /// Those of the context; null and `NoDocument` without one.
  VORNResult GetUserOptions(VORNOptions*& options) const;
  /// The user's option named by the document's type, a dot and `name`, as "*.Reader.ConfigName".
  /// An absent option is no failure: `option` is null then.
  VORNResult GetUserOption(const VORNString& name, const VORNOption*& option) const;
  /// Options that the toolkit, not the user, sets on this document.
  VORNResult SetInternalOption(const VORNString& name, const VORNValue& value);
  const VORNOptions& GetInternalOptions() const { return internal_options_; }
  virtual VORNResult ProcessUserOptions();

  // Representations. The lists are added to.

  virtual VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const;
  virtual VORNResult GetPreferredExportRepTypes(VORNRepTypes& types) const;
  /// Those of `offered` that the document can take.
  virtual VORNResult GetSupportedImportRepTypes(const VORNRepTypes& offered,
                                                VORNRepTypes& types) const;
  /// Each is made on first request, and null after a failure.
  VORNResult GetExportRep(VORNRepType type, VORNExportRepresentation*& exporter);
  VORNResult GetImportRep(VORNRepType type, VORNImportRepresentation*& importer);
  /// Lets go of the exporter of that type; the next request asks for one again.
  void ReleaseExportRep(VORNRepType type);
  /// The links from a source's entities to this document's. Null, with a failure, until something
  /// is imported or `create` is set.
  VORNResult GetRepLinker(VORNDefaultRepLinker*& linker, bool create = false);

  // Data in memory that the document stands for.

  /// `type` says what `native` is; it is not owned.
  virtual VORNResult SetNativeDocument(void* native, const VORNString& type);
  /// `type` comes in as the type that is wanted, and goes out as the type that is given.
  virtual VORNResult GetNativeDocument(void*& native, VORNString& type) const;
  /// Hands the ownership of the modeler's data to whoever takes it from the document.
  virtual VORNResult DetachNativeData();
  /// The document keeps a reference to the library's visualization and miscellaneous data.
  VORNResult SetVisualization(VORNUseCounted* data);
  VORNResult GetVisualization(VORNUseCounted*& data) const;
  VORNResult SetMiscData(VORNUseCounted* data);
  VORNResult GetMiscData(VORNUseCounted*& data) const;
  /// Whether the modeler is to record the history of this document's bodies.
  void SetUseHistoryStream(bool use) { use_history_stream_ = use; }
  bool GetUseHistoryStream() const { return use_history_stream_; }

 protected:
  VORNDocument(bool for_reading, bool for_writing, VORNUnit unit = VORNUnit::Unknown);

  /// Both succeed by default: there is nothing to read.
  virtual VORNResult DoLoadHeader();
  virtual VORNResult DoLoad();
  virtual VORNResult DoSave();

  // For a source that also offers what `SetMiscData` and `SetVisualization` gave it. That data is
  // the toolkit's, and so are its exporters.
  bool IsGiven(VORNRepType type) const;
  void AddGivenRepTypes(VORNRepTypes& types) const;
  VORNResult LoadGivenExportRep(VORNRepType type, VORNExportRepresentation*& exporter);
  /// Give a representation, on which the document then takes a reference. Both fail by default.
  virtual VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter);
  virtual VORNResult GetNorvaneImportRep(VORNRepType type, VORNImportRepresentation*& importer);

  /// Fills the header, in the same place if there is one already.
  void SetFileHeader(VORNFileHeader header);
  /// Lets go of every exporter, and makes the next `Load` read the contents again.
  void Unload();

 private:
  friend class vorn::DocumentLink;

  const bool for_reading_;
  const bool for_writing_;
  VORNUnit unit_;
  bool header_loaded_ = false;
  bool loaded_ = false;
  bool use_history_stream_ = false;
  const std::shared_ptr<VORNDocument*> link_cell_;  // Points here until the destructor runs.

  VORNFileHandle file_;
  std::unique_ptr<VORNFileHeader> header_;
  VORNConverterHandle context_;
  VORNOptions internal_options_;
  VORNUseCountedHolder<VORNUseCounted> visualization_;
  VORNUseCountedHolder<VORNUseCounted> misc_data_;

  // Last, so that they go before what they may point into. The keys are the types' names.
  std::unique_ptr<VORNDefaultRepLinker> linker_;
  std::map<std::string_view, VORNExportRepresentationHandle> exporters_;
  std::map<std::string_view, VORNImportRepresentationHandle> importers_;
};

using VORNDocumentHandle = VORNReferenceHandle<VORNDocument>;
