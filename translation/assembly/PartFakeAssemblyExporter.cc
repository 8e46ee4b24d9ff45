/*
 * Presents a single part document as if it were an assembly, so that code expecting an assembly
 * exporter can walk it. The tree is fixed: a dummy root instance leads to a dummy root definition,
 * whose one component is the part. Nodes are not stored; each VORNIdentifier is made on request,
 * and its type and class strings tell later calls which node is meant. Name, storage path,
 * document type and orientation of the part come from the document given to the constructor.
 */
#include <algorithm>

#include <VORNKel/PartFakeAssemblyExporter.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Document.h>

// The first four strings give the role of a node, the last two say whether an identifier was
// handed out as an instance or as a reference. Both are needed, because the part's instance and
// its definition share the same role string.
const char VORNKelPartFakeAssemblyExporter::VORNPartFakeAssemblyTypeDummyRootInstance[] =
    "VORNPartFakeAssemblyTypeDummyRootInstance";
const char VORNKelPartFakeAssemblyExporter::VORNPartFakeAssemblyTypeDummyRootDefinition[] =
    "VORNPartFakeAssemblyTypeDummyRootDefinition";
const char VORNKelPartFakeAssemblyExporter::VORNPartFakeAssemblyTypeInstance[] =
    "VORNPartFakeAssemblyTypeInstance";
const char VORNKelPartFakeAssemblyExporter::VORNPartFakeAssemblyTypeDefinition[] =
    "VORNPartFakeAssemblyTypeDefinition";
const char VORNKelPartFakeAssemblyExporter::VORNKelInputPSInstanceType[] =
    "VORNKelInputPSInstanceType";
const char VORNKelPartFakeAssemblyExporter::VORNKelInputPSReferenceType[] =
    "VORNKelInputPSReferenceType";

namespace {

using FakeAssembly = VORNKelPartFakeAssemblyExporter;

// The root is recognised by its type string alone. Every other identifier is treated as the part
// by the methods below.
bool IsDummyRoot(const VORNIdentifier& definition) {
  return definition.GetType() == FakeAssembly::VORNPartFakeAssemblyTypeDummyRootDefinition;
}

class VORNKelPartFakeAssemblyAttributeExporter : public VORNKELAttributeExporter {
 public:
  explicit VORNKelPartFakeAssemblyAttributeExporter(const FakeAssembly& owner) : owner_(owner) {}

  // Only the part's definition has a GUID, taken from the document. The class name check matters:
  // the component under the dummy root also has the definition type, but its class is
  // VORNKelInputPSInstanceType, so it is refused.
  VORNResult GetGUID(const VORNIdentifier& entity, VORNString& guid) override {
    const VORNDocument* part = owner_.GetDocument();
    const bool is_part_definition =
        entity.IsValid() && entity.GetType() == FakeAssembly::VORNPartFakeAssemblyTypeDefinition &&
        entity.GetClassName() != FakeAssembly::VORNKelInputPSInstanceType;
    return part && is_part_definition ? part->GetGUID(guid) : VORNResult::Failure;
  }

 private:
  // Stays valid because the owner keeps this object in its attributes_ member.
  const FakeAssembly& owner_;
};

}  // namespace

VORNKelPartFakeAssemblyExporter::VORNKelPartFakeAssemblyExporter(VORNDocument& part)
    : VORNAssemblyExporter(part) {}

VORNKelPartFakeAssemblyExporter::~VORNKelPartFakeAssemblyExporter() = default;

// Stores the requested configuration name for GetConfigName. When the option is not set,
// configuration_name_ keeps its value and the status of the lookup is returned.
VORNResult VORNKelPartFakeAssemblyExporter::ProcessUserOptions() {
  const VORNDocument* part = GetDocument();
  if (!part) return VORNResult::Failure;
  const VORNOption* option = nullptr;
  const VORNResult result = part->GetUserOption("*.Reader.ConfigName", option);
  return option ? option->GetValue(configuration_name_) : result;
}

// Created on first use and kept by this exporter. Callers share the one object and must not delete
// it.
VORNResult VORNKelPartFakeAssemblyExporter::GetAttributeExporter(
    VORNAttributeExporter*& attributes) {
  if (!attributes_) attributes_ = std::make_unique<VORNKelPartFakeAssemblyAttributeExporter>(*this);
  attributes = attributes_.get();
  return VORNResult::Success;
}

// The PID is the definition name, so for the part it follows the file name and changes when the
// file is renamed.
VORNResult VORNKelPartFakeAssemblyExporter::GetPID(const VORNIdentifier& entity, VORNString& pid) {
  return GetDefinitionName(entity, pid);
}

VORNResult VORNKelPartFakeAssemblyExporter::GetAssemblyFeatureExporter(
    VORNAssemblyFeatureExporter*& features) {
  features = nullptr;
  return VORNResult::NotHandled;
}

