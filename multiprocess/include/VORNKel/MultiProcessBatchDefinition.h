#pragma once

#include <deque>
#include <vector>

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/Log.h>
#include <VORNKel/Policy.h>
#include <VORNVeltrax/Identifier.h>

class VORNAssemblyExporter;
class VORNKelInputPSReference;
class VORNKelInputPSReferenceImpl;
class VORNKelInputProductStructure;

/// Says what a `VORNKelMultiProcessSpoolerEx` is to convert: one job for each part of an assembly
/// and each configuration in which it is placed, in the order of the tree.
///
/// It must outlive the spooler, and the product structure must outlive it.
class VORNKEL_API VORNKelMultiProcessBatchDefinition : public VORNUseCounted {
 public:
  enum class RepsToTranslate_t : int { Visualization = 0, Mechanical = 1 };
  enum class Destination_t : int { Ordo = 0, Parasolid = 1, QMX = 2 };

  /// One job. What it points at lives until `ClearJobList`.
  struct JobMetaData_t {
    /// The job's own copy of the caller's policy. It names the job's configuration, and has the job
    /// write a log of its own.
    VORNKelPolicy* policy = nullptr;
    /// The mode that the caller's policy asked for.
    VORNKelLoggingModeType logging_mode = VORNKelLoggingModeType::None;
    VORNKelInputPSReferenceImpl* reference = nullptr;
    VORNIdentifier* definition = nullptr;
  };

  class VORNKEL_API JobIterator_t {
   public:
    explicit JobIterator_t(const VORNKelMultiProcessBatchDefinition& batch) : batch_(&batch) {}

    /// Gives the next job; false after the last.
    bool Next(JobMetaData_t& job);
    int Count() const { return static_cast<int>(batch_->jobs_.size()); }

   private:
    const VORNKelMultiProcessBatchDefinition* batch_;
    int index_ = 0;
  };

  /// The processor count that leaves the choice to the pool.
  static constexpr int kDefaultProcessorCount = -1;

  /// A null policy stands for a default one. When the policy chooses a configuration for the
  /// assembly's format, suppressed instances get no job.
  VORNKelMultiProcessBatchDefinition(VORNKelInputProductStructure& structure,
                                     const VORNKelPolicy* policy);
  VORNKelMultiProcessBatchDefinition(const VORNKelMultiProcessBatchDefinition&) = delete;
  VORNKelMultiProcessBatchDefinition& operator=(const VORNKelMultiProcessBatchDefinition&) = delete;

  void AddRepToTranslate(RepsToTranslate_t rep) { reps_.push_back(rep); }
  std::vector<RepsToTranslate_t> GetTranslationReps() const { return reps_; }

  void SetNumberOfProcessorsToUse(int count) { processor_count_ = count; }
  int GetNumberOfProcessorsToUse() const { return processor_count_; }

  JobIterator_t GetJobs() const { return JobIterator_t(*this); }
  /// Adds a job with a copy of `policy`. Does nothing when either is null.
  void AddSpecificJob(VORNKelInputPSReferenceImpl* reference, const VORNKelPolicy* policy);
  void AddSpecificJob(const VORNKelInputPSReference* reference, const VORNKelPolicy* policy);
  void ClearJobList();

  /// That of the active kernel. Throws a `VORNException` when none is active.
  Destination_t GetDestinationType() const;
  /// Null for a structure that is not filled.
  VORNAssemblyExporter* GetAssemblyExporter() const { return exporter_; }

 private:
  VORNAssemblyExporter* exporter_;
  std::vector<RepsToTranslate_t> reps_;
  int processor_count_ = kDefaultProcessorCount;

  std::vector<JobMetaData_t> jobs_;
  // What the jobs point at.
  std::vector<VORNUseCountedHolder<VORNKelPolicy>> policies_;
  std::deque<VORNIdentifier> definitions_;
};
