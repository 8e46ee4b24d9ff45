/*
 * Normalises raw PMI codes in place, so that later code meets only listed values and modifiers
 * that have an effect. Codes outside an enum's range fall back to a neutral member, and modifiers
 * pass through one shared test of whether they apply. The functions keep no state, and normalising
 * a value twice gives the same result as once.
 */
#include <algorithm>
#include <array>

#include <VORNPMIRep/Utilities.h>

namespace {

using Modifier = VORNPMIToleranceModifier;

// Valid only for enums numbered from 0 to `last` without gaps. A member added after `last` is
// rejected until the callers name it instead.
template <class Enum>
bool IsListed(Enum value, Enum last) {
  return value >= Enum{0} && value <= last;
}

bool Applies(Modifier modifier) {
  switch (modifier) {
    case Modifier::MaterialConditionMaximum:
    case Modifier::MaterialConditionLeast:
    case Modifier::MaterialConditionRegardlessOfFeatureSize:
    case Modifier::TangentPlaneTangent:
    case Modifier::FreeStateFree:
    case Modifier::StatisticalSymbol:
    case Modifier::Other:
      return true;
    default:
      return false;
  }
}

Modifier Normalized(Modifier modifier) {
  return Applies(modifier) ? modifier : Modifier::NoModifier;
}

}  // namespace

void VORNPMIUtilities::GetDimensionTypes(VORNPMIDimensionMainType& main_type,
                                         VORNPMIDimensionType& sub_type) {
  using SubType = VORNPMIDimensionType;
  if (!IsListed(sub_type, SubType::CoordDimension3D)) sub_type = SubType::NoDim;

  // The sub type wins over the main type. `Basic` with `CoordDimension2D` becomes `CoordDim`,
  // while `CoordDim` with sub type 99 ends as `Unknown` with `NoDim`.
  if (sub_type == SubType::CoordDimension2D || sub_type == SubType::CoordDimension3D) {
    main_type = VORNPMIDimensionMainType::CoordDim;
  } else if (main_type == VORNPMIDimensionMainType::CoordDim) {
    main_type = VORNPMIDimensionMainType::Unknown;
  }
}

void VORNPMIUtilities::GetToleranceTypes(VORNPMIToleranceType& type,
                                         VORNPMIToleranceValueType& value_type) {
  if (!IsListed(type, VORNPMIToleranceType::RunOutTotal)) type = VORNPMIToleranceType::Unknown;
  GetToleranceValueType(value_type);
}

void VORNPMIUtilities::GetToleranceValueType(VORNPMIToleranceValueType& value_type) {
  if (!IsListed(value_type, VORNPMIToleranceValueType::Square)) {
    value_type = VORNPMIToleranceValueType::None;
  }
}

void VORNPMIUtilities::GetDatumModifier(Modifier& modifier) { modifier = Normalized(modifier); }

void VORNPMIUtilities::GetZoneModifiers(Modifier material, Modifier tangent_plane,
                                        Modifier free_state, Modifier& first, Modifier& second) {
  // Value-initialised slots are 0, which is `NoModifier`, so unfilled ones need no extra step.
  // Material 2, tangent plane 8 and free state 10 give 8 and 10; if all three apply, the free
  // state is dropped.
  std::array<Modifier, 3> applying{};
  std::ranges::copy_if(std::array{material, tangent_plane, free_state}, applying.begin(), Applies);
  first = applying[0];
  second = applying[1];
}

void VORNPMIUtilities::GetCompositeZoneModifier(Modifier material, Modifier& modifier) {
  modifier = Normalized(material);
}
