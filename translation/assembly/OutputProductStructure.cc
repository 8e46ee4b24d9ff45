#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include <VORNKel/AsmDocument.h>
#include <VORNKel/HashIndex.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/OutputProductStructure.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/VisualizationDocument.h>
#include <VORNKel/VizData.h>
#include <VORNVeltrax/DocumentImpl.h>

#include "core/Report.h"

namespace {

using Reference = VORNKelOutputPSReference;
using Instance = VORNKelOutputPSInstance;
using Structure = VORNKelOutputProductStructure;

template <class T>
T* ReportIfNull(T* object) {
  if (!object) vornkel::Report(VORNResult::Failure);
  return object;
}

void DefinePSInstance(const VORNKelInputPSInstance& input, VORNKelAsmPSInstance& output) {
  output.SetName(input.GetInstanceName());
  double rotation[3][3], translation[3];
  input.GetInstancePositionMatrix(rotation, translation);
  output.SetInstancePositionMatrix(rotation, translation);

  constexpr unsigned short kUndefined = VORNKelAsmPSInstance::COLOR_CHANNEL_UNDEFINED;
  unsigned short r = kUndefined, g = kUndefined, b = kUndefined, alpha = kUndefined;
  if (input.GetRGBColor(r, g, b)) output.SetRGBColor(r, g, b);
  if (input.GetAlphaColor(alpha)) output.SetAlphaColor(alpha);
  if (bool hidden = true; input.GetHidden(hidden)) output.SetHidden(hidden);
  if (bool suppressed = true; input.GetSuppressed(suppressed)) output.SetSuppressed(suppressed);
}

/// All but its instances.
void DefinePSReference(const VORNKelInputPSReference& input, VORNKelAsmPSReference& output) {
  output.SetName(input.GetReferenceName());
  bool is_file = true;
  output.SetStorageName(input.GetStorageName(is_file));
  if (VORNString pid; input.GetPID(pid)) output.SetSourcePID(pid);
  VORNOptions options;
  input.GetOptions(options);
  output.SetOptions(options);
  output.SetReferenceType(input.IsPart() ? VORNKelAsmPSReferenceType::Part
                                         : VORNKelAsmPSReferenceType::Assembly);
}

}  // namespace

/// Copies an input tree, depth first and each reference once, on a stack of its own.
class Structure::Mirror {
 public:
  explicit Mirror(VORNKelAsmProductStructure& output) : output_(output) {}

  void CopyRootInstance(const VORNKelInputPSInstance& instance, VORNKelAsmPSReference& root) {
    VORNKelAsmPSReference* placed = Place(instance, root);
    while (!path_.empty()) {
      Level& level = path_.back();
      if (level.next_instance < level.input.GetInstancesCount()) {
        Place(level.input.GetInstance(level.next_instance++), *level.output);
      } else {
        level.output->SetIsDefined(level.next_instance > 0);
        on_path_.erase(level.output);
        path_.pop_back();
      }
    }
    if (placed && !placed->IsAssembly()) SetNativeDocumentToReference(instance, *placed);
  }

 private:
  struct Level {
    VORNKelInputPSReference input;
    VORNKelAsmPSReference* output;
    int next_instance = 0;
  };

  /// Answers the reference that was placed, if any.
  VORNKelAsmPSReference* Place(const VORNKelInputPSInstance& instance,
                               VORNKelAsmPSReference& parent) {
    const VORNKelInputPSReference input = instance.GetReference();
    const unsigned unique_id = input.IsValid() ? input.GetUniqueID() : 0;
    VORNKelAsmPSReference* output =
        input.IsValid() ? output_.GetOrCreateReference(unique_id) : nullptr;
    if (!ReportIfNull(output)) return nullptr;
    if (on_path_.contains(output)) {
      vornkel::Report({VORNResult::Failure, input.GetReferenceName() + " contains itself"});
      return nullptr;
    }
    // Room first, so that marking the reference below cannot fail.
    if (mirrored_.size() == mirrored_.capacity()) {
      mirrored_.reserve(std::max<std::size_t>(8, 2 * mirrored_.size()));
    }
    mirrored_index_.Reserve(static_cast<int>(mirrored_.size()) + 1);

    VORNKelAsmPSInstance* placement = output_.CreateInstance(output);
    DefinePSInstance(instance, *placement);
    parent.AddInstance(placement);
    if (mirrored_index_.Append(mirrored_, unique_id, unique_id,
                               [this](int at) { return mirrored_[at]; })) {
      DefinePSReference(input, *output);
      if (!input.IsPart()) {
        path_.push_back({input, output});
        on_path_.insert(output);
      }
    }
    return output;
  }

  static void SetNativeDocumentToReference(const VORNKelInputPSInstance& instance,
                                           VORNKelAsmPSReference& part) {
    const VORNDocumentHandle source = instance.GetReference().GetDocument().GetHandle();
    part.SetNativeDocument(source.get(), VORNKelVisualizationDocument::kSourceDocumentType);
  }

  VORNKelAsmProductStructure& output_;
  std::vector<Level> path_;
  std::unordered_set<const VORNKelAsmPSReference*> on_path_;
  // The unique IDs of the references defined so far: each has its own output reference. A child's
  // structure takes its IDs from its job, so they need not be dense.
  std::vector<unsigned> mirrored_;
  vornkel::HashIndex<unsigned> mirrored_index_;
};

void Reference::SetName(const VORNString& name) {
  if (auto* impl = GetImpl()) impl->SetName(name);
}

void Reference::SetOrientation(VORNOrientation orientation) {
  if (auto* impl = GetImpl()) impl->SetOrientation(orientation);
}

bool Reference::IsDefined() {
  const auto* impl = GetImpl();
  return impl && impl->IsDefined();
}

