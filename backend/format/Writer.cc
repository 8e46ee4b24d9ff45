// The document that is written, and the sections of a part.

#include "backend/format/Writer.h"

#include <cmath>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Entry.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVisualizationRep/Exporter.h>

#include "backend/format/Model.h"
#include "backend/format/WriterAttributes.h"

namespace vornkel::format {
namespace {

// Writes the bodies of one source with their faces, edges and vertices. The ids are numbered by
// `count_` through the whole section, so one object must write all the bodies; a second one would
// start at e1 again.
class BodiesWriter {
 public:
  BodiesWriter(VORNBRepExporter& source, double scale) : source_(source), scale_(scale) {}

  JsonValue Write() {
    VORNIdentifiers bodies;
    Require(VORNBRepExporterUtils::GetAllBodies(source_, bodies));
    JsonValue list = JsonValue::array();
    for (const VORNIdentifier& body : bodies) {
      // The body takes its id before its parts do. A first body with 2 faces, 1 edge and 2
      // vertices gets e1, its faces e2 and e3, the edge e4 and the vertices e5 and e6; the next
      // body is e7. Changing the order of these calls changes the ids.
      JsonValue json = WriteEntity(body);
      json["faces"] = WriteEntities(VORNBRepExporterUtils::GetAllFacesInBody, body);
      json["edges"] = WriteEntities(VORNBRepExporterUtils::GetAllEdgesInBody, body);
      json["vertices"] = WriteEntities(VORNBRepExporterUtils::GetAllVerticesInBody, body);
      list.push_back(std::move(json));
    }
    return list;
  }

 private:
  // The listing functions for faces, edges and vertices share one signature, which lets the caller
  // choose by passing the function itself.
  JsonValue WriteEntities(decltype(VORNBRepExporterUtils::GetAllFacesInBody) list_entities,
                          const VORNIdentifier& body) {
    VORNIdentifiers entities;
    Require(list_entities(source_, body, entities));
    JsonValue list = JsonValue::array();
    for (const VORNIdentifier& entity : entities) list.push_back(WriteEntity(entity));
    return list;
  }

  JsonValue WriteEntity(const VORNIdentifier& entity) {
    JsonValue json = {{"id", "e" + std::to_string(++count_)}};
    WriteAttributes(source_, entity, json);
    // Only a face with at least one triangle gets facets. A failure to fetch them is not an error:
    // the face keeps its id and attributes.
    const VORNFacets* facets = nullptr;
    if (entity.GetType() == VORNBRepExporter::VORNBRepTypeFace &&
        source_.GetFacets(entity, facets).IsSuccess() && !facets->triangles.empty()) {
      JsonValue points = JsonValue::array();
      // The product is checked, not the coordinate alone, so a bad scale is caught as well. The
      // triangles hold no lengths and go out as they are.
      for (const float coordinate : facets->points) points.push_back(Finite(coordinate * scale_));
      json["facets"] = {{"points", std::move(points)}, {"triangles", facets->triangles}};
    }
    return json;
  }

  VORNBRepExporter& source_;
  double scale_;
  int count_ = 0;
};

// The 12 values are three axes of three numbers, then the origin at 9 to 11. Only the origin is a
// length and takes the scale; scaling the axes would spoil their directions.
JsonValue WriteCoordinateSystem(VORNDocumentFeatureExporter& source, int index, double scale) {
  VORNIdentifier system;
  double values[12] = {};
  double ignored_scale = 1;
  Require(source.GetReferenceAxisSystemAt(index, system));
  Require(source.GetTransformFromReferenceAxisSystem(system, values, ignored_scale));

  JsonValue json = JsonValue::object();
  WriteAttributes(source, system, json);
  json["origin"] = Triple(values + 9, scale);
  json["axes"] = {Triple(values), Triple(values + 3), Triple(values + 6)};
  // Stays false when the state cannot be had, so "active" is either true or not there.
  bool active = false;
  source.GetStateFromReferenceAxisSystem(system, active);
  if (active) json["active"] = true;
  return json;
}

// The name and the count are taken as they come, while a property that is counted but cannot be
// read throws.
JsonValue WritePropertyList(VORNDocumentFeatureExporter& source, int index) {
  VORNIdentifier list;
  VORNString name;
  int count = 0;
  Require(source.GetIthUserProperties(index, list));
  source.GetNameOfUserProperties(list, name);
  source.GetNumberOfUserProperty(list, count);

  JsonValue properties = JsonValue::array();
  for (int i = 0; i < count; ++i) {
    VORNIdentifier identifier;
    WrittenProperty property;
    Require(source.GetIthUserProperty(list, i, identifier));
    Require(source.GetUserPropertyInfo(identifier, property.name, property.value, property.type));
    properties.push_back(property.ToJson());
  }
  return {{"name", name.str()}, {"properties", std::move(properties)}};
}

JsonValue WriteMiscData(VORNDocumentFeatureExporter& source, double scale) {
  // A source answers a count of 0 with a failure.
  int systems = 0, lists = 0;
  source.GetNumberOfReferenceAxisSystems(systems);
  source.GetNumberOfUserProperties(lists);

  // Both members appear with their first entry, so a source with neither kind gives an empty
  // object.
  JsonValue json = JsonValue::object();
  for (int i = 0; i < systems; ++i) {
    json["coordinateSystems"].push_back(WriteCoordinateSystem(source, i, scale));
  }
  for (int i = 0; i < lists; ++i) json["userProperties"].push_back(WritePropertyList(source, i));
  return json;
}

/// Collects the sections in memory; only `Save` touches the file.
class OutputDocument final : public VORNDocument {
 public:
  OutputDocument() : VORNDocument(/*for_reading=*/false, /*for_writing=*/true) {}

