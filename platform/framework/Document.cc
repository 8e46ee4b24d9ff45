#include <utility>

#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/RepLinker.h>

namespace {

template <class T>
VORNResult Give(T* value, T*& out) {
  out = value;
  return value ? VORNResult::Success : VORNResult::Failure;
}

template <class Rep, class Make>
VORNResult GetCached(std::map<std::string_view, VORNReferenceHandle<Rep>>& cache, VORNRepType type,
                     Rep*& rep, Make make) {
  rep = nullptr;
  if (const auto cached = cache.find(type.GetName()); cached != cache.end()) {
    return Give(cached->second.get(), rep);
  }
  Rep* made = nullptr;
  const VORNResult result = make(made);
  const VORNReferenceHandle<Rep> handle(made);
  if (result.IsFailure()) return result;
  if (handle) cache.emplace(type.GetName(), handle);
  return Give(made, rep);
}

}  // namespace

vorn::DocumentLink::DocumentLink(const VORNDocument* document)
    : cell_(document ? document->link_cell_ : nullptr) {}

VORNDocument::VORNDocument(bool for_reading, bool for_writing, VORNUnit unit)
    : for_reading_(for_reading),
      for_writing_(for_writing),
      unit_(unit),
      link_cell_(std::make_shared<VORNDocument*>(this)) {}

VORNDocument::~VORNDocument() { *link_cell_ = nullptr; }

VORNString VORNDocument::GetTypeName() const {
  VORNString type;
  return GetType(type).IsSuccess() ? type : VORNString();
}

VORNResult VORNDocument::Initialize() { return VORNResult::Success; }

VORNResult VORNDocument::LoadHeader(const VORNFileHandle& file) {
  if (header_loaded_ && file && file_ && file->GetFilePath() == file_->GetFilePath()) {
    return VORNResult::Success;
  }
  if (loaded_) Unload();
  file_ = file;
  const VORNResult result = DoLoadHeader();
  header_loaded_ = result.IsSuccess();
  return result;
}

VORNResult VORNDocument::Load() {
  if (loaded_) return VORNResult::Success;
  VORNResult result = header_loaded_ ? VORNResult::Success : LoadHeader(file_);
  if (result.IsSuccess()) result = DoLoad();
  loaded_ = result.IsSuccess();
  return result;
}

void VORNDocument::Unload() {
  exporters_.clear();
  loaded_ = false;
}

VORNResult VORNDocument::PreProcess() { return VORNResult::Success; }

VORNResult VORNDocument::PostProcess() { return VORNResult::Success; }

VORNResult VORNDocument::DoLoadHeader() { return VORNResult::Success; }

VORNResult VORNDocument::DoLoad() { return VORNResult::Success; }

VORNResult VORNDocument::DoSave() { return VORNResult::NotHandled; }

VORNResult VORNDocument::SetFileHandle(const VORNFileHandle& file) {
  file_ = file;
  return VORNResult::Success;
}

VORNResult VORNDocument::GetFileHandle(VORNFileHandle& file) const {
  file = file_;
  return file ? VORNResult::Success : VORNResult::Failure;
}

void VORNDocument::SetFileHeader(VORNFileHeader header) {
  if (!header_) header_ = std::make_unique<VORNFileHeader>();
  *header_ = std::move(header);
}

VORNResult VORNDocument::GetFileHeader(VORNFileHeader*& header) const {
  return Give(header_.get(), header);
}

VORNResult VORNDocument::SetUnit(const VORNUnit& unit) {
  unit_ = unit;
  return VORNResult::Success;
}

VORNResult VORNDocument::GetUnit(VORNUnit& unit) const {
  unit = unit_;
  return VORNResult::Success;
}

VORNResult VORNDocument::GetGUID(VORNString&) const { return VORNResult::NotHandled; }

VORNResult VORNDocument::GetOrientataion(VORNOrientation&) const { return VORNResult::NotHandled; }

bool VORNDocument::GetPersistentID(const VORNIdentifier&, VORNPersistentID&) const { return false; }

