/*
 * Turns the assembly trees of a product structure into a flat list of conversion jobs. The
 * constructor hands every root to one collector, which walks down to the parts, picks a
 * configuration for each and calls AddSpecificJob once per distinct pair of part and
 * configuration. A job record holds bare pointers to a policy and a definition that the batch
 * stores beside it, so the three lists grow and are cleared together. Iterators then hand the
 * records out in the order they were added.
 */
#include <set>
#include <utility>

#include <VORNBase/Exception.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/MultiProcessBatchDefinition.h>
#include <VORNKel/PSMiscDataImpl.h>

#include "core/PolicyQueries.h"

// Defined here too, so that a host of the library can bind them by reference.
constexpr int VORNKelMultiProcessBatchDefinition::kDefaultProcessorCount;

namespace {

using Batch = VORNKelMultiProcessBatchDefinition;

/// `policy` with the import option that chooses `configuration`, unless that is empty.
VORNKelPolicy UpdateConfigName(const VORNString& configuration, const VORNString& document_type,
                               VORNKelPolicy policy) {
  if (configuration.empty()) return policy;
  // Start from the options already stored for this format, so that adding the configuration does
  // not drop the others. The policy came by value, so the caller's stays as it was.
  VORNKelOptions* stored = nullptr;
  policy.GetCurrentFormatImportOptions(document_type, stored);
  VORNKelOptions options = stored ? *stored : VORNKelOptions();
  options.AddOption({vornkel::ConfigNameOption(document_type), configuration});
  policy.AddOrUpdateImportOptions(document_type, &options);
  return policy;
}

/// Processes cannot share a log, so a job writes its own, under a generated name.
void UpdateLoggingSettings(VORNKelPolicy& policy) {
  // Any mode that is on, Append included, becomes Atomic; None stays None.
  if (VORNKelLog::GetLoggingModeFromPolicy(policy) != VORNKelLoggingModeType::None) {
    vornkel::SetGeneralOption(
        policy, {vornkel::kLoggingModeOption, static_cast<int>(VORNKelLoggingModeType::Atomic)});
  }
  if (vornkel::OptionValue<VORNString>(vornkel::GeneralOptions(policy),
                                       vornkel::kLogFileNameOption)) {
    vornkel::SetGeneralOption(policy, {vornkel::kLogFileNameOption, ""});
  }
}

/// Gives each part of a tree one job for each of its configurations.
class JobCollector {
 public:
  JobCollector(Batch& batch, const VORNKelPolicy& policy) : batch_(batch), policy_(policy) {
    policy.TransferImportOptionsTo(import_options_);
  }

  /// Depth first, on a stack of its own, since a tree may be deeper than the call stack.
  void CollectUnder(const VORNKelInputPSInstance& root) {
    // Set both before the first Visit, which reads them for the root itself and for everything
    // below it.
    document_type_ = root.GetReference().GetDefinitionDocumentType();
    // Suppressed instances are left out only when the import options name a configuration for this
    // document type; otherwise they are collected like the rest.
    skips_suppressed_ = import_options_.FindOption(vornkel::ConfigNameOption(document_type_));
    Visit(root);
    while (!path_.empty()) {
      auto& [assembly, next_instance] = path_.back();
      if (next_instance < assembly.GetInstancesCount()) {
        // The index moves on before Visit runs, because Visit may push onto path_ and so move the
        // pair that both names refer to. Neither may be used after this call. With children part
        // A, assembly B and part C, the order is A, everything under B, then C.
        Visit(assembly.GetInstance(next_instance++));
      } else {
        path_.pop_back();
      }
    }
  }

 private:
  void Visit(const VORNKelInputPSInstance& instance) {
    bool suppressed = false;
    if (skips_suppressed_ && instance.GetSuppressed(suppressed) && suppressed) return;
    const VORNKelInputPSReference reference = instance.GetReference();
    if (!reference.IsValid()) return;

    if (reference.IsPart()) {
      AddPart(reference, ConfigurationOf(instance, reference));
    } else if (entered_.emplace(reference.GetUniqueID(), document_type_).second) {
      // An assembly is entered once per document type, however many instances refer to it, which
      // also ends the walk if a tree leads back to itself.
      path_.emplace_back(reference, 0);
    }
  }

