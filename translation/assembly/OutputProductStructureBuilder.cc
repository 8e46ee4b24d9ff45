/*
 * Turns an input product structure into an output one and fills in the parts that are still
 * undefined. Initialize copies the structure into output_, then Finalize walks the unique
 * references, translates the parts that need it and hands output_ to the caller. For the
 * visualization representation it also collects the references by source PID, so that scenes
 * belonging to the assembly can be attached afterwards. A part that cannot be imported stays as it
 * was and does not stop the rest.
 */
#include <VORNBase/Q9System.h>
#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/OutputProductStructureBuilder.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/VisualizationImporter.h>
#include <VORNKel/VisualizationProductStructureImporter.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizPSData.h>

namespace {

using Builder = VORNKelOutputProductStructureBuilder;

template <class T>
using Held = VORNUseCountedHolder<T>;

constexpr const char* kImportedTag = "imported";

}  // namespace

Builder::VORNKelOutputProductStructureBuilder(const VORNKelInputProductStructure& input,
                                              const VORNKelPSImportResult& import_result)
    : input_(input), import_result_(import_result) {}

Builder::~VORNKelOutputProductStructureBuilder() = default;

// Has to run before Finalize, which otherwise returns null. A second call discards the structure
// built so far.
void Builder::Initialize() {
  output_ = std::make_unique<VORNKelOutputProductStructure>();
  output_->InitializeFrom(input_);
}

// The caller takes ownership of the returned pointer. Releasing it empties output_, so another
// call gives null until Initialize runs again.
VORNKelOutputProductStructure* Builder::Finalize(const VORNKelPolicy& policy, VORNKelRep rep) {
  if (!output_ || IsLeftToTheWriter(rep)) return output_.release();

  // Only the assembly's scenes look references up by their source PIDs.
  const bool finds_scenes = rep == VORNKelRep::Visualization;
  ReferencesByPID references;
  const int count = output_->GetUniqueReferenceCount();
  for (int i = 0; i < count; ++i) {
    VORNKelAsmPSReference& reference = *output_->GetPSReferenceAt(i);
    if (!reference.IsAssembly() && !reference.IsDefined()) TranslatePart(reference, policy, rep);
    if (!finds_scenes) continue;
    VORNString pid;
    // Read after TranslatePart, which may set a new source PID. Read earlier, the map could hold
    // an outdated key and the scene lookup would miss.
    reference.GetSourcePID(pid);
    // The first reference with a given PID wins: if references 3 and 7 share one, the scene goes
    // to 3.
    references.try_emplace(pid, &reference);
  }
  if (finds_scenes) ImportAssemblyVisualization(policy, references);
  return output_.release();
}

// True only for a mechanical export on QMX whose first root is of type PELMOV5 or EBOM, in any
// letter case. Finalize then returns the structure without translating a part.
bool Builder::IsLeftToTheWriter(VORNKelRep rep) const {
  if (rep != VORNKelRep::Mechanical || VORNQ9System::GetSystemType() != VORNSystemType::QMX ||
      input_.GetRootInstancesCount() < 1) {
    return false;
  }
  const VORNString type = input_.GetRootInstance(0).GetReference().GetDefinitionDocumentType();
  return type.compareToIgnoreCase("PELMOV5") == 0 || type.compareToIgnoreCase("EBOM") == 0;
}

void Builder::TranslatePart(VORNKelAsmPSReference& part, const VORNKelPolicy& policy,
                            VORNKelRep rep) {
  VORNString storage_name;
  part.GetStorageName(storage_name);
  // A file already known to be missing is not tried again.
  if (import_result_.GetMissingFileIterator()->ContainsPath(storage_name)) return;

  unsigned id = 0;
  VORNResult result = part.GetUniqueID(id);
  // rep has one value, so at most one of these two imports runs. For another representation
  // neither does, and the PID and name below are still refreshed.
  if (result.IsSuccess() && rep == VORNKelRep::Mechanical) result = ImportPart(id, policy);
  if (result.IsSuccess() && rep == VORNKelRep::Visualization) result = ImportPartVisu(id, policy);
  if (result.IsFailure()) return;

  // Loading the part may have told its reference more.
  const VORNKelInputPSReference input = input_.GetReferenceFromId(static_cast<int>(id));
  if (VORNString pid; input.GetPID(pid)) part.SetSourcePID(pid);
  part.SetName(input.GetReferenceName());
}

VORNResult Builder::ImportPartVisu(unsigned unique_id, const VORNKelPolicy& policy) {
  VORNKelPartDocument part = input_.GetReferenceFromId(static_cast<int>(unique_id)).GetDocument();
  const Held<VORNKelVisualizationImporterImpl> importer = CreateVisualizationImporter();
  if (!importer) return VORNResult::Failure;
  try {
    const Held<VORNKelVizImportResultImpl> result = importer->ImportWithPolicy(policy, part);
    // An import without a result still gives the part an empty scene and marks it defined.
    const Held<VORNKelVizDataImpl> data =
        result ? result->GetVisualizationData() : new VORNKelVizDataImpl;
    VORNKelOutputPSReference output(*output_, unique_id);
    output.SetVisu(data.get(), kImportedTag);
    output.SetDefined(true);
    return VORNResult::Success;
  } catch (...) {
    return VORNResult::Failure;
  }
}

void Builder::ImportAssemblyVisualization(const VORNKelPolicy& policy,
                                          const ReferencesByPID& references) {
  const Held<VORNKelVisualizationProductStructureImporterImpl> importer =
      CreateVisualizationPSImporter();
  if (!importer) return;
  try {
    // Null at any step down to the iterator means there are no scenes to attach, and the loop is
    // not entered.
    const Held<VORNKelVizPSImportResultImpl> result = importer->ImportWithPolicy(policy, input_);
    const VORNKelVizPSDataImpl* data = result ? result->GetVisualizationPSData() : nullptr;
    const Held<VORNKelVizPSReferenceIterImpl> scenes =
        data ? data->GetPSReferenceIterator() : nullptr;
    while (scenes && scenes->Next()) {
      const Held<VORNKelVizPSReferenceImpl> scene = scenes->Current();
      const auto found = scene ? references.find(scene->GetPID()) : references.end();
      if (found == references.end()) continue;
      found->second->SetVisu(scene.get(), kImportedTag);
      // Also applies to a part whose own import failed: with a scene from here it counts as
      // defined, and NeedsImport passes over it at export.
      found->second->SetIsDefined(true);
    }
  } catch (...) {
    // The parts' scenes are worth writing without the assembly's own.
  }
}
