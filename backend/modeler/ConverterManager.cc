/*
 * Queues parts and converts them on demand in this process, keeping each part's source, target and
 * outcome in memory. Adding a part only stores a task; `Finish` runs it if it has no outcome yet,
 * whether the poll for ready parts or a request for bodies or a scene comes first, so later
 * requests share that outcome. `Run` loads the source and converts it unless the source's own
 * scene is enough. A scene request then picks the source itself, the converted bodies, or the
 * source's annotations joined to a scene generated from those bodies.
 */
#include "backend/modeler/ConverterManager.h"

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/ScopeExit.h>
#include <VORNVisualizationRep/Exporter.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

/// Pre-processed; null when the document has none.
VORNVisualizationExporter* SceneOf(VORNDocument& document) {
  VORNExportRepresentation* representation = nullptr;
  document.GetExportRep(VORNRepType::Visualization, representation);
  auto* scene = dynamic_cast<VORNVisualizationExporter*>(representation);
  // A scene that cannot be pre-processed counts as no scene at all.
  return scene && VORNVizUtils::PreProcess(*scene).IsSuccess() ? scene : nullptr;
}

bool HasOwnGeometry(VORNDocument& source) {
  VORNVisualizationExporter* scene = SceneOf(source);
  return scene && !VORNVizUtils::HasNoBRepViz(*scene);
}

/// The annotations of a source beside the scene that is generated from its bodies.
class AnnotatedScene final : public VORNDocument {
 public:
  // The base is built before `scene_`, so the exporter can already be given `this` as its
  // document.
  AnnotatedScene(VORNVisualizationExporter* generated, VORNVisualizationExporter& annotations)
      : VORNDocument(/*for_reading=*/true, /*for_writing=*/false),
        scene_(new VORNPMIGeneratedBRepVizExporter(this, generated, annotations)) {}

  VORNResult GetType(VORNString& type) const override {
    type = VORNRepType::Visualization.GetName();
    return VORNResult::Success;
  }
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    types.Add(VORNRepType::Visualization);
    return VORNResult::Success;
  }

 private:
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override {
    if (type != VORNRepType::Visualization) return VORNResult::NotHandled;
    exporter = scene_.get();
    return VORNResult::Success;
  }

  VORNExportRepresentationHandle scene_;
};

/// `bodies` are needed only for a source without geometry in its own scene.
VORNDocumentHandle ChooseScene(VORNDocument& source, const VORNDocumentHandle& bodies) {
  // Own geometry wins even when bodies were converted as well. Without it, the bodies stand alone
  // unless the source's scene has annotations to add to them.
  if (HasOwnGeometry(source)) return &source;
  VORNVisualizationExporter* own = SceneOf(source);
  if (!own || !VORNVizUtils::HasPmiVizButNoBRepViz(*own)) return bodies;
  return new AnnotatedScene(SceneOf(*bodies), *own);
}

// The target picks from what the source offers, and an empty pick means that a conversion would
// bring nothing.
bool HasAnythingFor(const VORNDocument& source, const VORNDocument& target) {
  VORNRepTypes offered;
  VORNRepTypes taken;
  source.GetSupportedExportRepTypes(offered);
  target.GetSupportedImportRepTypes(offered, taken);
  return !taken.IsEmpty();
}

/// The base asks for bodies and PMI at most. With PMI goes all else that a part import gives,
/// unless the policy turns PMI and manufacturing data off.
VORNRepTypes RepresentationsFor(VORNRepTypes asked, const VORNOptions& options) {
  constexpr int kSkip = 2;
  int process_pmi = 0;
  options.GetValue("*.*.Mechanical.ProcessFeatureToleranceReps", process_pmi);
  // If PMI alone is asked for, a `process_pmi` of 0 gives PMI, document features, manufacturing
  // and, from below, BRep; a value of 2 gives document features and BRep only.
  if (asked.Contains(VORNRepType::PMI)) {
    asked.Add(VORNRepType::DocumentFeature);
    process_pmi == kSkip ? asked.Remove(VORNRepType::PMI) : asked.Add(VORNRepType::Manufacturing);
  }
  asked.Add(VORNRepType::BRep);  // A scene may have to be generated from the bodies.
  return asked;
}

VORNDocumentHandle NewTarget(const VORNOptions& options) {
  const auto target = VORNMakeHolder<TargetDocument>();
  int unit = 0;
  options.GetValue(target->GetTypeName() + ".*.Modeler." + VORNOptionName::Units, unit);
  // A unit of 0 counts as not set, and the target then keeps the unit it was made with.
  if (unit != 0) target->SetUnit(static_cast<VORNUnit>(unit));
  return target;
}

}  // namespace

