// An assembly goes into one file with every definition inline, so no name in it decides where
// anything is written. Only a definition whose file is missing, or of no known format, and a part
// that was not translated from a file that holds more than it, is written as that file's path.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/HashIndex.h>
#include <VORNVeltrax/Document.h>
#include <VORNVisualizationRep/Exporter.h>

#include "backend/format/AssemblyTree.h"
#include "backend/format/Model.h"
#include "backend/format/WriterAttributes.h"

namespace vornkel::format {
namespace {

/// Null when the document does not offer the type.
VORNExportRepresentation* ExporterOf(VORNDocument& document, VORNRepType type) {
  VORNRepTypes offered;
  document.GetSupportedExportRepTypes(offered);
  if (!offered.Contains(type)) return nullptr;
  VORNExportRepresentation* exporter = nullptr;
  Require(document.GetExportRep(type, exporter));
  exporter->PreProcess();  // One that has nothing to prepare may fail, and is none the worse.
  return exporter;
}

class AssemblyWriter {
 public:
  AssemblyWriter(VORNAssemblyExporter& source, VORNUnit unit)
      : source_(source), unit_(unit), scale_(ScaleOf(source, unit)) {}

  void Write(JsonValue& model) {
    VORNIdentifier root, product;
    Require(source_.GetComponent(0, root));
    Require(source_.GetDefinition(root, product));
    Describe(product, kProductId, model);
    JsonValue instances = WriteInstances(product);
    AddOwnScene(product, kProductId);

    // Writing a definition may number more, which are written after it, in their order.
    JsonValue definitions = JsonValue::array();
    for (std::size_t next = 0; next < ids_.size(); ++next) {
      const VORNIdentifier definition = ids_[next].first;  // a copy: writing it may grow ids_
      definitions.push_back(WriteDefinition(definition));
    }
    model["definitions"] = std::move(definitions);
    model["instances"] = std::move(instances);
    if (!scenes_.empty()) model["scene"] = {{"references", std::move(scenes_)}};
  }

 private:
  static constexpr const char* kProductId = "product";

  /// The id of a definition, numbered when it is first seen; a copy, since numbering more may
  /// move the list that holds it.
  std::string IdOf(const VORNIdentifier& definition) {
    const auto key_at = [this](int position) { return ids_[position].first.GetEntity(); };
    if (const int position = index_.Find(definition.GetEntity(), key_at);
        position != vorn::kNoPosition) {
      return ids_[position].second;
    }
    index_.AppendNew(ids_, definition.GetEntity(),
                     Numbered(definition, "d" + std::to_string(ids_.size() + 1)));
    return ids_.back().second;
  }

  void Describe(const VORNIdentifier& definition, const std::string& id, JsonValue& json) {
    json["id"] = id;
    if (VORNString name; source_.GetDefinitionName(definition, name).IsSuccess() && !name.empty()) {
      json["name"] = name.str();
    }
    auto up = VORNOrientation::Unknown;
    source_.GetDefinitionOrientation(definition, up);
    for (const auto& [orientation, word] : kOrientations) {
      if (orientation == up) json["up"] = word;
    }
    WriteAttributes(source_, definition, json);
  }

  JsonValue WriteInstances(const VORNIdentifier& assembly) {
    int count = 0;
    Require(source_.GetComponentsCount(assembly, count));
    JsonValue instances = JsonValue::array();
    for (int i = 0; i < count; ++i) {
      VORNIdentifier component, definition;
      double values[12] = {};
      double scale = 1;
      Require(source_.GetComponent(assembly, i, component));
      Require(source_.GetDefinition(component, definition));
      Require(source_.GetTransform(component, values, scale));

      JsonValue json = {{"id", "i" + std::to_string(i + 1)}, {"definition", IdOf(definition)}};
      if (VORNString name; source_.GetInstanceName(component, name).IsSuccess() && !name.empty()) {
        json["name"] = name.str();
      }
      // Most instances are only moved; a reader takes a missing rotation for none.
      if (!IsNoRotation(values)) {
        for (int k = 0; k < 9; ++k) json["rotation"].push_back(Finite(values[k]));
      }
      json["translation"] = Triple(values + 9, scale_);
      WriteAttributes(source_, component, json);
      instances.push_back(std::move(json));
    }
    return instances;
  }

