#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/SourceLink.h>
#include <VORNKel/WeakLink.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/Orientation.h>

class VORNAssemblyExporter;
class VORNKelInputPSInstanceImpl;
class VORNKelInputPSOccurrenceDataImpl;
class VORNKelInputProductStructureImpl;
class VORNKelMappingDataImpl;
class VORNKelPSReferenceMiscDataImpl;
class VORNKelPartConvertChildProcessJob;
class VORNKelPartImportResult;
class VORNPMIGeneratedBRepVizExporter;
class VORNPersistentID;

/// Reads one definition of a source assembly, and keeps what the translations of its part leave
/// behind. See `VORNKelInputPSReference` for the getters; those that read the source report
/// `NotInitialized` when the exporter or the definition is missing.
class VORNKEL_API VORNKelInputPSReferenceImpl : public VORNUseCounted, public vornkel::LinkTarget {
 public:
  VORNKelInputPSReferenceImpl() = default;
  /// Owns neither the exporter nor the structure. A structure numbers the reference, and holds it
  /// if it is the first for its definition, so such a reference must be made with `new`.
  VORNKelInputPSReferenceImpl(VORNAssemblyExporter* exporter, const VORNIdentifier& definition,
                              VORNKelInputProductStructureImpl* structure);
  /// Neither takes the visualization document or the combined visualization exporter, and
  /// assignment also keeps its own flag of the loaded B-rep document.
  VORNKelInputPSReferenceImpl(const VORNKelInputPSReferenceImpl& other);
  VORNKelInputPSReferenceImpl& operator=(const VORNKelInputPSReferenceImpl& other);

  /// Each may be null.
  const VORNIdentifier* GetDefinition() const { return definition_ ? &*definition_ : nullptr; }
  VORNKelInputProductStructureImpl* GetInputPSImpl() const { return structure(); }

  /// Answers whether the source can be read, and reports when it cannot.
  bool Validate() const;

  // What the source says.

  VORNString GetReferenceName() const;
  VORNString GetStorageName(bool& is_file) const;
  /// The storage name or, for want of one, the reference name.
  VORNString GetNameForReports() const;
  VORNString GetDefinitionDocumentType() const;
  /// The source's ID; the unique ID in decimal only for a source that has no IDs at all.
  bool GetPID(VORNString& pid) const;
  bool GetGUID(VORNString& guid) const;
  void GetOptions(VORNOptions& options) const;
  bool GetOrientation(VORNOrientation& orientation) const;
  bool IsPart() const;
  bool IsGenerated() const;
  bool IsFakeAssembly() const;
  /// Each answers whether there was anything to fill in.
  bool GetMiscData(VORNKelPSReferenceMiscDataImpl& misc_data) const;
  bool GetOccurrenceData(VORNKelInputPSOccurrenceDataImpl& occurrences) const;

  int GetInstancesCount() const;
  VORNKelInputPSInstance GetInstance(int index) const;
  /// The structure's reference for what the instance at `index` places, found once; null outside
  /// the count, and where the source is gone.
  VORNKelInputPSReferenceImpl* GetPlaced(int index) const;
  bool FindInstanceNamed(const VORNString& name, VORNKelInputPSInstance& instance) const;
  bool FindInstanceWithPID(const VORNString& pid, VORNKelInputPSInstance& instance) const;

  /// 0 without a structure.
  unsigned GetUniqueID() const;
  /// Lets a child process use its parent's number. The structure's numbering does not follow.
  void SetUniqueID(unsigned id);

  // The part's document.

  /// Makes the definition's document on first request. When that fails, reports
  /// `CannotCreateDocument` and gives an empty part document; the next call tries again.
  VORNKelPartDocument GetDocument();
  /// The context of that document; null before it is made, and for a lone part.
  VORNConverter* GetComponentDefConverter() const;

  // What translations leave behind.

