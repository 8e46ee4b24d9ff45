// The job as a child process runs it.

#include <chrono>
#include <thread>

#include <VORNBase/Environment.h>
#include <VORNBase/Logger.h>
#include <VORNBase/MProcSystemBase.h>
#include <VORNBase/Q9System.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/String.h>
#include <VORNKel/System.h>
#include <VORNKel/VizImportResult.h>

#include "core/PolicyQueries.h"
#include "multiprocess/ChildProcessCache.h"
#include "multiprocess/MPAbstractionLoader.h"

namespace {

using Job = VORNKelPartConvertChildProcessJob;

/// Holds a child until a debugger has attached and cleared it; nothing else does.
volatile bool sleep_when_starting = VORNEnvironment::IsSwitchedOn("KEL_Q9_CHILD_SLEEP_WHEN_START");

void BecomeAChild() {
  while (sleep_when_starting) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  VORNMProcSystemBase::AllowNonWindowsPlatform();
  VORNQ9System::SetMPSubProcess();
  VORNMProcSystemBase::SetAsSlaveProcess();
  VORNMProcSystemBase::SetMultiProcessMode(true);
}

VORNString ConfigurationOf(const VORNKelPolicy& policy, const VORNKelDocument& document) {
  VORNOptions options;
  policy.TransferImportOptionsTo(options);
  VORNString format;
  document.GetFormatType(format);
  VORNString configuration = "DefaultConfig";
  options.GetValue(vornkel::ConfigNameOption(format), configuration);
  return configuration;
}

void RemoveLogIfAny(const VORNString& path) {
  if (!path.empty()) VORNKelLog::RemoveLog(path);
}

/// The first part with that PID, or null.
VORNKelInputPSReferenceImpl* FindPart(const VORNKelInputProductStructureImpl& structure,
                                      const VORNString& pid) {
  VORNKelInputPSReferenceImpl* first = structure.FindExistingReferenceFor(pid);
  if (!first || first->IsPart()) return first;

  // The index gave a sub-assembly, which may share its PID with a part.
  for (int i = 0; i < structure.GetUniqueReferencesCount(); ++i) {
    VORNKelInputPSReferenceImpl* part = structure.GetUniqueReference(i);
    if (VORNString text; part->GetPID(text) && text == pid) return part;
  }
  return nullptr;
}

template <class Abstraction>
auto CreateAbstraction(VORNProcessPool::ChildProcessType type) {
  auto abstraction = VORNKelMPAbstractionLoader<Abstraction>(type).Create();
  if (!abstraction) throw VORNException("Could not create VORNKelMPPartImporterAbstraction");
  return abstraction;
}

}  // namespace

class Job::Conversion {
 public:
  explicit Conversion(Job& job) : job_(job), input_(job.input_), output_(job.output_) {}

  /// The product structure stays in the cache; what this job made over it must not.
  ~Conversion() {
    if (scene_source_) scene_source_->ReleaseExportRep(VORNRepType::Visualization);
    if (part_) part_->ForgetTranslations();
  }

  void Run() {
    VORNString structure_log;
    const vorn::ScopeExit remove_log([&] { RemoveLogIfAny(structure_log); });
    const VORNKelInputProductStructure& structure = GetStructure(structure_log);
    if (input_.visualization) DoVisualizationConversion(structure);
    if (input_.mechanical) DoMechanicalConversion(structure);
  }

 private:
  /// From the cache, or else imported now, which may write a log.
  VORNKelInputProductStructure& GetStructure(VORNString& log) const {
    VORNKelChildProcessCache& cache = VORNKelChildProcessCache::Get();
    VORNKelDocument& document = cache.GetOrCreateDocument(input_.source_file);
    const VORNString configuration = ConfigurationOf(input_.policy, document);
    if (auto* cached = cache.FindInputProductStructure(input_.source_file, configuration)) {
      return *cached;
    }

    auto& structure = cache.CreateInputProductStructure(input_.source_file, configuration);
    const std::unique_ptr<VORNKelProductStructureImporter> importer(
        VORNKelSystem::GetTheSystem().CreateProductStructureImporter());
    if (importer) {
      importer->ImportWithPolicy(input_.policy, document, structure);
      // Not from the result, which names no log when the import failed.
      log = VORNLogger::GetLastKnownLogFilePath();
      VORNLogger::SetLastKnownLogFilePath({});  // It is about to be removed.
    }
    return structure;
  }

