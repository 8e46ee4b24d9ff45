#include <algorithm>

#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/OutputPart.h>
#include <VORNKel/System.h>
#include <VORNKel/VisualizationDocument.h>
#include <VORNKel/VizData.h>
#include <VORNVeltrax/DocumentFactory.h>

#include "core/Report.h"

// Defined here too, so that a host of the library can bind them by reference.
constexpr int VORNKelAsmPSInstance::COLOR_CHANNEL_UNDEFINED;
constexpr unsigned VORNKelAsmPSReference::kNoUniqueID;

namespace {

constexpr const char* kVisualizationType = "Visualization";
constexpr const char* kSourceDocumentKey = VORNKelVisualizationDocument::kSourceDocumentType;

/// Fills `out` in every case, and succeeds if `usable`.
template <class T>
VORNResult Give(const T& value, T& out, bool usable = true) {
  out = value;
  return usable ? VORNResult::Success : VORNResult::Failure;
}

template <class T>
VORNResult GiveIf(bool usable, const T& value, T& out) {
  return usable ? Give(value, out) : VORNResult::Failure;
}

VORNResult GiveAt(const std::vector<VORNKelAsmPSInstance*>& instances, int index,
                  VORNKelAsmPSInstance*& instance) {
  if (index < 0 || index >= std::ssize(instances)) return VORNResult::Failure;
  return Give(instances[index], instance);
}

}  // namespace

VORNResult VORNKelAsmPSInstance::GetReference(VORNKelAsmPSReference*& reference) const {
  return Give(reference_, reference, reference_ != nullptr);
}

VORNResult VORNKelAsmPSInstance::GetName(VORNString& name) const { return Give(name_, name); }

VORNResult VORNKelAsmPSInstance::GetId(VORNString& id) const { return Give(id_, id); }

VORNResult VORNKelAsmPSInstance::GetRGBColor(long& r, long& g, long& b) const {
  if (std::count(rgb_.begin(), rgb_.end(), COLOR_CHANNEL_UNDEFINED) > 0) return VORNResult::Failure;
  r = rgb_[0];
  g = rgb_[1];
  b = rgb_[2];
  return VORNResult::Success;
}

VORNResult VORNKelAsmPSInstance::GetAlphaColor(long& alpha) const {
  return GiveIf(alpha_ != COLOR_CHANNEL_UNDEFINED, alpha_, alpha);
}

VORNResult VORNKelAsmPSInstance::GetHidden(bool& hidden) const { return Give(hidden_, hidden); }

VORNResult VORNKelAsmPSInstance::GetSuppressed(bool& suppressed) const {
  return Give(suppressed_, suppressed);
}

VORNResult VORNKelAsmPSInstance::GetTransform(double values[12], double& scale) const {
  std::copy(placement_.begin(), placement_.end(), values);
  return Give(1.0, scale);
}

void VORNKelAsmPSInstance::SetInstancePositionMatrix(const double rotation[3][3],
                                                     const double translation[3]) {
  auto next = placement_.begin();
  for (const double* row : {rotation[0], rotation[1], rotation[2], translation}) {
    next = std::copy_n(row, 3, next);
  }
}

VORNKelAsmPSReference::VORNKelAsmPSReference() = default;

VORNKelAsmPSReference::~VORNKelAsmPSReference() {
  if (!part_path_.empty()) VORNFilePath(part_path_).RemoveFile();
}

VORNResult VORNKelAsmPSReference::GetName(VORNString& name) const { return Give(name_, name); }

VORNResult VORNKelAsmPSReference::GetStorageName(VORNString& name) const {
  return Give(storage_name_, name, !storage_name_.empty());
}

VORNResult VORNKelAsmPSReference::GetUniqueID(unsigned& id) const {
  return Give(unique_id_, id, unique_id_ != kNoUniqueID);
}

VORNResult VORNKelAsmPSReference::GetSourcePID(VORNString& pid) const {
  return GiveIf(!source_pid_.empty(), source_pid_, pid);
}

VORNResult VORNKelAsmPSReference::GetOrientation(VORNOrientation& orientation) const {
  return GiveIf(orientation_ != VORNOrientation::Unknown, orientation_, orientation);
}

bool VORNKelAsmPSReference::IsAssembly() const {
  if (type_ != VORNKelAsmPSReferenceType::NotSet) {
    return type_ == VORNKelAsmPSReferenceType::Assembly;
  }
  if (!instances_.empty()) return true;
  const bool has_part =
      !part_type_.empty() && ((HoldsPart() && native_type_tag_) || !part_path_.empty());
  if (defined_ && !has_part && !HoldsVisu()) vornkel::Report(VORNResult::Failure);
  return false;
}

void VORNKelAsmPSReference::AddInstance(VORNKelAsmPSInstance* instance) {
  if (instance && !HoldsPart()) instances_.push_back(instance);
}

VORNResult VORNKelAsmPSReference::GetInstancesCount(int& count) const {
  return Give(static_cast<int>(instances_.size()), count);
}

VORNResult VORNKelAsmPSReference::GetInstance(int index, VORNKelAsmPSInstance*& instance) const {
  return GiveAt(instances_, index, instance);
}

