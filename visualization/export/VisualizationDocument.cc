/*
 * Wraps finished visualization data in a document, so that code which works on documents and
 * exporters can read it like any other source. Whoever makes the document gives it an import
 * result; the exporter is created through a named entry point with the document as its argument,
 * and asks it for the data at each query. Pre-processing must run before the scene is read, since
 * that step fills the root, views and captures. The entry points at the end create both kinds of
 * object for a host.
 */
#include <utility>

#include <VORNBase/Entry.h>
#include <VORNKel/VisualizationDocument.h>
#include <VORNKel/VizData.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNKelVisualizationDocument::kSourceDocumentType;

VORNKelVisualizationDocument::VORNKelVisualizationDocument(bool for_reading, bool for_writing)
    : VORNDocument(for_reading, for_writing, VORNUnit::Millimeter) {}

VORNResult VORNKelVisualizationDocument::GetType(VORNString& type) const {
  type = "Visualization";
  return VORNResult::Success;
}

VORNResult VORNKelVisualizationDocument::GetNativeDocument(void*& native, VORNString& type) const {
  if (!native_document_) return VORNResult::Failure;
  native = native_document_;
  type = kSourceDocumentType;
  return VORNResult::Success;
}

// A refused call, for null or another type, leaves the earlier pointer in place. The pointer is
// stored as it is, so the native document must live as long as `GetNativeDocument` may hand it
// out.
VORNResult VORNKelVisualizationDocument::SetNativeDocument(void* native, const VORNString& type) {
  if (!native || type != kSourceDocumentType) return VORNResult::Failure;
  native_document_ = native;
  return VORNResult::Success;
}

VORNResult VORNKelVisualizationDocument::GetSupportedExportRepTypes(VORNRepTypes& types) const {
  types.Add(VORNRepType::Visualization);
  return VORNResult::Success;
}

VORNResult VORNKelVisualizationDocument::GetSupportedImportRepTypes(const VORNRepTypes& offered,
                                                                    VORNRepTypes& types) const {
  if (offered.Contains(VORNRepType::Visualization)) types.Add(VORNRepType::Visualization);
  return VORNResult::Success;
}

void VORNKelVisualizationDocument::SetVisualizationImportResult(
    VORNKelVizImportResultImpl* result) {
  // Null is ignored, so an earlier result stays, and a document that was given only null has none.
  if (result) import_result_ = result;
}

VORNResult VORNKelVisualizationDocument::GetNorvaneExportRep(VORNRepType type,
                                                             VORNExportRepresentation*& exporter) {
  // Cleared first, so that a refused type does not leave an old pointer with the caller. The
  // exporter's entry point is found by name, which must match the function defined below.
  exporter = nullptr;
  if (type != VORNRepType::Visualization) return VORNResult::Failure;
  return VORNRepresentation::LoadRepresentation("VORNKel", "VORNCreateKelVisualizationExporter",
                                                this, exporter);
}

VORNKelVisualizationExporterImpl::VORNKelVisualizationExporterImpl(VORNDocument* document)
    : VORNDefaultVisualizationExporter(document) {}

VORNResult VORNKelVisualizationExporterImpl::GetVisualizationUnit(VORNUnit& unit) {
  const VORNKelVisualizationDataImpl* data = GetData();
  unit = data ? data->GetUnits() : VORNUnit::Unknown;
  // Missing data, or data without a unit, sends the question to the document; the call fails only
  // when that gives no unit either.
  if (unit == VORNUnit::Unknown && GetDocument()) GetDocument()->GetUnit(unit);
  return unit == VORNUnit::Unknown ? VORNResult::Failure : VORNResult::Success;
}

VORNResult VORNKelVisualizationExporterImpl::GetNativeData(VORNIdentifier& native, bool& held) {
  VORNKelVisualizationDataImpl* data = GetData();
  return data ? data->GetNativeData(native, held) : VORNResult::Failure;
}

VORNResult VORNKelVisualizationExporterImpl::HasNativeVisualization(bool& has) {
  const VORNKelVisualizationDataImpl* data = GetData();
  has = data && data->HasNativeData();
  return data ? VORNResult::Success : VORNResult::Failure;
}

VORNResult VORNKelVisualizationExporterImpl::DoPreProcess() {
  // Without a document the flag stays unset, so a later call can still fill the scene. With one,
  // only the first call copies.
  if (!GetDocument() || std::exchange(pre_processed_, true)) return VORNResult::Success;
  const VORNKelVisualizationDataImpl* data = GetData();
  if (!data) return VORNResult::Failure;
  scene_.root = data->CopySceneRoot();
  scene_.views = data->CopyViews();
  scene_.captures = data->CopyCaptures();
  return VORNResult::Success;
}

VORNKelVisualizationDataImpl* VORNKelVisualizationExporterImpl::GetData() const {
  VORNUseCounted* data = nullptr;
  if (const VORNDocument* document = GetDocument()) document->GetVisualization(data);
  return dynamic_cast<VORNKelVisualizationDataImpl*>(data);
}

VORN_ENTRY_POINT unsigned VORNCreateKelVisualizationExporter(
    VORNDocument* document, VORNExportRepresentation** exporter) noexcept {
  // The function is `noexcept`, so an exception that left it would end the process; a failure has
  // to travel as the returned code.
  return vorn::CreateForEntry<VORNKelVisualizationExporterImpl>(exporter, document);
}

/// The library supplies no importer under this name.
VORN_ENTRY_POINT unsigned VORNCreateKelVisualizationImporter() noexcept {
  return VORNResult::NotHandled;
}

VORN_ENTRY_POINT unsigned VORNKelVisualizationCreateReadDocument(VORNDocument** document) noexcept {
  return vorn::CreateForEntry<VORNKelVisualizationDocument>(document, true, false);
}

VORN_ENTRY_POINT unsigned VORNKelVisualizationCreateWriteDocument(
    VORNDocument** document) noexcept {
  return vorn::CreateForEntry<VORNKelVisualizationDocument>(document, false, true);
}

VORN_ENTRY_POINT unsigned VORNKelVisualizationLoader() noexcept { return VORNResult::Success; }

VORN_ENTRY_POINT unsigned VORNKelVisualizationUnloader() noexcept { return VORNResult::Success; }
