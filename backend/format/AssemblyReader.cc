/*
 * Answers an exporter's queries about an assembly from a tree that is read whole before the first
 * query. An exporter starts at the root component, asks for its definition, then for the
 * components of that definition, and so on down. Each identifier given out stands for an entity of
 * the tree and comes back in later queries, where one of the wrong kind is refused. Occurrences
 * and part entities are reached by index instead, through lists of their own. What a part holds is
 * not in the tree: it is loaded on request, into a document that the caller supplies.
 */
#include <algorithm>
#include <unordered_set>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNVeltrax/DocumentFactory.h>

#include "backend/format/AssemblyTree.h"
#include "backend/format/Document.h"
#include "backend/format/Sections.h"

namespace vornkel::format {
namespace {

// Walks the definitions with a stack, and counts each part once however many instances place it. A
// top assembly with three bolts and a sub-assembly of one more bolt and a plate gives 2. The same
// part file in two configurations counts as two, since the tree holds a definition for each.
int CountUniqueParts(const Definition& top) {
  int parts = 0;
  std::unordered_set<const Definition*> seen = {&top};
  for (std::vector<const Definition*> pending = {&top}; !pending.empty();) {
    const Definition* definition = pending.back();
    pending.pop_back();
    if (!definition->is_assembly) ++parts;
    for (const Instance* instance : definition->instances) {
      // Marked as seen when pushed, not when popped, so that a definition placed many times is
      // pending only once.
      if (seen.insert(instance->definition).second) pending.push_back(instance->definition);
    }
  }
  return parts;
}

bool IsPartInFileOfItsOwn(const Definition& definition) {
  return !definition.is_assembly && !definition.inline_model;
}

// A part in a file of its own is of the format that the file's extension names, or of this one when
// none does. Whatever the assembly holds itself is of this format.
VORNString DocumentType(const Definition& definition) {
  // Set before the lookup, whose result is not checked, so that an extension of no known format
  // leaves this one standing.
  VORNString type = kFormatType;
  if (IsPartInFileOfItsOwn(definition)) {
    VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(definition.file, type);
  }
  return type;
}

// A part file whose extension no format has is read as this format. When it does not read as one,
// what this format expected of it says nothing true of a file of another format, such as one whose
// library is not loaded; any other failure stands.
VORNResult UnreadHeader(const VORNResult& failure, const Definition& definition) {
  // An inline part or a sub-assembly is of this format, and a missing file is at fault whatever
  // its extension, so in these cases the first failure is the true one.
  if (!IsPartInFileOfItsOwn(definition) || !definition.file.DoesFileExist()) return failure;
  VORNString type;
  const VORNResult known =
      VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(definition.file, type);
  return known.IsFailure() ? known : failure;
}

VORNResult LoadInto(VORNDocument& document, const Definition& definition) {
  // An inline part has the path of the file that holds it, so the path alone would not tell which
  // part to read. Documents of other formats do not pass this cast; their configuration is offered
  // through GetDefinitionOptions.
  if (auto* model = dynamic_cast<Document*>(&document)) {
    model->SetDefinition(definition.inline_model, definition.configuration);
  }
  const VORNResult header = document.LoadHeader(VORNMakeHolder<VORNFile>(definition.file));
  if (header.IsFailure()) return UnreadHeader(header, definition);
  // The contents of a sub-assembly are in the tree already.
  if (definition.is_assembly) return header;

  // The tree has this definition as a part, without components, so an assembly found in its file
  // would lose its structure. What the file offers is asked once the header is loaded, and before
  // the costlier load of the contents.
  VORNRepTypes offered;
  document.GetSupportedExportRepTypes(offered);
  if (offered.Contains(VORNRepType::Assembly)) {
    return {VORNResult::Failure, definition.file.GetPath() + ": the part \"" +
                                     definition.attributes.name + "\" is an assembly"};
  }
  return document.Load();
}

class AssemblyReader final : public Reader<VORNAssemblyExporter> {
 public:
  // The base is complete when the tree is read, but tree_ is not: the reading may pass on the
  // address of this reader, but must not query it.
  explicit AssemblyReader(const Source& source)
      : Reader(source.document), tree_(ReadAssemblyTree(source, *this)) {}