VORNResult ConverterManager::GetBodies(unsigned convert_id, VORNDocumentHandle& document) {
  unsigned task_id = 0;
  if (int index = 0; !FindTaskIdMech(convert_id, task_id, index)) {
    return {VORNResult::NotAvailable, "The part's bodies were not queued for conversion"};
  }
  // This converts the part now if the poll has not reached it yet.
  const Task& task = Finish(task_id);
  document = task.target;
  // Success without a target means that `Run` stopped at the source's own scene, so there are no
  // bodies to give.
  return task.outcome->IsSuccess() && !document ? VORNResult::NothingToImport : *task.outcome;
}

VORNResult ConverterManager::GetScene(unsigned convert_id, VORNDocumentHandle& document) {
  unsigned task_id = 0;
  if (int index = 0; !FindTaskIdVisu(convert_id, task_id, index)) {
    return {VORNResult::NotAvailable, "The part's scene was not queued for conversion"};
  }
  const Task& task = Finish(task_id);
  // A failed run may have left `source` empty, so it is dereferenced only after a success.
  if (task.outcome->IsSuccess()) document = ChooseScene(*task.source, task.target);
  return *task.outcome;
}

VORNResult ConverterManager::DoAddPartDocumentToConvert(unsigned task_id,
                                                        const VORNIdentifier& definition,
                                                        VORNOptions& options) {
  // The task keeps its own copy of the options, because it runs only later.
  tasks_.try_emplace(task_id, Task{task_id, definition, options});
  not_handed_out_.push_back(task_id);
  return VORNResult::Success;
}

// Hands out one part per call, in the order of queueing, and converts it within the call if need
// be. With 4 and 7 queued, three calls give 4, then 7, then false. A part whose conversion failed
// is handed out too; its failure shows when its document is fetched.
bool ConverterManager::DoHasDataAvailable(unsigned& task_id) {
  if (not_handed_out_.empty()) return false;
  // The ID leaves the queue only after `Finish` returns, so an exception there leaves it at the
  // front.
  task_id = Finish(not_handed_out_.front()).id;
  not_handed_out_.pop_front();
  return true;
}

// Returns the outcome alone and leaves both paths as they came; the document itself is had from
// `GetBodies`.
VORNResult ConverterManager::DoGetConvertedPartDocumentMech(unsigned convert_id, VORNString&,
                                                            VORNString&) {
  VORNDocumentHandle document;
  return GetBodies(convert_id, document);
}

VORNResult ConverterManager::DoGetConvertedPartDocumentVisu(unsigned convert_id, VORNString&) {
  VORNDocumentHandle document;
  return GetScene(convert_id, document);
}

void ConverterManager::DoGetPartOptions(const VORNIdentifier& definition,
                                        const VORNString& representations, VORNOptions& options) {
  GetSourceAssembly().GetDefinitionOptions(definition, options);
  options.AddOption(VORNConverter::kRepresentationOption, representations);
}

const ConverterManager::Task& ConverterManager::Finish(unsigned task_id) {
  // Throws for an ID that was never queued. The reference stays valid when more tasks are added,
  // since an `unordered_map` does not move its elements.
  Task& task = tasks_.at(task_id);
  if (!task.outcome) task.outcome = Run(task);
  return task;
}

VORNResult ConverterManager::Run(Task& task) const {
  const auto converter = VORNMakeHolder<VORNConverter>();
  converter->AddUserOptions(task.options);
  converter->ProcessUserOptions();
  const VORNRepTypes asked = converter->GetRepresentations();

  VORNAssemblyExporter& assembly = GetSourceAssembly();
  VORNResult result =
      assembly.CreateDefinitionEmptyDocument(task.definition, converter.get(), task.source);
  if (result.IsSuccess()) result = assembly.LoadDefinitionDocument(task.definition, task.source);
  if (result.IsFailure()) return result;
  // Set up only once loading has succeeded, this releases the document on every way out below,
  // early returns included.
  const vorn::ScopeExit release([&] { assembly.ReleaseDefinitionDocument(task.source); });
  // Bodies were not asked for and the source can show itself, so the conversion is spared and
  // `target` stays empty.
  if (!asked.Contains(VORNRepType::BRep) && HasOwnGeometry(*task.source)) {
    return result;
  }

  const VORNDocumentHandle target = NewTarget(task.options);
  if (!HasAnythingFor(*task.source, *target)) return VORNResult::NothingToImport;
  converter->SetRepresentations(RepresentationsFor(asked, task.options));
  result = converter->Convert(*task.source, *target);
  // The target is kept only after a success, so a partly filled one is never handed on.
  if (result.IsSuccess()) task.target = target;
  return result;
}

}  // namespace vornkel::modeler
