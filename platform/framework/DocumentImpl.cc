#include <utility>

#include <VORNVeltrax/DocumentFactory.h>
#include <VORNVeltrax/DocumentImpl.h>

VORIDocumentImpl::VORIDocumentImpl(VORNFilePath path) : path_(std::move(path)) {}

VORIDocumentImpl::VORIDocumentImpl(VORNDocumentHandle document) : document_(std::move(document)) {}

VORIDocumentImpl::VORIDocumentImpl(VORNString type, void* native, VORNString native_type)
    : type_(std::move(type)), native_(native), native_type_(std::move(native_type)) {}

VORNResult VORIDocumentImpl::GetType(VORNString& type) const {
  if (document_) return document_->GetType(type);
  if (type_.empty()) return VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(path_, type);
  type = type_;
  return VORNResult::Success;
}

VORNResult VORIDocumentImpl::GetFilePath(VORNFilePath& path) const {
  VORNFileHandle file;
  if (document_) document_->GetFileHandle(file);
  path = file ? file->GetFilePath() : path_;
  return path.IsEmpty() ? VORNResult::Failure : VORNResult::Success;
}

VORNResult VORIDocumentImpl::GetDocument(VORNDocumentHandle& document) const {
  document = document_;
  return document ? VORNResult::Success : VORNResult::Failure;
}

VORNResult VORIDocumentImpl::GetSourceDocument(VORNConverter* converter, VORNDocument*& document) {
  return GetOpenDocument(Role::Source, converter, document);
}

VORNResult VORIDocumentImpl::GetTargetDocument(VORNConverter* converter, VORNDocument*& document) {
  return GetOpenDocument(Role::Target, converter, document);
}

VORNResult VORIDocumentImpl::SetUnit(VORNUnit unit) {
  unit_ = unit;
  return document_ ? document_->SetUnit(unit) : VORNResult::Success;
}

VORNResult VORIDocumentImpl::DetachNativeData() {
  return document_ ? document_->DetachNativeData() : VORNResult::NoDocument;
}

VORNResult VORIDocumentImpl::GetOpenDocument(Role role, VORNConverter* converter,
                                             VORNDocument*& document) {
  const VORNResult result = document_ ? VORNResult::Success : Open(role, converter);
  document = document_.get();
  return result;
}

VORNResult VORIDocumentImpl::Open(Role role, VORNConverter* converter) {
  VORNString type;
  VORNDocumentHandle document;
  VORNResult result = GetType(type);
  if (result.IsFailure()) return result;
  result = role == Role::Source ? VORNDocumentFactory::CreateReadDocument(type, document)
                                : VORNDocumentFactory::CreateWriteDocument(type, document);
  if (result.IsFailure()) return result;

  document->SetTranslationContext(converter);
  if (native_) result &= document->SetNativeDocument(native_, native_type_);
  if (!path_.IsEmpty()) {
    const auto file = VORNMakeHolder<VORNFile>(path_);
    result &= role == Role::Source ? document->LoadHeader(file) : document->SetFileHandle(file);
  }
  if (unit_ != VORNUnit::Unknown) result &= document->SetUnit(unit_);
  if (result.IsSuccess()) document_ = std::move(document);
  return result;
}
