/*
 * Presents an assembly held in memory as a document that can be read but not written, and exports
 * its structure. The document owns the product structure, and the exporter works on it through a
 * pointer, handing out instances and references wrapped in identifiers that later calls turn back
 * with AsInstance and AsReference. For a definition the exporter fills a new document: a part from
 * its native object or file, a sub-assembly by passing on its reference, which the exporter of
 * that document then puts under its root. The entry points at the end create both classes by name.
 */
#include <VORNBase/Entry.h>
#include <VORNBase/Q9System.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/AsmDocument.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/VizData.h>

#include "translation/assembly/AsmIdentifiers.h"

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNKelAsmDocument::kType;

namespace {

using Exporter = VORNKelAsmAssemblyExporter;
using vornkel::AsInstance;
using vornkel::AsReference;

VORNFileHandle FileAt(const VORNString& path) { return new VORNFile(VORNFilePath(path)); }

// Tries three sources in turn: the part in memory, its path, its storage name. With none of them
// it fails and leaves `target` untouched.
VORNResult LoadPart(const VORNKelAsmPSReference& reference, VORNDocument& target) {
  void* part = nullptr;
  if (const char* tag = nullptr; reference.GetPart(part, tag).IsSuccess()) {
    VORNResult result = target.SetNativeDocument(part, tag);
    // Load runs even if SetNativeDocument failed, and the two results are combined.
    return result &= target.Load();
  }

  VORNResult result;
  if (VORNString path; reference.GetPartPath(path).IsSuccess()) {
    result = target.LoadHeader(FileAt(path));
    result &= target.Load();
  } else if (reference.GetStorageName(path).IsSuccess()) {
    // With only a storage name the document learns its file but is not loaded here, unlike with a
    // path.
    result = target.SetFileHandle(FileAt(path));
  } else {
    return VORNResult::Failure;
  }
  // Reached only for the two sources that are files. The misc data is optional, so its absence
  // does not change the result.
  if (VORNKelMiscOutputPartData* misc = nullptr; reference.GetPartMiscData(misc).IsSuccess()) {
    target.SetMiscData(misc);
  }
  return result;
}

}  // namespace

VORNKelAsmDocument::VORNKelAsmDocument(bool for_reading, bool for_writing)
    : VORNDocument(for_reading, for_writing, VORNUnit::Millimeter) {}

// Gives out a pointer to the document's own member, so it is good only as long as the document
// lives.
VORNResult VORNKelAsmDocument::GetProductStructureImpl(VORNKelAsmProductStructure*& structure) {
  structure = &structure_;
  return VORNResult::Success;
}

VORNResult VORNKelAsmDocument::SetKelAsmPSReference(VORNKelAsmPSReference* reference) {
  sub_assembly_ = reference;
  return VORNResult::Success;
}

VORNResult VORNKelAsmDocument::GetKelAsmPSReference(VORNKelAsmPSReference*& reference) const {
  reference = sub_assembly_;
  return VORNResult::Success;
}

VORNResult VORNKelAsmDocument::GetType(VORNString& type) const {
  type = kType;
  return VORNResult::Success;
}

// The unit follows from the system type alone: meters for Parasolid, millimeters otherwise. The
// call names the base class because SetUnit of this class leads back here and would never end.
VORNResult VORNKelAsmDocument::Initialize() {
  const bool in_meters = VORNQ9System::GetSystemType() == VORNSystemType::Parasolid;
  return VORNDocument::SetUnit(in_meters ? VORNUnit::Meter : VORNUnit::Millimeter);
}

// The unit asked for is ignored and the one of the system is set again.
VORNResult VORNKelAsmDocument::SetUnit(const VORNUnit&) { return Initialize(); }

// Accepts any native document and keeps nothing of it, since the structure comes from the product
// structure and the reference.
VORNResult VORNKelAsmDocument::SetNativeDocument(void*, const VORNString&) {
  return VORNResult::Success;
}

VORNResult VORNKelAsmDocument::GetSupportedExportRepTypes(VORNRepTypes& types) const {
  types.Add(VORNRepType::Assembly);
  types.Add(VORNRepType::Visualization);
  return VORNResult::Success;
}

