#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNVeltrax/DocumentFactory.h>

const char VORNAssemblyExporter::VORNAssemblyTypeComponentInstance[] =
    "VORNAssemblyTypeComponentInstance";
const char VORNAssemblyExporter::VORNAssemblyTypeComponentDefinition[] =
    "VORNAssemblyTypeComponentDefinition";
const char VORNAssemblyExporter::VORNAssemblyTypeComponentDefinitionPath[] =
    "VORNAssemblyTypeComponentDefinitionPath";
const char VORNAssemblyExporter::VORNAssemblyTypePartEntityWithComponentDefinitionPath[] =
    "VORNAssemblyTypePartEntityWithComponentDefinitionPath";

VORNResult VORNAssemblyExporter::CreateDefinitionEmptyDocument(const VORNIdentifier& definition,
                                                               VORNConverter* context,
                                                               VORNDocumentHandle& document) {
  VORNString type;
  VORNResult result = GetDefinitionDocumentType(definition, type);
  if (result.IsSuccess()) result = VORNDocumentFactory::CreateReadDocument(type, document);
  if (result.IsSuccess()) document->SetTranslationContext(context);
  return result;
}

VORNResult VORNAssemblyExporter::ReleaseDefinitionDocument(const VORNDocumentHandle& document) {
  return document ? document->PostProcess() : VORNResult::NoDocument;
}

bool VORNAssemblyExporter::CanPartsBeRunInParallel(const VORNIdentifiers& definitions, int,
                                                   VORNSystemType) {
  const VORNDocument* document = GetDocument();
  return document && document->IsImportPartsMPSafe() && !definitions.empty();
}

VORNResult VORNAssemblyExporter::GetAssemblyFeatureExporter(VORNAssemblyFeatureExporter*&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponentsCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponentsCount(int&) { return VORNResult::NotHandled; }

VORNResult VORNAssemblyExporter::GetComponent(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponent(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetInstanceId(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetInstanceName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetInstancePName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetConfigName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetRootConfigName(const VORNString&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetTransform(const VORNIdentifier&, double[12], double&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinition(const VORNIdentifier&, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionVisu(const VORNIdentifier&, VORNKelVizDataImpl*,
                                                   const char*) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionStorageName(const VORNIdentifier&, bool, VORNString&,
                                                          bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionReferredSavedPath(const VORNIdentifier&,
                                                                VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetPartDefinitionQualifier(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionDocumentType(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionOptions(const VORNIdentifier&, VORNOptions&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetDefinitionOrientation(const VORNIdentifier&,
                                                          VORNOrientation&) const {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::IsSubAssembly(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::IsGeneratedComponent(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetUniquePartsCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetUniquePartsCount(int&) { return VORNResult::NotHandled; }

VORNResult VORNAssemblyExporter::LoadDefinitionDocument(const VORNIdentifier&,
                                                        VORNDocumentHandle&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponentDefinitionPathCount(int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponentDefinitionPath(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetOwnerComponentDefinition(const VORNIdentifier&,
                                                             VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetLength(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponentInstance(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetPartEntityWithComponentDefinitionPathCount(int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetPartEntityWithComponentDefinitionPath(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetComponentDefinitionPath(const VORNIdentifier&,
                                                            VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAssemblyExporter::GetPartEntity(const VORNIdentifier&, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