  /// Keeps the result's ID mapping. Ignores null.
  void CacheImportResult(const VORNKelPartImportResult* result);
  VORNKelMappingDataImpl* GetMappingDataImpl() const { return mapping_.get(); }
  bool FindTargetPIDsFor(const VORNPersistentID& pid,
                         VORNDynamicArray<VORNPersistentID>& targets) const;

  /// `by_part_import` is false for bodies that were converted only to be tessellated.
  void SetLoadedBRepDocument(const VORNDocumentHandle& document, bool by_part_import);
  VORNDocumentHandle GetLoadedBRepDocument(bool& by_part_import) const;

  void SetVisualizationDocument(const VORNDocumentHandle& document) { viz_document_ = document; }
  VORNDocumentHandle GetVisualizationDocument() const { return viz_document_; }

  /// Keeps the first exporter that it is given, and lets go of any later one at once.
  void SetCombinedVizExporter(VORNUseCountedHolder<VORNPMIGeneratedBRepVizExporter> exporter);
  VORNPMIGeneratedBRepVizExporter* GetCombinedVizExporter() const { return combined_viz_.get(); }

  /// Drops all of these, and the definition's document with the options that it was read with. A
  /// result that was converted from that document may point into it, and must not be used again.
  void ForgetTranslations();

  /// The job that converts this part in a child process; not owned, and null outside a batch.
  void SetChildJob(VORNKelPartConvertChildProcessJob* job) { child_job_ = job; }
  VORNKelPartConvertChildProcessJob* GetChildJob() const { return child_job_; }
  bool WasSpoolerExUsed() const { return child_job_ != nullptr; }
  /// `SetChildJob` for the job whose results are imported next. What was kept for another job is
  /// dropped, as it may be of another configuration. Earlier results stay good.
  void TurnToChildJob(VORNKelPartConvertChildProcessJob* job);

 private:
  friend class VORNKelInputPSReferenceTable;  // Cuts the links when the source goes.
  friend class VORNKelPartDocument;

  /// The first component under each text; made by the first search.
  using ComponentIndex = std::optional<std::unordered_map<VORNString, VORNIdentifier>>;
  using TextQuery = VORNResult (VORNAssemblyExporter::*)(const VORNIdentifier&, VORNString&);

  bool FindInstance(ComponentIndex& index, TextQuery query, const VORNString& text,
                    VORNKelInputPSInstance& instance) const;
  VORNResult CreateDefinitionDocument();
  VORNConverterHandle CreateDefinitionContext() const;
  VORNAssemblyExporter* exporter() const { return source_.exporter(); }
  VORNKelInputProductStructureImpl* structure() const { return source_.structure(); }

  vornkel::SourceLink source_;
  // What the source says of the definition, which does not change; asked on first need. A walk
  // reads them on every reference that it reaches, with the link above, and they share its first
  // lines of memory.
  mutable std::optional<int> components_count_;
  mutable std::optional<bool> is_sub_assembly_;
  std::optional<VORNIdentifier> definition_;
  unsigned unique_id_ = 0;
  // What each instance places, once it is known: references of the structure, which outlive the
  // links to it. Used only while those hold.
  mutable std::vector<VORNKelInputPSReferenceImpl*> placed_;
  mutable ComponentIndex by_name_;
  mutable ComponentIndex by_pid_;

  // What may point into a document stands after it, and so goes before it.
  std::vector<VORNDocumentHandle> earlier_documents_;  // Read for earlier jobs.
  VORNDocumentHandle definition_document_;
  VORNDocumentHandle brep_document_;
  bool brep_by_part_import_ = true;
  VORNDocumentHandle viz_document_;
  VORNUseCountedHolder<VORNKelMappingDataImpl> mapping_;
  VORNUseCountedHolder<VORNPMIGeneratedBRepVizExporter> combined_viz_;
  VORNKelPartConvertChildProcessJob* child_job_ = nullptr;
  bool has_served_a_job_ = false;
};