VORNResult VORNKelAsmDocument::GetPreferredExportRepTypes(VORNRepTypes& types) const {
  types.Add(VORNRepType::Assembly);
  return VORNResult::Success;
}

VORNResult VORNKelAsmDocument::GetNorvaneExportRep(VORNRepType type,
                                                   VORNExportRepresentation*& exporter) {
  exporter = nullptr;
  if (type != VORNRepType::Assembly && type != VORNRepType::Visualization) {
    return VORNResult::Failure;
  }
  // The entry point is found by its name as text. VORNCreateQMXImplAssemblyExporter is defined at
  // the end, and renaming it there without changing the string would still compile but no longer
  // be found.
  const char* entry = type == VORNRepType::Assembly ? "VORNCreateQMXImplAssemblyExporter"
                                                    : "VORNCreateKelVisualizationExporter";
  return VORNRepresentation::LoadRepresentation("VORNKel", entry, this, exporter);
}

// The sub-assembly reference is read only here, so it must be set on the document before the
// exporter is made. Without one, the structure is exported as it stands.
Exporter::VORNKelAsmAssemblyExporter(VORNKelAsmDocument& document)
    : VORNAssemblyExporter(document) {
  document.GetProductStructureImpl(structure_);
  VORNKelAsmPSReference* sub_assembly = nullptr;
  document.GetKelAsmPSReference(sub_assembly);
  // The reference becomes an instance under the root, so the sub-assembly shows up as a component
  // of this document. It goes into the document's own structure, not into a copy.
  if (sub_assembly) structure_->AddToRoot(structure_->CreateInstance(sub_assembly));
}

VORNResult Exporter::GetAttributeExporter(VORNAttributeExporter*& attributes) {
  attributes = &attributes_;
  return VORNResult::Success;
}

// An instance answers with its id, a reference with its unique number as text. `pid` is written
// only on success, and an empty id counts as a failure.
VORNResult Exporter::GetPID(const VORNIdentifier& entity, VORNString& pid) {
  VORNString text;
  if (const auto* instance = AsInstance(entity)) instance->GetId(text);
  const auto* reference = AsReference(entity);
  if (unsigned id = 0; reference && reference->GetUniqueID(id).IsSuccess()) {
    text = VORNStringFromULong(id);
  }
  if (text.empty()) return VORNResult::Failure;
  pid = text;
  return VORNResult::Success;
}

VORNResult Exporter::GetComponentsCount(const VORNIdentifier& definition, int& count) {
  const auto* reference = AsReference(definition);
  return reference ? reference->GetInstancesCount(count) : VORNResult::Failure;
}

VORNResult Exporter::GetComponentsCount(int& count) { return structure_->GetInstancesCount(count); }

// Serves both overloads of GetComponent, as a reference and the product structure offer the same
// GetInstance. A null parent, which is what an entity that is no reference leads to, gives Failure
// and leaves `component` alone.
template <class Parent>
VORNResult Exporter::GetComponentOf(const Parent* parent, int index, VORNIdentifier& component) {
  VORNKelAsmPSInstance* instance = nullptr;
  if (!parent || parent->GetInstance(index, instance).IsFailure()) return VORNResult::Failure;
  component = {instance, VORNAssemblyTypeComponentInstance, this, "VORNKelAsmPSInstance"};
  return VORNResult::Success;
}

VORNResult Exporter::GetComponent(const VORNIdentifier& definition, int index,
                                  VORNIdentifier& component) {
  return GetComponentOf(AsReference(definition), index, component);
}

VORNResult Exporter::GetComponent(int index, VORNIdentifier& component) {
  return GetComponentOf(structure_, index, component);
}

// The id of a component is the name of its definition, so two components of one definition share
// it. The name of the instance itself comes from GetInstanceName.
VORNResult Exporter::GetInstanceId(const VORNIdentifier& component, VORNString& id) {
  VORNIdentifier definition;
  GetDefinition(component, definition);
  return GetDefinitionName(definition, id);
}

VORNResult Exporter::GetInstanceName(const VORNIdentifier& component, VORNString& name) {
  const auto* instance = AsInstance(component);
  return instance ? instance->GetName(name) : VORNResult::Failure;
}

VORNResult Exporter::GetTransform(const VORNIdentifier& component, double values[12],
                                  double& scale) {
  const auto* instance = AsInstance(component);
  return instance ? instance->GetTransform(values, scale) : VORNResult::Failure;
}