// One component below the dummy root, none below the part. This is what ends a recursive walk.
VORNResult VORNKelPartFakeAssemblyExporter::GetComponentsCount(const VORNIdentifier& definition,
                                                               int& count) {
  count = IsDummyRoot(definition) ? 1 : 0;
  return VORNResult::Success;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetComponentsCount(int& count) {
  count = 1;
  return VORNResult::Success;
}

// Walking down from the top: GetComponent(0) gives the root instance, GetDefinition its dummy
// definition with count 1, this method with index 0 the part instance, and GetDefinition on that
// the part definition with count 0.
VORNResult VORNKelPartFakeAssemblyExporter::GetComponent(const VORNIdentifier& definition,
                                                         int index, VORNIdentifier& component) {
  if (index != 0) return VORNResult::Failure;
  const char* type = IsDummyRoot(definition) ? VORNPartFakeAssemblyTypeDefinition
                                             : VORNPartFakeAssemblyTypeInstance;
  component = {GetDocument(), type, this, VORNKelInputPSInstanceType};
  return VORNResult::Success;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetComponent(int index, VORNIdentifier& component) {
  if (index != 0) return VORNResult::Failure;
  // The dummy root stands for no document, hence the null entity. GetDefinition carries it over to
  // the root definition.
  component = {nullptr, VORNPartFakeAssemblyTypeDummyRootInstance, this,
               VORNKelInputPSInstanceType};
  return VORNResult::Success;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetInstanceName(const VORNIdentifier&,
                                                            VORNString& name) {
  name = "VORNKelPSPartDummyInstance";
  return VORNResult::Success;
}

// Fails unless ProcessUserOptions has found a configuration name before; name is then left
// untouched.
VORNResult VORNKelPartFakeAssemblyExporter::GetConfigName(const VORNIdentifier&, VORNString& name) {
  if (configuration_name_.empty()) return VORNResult::Failure;
  name = configuration_name_;
  return VORNResult::Success;
}

// The caller must provide room for twelve doubles. The first nine form an identity matrix and the
// last three are zero, so with scale 1 the part is not moved.
VORNResult VORNKelPartFakeAssemblyExporter::GetTransform(const VORNIdentifier&, double values[12],
                                                         double& scale) {
  constexpr double kIdentity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  std::ranges::copy(kIdentity, values);
  scale = 1;
  return VORNResult::Success;
}

// The entity is passed on unchanged: the document for the part, null for the root. Only type and
// class change, the class from instance to reference.
VORNResult VORNKelPartFakeAssemblyExporter::GetDefinition(const VORNIdentifier& component,
                                                          VORNIdentifier& definition) {
  const char* type = component.GetType() == VORNPartFakeAssemblyTypeDummyRootInstance
                         ? VORNPartFakeAssemblyTypeDummyRootDefinition
                         : VORNPartFakeAssemblyTypeDefinition;
  definition = {component.GetEntity(), type, this, VORNKelInputPSReferenceType};
  return VORNResult::Success;
}

// The root has a fixed name. The part is named after its file with just the last extension
// removed, so "bolt.v2.prt" becomes "bolt.v2". Without a valid file the failure is passed on and
// name is not set.
VORNResult VORNKelPartFakeAssemblyExporter::GetDefinitionName(const VORNIdentifier& definition,
                                                              VORNString& name) {
  if (IsDummyRoot(definition)) {
    name = "VORNKelPSProductDummyReference";
    return VORNResult::Success;
  }
  VORNString path;
  bool is_file = false;
  const VORNResult result = GetDefinitionStorageName(definition, /*save=*/false, path, is_file);
  if (result.IsSuccess()) name = VORNFilePath(path).GetNameWithoutLastExtension();
  return result;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetDefinitionVisu(const VORNIdentifier&,
                                                              VORNKelVizDataImpl*, const char*) {
  return VORNResult::Failure;
}

// Ignores both the definition and the save flag: every node, the dummy root included, answers with
// the part's own file. Without a document the handle stays empty and the call fails.
VORNResult VORNKelPartFakeAssemblyExporter::GetDefinitionStorageName(const VORNIdentifier&, bool,
                                                                     VORNString& name,
                                                                     bool& is_file) {
  VORNFileHandle file;
  if (const VORNDocument* part = GetDocument()) part->GetFileHandle(file);
  is_file = file.IsValid();
  if (!file) return VORNResult::Failure;
  name = file->GetFilePath().GetPath();
  return VORNResult::Success;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetPartDefinitionQualifier(const VORNIdentifier&,
                                                                       VORNString& qualifier) {
  qualifier = {};
  return VORNResult::Success;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetDefinitionDocumentType(const VORNIdentifier&,
                                                                      VORNString& type) {
  const VORNDocument* part = GetDocument();
  return part ? part->GetType(type) : VORNResult::Failure;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetDefinitionOrientation(
    const VORNIdentifier&, VORNOrientation& orientation) const {
  const VORNDocument* part = GetDocument();
  return part ? part->GetOrientataion(orientation) : VORNResult::Failure;
}

VORNResult VORNKelPartFakeAssemblyExporter::IsSubAssembly(const VORNIdentifier& definition,
                                                          bool& is_sub_assembly) {
  is_sub_assembly = IsDummyRoot(definition);
  return VORNResult::Success;
}

// The part is counted once, by the overload for the whole assembly. No single definition reports
// unique parts of its own.
VORNResult VORNKelPartFakeAssemblyExporter::GetUniquePartsCount(const VORNIdentifier&, int& count) {
  count = 0;
  return VORNResult::Success;
}

VORNResult VORNKelPartFakeAssemblyExporter::GetUniquePartsCount(int& count) {
  count = 1;
  return VORNResult::Success;
}

// The caller supplies the document to fill. If it is the exported part itself, nothing is loaded;
// any other document is loaded from the part's file.
VORNResult VORNKelPartFakeAssemblyExporter::LoadDefinitionDocument(const VORNIdentifier& definition,
                                                                   VORNDocumentHandle& document) {
  if (!document) return VORNResult::NoDocument;
  if (document == GetDocument()) return VORNResult::Success;

  VORNString path;
  bool is_file = false;
  VORNResult result = GetDefinitionStorageName(definition, /*save=*/false, path, is_file);
  // Stricter than IsSuccess: anything short of complete success stops here, before the path is
  // used.
  if (!result.IsCompleteSuccess()) return result;
  result = document->LoadHeader(VORNMakeHolder<VORNFile>(VORNFilePath(path)));
  // Load runs whatever LoadHeader returned, and the combined status covers both steps.
  return result &= document->Load();
}
