/*
 * Wraps a document implementation made from a path or from an open document, and passes queries on
 * to it. The implementation may be null, so each query checks for it first. Reading the file
 * header needs the source document itself, which is opened on demand.
 */
#include <VORNKel/Document.h>
#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/DocumentImpl.h>
#include <VORNVeltrax/RequiredOptions.h>

#include "core/Report.h"

namespace {

// The source document, opened through a converter of its own unless it is open; null on failure.
VORNDocumentHandle OpenSource(VORIDocumentImpl& impl) {
  VORNDocumentHandle open;
  impl.GetDocument(open);
  // A document that is already open is used as it is, without making a converter.
  if (open) return open;

  VORNOptions options;
  VORNQ9RequiredOptions::GetDefaultUserOptions(options);
  const auto converter = VORNMakeHolder<VORNConverter>();
  converter->AddUserOptions(options);
  converter->SetRepresentation(VORNRepType::Assembly);
  converter->ProcessUserOptions();

  VORNDocument* source = nullptr;
  const VORNResult result = impl.GetSourceDocument(converter.get(), source);
  // Only a determined failure is reported, but every result other than success gives null.
  if (result.IsDeterminedFailure()) vornkel::Report(result);
  return result.IsSuccess() ? source : nullptr;
}

}  // namespace

VORNKelDocument::VORNKelDocument(const VORNString& path) { InitializeDocument(path); }

VORNKelDocument::VORNKelDocument(const VORNDocumentHandle& document) {
  InitializeDocument(document);
}

VORNResult VORNKelDocument::GetFormatType(VORNString& type) const {
  if (!impl_) return VORNResult::Failure;
  return impl_->GetType(type);
}

VORNKelDocumentInformation VORNKelDocument::GetPartInformation() {
  // Without an implementation the information object receives null instead of this document.
  return VORNKelDocumentInformation(impl_ ? this : nullptr);
}

bool VORNKelDocument::GetFileHeader(VORNFileHeader*& header) {
  const VORNDocumentHandle source = impl_ ? OpenSource(*impl_) : nullptr;
  if (source && source->GetFileHeader(header).IsSuccess()) return true;
  // Whether opening the source or reading its header failed, the caller gets a null header with
  // the false answer.
  header = nullptr;
  return false;
}

VORNString VORNKelDocument::GetFilePath() const {
  VORNFilePath path;
  if (impl_) impl_->GetFilePath(path);
  return path.GetPath();
}

void VORNKelDocument::GetDocumentHandle(VORNDocumentHandle& document) const {
  // Without an implementation the caller's handle keeps what it held.
  if (impl_) impl_->GetDocument(document);
}

void VORNKelDocument::InitializeDocument(const VORNString& path) {
  impl_ = VORNMakeHolder<VORIDocumentImpl>(VORNFilePath(path));
}

void VORNKelDocument::InitializeDocument(const VORNDocumentHandle& document) {
  // A null handle leaves the document without an implementation, whereas a path always gets one,
  // as nothing here checks that it can be opened.
  impl_ = document ? VORNMakeHolder<VORIDocumentImpl>(document) : nullptr;
}