  VORNKelInputPSReferenceImpl* ChooseReference(
      const VORNKelInputProductStructureImpl& structure) const {
    const bool was_imported = structure.GetInputDocumentAssemblyExporter() != nullptr;
    const int count = was_imported ? structure.GetUniqueReferencesCount() : 0;
    if (count == 1) return structure.GetUniqueReference(0);
    if (count > 1 && !input_.has_pid) {
      throw VORNException(
          "Monolitic Assembly detected in child process without supporting PID.",
          "Veltrax does not support monolithic assemblies with multi-processing unless PID is "
          "supported for the format type.",
          "Do not use the VORKelMultiProcessSpoolerEx with this part or contact customer support.",
          kConvertInParentError);
    }
    if (auto* part = count > 1 ? FindPart(structure, input_.pid) : nullptr) return part;
    throw VORNException(
        "Should have translated a part in the child process but could not find PID (" +
            (input_.has_pid ? input_.pid : "UNKNOWN PID") + ")",
        "A logic error has occurred.", "Contact customer support.", kConvertInParentError);
  }

  VORNKelPartDocument ChoosePart(const VORNKelInputProductStructure& structure) {
    part_ = ChooseReference(*structure.GetImpl());
    VORNKelPartDocument document = part_->GetDocument();
    job_.UpdateUniqueId(document);
    return document;
  }

  void DoVisualizationConversion(const VORNKelInputProductStructure& structure) {
    scene_importer_ = CreateAbstraction<VORNKelMPPartVizImporterAbstraction>(input_.child_type);
    VORNKelPartDocument document = ChoosePart(structure);
    output_.scene.reset(scene_importer_->Import(input_.policy, document));
    scene_source_ = document.GetHandle();
    if (output_.scene) {
      job_.DoProcessLogFile(output_.scene->GetLogFilePath());
    } else if (input_.logging_mode == VORNKelLoggingModeType::Append) {
      // Only a result can tell the parent of a log, so this one would be left lying about.
      RemoveLogIfAny(VORNLogger::GetLastKnownLogFilePath());
    }
    // The scene's log is the scene's to name, not that of a failure still to come.
    VORNLogger::SetLastKnownLogFilePath({});
  }

  void DoMechanicalConversion(const VORNKelInputProductStructure& structure) {
    const auto importer = CreateAbstraction<VORNKelMPPartImporterAbstraction>(input_.child_type);
    VORNKelPartDocument document = ChoosePart(structure);
    output_.part =
        importer->Import(input_.policy, document, input_.output_file, output_.brep_file_name);
    if (!output_.part) {
      output_.log_file_path = VORNLogger::GetLastKnownLogFilePath();
      return;
    }
    job_.DoProcessLogFile(output_.part->GetLogFilePath());
    output_.log_file_path = output_.part->GetLogFilePath()->GetManagedString();
  }

  Job& job_;
  const Input& input_;
  Output& output_;

  // The results point into these until they are written.
  VORNKelMPAbstractionLoader<VORNKelMPPartVizImporterAbstraction>::Owner scene_importer_{nullptr,
                                                                                         nullptr};
  VORNUseCountedHolder<VORNKelInputPSReferenceImpl> part_;
  VORNDocumentHandle scene_source_;
};

void Job::Run() {
  BecomeAChild();
  output_ = {};
  // A failure must not name the log of an earlier job, which the parent would merge and remove.
  VORNLogger::SetLastKnownLogFilePath({});
  try {
    conversion_ = std::make_shared<Conversion>(*this);
    conversion_->Run();
    return;
  } catch (const VORNException& error) {
    output_.log_file_path = VORNLogger::GetLastKnownLogFilePath();
    output_.error = error;
    output_.error.AddLogFilePath(output_.log_file_path);
  } catch (...) {
    output_.error =
        VORNException("An unknown exception was caught in a child Bramblet job",
                      "An unsupported exception was caught while processing " + input_.source_file,
                      "Contact Norvane Customer Support");
  }
  output_.error_type = ImportErrorType_t::Exception;
  // The scene is not sent beside an error, so nobody would merge its log or hear of it.
  if (output_.scene) RemoveLogIfAny(output_.scene->GetLogFilePath()->GetManagedString());
}

void Job::UpdateUniqueId(const VORNKelPartDocument& document) const {
  if (auto* reference = document.GetReferenceImpl()) reference->SetUniqueID(input_.unique_id);
}

void Job::DoProcessLogFile(const VORNKelString* path) const {
  if (path && input_.logging_mode == VORNKelLoggingModeType::Append) {
    VORNKelLog::StripHeaderFromLog(path->GetManagedString());
  }
}