  // Zero, and still a success, for a part and for a sub-assembly whose file is missing, as neither
  // has instances.
  VORNResult GetComponentsCount(const VORNIdentifier& definition, int& count) override {
    return With<Definition>(definition, [&](auto& d) { return GiveCount(d.instances, count); });
  }
  VORNResult GetComponentsCount(int& count) override { return Give(1, count); }
  VORNResult GetComponent(const VORNIdentifier& definition, int index,
                          VORNIdentifier& component) override {
    return With<Definition>(definition,
                            [&](auto& d) { return GiveAt(d.instances, index, component); });
  }
  VORNResult GetComponent(int index, VORNIdentifier& component) override {
    // Any index but 0 becomes a null entity, which Give turns into a failure.
    return Give(index == 0 ? tree_.root : nullptr, component);
  }

  VORNResult GetInstanceId(const VORNIdentifier& component, VORNString& id) override {
    return With<Instance>(component, [&](auto& i) { return Give(i.id, id); });
  }
  VORNResult GetInstanceName(const VORNIdentifier& component, VORNString& name) override {
    return With<Instance>(component, [&](auto& i) { return Give(i.attributes.name, name); });
  }
  VORNResult GetInstancePName(const VORNIdentifier& component, VORNString& name) override {
    return With<Instance>(
        component, [&](auto& i) { return GiveAt(i.attributes.More().persistent_names, 0, name); });
  }
  VORNResult GetConfigName(const VORNIdentifier& component, VORNString& name) override {
    return With<Instance>(component, [&](auto& i) { return GiveIfSet(i.configuration, name); });
  }
  // The root goes by its name here, not by an identifier. Another name is a failure, while a root
  // without a configuration is merely not available.
  VORNResult GetRootConfigName(const VORNString& root_name, VORNString& name) override {
    if (root_name != tree_.root->attributes.name) return VORNResult::Failure;
    return GiveIfSet(tree_.root->configuration, name);
  }
  VORNResult GetTransform(const VORNIdentifier& component, double values[12],
                          double& scale) override {
    // The twelve values are nine of rotation, then three of translation. A path has a placement
    // only when its occurrence states one; without it the values stay untouched.
    if (const auto* instance = As<Instance>(component)) {
      instance->placement.CopyTo(values);
    } else if (const auto* path = As<Path>(component); path && path->placement) {
      std::ranges::copy(*path->placement, values);
    } else {
      return VORNResult::NotAvailable;
    }
    // Translations were converted to the unit of the top file as the tree was read, so no scale is
    // left to apply: 2 inches under a top file in millimetres is already 50.8.
    return Give(1.0, scale);
  }
  VORNResult GetDefinition(const VORNIdentifier& component, VORNIdentifier& definition) override {
    return With<Instance>(component, [&](auto& i) { return Give(i.definition, definition); });
  }

