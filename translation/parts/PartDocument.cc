#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PartDocument.h>

VORNKelPartDocument::VORNKelPartDocument(VORNAssemblyExporter* exporter,
                                         const VORNIdentifier& definition,
                                         const VORNDocumentHandle& document,
                                         VORNKelInputPSReferenceImpl* reference)
    : VORNKelDocument(document),
      exporter_(exporter),
      definition_(definition),
      reference_(reference) {}

VORNKelPartDocument::VORNKelPartDocument(VORNAssemblyExporter* exporter,
                                         VORNKelInputPSReferenceImpl* reference)
    : exporter_(exporter), reference_(reference) {}

VORNString VORNKelPartDocument::GetDocumentType() const {
  const VORNDocumentHandle document = GetHandle();
  return document ? document->GetTypeName() : VORNString();
}

bool VORNKelPartDocument::GetFileHeader(VORNFileHeader*& header) {
  header = nullptr;
  const VORNDocumentHandle document = GetHandle();
  if (!document) return false;
  if (document->GetFileHeader(header).IsSuccess()) return true;

  LoadDocument();
  const bool found = document->GetFileHeader(header).IsSuccess();
  ReleaseDocument();
  return found;
}

VORNString VORNKelPartDocument::GetReferenceStoragePath() const {
  bool is_file = true;
  return reference_ ? reference_->GetStorageName(is_file) : VORNString();
}

VORNResult VORNKelPartDocument::LoadDocument() {
  if (!exporter_) return VORNResult::Success;
  if (definition_) {
    VORNDocumentHandle document = GetHandle();
    return exporter_->LoadDefinitionDocument(*definition_, document);
  }
  InitializeDocument(VORNDocumentHandle(exporter_->GetDocument()));
  return VORNResult::Success;
}

void VORNKelPartDocument::ReleaseDocument() {
  if (exporter_) exporter_->ReleaseDefinitionDocument(GetHandle());
}

VORNDocumentHandle VORNKelPartDocument::GetHandle() const {
  VORNDocumentHandle document;
  GetDocumentHandle(document);
  return document;
}