  // The name on the instance wins; the part's own options are asked only when that is empty. The
  // result may still be empty, and the job then keeps the policy unchanged.
  VORNString ConfigurationOf(const VORNKelInputPSInstance& instance,
                             const VORNKelInputPSReference& part) const {
    VORNString configuration;
    if (const auto* misc = instance.GetMiscDataImpl()) misc->GetConfigurationName(configuration);
    if (configuration.empty()) {
      VORNOptions options;
      part.GetOptions(options);
      options.GetValue(vornkel::ConfigNameOption(document_type_), configuration);
    }
    return configuration;
  }

  void AddPart(const VORNKelInputPSReference& part, const VORNString& configuration) {
    // If part 7 is used twice as "Long" and once as "Short", it gets two jobs. The set outlives a
    // single root, so repeats under another root are dropped as well.
    if (!unique_parts_.emplace(part.GetUniqueID(), configuration).second) return;
    const VORNKelPolicy policy = UpdateConfigName(configuration, document_type_, policy_);
    batch_.AddSpecificJob(&part, &policy);
  }

  Batch& batch_;
  const VORNKelPolicy& policy_;
  VORNOptions import_options_;

  // Both hold for all that lies under the current root.
  VORNString document_type_;
  bool skips_suppressed_ = false;

  // The assemblies from the root down to the current one, each with the index of its next instance
  // to visit.
  std::vector<std::pair<VORNKelInputPSReference, int>> path_;
  std::set<std::pair<unsigned, VORNString>> entered_;       // Unique ID and document type.
  std::set<std::pair<unsigned, VORNString>> unique_parts_;  // Unique ID and configuration.
};

}  // namespace

bool Batch::JobIterator_t::Next(JobMetaData_t& job) {
  // At the end the caller's record is left untouched.
  if (index_ >= Count()) return false;
  job = batch_->jobs_[index_++];
  return true;
}

Batch::VORNKelMultiProcessBatchDefinition(VORNKelInputProductStructure& structure,
                                          const VORNKelPolicy* policy)
    : exporter_(structure.GetInputDocumentAssemblyExporter()) {
  // Must live as long as the collector, which keeps only a reference to the policy.
  const VORNKelPolicy default_policy;
  JobCollector collector(*this, policy ? *policy : default_policy);
  for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
    collector.CollectUnder(structure.GetRootInstance(i));
  }
}

void Batch::AddSpecificJob(VORNKelInputPSReferenceImpl* reference, const VORNKelPolicy* policy) {
  // A null reference or policy adds no job and raises no error.
  if (!reference || !policy) return;
  const VORNIdentifier* definition = reference->GetDefinition();
  // The job gets its own copy, so the logging changes below do not reach the caller's policy, and
  // the caller may destroy that one on return, as AddPart does.
  const auto copy = policies_.emplace_back(new VORNKelPolicy(*policy));
  UpdateLoggingSettings(*copy);
  // The mode is read from the caller's policy, not the changed copy: a request for Append is
  // recorded as Append while the child runs with Atomic. The record points into definitions_,
  // whose elements must therefore stay where they are as it grows.
  jobs_.push_back({
      .policy = copy.get(),
      .logging_mode = VORNKelLog::GetLoggingModeFromPolicy(*policy),
      .reference = reference,
      .definition = &definitions_.emplace_back(definition ? *definition : VORNIdentifier()),
  });
}

void Batch::AddSpecificJob(const VORNKelInputPSReference* reference, const VORNKelPolicy* policy) {
  if (reference) AddSpecificJob(reference->GetImpl(), policy);
}

void Batch::ClearJobList() {
  // Records go first because they point into the other two lists. A record copied out earlier must
  // not be used after this.
  jobs_.clear();
  policies_.clear();
  definitions_.clear();
}

Batch::Destination_t Batch::GetDestinationType() const {
  switch (VORNQ9System::GetSystemType()) {
    case VORNSystemType::Ordo:
      return Destination_t::Ordo;
    case VORNSystemType::Parasolid:
      return Destination_t::Parasolid;
    case VORNSystemType::QMX:
      return Destination_t::QMX;
    default:
      throw VORNException("Error in calling Destination Type in VORNKelMultiProcessBatchDefinition",
                          "Bramblet Initializer not called first",
                          "Call Bramblet Initializer first");
  }
}