  VORNResult GetType(VORNString& type) const override {
    type = kFormatType;
    return VORNResult::Success;
  }

  VORNResult GetSupportedImportRepTypes(const VORNRepTypes& offered,
                                        VORNRepTypes& types) const override {
    // These are the kinds that `WriteSection` has a branch for; a new branch there needs its kind
    // here too. Only those that the other side offers are taken.
    for (const VORNRepType type : {VORNRepType::Assembly, VORNRepType::BRep,
                                   VORNRepType::DocumentFeature, VORNRepType::Visualization}) {
      if (offered.Contains(type)) types.Add(type);
    }
    return VORNResult::Success;
  }

 private:
  // The framework asks for one importer per kind, and all of them write into the same document's
  // `model_`. Each keeps a reference to the document, which must outlive it.
  class SectionImporter final : public VORNImportRepresentation {
   public:
    SectionImporter(OutputDocument& document, VORNRepType type)
        : VORNImportRepresentation(&document), document_(document), type_(type) {}

    VORNRepType GetType() const override { return type_; }

   private:
    VORNResult DoImport(VORNExportRepresentation* exporter) override {
      try {
        WriteSection(*exporter, document_.FileUnit(), document_.model_);
        return VORNResult::Success;
      } catch (const FormatError& error) {
        // A FormatError from anywhere below becomes a failed result that names the file. Other
        // exceptions, such as the bad_alloc of `WriteAttributes`, are not caught here.
        return document_.NotWritten(error.what());
      }
    }

    OutputDocument& document_;
    VORNRepType type_;
  };

  VORNResult GetNorvaneImportRep(VORNRepType type, VORNImportRepresentation*& importer) override {
    importer = new SectionImporter(*this, type);
    return VORNResult::Success;
  }

  VORNResult DoSave() override {
    // The format's version and the unit go in first, then the sections are moved out of `model_`.
    // That spares a copy of a large model but empties it, so the sections serve for one save.
    JsonValue file = {{kFormatType, kFormatVersion},
                      {"unit", VORNUnitValue::GetUnitString(FileUnit()).str()}};
    for (auto& [key, value] : model_.items()) file[key] = std::move(value);
    // The whole text is made before the file is touched, so a failure while making it leaves the
    // old contents alone.
    const std::string text = file.dump() + '\n';
    return Path().ReplaceContents(text) ? VORNResult::Success
                                        : NotWritten("the file cannot be made");
  }

  /// The one that was asked for, else the source's, else millimetres.
  VORNUnit FileUnit() const {
    const VORNConverter* context = GetTranslationContext();
    const VORNDocument* source = context ? context->GetInputDocument() : nullptr;
    // A unit without a text counts as not set and the next document is asked. If this one has none
    // and the source is in inches, the answer is inches. Both the sections and `DoSave` ask here,
    // so neither document's unit may change between them, or the lengths would not fit the unit in
    // the file.
    for (const VORNDocument* document : {static_cast<const VORNDocument*>(this), source}) {
      VORNUnit unit = VORNUnit::Unknown;
      if (document) document->GetUnit(unit);
      if (!VORNUnitValue::GetUnitString(unit).empty()) return unit;
    }
    return VORNUnit::Millimeter;
  }

  VORNFilePath Path() const {
    VORNFileHandle file;
    // Without a file handle the path is an empty one, and the save goes on to try it.
    return GetFileHandle(file).IsSuccess() ? file->GetFilePath() : VORNFilePath();
  }

  VORNResult NotWritten(const VORNString& reason) const {
    return {VORNResult::Failure, Path().GetPath() + ": not written: " + reason};
  }

  JsonValue model_ = JsonValue::object();
};

}  // namespace

// The kind is found from the exporter's own type. One that matches no branch adds nothing and
// raises no error.
void WriteSection(VORNExportRepresentation& exporter, VORNUnit unit, JsonValue& model) {
  if (auto* assembly = dynamic_cast<VORNAssemblyExporter*>(&exporter)) {
    WriteAssembly(*assembly, unit, model);
  } else if (auto* bodies = dynamic_cast<VORNBRepExporter*>(&exporter)) {
    model["bodies"] = BodiesWriter(*bodies, ScaleOf(exporter, unit)).Write();
  } else if (auto* features = dynamic_cast<VORNDocumentFeatureExporter*>(&exporter)) {
    model["miscData"] = WriteMiscData(*features, ScaleOf(exporter, unit));
  } else if (auto* scene = dynamic_cast<VORNVisualizationExporter*>(&exporter)) {
    model["scene"] = WriteScene(*scene);
  }
}

void Require(const VORNResult& result) {
  if (result.IsFailure()) throw FormatError(result.GetMessage().str());
}

double Finite(double number) {
  if (!std::isfinite(number)) throw FormatError("a number is not finite");
  return number;
}

double Fraction(int channel) {
  constexpr double kSteps = 10'000;
  // Rounding up to four decimals is what survives truncation: 128 gives 5019.6, so 0.5020, and
  // 0.5020 times 255 is 128.01. Rounded down, 0.5019 would give 127.98 and truncate to 127. The
  // excess stays under 0.03 of a channel, so rounding works too. The limit of 1 holds for channels
  // above 255.
  return std::min(std::ceil(channel * kSteps / 255) / kSteps, 1.0);
}

unsigned CreateWriteDocument(VORNDocument** document) noexcept {
  return vorn::CreateForEntry<OutputDocument>(document);
}

}  // namespace vornkel::format
