/*
 * Writes what a source says of an entity beyond its shape, as members of the JSON object that the
 * caller has begun. WriteAttributes fetches the source's attribute exporter and leaves out
 * whatever is missing or at its default, but a property list that is counted and cannot be read
 * throws through Require. ScaleOf and Triple serve the writers of geometry, which need lengths in
 * the file's unit.
 */
#include "backend/format/WriterAttributes.h"

#include <cmath>
#include <new>

#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Document.h>

#include "backend/format/Attributes.h"

namespace vornkel::format {
namespace {

void WriteColor(VORNAttributeExporter& source, const VORNIdentifier& entity, JsonValue& json) {
  // A negative value stands for a channel that is not set. The colour needs all three of its
  // channels, while alpha goes by itself.
  double rgba[4] = {-1, -1, -1, -1};
  if (source.GetColor(entity, rgba).IsFailure()) return;
  const auto channel = [&](int i) {
    // The channel is first brought to a whole step of 255: 0.5 gives 127.5, which rounds to 128
    // and is written as 0.502.
    return Fraction(static_cast<int>(std::lround(rgba[i] * 255)));
  };
  if (rgba[0] >= 0 && rgba[1] >= 0 && rgba[2] >= 0) {
    json["color"] = {channel(0), channel(1), channel(2)};
  }
  if (rgba[3] >= 0) json["alpha"] = channel(3);
}

JsonValue WritePropertyList(VORNAttributeExporter& source, const VORNIdentifier& list) {
  // The array is there from the start, so a list without properties still has an empty
  // "properties".
  JsonValue json = {{"properties", JsonValue::array()}};
  if (VORNString name; source.GetName(list, name).IsSuccess()) json["name"] = name.str();
  int count = 0;
  source.GetNumberOfUserProperty(list, count);
  for (int i = 0; i < count; ++i) {
    WrittenProperty property;
    Require(source.GetUserPropertyAt(list, i, property.name, property.value, property.type));
    json["properties"].push_back(property.ToJson());
  }
  return json;
}

}  // namespace

JsonValue WrittenProperty::ToJson() const {
  JsonValue json = {{"name", name.str()}, {"value", value.str()}};
  // A type that is not in the table is left out, and the property keeps its name and value.
  for (const auto& [known, word] : kPropertyTypes) {
    if (static_cast<int>(known) == type) json["type"] = word;
  }
  return json;
}

void WriteAttributes(VORNExportRepresentation& source, const VORNIdentifier& entity,
                     JsonValue& json) {
  VORNAttributeExporter* attributes = nullptr;
  const VORNResult made = source.GetAttributeExporter(attributes);
  // A source that has no attributes writes none; one that could not make them stops the write.
  if (made == VORNResult::CannotCreate) throw std::bad_alloc();
  if (made.IsFailure() || !attributes) return;

  if (VORNString name; attributes->GetName(entity, name).IsSuccess() && !name.empty()) {
    json["name"] = name.str();
  }
  WriteColor(*attributes, entity, json);
  // Visible and not suppressed are the defaults and are not written, so only the exceptions take
  // room in the file.
  if (bool show = true; attributes->GetShow(entity, show).IsSuccess() && !show) {
    json["hidden"] = true;
  }
  if (bool off = false; attributes->GetSuppressed(entity, off).IsSuccess() && off) {
    json["suppressed"] = true;
  }
  int lists = 0;
  attributes->GetNumberOfUserProperties(entity, lists);
  for (int i = 0; i < lists; ++i) {
    VORNIdentifier list;
    Require(attributes->GetIthUserProperties(i, entity, list));
    json["userProperties"].push_back(WritePropertyList(*attributes, list));
  }
}

double ScaleOf(const VORNExportRepresentation& source, VORNUnit unit) {
  // Stays unknown for a source without a document or a unit, and the factor is then whatever the
  // framework gives for that. From inches to millimetres it is 25.4.
  VORNUnit own = VORNUnit::Unknown;
  if (const VORNDocument* document = source.GetDocument()) document->GetUnit(own);
  return VORNUnitValue::GetScalingFactor(own, unit);
}

JsonValue Triple(const double values[3], double scale) {
  // Checked after scaling, so a product that overflows throws as well.
  return {Finite(values[0] * scale), Finite(values[1] * scale), Finite(values[2] * scale)};
}

}  // namespace vornkel::format
