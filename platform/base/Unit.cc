#include <VORNBase/Unit.h>

namespace {

struct UnitInfo {
  VORNUnit unit;
  const char* symbol;
  const char* name;
  double micrometers;  // Whole numbers, so that a factor is rounded only once.
};

constexpr UnitInfo kUnits[] = {
    {VORNUnit::Inch, "in", "inch", 25'400},
    {VORNUnit::Foot, "ft", "foot", 304'800},
    {VORNUnit::Micrometer, "um", "micrometer", 1},
    {VORNUnit::Millimeter, "mm", "millimeter", 1e3},
    {VORNUnit::Centimeter, "cm", "centimeter", 1e4},
    {VORNUnit::Decimeter, "dm", "decimeter", 1e5},
    {VORNUnit::Meter, "m", "meter", 1e6},
    {VORNUnit::Kilometer, "km", "kilometer", 1e9},
};

const UnitInfo* Find(VORNUnit unit) {
  for (const UnitInfo& info : kUnits) {
    if (info.unit == unit) return &info;
  }
  return nullptr;
}

}  // namespace

double VORNUnitValue::GetScalingFactor(VORNUnit from, VORNUnit to) {
  const UnitInfo* source = Find(from);
  const UnitInfo* target = Find(to);
  return source && target ? source->micrometers / target->micrometers : 1.0;
}

VORNResult VORNUnitValue::GetUnitFromString(const VORNString& text, VORNUnit& unit) {
  const VORNString lower = text.toLowerCase();
  for (const UnitInfo& info : kUnits) {
    if (lower.str() == info.symbol || lower.str() == info.name) {
      unit = info.unit;
      return VORNResult::Success;
    }
  }
  return VORNResult::Failure;
}

VORNString VORNUnitValue::GetUnitString(VORNUnit unit) {
  const UnitInfo* info = Find(unit);
  return info ? info->symbol : "";
}
