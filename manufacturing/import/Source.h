#pragma once

#include <array>

#include <VORNKel/ManufacturingImporter.h>
#include <VORNKel/MfgBase.h>
#include <VORNManufacturingRep/ManufacturingExporter.h>

namespace vornkel::mfg {

inline bool IsGiven(double value) { return value != VORNNotGiven::kNumber; }
inline bool IsGiven(const VORNPoint3D& point) { return IsGiven(point.x); }

/// What a number of the source measures. Only lengths depend on the unit.
enum class Measure { Length, Angle, Direction };

/// The entities from which a hole or an instance starts, and those that it consists of.
struct Limits {
  MfgPIDs top;
  MfgPIDs defining;
};

/// The source of one import, with its numbers and entities put into the target's terms.
class Source {
 public:
  Source(VORNManufacturingExporter& exporter, VORNKelManufacturingImporter& importer)
      : exporter_(exporter), importer_(importer) {}

  VORNManufacturingExporter& operator*() const { return exporter_; }
  VORNManufacturingExporter* operator->() const { return &exporter_; }

  // Numbers.

  /// In the target's unit. What is not given stays so.
  double Convert(double value, Measure measure) const;
  std::array<double, 3> Convert(const VORNPoint3D& point, Measure measure) const;

  /// Each hands the converted value to a setter of `view`, unless it is not given.
  template <class View, class Setter>
  void Set(View& view, Setter set, double value, Measure measure = Measure::Length) const {
    if (IsGiven(value)) (view.*set)(Convert(value, measure));
  }
  template <class View, class Setter>
  void Set(View& view, Setter set, const VORNPoint3D& point,
           Measure measure = Measure::Length) const {
    if (IsGiven(point)) (view.*set)(Convert(point, measure).data());
  }
  /// The same for a length that is not given when it is negative.
  template <class View, class Setter>
  void SetUnlessNegative(View& view, Setter set, double length) const {
    if (length >= 0) Set(view, set, length);
  }

  // Entities. Each operation appends the IDs of the targets that it finds, whatever else fails.

  /// The targets that the ID mapping knows.
  VORNResult FindTargets(const VORNIdentifier& entity, MfgPIDs& targets) const;
  /// The same, or else the one that the modeler gives, which the mapping then learns.
  VORNResult FindOrCreateTargets(const VORNIdentifier& entity, MfgPIDs& targets) const;
  /// Answers the result of the last element.
  VORNResult GetLinkedElements(const VORNIdentifier& feature, MfgPIDs& targets) const;
  /// Answers the first failure.
  VORNResult GetLimits(const VORNIdentifier& hole_or_instance, Limits& limits) const;

 private:
  VORNManufacturingExporter& exporter_;
  VORNKelManufacturingImporter& importer_;
};

}  // namespace vornkel::mfg
