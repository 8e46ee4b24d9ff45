#pragma once

#include <memory>
#include <unordered_map>

#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/Rep.h>
#include <VORNKel/WeakLink.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/Orientation.h>

class VORNAssemblyExporter;
class VORNKelConverterMngr;
class VORNKelInputPSOccurrenceDataImpl;
class VORNKelInputPSReferenceImpl;
class VORNKelInputPSReferenceTable;
class VORNKelPSReferenceMiscDataImpl;
class VORNKelPolicy;

/// Holds a source assembly's reader and the references made over it. See
/// `VORNKelInputProductStructure` for the getters; a look-up that finds nothing answers null.
class VORNKEL_API VORNKelInputProductStructureImpl : public VORNUseCounted,
                                                     public vornkel::LinkTarget {
 public:
  VORNKelInputProductStructureImpl();
  VORNKelInputProductStructureImpl(const VORNKelInputProductStructureImpl&) = delete;
  VORNKelInputProductStructureImpl& operator=(const VORNKelInputProductStructureImpl&) = delete;
  ~VORNKelInputProductStructureImpl() override;

  // Filling.

  /// Lets go of the earlier source with all that was made over it, then takes a reference on
  /// `exporter` and on its document, and numbers its definitions. Null leaves the structure empty.
  void SetAssemblyRep(VORNAssemblyExporter* exporter);
  void SetAssemblyContext(const VORNConverterHandle& context) { context_ = context; }
  void SetLogFilePath(const VORNString& path) { log_file_path_ = path; }
  void SetModelerUnits(VORNUnit unit) { modeler_units_ = unit; }
  /// `SetAssemblyRep` sets this too, after the kind of its source.
  void SetIsFakeAssembly(bool is_fake) { is_fake_assembly_ = is_fake; }

  VORNAssemblyExporter* GetInputDocumentAssemblyExporter() const { return exporter_.get(); }
  VORNDocument* GetInputDocument() const { return document_.get(); }
  VORNConverterHandle GetAssemblyContext() const { return context_; }
  /// The assembly's log; empty when there is none.
  VORNString GetLogFilePath() const { return log_file_path_; }
  VORNUnit GetModelerUnits() const;
  /// Whether the source is a lone part.
  bool IsFakeAssembly() const { return is_fake_assembly_; }

  // The tree.

  int GetRootInstancesCount() const { return root_instances_count_; }
  VORNKelInputPSInstance GetRootInstance(int index);
  bool FindExistingInstanceFor(const VORNIdentifier& component, VORNKelInputPSInstance& instance);

  int GetUniqueReferencesCount() const;
  VORNKelInputPSReferenceImpl* GetUniqueReference(int index) const;
  /// The highest unique ID: parts and sub-assemblies together.
  unsigned GetUniqueIDCount() const;
  VORNKelInputPSReferenceImpl* GetReferenceFromId(unsigned unique_id) const;
  VORNKelInputPSReferenceImpl* FindExistingReferenceFor(const VORNIdentifier& definition) const;
  VORNKelInputPSReferenceImpl* FindExistingReferenceFor(const VORNString& pid) const;
  VORNKelInputPSReferenceImpl* FindExistingReferenceForRefName(const VORNString& name) const;
  /// What a reference asks while it is constructed; 0 until the structure is filled.
  unsigned GetOrCreateUniqueID(VORNKelInputPSReferenceImpl* reference);

  /// The paths that `definition` owns, in the source's order. False, with `paths` untouched, when
  /// it owns none.
  bool GetComponentEntities(const VORNIdentifier& definition, VORNIdentifiers& paths) const;

  // The top product.

  VORNString GetProductName() const { return product_name_; }
  VORNString GetProductConfigurationName() const;
  bool GetPID(VORNString& pid) const;
  bool GetGUID(VORNString& guid) const;
  bool GetOrientation(VORNOrientation& orientation) const;
  /// Each answers whether there was anything to fill in.
  bool GetMiscData(VORNKelPSReferenceMiscDataImpl& misc_data) const;
  bool GetOccurrenceData(VORNKelInputPSOccurrenceDataImpl& occurrences);

  // The in-process spooler.

  /// Queues every part for `rep` with the system object's converter manager, which the first call
  /// makes. Does nothing unless the structure is filled and multi-processing is allowed.
  void InitiateConverterManager(const VORNKelPolicy& policy, VORNKelRep rep);
  /// Null until then.
  VORNKelConverterMngr* GetConverterManager() const { return converter_manager_.get(); }

 private:
  friend class VORNKelInputPSReferenceImpl;

  /// Answers whether the structure is filled, and reports when it is not.
  bool Validate() const;
  void ReadTopProduct();
  void ResolveComponents();
  /// Called when a reference's PID changes.
  void ForgetReferencePIDs();
  void ReleaseAssemblyRep();
  void ReleaseData() noexcept;

  VORNConverterHandle context_;
  VORNString log_file_path_;
  VORNUnit modeler_units_ = VORNUnit::Unknown;
  bool is_fake_assembly_ = false;

  // The source, then what is made over it. `references_` is there whenever `exporter_` is.
  VORNDocumentHandle document_;
  VORNReferenceHandle<VORNAssemblyExporter> exporter_;
  VORNIdentifier root_definition_;  // That of a lone part's product has no entity.
  int root_instances_count_ = 0;
  VORNString product_name_;
  std::unordered_map<VORNIdentifier, VORNIdentifiers> paths_by_owner_;
  std::unique_ptr<VORNKelInputPSReferenceTable> references_;
  std::unique_ptr<VORNKelConverterMngr> converter_manager_;
};
