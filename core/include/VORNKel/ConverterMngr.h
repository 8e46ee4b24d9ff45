#pragma once

#include <vector>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashMap.h>
#include <VORNKel/Rep.h>

class VORNAssemblyExporter;
class VORNIdentifier;
class VORNKelInputPSReferenceImpl;
class VORNKelPolicy;
class VORNOptions;

/// A queue of part conversions for one source assembly. This base keeps the books; a modeler's
/// subclass converts.
///
/// A pass is SetActiveRep, AddPartDocumentToConvert for every part, then HasDataAvailableFor and
/// IsComplete until the latter answers true. A pass for a representation that is already done
/// converts nothing: it replays the parts in the order in which the first pass finished them.
///
/// The caller knows a part by a convert ID of at most 28 bits. The subclass knows a task by its
/// task ID: the convert ID shifted left by four bits, plus the VORNKelRep that it produces.
class VORNKEL_API VORNKelConverterMngr {
 public:
  /// The source assembly must outlive the manager.
  explicit VORNKelConverterMngr(VORNAssemblyExporter& source_assembly);
  VORNKelConverterMngr(const VORNKelConverterMngr&) = delete;
  VORNKelConverterMngr& operator=(const VORNKelConverterMngr&) = delete;
  virtual ~VORNKelConverterMngr();

  /// Starts a pass.
  void SetActiveRep(VORNKelRep rep);
  VORNKelRep GetActiveRep() const { return active_rep_; }

  /// Queues a part for the active representation, or for both while none is active. Succeeds
  /// without doing anything when the part is already queued for one of them. A part whose
  /// submission failed is not queued, and may be added again.
  VORNResult AddPartDocumentToConvert(unsigned convert_id,
                                      const VORNKelInputPSReferenceImpl* reference,
                                      const VORNKelPolicy& policy);

  /// Gives the next part that is ready. When none is, `convert_id` is the largest unsigned.
  bool HasDataAvailableFor(unsigned& convert_id);
  /// Answering true ends the pass: no representation is active afterwards.
  bool IsComplete();

  /// What the texts name is up to the subclass.
  VORNResult GetConvertedPartDocumentMech(unsigned convert_id, VORNString& path,
                                          VORNString& companion_path);
  VORNResult GetConvertedPartDocumentVisu(unsigned convert_id, VORNString& path);

 protected:
  static constexpr int kTaskRepBits = 4;

  virtual VORNResult DoAddPartDocumentToConvert(unsigned task_id, const VORNIdentifier& definition,
                                                VORNOptions& options) = 0;
  /// Whether every submitted task has finished.
  virtual bool DoIsComplete() = 0;
  /// Gives a task that has finished, each once.
  virtual bool DoHasDataAvailable(unsigned& task_id) = 0;
  virtual VORNResult DoGetConvertedPartDocumentMech(unsigned convert_id, VORNString& path,
                                                    VORNString& companion_path) = 0;
  virtual VORNResult DoGetConvertedPartDocumentVisu(unsigned convert_id, VORNString& path) = 0;
  /// Fills the options that convert `definition` to `representations`, such as "BRep+PMI".
  virtual void DoGetPartOptions(const VORNIdentifier& definition, const VORNString& representations,
                                VORNOptions& options) = 0;

  VORNAssemblyExporter& GetSourceAssembly() const { return source_assembly_; }

  /// The body of AddPartDocumentToConvert, given the reference's component definition.
  VORNResult AddDefinitionToConvert(unsigned convert_id, const VORNIdentifier& definition,
                                    const VORNKelPolicy& policy);
  /// DoGetPartOptions, for the active representation.
  void GetPartOptions(const VORNIdentifier& definition, VORNOptions& options);

  /// Each tells whether the part has a task of that kind. For a known part, `index` becomes its
  /// position and `task_id` the task or 0; else `index` becomes -1 and `task_id` stays.
  bool FindTaskIdMech(unsigned convert_id, unsigned& task_id, int& index) const;
  bool FindTaskIdVisu(unsigned convert_id, unsigned& task_id, int& index) const;

  /// Each makes `task_id` that task of the part at `index`, unless the part has one.
  void UpdateMechStatus(unsigned index, unsigned task_id);
  void UpdateVisuStatus(unsigned index, unsigned task_id);

 private:
  // The task IDs of one part; 0 is "not queued".
  struct PartTasks {
    unsigned visualization = 0;
    unsigned mechanical = 0;
  };

  bool FindTaskId(unsigned PartTasks::*kind, unsigned convert_id, unsigned& task_id,
                  int& index) const;
  int FindConvertIdIndex(unsigned convert_id) const;
  /// Appends the part of a convert ID that has none, and answers its index. Throws, and changes
  /// nothing, when it cannot make room.
  int AddPart(unsigned convert_id);
  // Whether the active representation is done already, so that this pass is a replay.
  bool CanUseIterator() const;

  VORNAssemblyExporter& source_assembly_;
  std::vector<PartTasks> parts_;  // In the order of first queuing.
  // The index into parts_ of each convert ID: in place for the IDs that a structure numbers from
  // 1, -1 where none was queued; in the map for IDs far above the count of parts.
  std::vector<int> index_by_id_;
  VORNHashMap<unsigned, int> part_index_;

  VORNKelRep active_rep_ = VORNKelRep::None;
  bool visualization_done_ = false;
  bool mechanical_done_ = false;

  bool first_pass_complete_ = false;
  std::vector<unsigned> finished_ids_;  // As the first pass reported them.
  std::size_t replay_cursor_ = 0;
};