void VORNKelAsmPSReference::SetPart(void* part, const char* type_tag) {
  if (!instances_.empty()) return;
  const char* part_type = nullptr;
  ResolveNativePart(part, type_tag, part_type);
  native_part_ = part;
  native_type_tag_ = type_tag;
  part_type_ = part_type;
}

void VORNKelAsmPSReference::SetOutputPartData(VORNKelOutputPart* part) {
  if (!part || !instances_.empty()) return;
  output_part_ = part;
  void* bodies = part->GetPartBRepData();
  const char* part_type = nullptr;
  ResolveNativePart(bodies, part->GetClassInfoW(), part_type);
  native_type_tag_ = part->GetClassInfoW();
  part_type_ = part_type;
  part_misc_data_ = part->GetMiscData();
  part_path_ = part->GetPartFilePath();
}

VORNResult VORNKelAsmPSReference::GetPart(void*& part, const char*& type_tag) const {
  if (!HoldsPart() || !native_type_tag_) return VORNResult::Failure;
  part = output_part_ ? output_part_.get() : native_part_;
  return Give(native_type_tag_, type_tag);
}

void VORNKelAsmPSReference::SetPartPath(const VORNString& path, const char* part_type) {
  part_path_ = path;
  part_type_ = part_type;
}

VORNResult VORNKelAsmPSReference::GetPartPath(VORNString& path) const {
  return Give(part_path_, path, !part_path_.empty());
}

VORNResult VORNKelAsmPSReference::GetPartType(VORNString& type) {
  if (part_type_.empty() && !storage_name_.empty()) {
    VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(VORNFilePath(storage_name_),
                                                               part_type_);
  } else if (part_type_.empty() && HoldsVisu()) {
    part_type_ = kVisualizationType;
  }
  return GiveIf(!part_type_.empty(), part_type_, type);
}

void VORNKelAsmPSReference::SetVisu(VORNKelVisualizationDataImpl* data, const char* type_tag) {
  visu_ = data;
  visu_type_tag_ = type_tag;
  part_type_ = kVisualizationType;
}

VORNResult VORNKelAsmPSReference::GetVisu(VORNKelVisualizationDataImpl*& data,
                                          const char*& type_tag) const {
  if (!HoldsVisu()) return VORNResult::Failure;
  data = visu_.get();
  return Give(visu_type_tag_, type_tag);
}

void VORNKelAsmPSReference::SetMiscOutputAsmData(VORNKelMiscOutputAsmData* data) {
  if (!HoldsPart()) asm_misc_data_ = data;
}

void VORNKelAsmPSReference::SetMiscOutputPartData(VORNKelMiscOutputPartData* data) {
  part_misc_data_ = data;
}

VORNResult VORNKelAsmPSReference::GetAsmMiscData(VORNKelMiscOutputAsmData*& data) const {
  return GiveIf(!data && asm_misc_data_, asm_misc_data_.get(), data);
}

VORNResult VORNKelAsmPSReference::GetPartMiscData(VORNKelMiscOutputPartData*& data) const {
  return GiveIf(!data && part_misc_data_, part_misc_data_.get(), data);
}

VORNResult VORNKelAsmPSReference::SetNativeDocument(void* document, const VORNString& key) {
  if (!document || key != kSourceDocumentKey) return VORNResult::Failure;
  native_document_ = static_cast<VORNDocument*>(document);
  return VORNResult::Success;
}

VORNResult VORNKelAsmPSReference::GetNativeDocument(void*& document, VORNString& key) const {
  if (!native_document_) return VORNResult::Failure;
  document = native_document_.get();
  key = kSourceDocumentKey;
  return VORNResult::Success;
}

VORNKelAsmProductStructure::VORNKelAsmProductStructure() = default;

VORNKelAsmProductStructure::~VORNKelAsmProductStructure() = default;

VORNKelAsmPSInstance* VORNKelAsmProductStructure::CreateInstance(VORNKelAsmPSReference* reference) {
  return &instances_.emplace_back(reference);
}

VORNResult VORNKelAsmProductStructure::GetInstancesCount(int& count) const {
  return Give(static_cast<int>(roots_.size()), count);
}

VORNResult VORNKelAsmProductStructure::GetInstance(int index,
                                                   VORNKelAsmPSInstance*& instance) const {
  return GiveAt(roots_, index, instance);
}

VORNKelAsmPSReference* VORNKelAsmProductStructure::GetOrCreateReference(unsigned unique_id) {
  if (VORNKelAsmPSReference* known = nullptr; by_unique_id_.Get(unique_id, known)) return known;
  std::unique_ptr<VORNKelAsmPSReference> made(VORNKelSystem::GetTheSystem().CreateAsmPSReference());
  if (!made) return nullptr;
  made->SetUniqueID(unique_id);
  VORNKelAsmPSReference* reference = references_.emplace_back(std::move(made)).get();
  by_unique_id_.Add(unique_id, reference);
  return reference;
}

VORNKelAsmPSReference* VORNKelAsmProductStructure::GetPSReferenceAt(int index) const {
  if (index < 0 || index >= GetUniqueReferenceCount()) return nullptr;
  if (std::ssize(in_slot_order_) != GetUniqueReferenceCount()) {
    in_slot_order_.clear();
    for (const auto& [id, reference] : by_unique_id_) in_slot_order_.push_back(reference);
  }
  return in_slot_order_[index];
}