VORNResult VORNDocument::SetTranslationContext(VORNConverter* context) {
  context_ = context;
  return VORNResult::Success;
}

VORNResult VORNDocument::GetUserOptions(VORNOptions*& options) const {
  options = context_ ? &context_->GetUserOptions() : nullptr;
  return options ? VORNResult::Success : VORNResult::NoDocument;
}

VORNResult VORNDocument::GetUserOption(const VORNString& name, const VORNOption*& option) const {
  option = context_ ? context_->GetUserOptions().FindOption(GetTypeName() + "." + name) : nullptr;
  return VORNResult::Success;
}

VORNResult VORNDocument::SetInternalOption(const VORNString& name, const VORNValue& value) {
  return internal_options_.AddOption(name, value);
}

VORNResult VORNDocument::ProcessUserOptions() { return VORNResult::Success; }

VORNResult VORNDocument::GetSupportedExportRepTypes(VORNRepTypes&) const {
  return VORNResult::Success;
}

VORNResult VORNDocument::GetPreferredExportRepTypes(VORNRepTypes& types) const {
  return GetSupportedExportRepTypes(types);
}

VORNResult VORNDocument::GetSupportedImportRepTypes(const VORNRepTypes&, VORNRepTypes&) const {
  return VORNResult::Success;
}

VORNResult VORNDocument::GetExportRep(VORNRepType type, VORNExportRepresentation*& exporter) {
  return GetCached(exporters_, type, exporter,
                   [&](auto*& made) { return GetNorvaneExportRep(type, made); });
}

VORNResult VORNDocument::GetImportRep(VORNRepType type, VORNImportRepresentation*& importer) {
  return GetCached(importers_, type, importer,
                   [&](auto*& made) { return GetNorvaneImportRep(type, made); });
}

void VORNDocument::ReleaseExportRep(VORNRepType type) { exporters_.erase(type.GetName()); }

VORNResult VORNDocument::GetNorvaneExportRep(VORNRepType, VORNExportRepresentation*&) {
  return VORNResult::Failure;
}

VORNResult VORNDocument::GetNorvaneImportRep(VORNRepType, VORNImportRepresentation*&) {
  return VORNResult::Failure;
}

VORNResult VORNDocument::GetRepLinker(VORNDefaultRepLinker*& linker, bool create) {
  if (create && !linker_) linker_ = std::make_unique<VORNDefaultRepLinker>();
  return Give(linker_.get(), linker);
}

VORNResult VORNDocument::SetNativeDocument(void*, const VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNDocument::GetNativeDocument(void*&, VORNString&) const {
  return VORNResult::NotHandled;
}

VORNResult VORNDocument::DetachNativeData() { return VORNResult::NotHandled; }

VORNResult VORNDocument::SetVisualization(VORNUseCounted* data) {
  visualization_ = data;
  return VORNResult::Success;
}

VORNResult VORNDocument::GetVisualization(VORNUseCounted*& data) const {
  return Give(visualization_.get(), data);
}

VORNResult VORNDocument::SetMiscData(VORNUseCounted* data) {
  misc_data_ = data;
  return VORNResult::Success;
}

VORNResult VORNDocument::GetMiscData(VORNUseCounted*& data) const {
  return Give(misc_data_.get(), data);
}

bool VORNDocument::IsGiven(VORNRepType type) const {
  return (type == VORNRepType::DocumentFeature && misc_data_) ||
         (type == VORNRepType::Visualization && visualization_);
}

void VORNDocument::AddGivenRepTypes(VORNRepTypes& types) const {
  for (const VORNRepType type : {VORNRepType::DocumentFeature, VORNRepType::Visualization}) {
    if (IsGiven(type)) types.Add(type);
  }
}

VORNResult VORNDocument::LoadGivenExportRep(VORNRepType type, VORNExportRepresentation*& exporter) {
  const char* entry = type == VORNRepType::DocumentFeature ? "VORNCreateKelDocFeatureExporter"
                                                           : "VORNCreateKelVisualizationExporter";
  return VORNRepresentation::LoadRepresentation("VORNKel", entry, this, exporter);
}
