#include <utility>

#include <VORNBase/Logger.h>
#include <VORNVeltrax/ConverterImpl.h>
#include <VORNVeltrax/Events.h>

namespace {

void FireStart(const VORIDocumentImpl& source, const VORIDocumentImpl& target) {
  VORNString source_type, target_type;
  VORNFilePath source_path, target_path;
  source.GetType(source_type);
  target.GetType(target_type);
  source.GetFilePath(source_path);
  target.GetFilePath(target_path);
  VORNStartTranslationTaskEvent::Fire(source_type, target_type, /*appended=*/false, source_path,
                                      target_path);
}

}  // namespace

VORIConverterImpl::VORIConverterImpl() : converter_(new VORNConverter), fires_events_(true) {}

VORIConverterImpl::VORIConverterImpl(VORNConverterHandle converter)
    : converter_(std::move(converter)), fires_events_(false) {}

VORIConverterImpl::~VORIConverterImpl() = default;

VORNResult VORIConverterImpl::AddOptions(const VORNOptions& options) {
  if (!converter_) return VORNResult::NoDocument;
  converter_->AddUserOptions(options);
  return converter_->ProcessUserOptions();
}

VORNResult VORIConverterImpl::Convert(VORIDocumentImpl& source, VORIDocumentImpl& target) {
  if (!converter_) return VORNResult::NoDocument;
  if (!fires_events_) return OpenAndConvert(source, target);

  FireStart(source, target);
  VORNResult result;
  try {
    result = OpenAndConvert(source, target);
  } catch (...) {
    VORNEndTranslationTaskEvent::Fire(VORNResult::Failure, /*appended=*/false);
    throw;
  }
  VORNEndTranslationTaskEvent::Fire(result, /*appended=*/false);
  return result;
}

VORNResult VORIConverterImpl::OpenAndConvert(VORIDocumentImpl& source, VORIDocumentImpl& target) {
  VORNDocument* from = nullptr;
  VORNDocument* to = nullptr;
  VORNResult result = source.GetSourceDocument(converter_.get(), from);
  if (result.IsSuccess()) result = target.GetTargetDocument(converter_.get(), to);
  return result.IsSuccess() ? converter_->Convert(*from, *to) : result;
}

VORNResult VORIConverterImpl::StartLog(const VORNFilePath& path) {
  dump_ = std::make_unique<VORNLogger>();
  return dump_->Initialize(path, VORNEventLevel::All);
}

void VORIConverterImpl::StopLog() { dump_.reset(); }