// Leads from a placed component to what it places. The identifier points at the reference itself,
// so two instances of one reference give the same definition.
VORNResult Exporter::GetDefinition(const VORNIdentifier& component, VORNIdentifier& definition) {
  const auto* instance = AsInstance(component);
  VORNKelAsmPSReference* reference = nullptr;
  if (!instance || instance->GetReference(reference).IsFailure()) return VORNResult::Failure;
  definition = {reference, VORNAssemblyTypeComponentDefinition, this, "VORNKelAsmPSReference"};
  return VORNResult::Success;
}

VORNResult Exporter::GetDefinitionName(const VORNIdentifier& definition, VORNString& name) {
  const auto* reference = AsReference(definition);
  return reference ? reference->GetName(name) : VORNResult::Failure;
}

VORNResult Exporter::GetDefinitionVisu(const VORNIdentifier& definition, VORNKelVizDataImpl*,
                                       const char* type) {
  const auto* reference = AsReference(definition);
  VORNKelVisualizationDataImpl* data = nullptr;
  return reference ? reference->GetVisu(data, type) : VORNResult::Failure;
}

// Without `save` this answers with the storage name the reference already has. With it, the
// definition is written to a temporary file the first time, and later calls give the same path
// without saving again.
VORNResult Exporter::GetDefinitionStorageName(const VORNIdentifier& definition, bool save,
                                              VORNString& name, bool& is_file) {
  is_file = false;
  const auto* reference = AsReference(definition);
  if (!reference) return VORNResult::Failure;
  if (!save) {
    is_file = true;
    return reference->GetStorageName(name);
  }

  auto saved = definition_files_.find(definition);
  if (saved == definition_files_.end()) {
    VORNTemporaryFile file("QMX3D");
    // A failed save leaves no entry, so the next call tries again.
    if (file.GetPath().IsEmpty() || SaveDefinition(definition, file.GetPath()).IsFailure()) {
      return VORNResult::Failure;
    }
    // The file object moves into the map and so stays with the exporter instead of ending with
    // this block.
    saved = definition_files_.emplace(definition, std::move(file)).first;
  }
  name = saved->second.GetPath().GetPath();
  is_file = true;
  return VORNResult::Success;
}

// Makes an empty document for the definition, loads it and saves it to `path`. The definition must
// be a reference, which GetDefinitionStorageName has checked before; it is dereferenced here
// without another test.
VORNResult Exporter::SaveDefinition(const VORNIdentifier& definition, const VORNFilePath& path) {
  const VORNConverterHandle converter = GetTranslationContext();
  // The document of a sub-assembly saves nothing, and would leave an empty file.
  if (!converter || AsReference(definition)->IsAssembly()) return VORNResult::Failure;
  VORNDocumentHandle document;
  VORNResult result = CreateDefinitionEmptyDocument(definition, converter.get(), document);
  if (result.IsSuccess()) result = LoadDefinitionDocument(definition, document);
  if (result.IsFailure()) return result;
  // Comes after the load, because LoadPart may give the document the file of the source, which
  // would replace this one.
  document->SetFileHandle(FileAt(path.GetPath()));

  // Kept as a copy, since the converter belongs to the whole translation and must get its own
  // representations back.
  const VORNRepTypes requested = converter->GetRepresentations();
  VORNRepTypes with_bodies = requested;
  with_bodies.Add(VORNRepType::BRep);
  converter->SetRepresentations(with_bodies);
  // Restores on each way out, an exception from Save included. It is declared after `requested`,
  // so that is still alive when the lambda runs.
  const vorn::ScopeExit restore([&] { converter->SetRepresentations(requested); });
  return document->Save();
}

// A sub-assembly gets the type that VORNKelAsmDocument reports for itself, as LoadSubAssembly
// needs a document of that class; a part names its own type.
VORNResult Exporter::GetDefinitionDocumentType(const VORNIdentifier& definition, VORNString& type) {
  auto* reference = AsReference(definition);
  if (!reference) return VORNResult::Failure;
  if (!reference->IsAssembly()) return reference->GetPartType(type);
  type = VORNKelAsmDocument::kType;
  return VORNResult::Success;
}