  VORNResult GetDefinitionName(const VORNIdentifier& definition, VORNString& name) override {
    return With<Definition>(definition, [&](auto& d) { return Give(d.attributes.name, name); });
  }
  VORNResult GetDefinitionStorageName(const VORNIdentifier& definition, bool /*save*/,
                                      VORNString& name, bool& is_file) override {
    const auto* found = As<Definition>(definition);
    // Set even on failure, unlike the name.
    is_file = found != nullptr;
    return found ? Give(found->file.GetPath(), name) : VORNResult::Failure;
  }
  // Only a definition in a file of its own has a saved path, spelled as in the first reference to
  // that file and configuration.
  VORNResult GetDefinitionReferredSavedPath(const VORNIdentifier& definition,
                                            VORNString& path) override {
    return With<Definition>(definition, [&](auto& d) { return GiveIfSet(d.saved_path, path); });
  }
  VORNResult GetDefinitionDocumentType(const VORNIdentifier& definition,
                                       VORNString& type) override {
    return With<Definition>(definition, [&](auto& d) { return Give(DocumentType(d), type); });
  }
  VORNResult GetDefinitionOptions(const VORNIdentifier& definition, VORNOptions& options) override {
    return With<Definition>(definition, [&](auto& d) -> VORNResult {
      if (d.configuration.empty()) return VORNResult::Success;
      // The key starts with the type of the part's own file, so the option is addressed to the
      // format that will read it.
      return options.AddOption(DocumentType(d) + "." + kConfigurationOption, d.configuration);
    });
  }
  VORNResult GetDefinitionOrientation(const VORNIdentifier& definition,
                                      VORNOrientation& orientation) const override {
    return With<Definition>(definition,
                            [&](auto& d) { return GiveIfSet(d.orientation, orientation); });
  }
  VORNResult IsSubAssembly(const VORNIdentifier& definition, bool& is_sub_assembly) override {
    return With<Definition>(definition,
                            [&](auto& d) { return Give(d.is_assembly, is_sub_assembly); });
  }
  VORNResult IsGeneratedComponent(const VORNIdentifier& definition, bool& is_generated) override {
    return With<Definition>(definition, [&](auto&) { return Give(false, is_generated); });
  }
  VORNResult GetUniquePartsCount(const VORNIdentifier& definition, int& count) override {
    return With<Definition>(definition, [&](auto& d) { return Give(CountUniqueParts(d), count); });
  }
  VORNResult GetUniquePartsCount(int& count) override {
    return Give(CountUniqueParts(*tree_.root->definition), count);
  }
  VORNResult LoadDefinitionDocument(const VORNIdentifier& definition,
                                    VORNDocumentHandle& document) override {
    // Checked first, as LoadInto needs a document to fill and makes none itself.
    if (!document) return VORNResult::NoDocument;
    return With<Definition>(definition, [&](auto& d) { return LoadInto(*document, d); });
  }

  // Can be fewer than the files list, as occurrences inside a missing file are left out of the
  // tree.
  VORNResult GetComponentDefinitionPathCount(int& count) override {
    return GiveCount(tree_.occurrences, count);
  }
  VORNResult GetComponentDefinitionPath(int index, VORNIdentifier& path) override {
    return GiveAt(tree_.occurrences, index, path);
  }
  // The owner is the assembly whose file lists the path and where it starts, not the parent of its
  // last instance.
  VORNResult GetOwnerComponentDefinition(const VORNIdentifier& path,
                                         VORNIdentifier& owner) override {
    return With<Path>(path, [&](auto& p) { return Give(p.owner, owner); });
  }
  VORNResult GetLength(const VORNIdentifier& path, int& length) override {
    return With<Path>(path, [&](auto& p) { return GiveCount(p.instances, length); });
  }
  // Depth 0 is the instance placed directly in the owner, and the last depth is the one that the
  // path leads to. For a part entity, the path may end early, at a sub-assembly whose file is
  // missing.
  VORNResult GetComponentInstance(const VORNIdentifier& path, int depth,
                                  VORNIdentifier& component) override {
    return With<Path>(path, [&](auto& p) { return GiveAt(p.instances, depth, component); });
  }

  VORNResult GetPartEntityWithComponentDefinitionPathCount(int& count) override {
    return GiveCount(tree_.part_entities, count);
  }
  VORNResult GetPartEntityWithComponentDefinitionPath(int index,
                                                      VORNIdentifier& entity_with_path) override {
    return GiveAt(tree_.part_entities, index, entity_with_path);
  }
  VORNResult GetComponentDefinitionPath(const VORNIdentifier& entity_with_path,
                                        VORNIdentifier& path) override {
    return With<PartEntity>(entity_with_path, [&](auto& e) { return Give(e.path, path); });
  }
  // The entity carries just the id that the assembly file gives; it is not looked up in the part,
  // which may not be loaded.
  VORNResult GetPartEntity(const VORNIdentifier& entity_with_path,
                           VORNIdentifier& entity) override {
    return With<PartEntity>(entity_with_path, [&](auto& e) { return Give(e.entity, entity); });
  }

 private:
  const AssemblyTree tree_;
};

}  // namespace

// A fault in the assembly's files is thrown from here, as the constructor reads them all but those
// of the parts.
VORNExportRepresentationHandle ReadAssembly(const Source& source) {
  return new AssemblyReader(source);
}

}  // namespace vornkel::format
