#pragma once

#include <array>
#include <cstring>
#include <limits>
#include <optional>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Q9System.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Identifier.h>

class VORNAttributeExporter;
class VORNKelInputPSOccurrenceDataImpl;

// What the top product, references, instances and occurrences all ask of a source assembly.
namespace vornkel {

class PSMiscData;
class SourceLink;

/// Makes BIM data stand in for user properties where there are none.
inline constexpr const char* kBIMAsUserPropertiesVariable = "VORN_BIM_PROPERTIES_AS_UDAS";

/// The mark of a colour channel that is not set.
inline constexpr unsigned short kUnsetChannel = 256;

/// A colour whose channels are scaled to 255; each part is there only if the source set all of it.
struct SourceColor {
  std::optional<std::array<unsigned short, 3>> rgb;
  std::optional<unsigned short> alpha;
};

/// A transform as the source gives it: three rows of a rotation, then a translation.
struct SourceTransform {
  std::array<double, 12> values;
  double scale = 1;
  bool found = false;
};

/// Each is null when the source has none.
VORNAttributeExporter* AttributesOf(VORNAssemblyExporter& exporter);
VORNAttributeExporter* BIMAttributesOf(VORNAssemblyExporter& exporter);

// Each answers false, and leaves its output, when the source has no such value or an empty text.
bool ReadPID(VORNAssemblyExporter& exporter, const VORNIdentifier& entity, VORNString& pid);
bool ReadGUID(VORNAssemblyExporter& exporter, const VORNIdentifier& entity, VORNString& guid);
bool ReadHidden(VORNAssemblyExporter& exporter, const VORNIdentifier& entity, bool& hidden);

SourceColor ReadColor(VORNAssemblyExporter& exporter, const VORNIdentifier& entity);

/// The factor from one unit to another; a thread keeps the last pair that it asked for.
double ScalingFactor(VORNUnit from, VORNUnit to);

// A walk reads a placement for every instance: the next two are inlined into their callers.

/// What the source does not write of the values stays at the largest double.
inline SourceTransform ReadTransform(VORNAssemblyExporter& exporter, const VORNIdentifier& entity) {
  static constexpr std::array<double, 12> kUnwritten = [] {
    std::array<double, 12> values{};
    values.fill(std::numeric_limits<double>::max());
    return values;
  }();
  SourceTransform transform;
  transform.values = kUnwritten;
  transform.found =
      exporter.GetTransform(entity, transform.values.data(), transform.scale).IsSuccess();
  return transform;
}

/// Copies a transform of the exporter's out, with its translation in `unit`.
inline void CopyPlacement(const SourceTransform& transform, const VORNAssemblyExporter& exporter,
                          VORNUnit unit, double rotation[3][3], double translation[3]) {
  constexpr int kTranslationOffset = 9;
  VORNUnit source_unit = VORNUnit::Unknown;
  if (const VORNDocument* document = exporter.GetDocument()) document->GetUnit(source_unit);
  // Most sources are in the modeler's unit.
  const double factor = source_unit == unit ? 1.0 : ScalingFactor(source_unit, unit);

  // Copies of a known size, which the compiler writes out in place of calls.
  std::memcpy(rotation, transform.values.data(), sizeof(double[3][3]));
  for (int row = 0; row < 3; ++row) {
    translation[row] = transform.values[kTranslationOffset + row] * factor;
  }
}

void SetIdentity(double rotation[3][3], double translation[3]);

/// The unit in which the active modeler works; millimetres while there is none.
VORNUnit NativeModelerUnit();
/// The same for the modeler of `type`.
VORNUnit NativeModelerUnit(VORNSystemType type);

/// Fills `misc_data` with the entity's lists of user properties, naming those that have no name
/// `default_name`, and answers whether any had a property. `attributes` may be null.
bool ReadUserProperties(VORNAttributeExporter* attributes, const VORNIdentifier& entity,
                        const char* default_name, PSMiscData& misc_data);

/// Gives `occurrences` one slot for each path; that of an invalid path stays empty.
void FillOccurrences(const SourceLink& source, const VORNIdentifiers& paths, VORNUnit modeler_units,
                     VORNKelInputPSOccurrenceDataImpl& occurrences);

}  // namespace vornkel
