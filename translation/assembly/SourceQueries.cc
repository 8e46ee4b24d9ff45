/*
 * Asks an assembly exporter for identity, visibility, colour and user properties, and turns its
 * answers into the forms the product structure uses. The readers fetch into locals first and write
 * their outputs only on success, so a caller's default survives a missing value. Most go through
 * AttributesOf, whose null means that the source has no attributes. The rest deals with units, the
 * identity placement and the slots for occurrences.
 */
#include "translation/assembly/SourceQueries.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/InputPSOccurrenceData.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNVeltrax/AttributeExporter.h>

#include "miscdata/model/Properties.h"

namespace vornkel {
namespace {

// `value` is not negative, but nothing keeps a source from going above 1.
unsigned short ToChannel(double value) {
  constexpr double kLargest = std::numeric_limits<unsigned short>::max();
  // The fraction is dropped: 0.5 gives 127.5 and so 127, while 1 gives 255 and 2 gives 510. The
  // bound is needed because converting a double that does not fit the type is undefined: 300 gives
  // 76500, which is held at 65535.
  return static_cast<unsigned short>(std::min(value * 255.0, kLargest));
}

bool GiveText(bool found, VORNString& text, VORNString& out) {
  // `out` is touched only past this test, which is how ReadPID and ReadGUID leave the caller's
  // text alone.
  if (!found || text.empty()) return false;
  out = std::move(text);
  return true;
}

void ReadProperties(VORNAttributeExporter& attributes, const VORNIdentifier& source, int count,
                    VORNKelMiscUserProperties& list) {
  list.SetPropertyCount(count);
  for (int i = 0; i < count; ++i) {
    VORNString name;
    VORNString value;
    int type = -1;
    attributes.GetUserPropertyAt(source, i, name, value, type);
    list.SetProperty(i, MakeSourceProperty(name, value, type));
  }
}

}  // namespace

VORNAttributeExporter* AttributesOf(VORNAssemblyExporter& exporter) {
  VORNAttributeExporter* attributes = nullptr;
  return exporter.GetAttributeExporter(attributes).IsSuccess() ? attributes : nullptr;
}

VORNAttributeExporter* BIMAttributesOf(VORNAssemblyExporter& exporter) {
  VORNAttributeExporter* attributes = nullptr;
  return exporter.GetBIMAttributeExporter(attributes).IsCompleteSuccess() ? attributes : nullptr;
}

bool ReadPID(VORNAssemblyExporter& exporter, const VORNIdentifier& entity, VORNString& pid) {
  VORNString text;
  return GiveText(exporter.GetPID(entity, text).IsSuccess(), text, pid);
}

bool ReadGUID(VORNAssemblyExporter& exporter, const VORNIdentifier& entity, VORNString& guid) {
  VORNAttributeExporter* attributes = AttributesOf(exporter);
  if (!attributes || !attributes->IsReady()) return false;
  VORNString text;
  return GiveText(attributes->GetGUID(entity, text).IsCompleteSuccess(), text, guid);
}

bool ReadHidden(VORNAssemblyExporter& exporter, const VORNIdentifier& entity, bool& hidden) {
  VORNAttributeExporter* attributes = AttributesOf(exporter);
  bool show = false;
  if (!attributes || !attributes->GetShow(entity, show).IsCompleteSuccess()) return false;
  // The source says whether the entity is shown, and the caller wants the opposite.
  hidden = !show;
  return true;
}

SourceColor ReadColor(VORNAssemblyExporter& exporter, const VORNIdentifier& entity) {
  VORNAttributeExporter* attributes = AttributesOf(exporter);
  // Channels start at -1, so one that the source leaves unwritten reads as not set even when the
  // call succeeds.
  double rgba[4] = {-1, -1, -1, -1};
  if (!attributes || !attributes->GetColor(entity, rgba).IsCompleteSuccess()) return {};

  const auto [red, green, blue, alpha] = rgba;
  SourceColor color;
  // Red, green and blue count only together, and alpha on its own: {1, 1, -1, 0.5} gives no rgb
  // but an alpha of 127.
  if (red >= 0 && green >= 0 && blue >= 0) {
    color.rgb = {ToChannel(red), ToChannel(green), ToChannel(blue)};
  }
  if (alpha >= 0) color.alpha = ToChannel(alpha);
  return color;
}

// A walk asks for one pair of units over and over.
double ScalingFactor(VORNUnit from, VORNUnit to) {
  struct Factor {
    VORNUnit from;
    VORNUnit to;
    double value;
  };
  // One slot per thread needs no lock. The direction is part of the match: asking for millimetres
  // to metres twice computes once, but metres to millimetres then computes anew and replaces it.
  thread_local std::optional<Factor> last;
  if (!last || last->from != from || last->to != to) {
    last = Factor{from, to, VORNUnitValue::GetScalingFactor(from, to)};
  }
  return last->value;
}

void SetIdentity(double rotation[3][3], double translation[3]) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) rotation[row][column] = row == column ? 1 : 0;
    translation[row] = 0;
  }
}

VORNUnit NativeModelerUnit() { return NativeModelerUnit(VORNQ9System::GetSystemType()); }

VORNUnit NativeModelerUnit(VORNSystemType type) {
  return type == VORNSystemType::Parasolid ? VORNUnit::Meter : VORNUnit::Millimeter;
}

bool ReadUserProperties(VORNAttributeExporter* attributes, const VORNIdentifier& entity,
                        const char* default_name, PSMiscData& misc_data) {
  int list_count = 0;
  // Null attributes leave the count at 0, so the function returns before using the pointer or
  // touching `misc_data`.
  if (attributes) attributes->GetNumberOfUserProperties(entity, list_count);
  if (list_count < 1) return false;

  misc_data.SetUserPropertiesCount(list_count);
  bool found = false;
  for (int i = 0; i < list_count; ++i) {
    VORNIdentifier source;
    attributes->GetIthUserProperties(i, entity, source);
    int count = 0;
    // A list that is unreadable or empty is skipped but keeps its index. Of three lists with the
    // second empty, slots 0 and 2 are filled, slot 1 is not created here, and the answer is true.
    if (attributes->GetNumberOfUserProperty(source, count).IsFailure() || count < 1) continue;

    VORNKelMiscUserProperties& list = *misc_data.GetOrCreateUserProperties(i);
    VORNString name;
    attributes->GetName(source, name);
    list.SetName(name.empty() ? default_name : name);
    ReadProperties(*attributes, source, count, list);
    found = true;
  }
  return found;
}

void FillOccurrences(const SourceLink& source, const VORNIdentifiers& paths, VORNUnit modeler_units,
                     VORNKelInputPSOccurrenceDataImpl& occurrences) {
  const int count = static_cast<int>(paths.size());
  // Invalid paths are counted too, so that slot i always matches `paths[i]`: with the second of
  // three invalid, there are three slots and slot 1 stays empty.
  occurrences.SetOccurrenceCount(count);
  for (int i = 0; i < count; ++i) {
    if (!paths[i].IsValid()) continue;
    VORNKelInputPSOccurrence& occurrence = *occurrences.GetOrCreateOccurrence(i);
    occurrence.SetComponentDefinitionPath(paths[i], source);
    occurrence.SetModelerUnits(modeler_units);
  }
}

}  // namespace vornkel