VORNResult Exporter::GetDefinitionOrientation(const VORNIdentifier& definition,
                                              VORNOrientation& orientation) const {
  const auto* reference = AsReference(definition);
  return reference ? reference->GetOrientation(orientation) : VORNResult::Failure;
}

VORNResult Exporter::LoadDefinitionDocument(const VORNIdentifier& definition,
                                            VORNDocumentHandle& document) {
  auto* reference = AsReference(definition);
  if (!reference || !document) return VORNResult::Failure;
  VORNResult result = reference->IsAssembly() ? LoadSubAssembly(*reference, *document)
                                              : LoadPart(*reference, *document);

  VORNKelVisualizationDataImpl* visu = nullptr;
  if (const char* tag = nullptr; reference->GetVisu(visu, tag).IsSuccess()) {
    result = document->SetVisualization(visu);
  }
  void* source = nullptr;
  // Only a document of the "Visualization" type is given the native source here. Failing to set it
  // does not change the result.
  if (VORNString key; document->GetTypeName() == "Visualization" &&
                      reference->GetNativeDocument(source, key).IsSuccess()) {
    document->SetNativeDocument(source, key);
  }
  return result;
}

// Loads nothing: the target gets the reference, and its own exporter later opens the sub-assembly
// from it. The file and the unit of this document go along where it has them.
VORNResult Exporter::LoadSubAssembly(VORNKelAsmPSReference& reference, VORNDocument& target) const {
  // Null if the document made for the definition is of another class, which could not hold the
  // reference.
  auto* assembly = dynamic_cast<VORNKelAsmDocument*>(&target);
  const VORNDocument* own = GetDocument();
  if (!assembly || !own) return VORNResult::Failure;
  assembly->SetKelAsmPSReference(&reference);
  if (VORNFileHandle file; own->GetFileHandle(file).IsSuccess()) target.SetFileHandle(file);
  if (VORNUnit unit{}; own->GetUnit(unit).IsSuccess() && unit != VORNUnit::Unknown) {
    target.SetUnit(unit);
  }
  return VORNResult::Success;
}

VORNResult Exporter::IsSubAssembly(const VORNIdentifier& definition, bool& is_sub_assembly) {
  const auto* reference = AsReference(definition);
  // For something that is not a reference the flag is true but the result is Failure, so the
  // result has to be looked at first.
  is_sub_assembly = !reference || reference->IsAssembly();
  return reference ? VORNResult::Success : VORNResult::Failure;
}

// Like the overload below, leaves the question unanswered: callers have to go by NotHandled and
// not by the count.
VORNResult Exporter::GetUniquePartsCount(const VORNIdentifier&, int& count) {
  count = 0;
  return VORNResult::NotHandled;
}

VORNResult Exporter::GetUniquePartsCount(int& count) {
  count = 1;
  return VORNResult::NotHandled;
}

VORN_ENTRY_POINT unsigned VORNKelAsmDocImplCreateReadDocument(VORNDocument** document) noexcept {
  // The two flags are for_reading and for_writing of the constructor.
  return vorn::CreateForEntry<VORNKelAsmDocument>(document, true, false);
}

/// The type cannot be written.
VORN_ENTRY_POINT unsigned VORNKelAsmDocImplCreateWriteDocument(VORNDocument** document) noexcept {
  *document = nullptr;
  return VORNResult::CannotCreate;
}

VORN_ENTRY_POINT unsigned VORNKelAsmDocImplLoader() noexcept { return VORNResult::Success; }

VORN_ENTRY_POINT unsigned VORNKelAsmDocImplUnloader() noexcept { return VORNResult::Success; }

VORN_ENTRY_POINT unsigned VORNCreateQMXImplAssemblyExporter(
    VORNDocument* document, VORNExportRepresentation** exporter) noexcept {
  *exporter = nullptr;
  // The cast also gives null for a null document, and then no exporter is made.
  auto* assembly = dynamic_cast<VORNKelAsmDocument*>(document);
  // Success is judged by `*exporter`, which was cleared first, so a creation that fails is
  // reported as Failure whatever its own code was.
  if (assembly) vorn::CreateForEntry<Exporter>(exporter, *assembly);
  return *exporter ? VORNResult::Success : VORNResult::Failure;
}
