/*
 * Gives access to the document behind a part's definition, loading and releasing it through the
 * exporter that its reference leads to. The reference may be null, and each method that needs it
 * or the exporter checks first.
 */
#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PartDocument.h>

VORNKelPartDocument::VORNKelPartDocument(const VORNIdentifier& definition,
                                         const VORNDocumentHandle& document,
                                         VORNKelInputPSReferenceImpl* reference)
    : VORNKelDocument(document), definition_(definition), reference_(reference) {}

VORNKelPartDocument::VORNKelPartDocument(VORNKelInputPSReferenceImpl* reference)
    : reference_(reference) {}

VORNString VORNKelPartDocument::GetDocumentType() const {
  const VORNDocumentHandle document = GetHandle();
  return document ? document->GetTypeName() : VORNString();
}

bool VORNKelPartDocument::GetFileHeader(VORNFileHeader*& header) {
  header = nullptr;
  const VORNDocumentHandle document = GetHandle();
  if (!document) return false;
  // The header may be available without loading. Only if it is not is the document loaded, asked
  // again and released, whether or not the header was found.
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
  VORNAssemblyExporter* exporter = GetExporter();
  // Having no exporter counts as success, with nothing loaded.
  if (!exporter) return VORNResult::Success;
  // With a definition the exporter loads that definition's document; without one, this object
  // takes the exporter's own document.
  if (definition_) {
    VORNDocumentHandle document = GetHandle();
    return exporter->LoadDefinitionDocument(*definition_, document);
  }
  InitializeDocument(VORNDocumentHandle(exporter->GetDocument()));
  return VORNResult::Success;
}

void VORNKelPartDocument::ReleaseDocument() {
  if (VORNAssemblyExporter* exporter = GetExporter())
    exporter->ReleaseDefinitionDocument(GetHandle());
}

VORNAssemblyExporter* VORNKelPartDocument::GetExporter() const {
  return reference_ ? reference_->exporter() : nullptr;
}

VORNDocumentHandle VORNKelPartDocument::GetHandle() const {
  VORNDocumentHandle document;
  GetDocumentHandle(document);
  return document;
}
