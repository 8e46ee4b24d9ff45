#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/RepLinker.h>
#include <VORNVeltrax/Representation.h>

#include "platform/framework/Entry.h"

VORNRepresentation::~VORNRepresentation() = default;

VORNResult VORNRepresentation::LoadRepresentation(const VORNString& library,
                                                  const VORNString& entry, VORNDocument* document,
                                                  VORNExportRepresentation*& exporter) {
  exporter = nullptr;
  return vorn::CallEntry<ExporterEntry>(library, entry, document, &exporter);
}

VORNConverter* VORNRepresentation::GetTranslationContext() const {
  const VORNDocument* document = GetDocument();
  return document ? document->GetTranslationContext() : nullptr;
}

VORNResult VORNRepresentation::SetOption(const VORNString& name, const VORNValue& value) {
  return options_.AddOption(name, value);
}

VORNResult VORNRepresentation::GetUserOption(const VORNString& name,
                                             const VORNOption*& option) const {
  option = nullptr;
  const VORNDocument* document = GetDocument();
  return document ? document->GetUserOption("*.*." + name, option) : VORNResult::NoDocument;
}

VORNResult VORNRepresentation::ProcessUserOptions() { return VORNResult::Success; }

bool VORNRepresentation::GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const {
  const VORNDocument* document = GetDocument();
  return document && document->GetPersistentID(entity, id);
}

VORNResult VORNExportRepresentation::GetAttributeExporter(VORNAttributeExporter*& attributes) {
  attributes = nullptr;
  return VORNResult::NotHandled;
}

VORNResult VORNExportRepresentation::GetBIMAttributeExporter(VORNAttributeExporter*& attributes) {
  attributes = nullptr;
  return VORNResult::NotHandled;
}

VORNResult VORNExportRepresentation::GetPID(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNExportRepresentation::DoPreProcess() { return VORNResult::Success; }

VORNResult VORNExportRepresentation::DoPostProcess() { return VORNResult::Success; }

VORNResult VORNImportRepresentation::Import(VORNExportRepresentation* exporter) {
  if (!exporter) return VORNResult::Failure;

  if (VORNDocument* target = GetDocument()) {
    VORNConverter* context = target->GetTranslationContext();
    const VORNDocument* source = exporter->GetDocument();
    if (context && source) context->SetScaleFactorBetween(*source, *target);
    VORNDefaultRepLinker* linker = nullptr;
    target->GetRepLinker(linker, /*create=*/true);
    DeclareLinks(linker);
  }
  ProcessUserOptions();
  SetExporterOptions(exporter);
  exporter->ProcessUserOptions();
  exporter->PreProcess();

  VORNResult result = DoPreProcess(exporter);
  if (result.IsSuccess()) {
    result &= DoImport(exporter);
    result &= DoPostProcess();
  }
  exporter->PostProcess();
  return result;
}

VORNResult VORNImportRepresentation::DeclareLinks(VORNRepLinker* linker) {
  linker_ = linker;
  return VORNResult::Success;
}

VORNResult VORNImportRepresentation::GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                                            VORNIdentifiers& targets) {
  return linker_ ? linker_->GetEntitiesCreatedFrom(source, targets) : VORNResult::Failure;
}

VORNResult VORNImportRepresentation::SetExporterOptions(VORNExportRepresentation*) {
  return VORNResult::Success;
}

VORNResult VORNImportRepresentation::GetSummary(VORNDefaultImporterSummary*& summary) const {
  summary = summary_.get();
  return summary ? VORNResult::Success : VORNResult::Failure;
}

VORNResult VORNImportRepresentation::DoPreProcess(VORNExportRepresentation*) {
  return VORNResult::Success;
}

VORNResult VORNImportRepresentation::DoPostProcess() { return VORNResult::Success; }

void VORNImportRepresentation::InitializeVORNImporterSummary() {
  summary_ = std::make_unique<VORNDefaultImporterSummary>();
}