  JsonValue WriteDefinition(const VORNIdentifier& definition) {
    const std::string id = IdOf(definition);
    JsonValue json = JsonValue::object();
    Describe(definition, id, json);
    bool is_assembly = false;
    Require(source_.IsSubAssembly(definition, is_assembly));
    if (is_assembly) {
      json["assembly"] = WriteSubAssembly(definition);
      AddOwnScene(definition, id);
    } else {
      json["part"] = WritePart(definition, json.value("name", id));
    }
    return json;
  }

  /// The file that the definition came from, if any.
  std::optional<VORNFilePath> StorageOf(const VORNIdentifier& definition) {
    VORNString name;
    bool is_file = false;
    const VORNResult result = source_.GetDefinitionStorageName(definition, false, name, is_file);
    if (result.IsFailure()) return std::nullopt;
    return VORNFilePath(name).GetCanonical();
  }

  JsonValue WriteSubAssembly(const VORNIdentifier& definition) {
    JsonValue instances = WriteInstances(definition);
    const auto storage = instances.empty() ? StorageOf(definition) : std::nullopt;
    if (storage && !storage->DoesFileExist()) return storage->GetPath().str();
    return {{"instances", std::move(instances)}};
  }

  JsonValue WritePart(const VORNIdentifier& definition, const std::string& name) {
    if (VORNString type; source_.GetDefinitionDocumentType(definition, type).IsFailure()) {
      const auto storage = StorageOf(definition);
      return storage ? JsonValue(storage->GetPath().str()) : JsonValue::object();
    }

    VORNDocumentHandle document;
    if (const VORNResult loaded = Load(definition, document); loaded.IsFailure()) {
      const auto storage = StorageOf(definition);
      if (storage && !storage->DoesFileExist()) return storage->GetPath().str();
      Require(loaded);
    }
    if (ExporterOf(*document, VORNRepType::Assembly)) {
      // The part's file holds more than the part, such as an assembly that defines it inline, so
      // it was not translated. Like a missing file, it is kept as that file's path.
      source_.ReleaseDefinitionDocument(document);
      const auto storage = StorageOf(definition);
      if (!storage) throw FormatError("the part \"" + name + "\" was not translated");
      return storage->GetPath().str();
    }

    JsonValue part = JsonValue::object();
    for (const VORNRepType section :
         {VORNRepType::BRep, VORNRepType::DocumentFeature, VORNRepType::Visualization}) {
      if (auto* exporter = ExporterOf(*document, section)) WriteSection(*exporter, unit_, part);
    }
    source_.ReleaseDefinitionDocument(document);
    return part;
  }

  void AddOwnScene(const VORNIdentifier& assembly, const std::string& id) {
    if (source_.GetDefinitionVisu(assembly, nullptr, nullptr).IsFailure()) return;
    VORNDocumentHandle document;
    Require(Load(assembly, document));
    auto* exporter = ExporterOf(*document, VORNRepType::Visualization);
    if (auto* scene = dynamic_cast<VORNVisualizationExporter*>(exporter)) {
      scenes_.emplace_back(WriteScene(*scene))["definition"] = id;
    }
  }

  VORNResult Load(const VORNIdentifier& definition, VORNDocumentHandle& document) {
    VORNResult result = source_.CreateDefinitionEmptyDocument(
        definition, source_.GetTranslationContext(), document);
    if (result.IsSuccess()) result = source_.LoadDefinitionDocument(definition, document);
    return result.IsSuccess() ? document->Load() : result;
  }

  VORNAssemblyExporter& source_;
  VORNUnit unit_;
  double scale_;
  // The definitions in the order they were numbered, which is the order they are written in.
  using Numbered = std::pair<VORNIdentifier, std::string>;
  std::vector<Numbered> ids_;
  vorn::HashIndex<const void*, vorn::AddressHash> index_;
  JsonValue scenes_ = JsonValue::array();
};

}  // namespace

void WriteAssembly(VORNAssemblyExporter& exporter, VORNUnit unit, JsonValue& model) {
  AssemblyWriter(exporter, unit).Write(model);
}

}  // namespace vornkel::format
