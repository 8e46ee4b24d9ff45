// How the PMI importer reads dimensions.

#include <optional>

#include <VORNKel/PMIImporter.h>
#include <VORNKel/QMXPMITypesUtil.h>
#include <VORNPMIRep/Utilities.h>

#include "pmi/import/Scaling.h"

namespace {

using vornkel::pmi::Scaled;
using Convert = VORNKelQMXPMITypesUtil;
using SubType = VORNPMIDimensionType;

bool IsAngular(SubType type) {
  return type == SubType::Angle || type == SubType::Slope || type == SubType::AngleArc;
}

bool IsCoordinate(SubType type) {
  return type == SubType::CoordDimension2D || type == SubType::CoordDimension3D;
}

/// Answers the number that replaces the measured value, if there is one.
std::optional<double> ImportFakeValue(VORNPMIExporter& source, const VORNIdentifier& id,
                                      double factor, VORNKelPMIDimension& dimension) {
  VORNPMIFakeValue fake;
  if (source.GetDimensionFakeValue(id, fake).IsFailure()) return std::nullopt;

  const bool numerical = fake.type == VORNPMIDimensionFakeType::Numerical;
  if (double number = 0; numerical && VORNStringToDouble(fake.text, number)) {
    number *= factor;
    dimension.SetDimensionFakeValue(true, QMXPMIDimensionFakeType::Numerical, fake.text, number);
    return number;
  }
  // What claims to be a number and is none can still be shown as a text.
  const bool textual = numerical || fake.type == VORNPMIDimensionFakeType::Alphanumerical;
  dimension.SetDimensionFakeValue(
      textual, textual ? QMXPMIDimensionFakeType::Alphanumerical : QMXPMIDimensionFakeType::None,
      fake.text, 0);
  return std::nullopt;
}

VORNResult ImportCoordinates(VORNPMIExporter& source, const VORNIdentifier& id, double factor,
                             VORNKelPMIDimension& dimension) {
  VORNPMIVector point{};
  const VORNResult result = source.GetDimensionCoordinates(id, point);
  dimension.SetCoordDimensionValue(point[0] * factor, point[1] * factor, point[2] * factor);
  return result;
}

VORNResult ImportValue(VORNPMIExporter& source, const VORNIdentifier& id, double factor,
                       std::optional<double> fake_number, VORNKelPMIDimension& dimension) {
  VORNPMIDimensionValue measured;
  VORNResult result = source.GetDimensionValue(id, measured);
  dimension.SetDimensionValue(fake_number.value_or(measured.value * factor),
                              Convert::From(measured.display_unit), measured.precision);

  VORNPMIDimensionTolerances limits;
  result &= source.GetDimensionTolerances(id, limits);
  dimension.SetDimensionTolerances(limits.values[0] * factor, limits.values[1] * factor,
                                   limits.toleranced, limits.precision, limits.texts[0],
                                   limits.texts[1]);
  return result;
}

void ImportTexts(VORNPMIExporter& source, const VORNIdentifier& id,
                 VORNKelPMIDimension& dimension) {
  std::array<VORNString, 8> texts;
  if (source.GetDimensionTexts(id, texts).IsFailure()) return;
  // The store has no place for the seventh.
  dimension.SetDimensionTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[7]);
}

void ImportDimensionLines(VORNPMIExporter& source, const VORNIdentifier& id, double factor,
                          VORNKelPMIDimension& dimension) {
  VORNPMIDimensionLine line;
  std::array<VORNPMIPoint, 3> points{};
  source.GetDimensionLine(id, line);
  source.GetDimensionPoints(id, points);
  dimension.SetDimensionLines(Convert::From(line.arrows[0]), Scaled(line.ends[0], factor).data(),
                              Convert::From(line.arrows[1]), Scaled(line.ends[1], factor).data(),
                              line.flag, Scaled(line.text_point, factor).data(),
                              Scaled(points[0], factor).data(), Scaled(points[1], factor).data(),
                              Scaled(points[2], factor).data());
}

}  // namespace

VORNResult VORNKelPMIImporter::ImportDimension(const VORNIdentifier& id,
                                               VORNKelPMIDimension& dimension) {
  VORNPMIExporter& source = *GetExporter();
  auto main_type = VORNPMIDimensionMainType::Tolerance;
  auto sub_type = SubType::NoDim;
  VORNResult result = source.GetDimensionMainType(id, main_type);
  result &= source.GetDimensionSubType(id, sub_type);
  VORNPMIUtilities::GetDimensionTypes(main_type, sub_type);
  dimension.SetType(Convert::From(main_type), Convert::From(sub_type));

  const double factor = IsAngular(sub_type) ? 1 : unit_factor_;
  const std::optional<double> fake_number = ImportFakeValue(source, id, factor, dimension);
  result &= IsCoordinate(sub_type) ? ImportCoordinates(source, id, factor, dimension)
                                   : ImportValue(source, id, factor, fake_number, dimension);

  // A dimension that has its type and its value counts as imported, whatever becomes of the rest.
  ImportTexts(source, id, dimension);
  bool driving = false;
  source.IsDimensionDriving(id, driving);
  dimension.SetDrivingFlag(driving);
  ImportDimensionLines(source, id, unit_factor_, dimension);
  ImportOwnersAndDisplay(id, dimension);
  return result;
}