void Reference::SetDefined(bool defined) {
  if (auto* impl = GetImpl()) impl->SetIsDefined(defined);
}

void Reference::AddInstance(Instance& instance) {
  if (auto* impl = GetImpl()) impl->AddInstance(instance.GetImpl());
}

void Reference::SetOutputPartData(VORNKelOutputPart* part) {
  if (auto* impl = GetImpl()) impl->SetOutputPartData(part);
}

void Reference::SetOutputMiscData(VORNKelMiscOutputAsmData* data) {
  if (auto* impl = GetImpl(); impl && data) impl->SetMiscOutputAsmData(data);
}

void Reference::SetOutputMiscData(VORNKelMiscOutputPartData* data) {
  if (auto* impl = GetImpl(); impl && data) impl->SetMiscOutputPartData(data);
}

void Reference::SetOutputVisu(VORNKelVizOutputDataImpl* data, const char* type_tag) {
  if (data) SetVisu(VORNMakeHolder<VORNKelVizDataImpl>(*data).get(), type_tag);
}

void Reference::SetVisu(VORNKelVisualizationDataImpl* data, const char* type_tag) {
  if (auto* impl = GetImpl()) impl->SetVisu(data, type_tag);
}

void Reference::SetPart(void* part, const char* type_tag) {
  if (auto* impl = GetImpl()) impl->SetPart(part, type_tag);
}

void Reference::SetPartPath(const VORNString& path, const char* part_type) {
  if (auto* impl = GetImpl()) impl->SetPartPath(path, part_type);
}

VORNKelAsmPSReference* Reference::GetImpl() {
  if (impl_) return impl_;
  VORNKelAsmProductStructure* structure = structure_->GetImpl();
  if (structure) impl_ = ReportIfNull(structure->GetOrCreateReference(unique_id_));
  return impl_;
}

void Instance::SetName(const VORNString& name) {
  if (auto* impl = GetImpl()) impl->SetName(name);
}

void Instance::SetRGBColor(unsigned short r, unsigned short g, unsigned short b) {
  if (auto* impl = GetImpl()) impl->SetRGBColor(r, g, b);
}

void Instance::SetAlphaColor(unsigned short alpha) {
  if (auto* impl = GetImpl()) impl->SetAlphaColor(alpha);
}

void Instance::SetHidden(bool hidden) {
  if (auto* impl = GetImpl()) impl->SetHidden(hidden);
}

void Instance::SetSuppressed(bool suppressed) {
  if (auto* impl = GetImpl()) impl->SetSuppressed(suppressed);
}

void Instance::SetInstancePositionMatrix(const double rotation[3][3], const double translation[3]) {
  if (auto* impl = GetImpl()) impl->SetInstancePositionMatrix(rotation, translation);
}

VORNKelAsmPSInstance* Instance::GetImpl() {
  if (impl_) return impl_;
  VORNKelAsmPSReference* reference = reference_->GetImpl();
  if (reference) impl_ = reference_->structure_->GetImpl()->CreateInstance(reference);
  return impl_;
}

void Structure::SetVisu(VORNKelVisualizationDataImpl* data, const char* type_tag) {
  root_.SetVisu(data, type_tag);
}

void Structure::SetOutputVisu(VORNKelVizOutputDataImpl* data, const char* type_tag) {
  root_.SetOutputVisu(data, type_tag);
}

void Structure::CopyMiscDataFromInputToOutput(const VORNKelInputPSReference& input,
                                              Reference& output) {
  const VORNKelPSReferenceMiscDataImpl* misc = input.GetMiscDataImpl();
  if (!misc) return;
  const auto copy_into = [&](const auto& data) {
    for (const auto& list : misc->GetUserPropertiesIterator()) {
      data->AddUserProperties()->AddPropertiesOf(list);
    }
    output.SetOutputMiscData(data.get());
  };
  if (input.IsPart()) {
    copy_into(VORNMakeHolder<VORNKelMiscOutputPartData>());
  } else {
    copy_into(VORNMakeHolder<VORNKelMiscOutputAsmData>());
  }
}

VORNKelAsmProductStructure* Structure::GetImpl() {
  if (!std::exchange(tried_to_make_impl_, true)) {
    VORIDocumentImpl maker(VORNKelAsmDocument::kType, nullptr, "");
    VORNDocument* made = nullptr;
    maker.GetSourceDocument(VORNMakeHolder<VORNConverter>().get(), made);
    document_ = made;
    if (auto* assembly = dynamic_cast<VORNKelAsmDocument*>(made)) {
      assembly->GetProductStructureImpl(impl_);
      if (VORNKelAsmPSInstance* root = Instance(root_).GetImpl()) impl_->AddToRoot(root);
    }
  }
  return ReportIfNull(impl_);
}

int Structure::GetUniqueReferenceCount() {
  const VORNKelAsmProductStructure* impl = GetImpl();
  return impl ? impl->GetUniqueReferenceCount() : 0;
}

VORNKelAsmPSReference* Structure::GetPSReferenceAt(int index) {
  const VORNKelAsmProductStructure* impl = GetImpl();
  return impl ? impl->GetPSReferenceAt(index) : nullptr;
}

void Structure::InitializeFrom(const VORNKelInputProductStructure& input) {
  VORNKelAsmPSReference* root = root_.GetImpl();
  if (!root) return;
  root->SetName(input.GetProductName());
  if (VORNString pid; input.GetPID(pid)) root->SetSourcePID(pid);
  root->SetReferenceType(VORNKelAsmPSReferenceType::Assembly);

  Mirror mirror(*impl_);
  for (int i = 0; i < input.GetRootInstancesCount(); ++i) {
    mirror.CopyRootInstance(input.GetRootInstance(i), *root);
  }
}
