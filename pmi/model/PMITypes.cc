#include <VORNKel/PMITypes.h>

#include "core/EnumNames.h"

namespace {

using vornkel::EnumName;
using vornkel::NameOf;
using vornkel::ValueOf;

constexpr EnumName<QMXPMIAnnotationType> kAnnotationTypes[] = {
    {QMXPMIAnnotationType::Unknown, "Unknown"},         {QMXPMIAnnotationType::Datum, "Datum"},
    {QMXPMIAnnotationType::DatumTarget, "DatumTarget"}, {QMXPMIAnnotationType::Note, "Note"},
    {QMXPMIAnnotationType::FlagNote, "FlagNote"},       {QMXPMIAnnotationType::PLV, "PLV"},
    {QMXPMIAnnotationType::Roughness, "Roughness"},     {QMXPMIAnnotationType::GDT, "GDT"},
    {QMXPMIAnnotationType::Dimension, "Dimension"},
};

constexpr EnumName<QMXPMIArrowSymbol> kArrowSymbols[] = {
    {QMXPMIArrowSymbol::NotUsed, "NOTUSED"},
    {QMXPMIArrowSymbol::Cross, "CROSS"},
    {QMXPMIArrowSymbol::Plus, "PLUS"},
    {QMXPMIArrowSymbol::Concentric, "CONCENTRIC"},
    {QMXPMIArrowSymbol::Coincident, "COINCIDENT"},
    {QMXPMIArrowSymbol::FullCircle, "FULLCIRCLE"},
    {QMXPMIArrowSymbol::FullSquare, "FULLSQUARE"},
    {QMXPMIArrowSymbol::Star, "STAR"},
    {QMXPMIArrowSymbol::Dot, "DOT"},
    {QMXPMIArrowSymbol::SmallDot, "SMALLDOT"},
    {QMXPMIArrowSymbol::Misc1, "MISC1"},
    {QMXPMIArrowSymbol::Misc2, "MISC2"},
    {QMXPMIArrowSymbol::FullCircle2, "FULLCIRCLE2"},
    {QMXPMIArrowSymbol::FullSquare2, "FULLSQUARE2"},
    {QMXPMIArrowSymbol::OpenArrow, "OPEN_ARROW"},
    {QMXPMIArrowSymbol::UnfilledArrow, "UNFILLED_ARROW"},
    {QMXPMIArrowSymbol::BlankedArrow, "BLANKED_ARROW"},
    {QMXPMIArrowSymbol::FilledArrow, "FILLED_ARROW"},
    {QMXPMIArrowSymbol::UnfilledCircle, "UNFILLED_CIRCLE"},
    {QMXPMIArrowSymbol::BlankedCircle, "BLANKED_CIRCLE"},
    {QMXPMIArrowSymbol::FilledCircle, "FILLED_CIRCLE"},
    {QMXPMIArrowSymbol::CrossedCircle, "CROSSED_CIRCLE"},
    {QMXPMIArrowSymbol::BlankedSquare, "BLANKED_SQUARE"},
    {QMXPMIArrowSymbol::FilledSquare, "FILLED_SQUARE"},
    {QMXPMIArrowSymbol::BlankedTriangle, "BLANKED_TRIANGLE"},
    {QMXPMIArrowSymbol::FilledTriangle, "FILLED_TRIANGLE"},
    {QMXPMIArrowSymbol::ManipulatorSquare, "MANIPULATOR_SQUARE"},
    {QMXPMIArrowSymbol::ManipulatorDiamond, "MANIPULATOR_DIAMOND"},
    {QMXPMIArrowSymbol::ManipulatorCircle, "MANIPULATOR_CIRCLE"},
    {QMXPMIArrowSymbol::ManipulatorTriangle, "MANIPULATOR_TRIANGLE"},
    {QMXPMIArrowSymbol::DoubleOpenArrow, "DOUBLE_OPEN_ARROW"},
    {QMXPMIArrowSymbol::Wave, "WAVE"},
};

constexpr EnumName<QMXPMICameraType> kCameraTypes[] = {
    {QMXPMICameraType::Unknown, "Unknown"},
    {QMXPMICameraType::Perspective, "Perspective"},
    {QMXPMICameraType::Orthographic, "Orthographic"},
};

constexpr EnumName<QMXPMIDatumTargetType> kDatumTargetTypes[] = {
    {QMXPMIDatumTargetType::Unknown, "Unknown"},
    {QMXPMIDatumTargetType::Point, "Point"},
    {QMXPMIDatumTargetType::Line, "Line"},
    {QMXPMIDatumTargetType::AreaCircular, "AreaCircular"},
    {QMXPMIDatumTargetType::AreaRectangular, "AreaRectangular"},
    {QMXPMIDatumTargetType::AreaFace, "AreaFace"},
    {QMXPMIDatumTargetType::Feature, "Feature"},
    {QMXPMIDatumTargetType::UserDefined, "UserDefined"},
};

constexpr EnumName<QMXPMIDimensionMainType> kDimensionMainTypes[] = {
    {QMXPMIDimensionMainType::Unknown, "Unknown"},
    {QMXPMIDimensionMainType::Basic, "Basic"},
    {QMXPMIDimensionMainType::Reference, "Reference"},
    {QMXPMIDimensionMainType::Tolerance, "Tolerance"},
    {QMXPMIDimensionMainType::CoordDim, "CoordDim"},
    {QMXPMIDimensionMainType::HoleCallout, "HoleCallout"},
};

constexpr EnumName<QMXPMIDimensionSubType> kDimensionSubTypes[] = {
    {QMXPMIDimensionSubType::Distance, "Distance"},
    {QMXPMIDimensionSubType::DistanceOffset, "DistanceOffset"},
    {QMXPMIDimensionSubType::Length, "Length"},
    {QMXPMIDimensionSubType::LengthOrDistance, "LengthOrDistance"},
    {QMXPMIDimensionSubType::LengthCurvilinear, "LengthCurvilinear"},
    {QMXPMIDimensionSubType::Angle, "Angle"},
    {QMXPMIDimensionSubType::Radius, "Radius"},
    {QMXPMIDimensionSubType::RadiusTangent, "RadiusTangent"},
    {QMXPMIDimensionSubType::RadiusCylinder, "RadiusCylinder"},
    {QMXPMIDimensionSubType::RadiusEdge, "RadiusEdge"},
    {QMXPMIDimensionSubType::Diameter, "Diameter"},
    {QMXPMIDimensionSubType::DiameterTangent, "DiameterTangent"},
    {QMXPMIDimensionSubType::DiameterCylinder, "DiameterCylinder"},
    {QMXPMIDimensionSubType::DiameterEdge, "DiameterEdge"},
    {QMXPMIDimensionSubType::DiameterCone, "DiameterCone"},
    {QMXPMIDimensionSubType::Chamfer, "Chamfer"},
    {QMXPMIDimensionSubType::Slope, "Slope"},
    {QMXPMIDimensionSubType::GDT, "GDT"},
    {QMXPMIDimensionSubType::DatumFeature, "DatumFeature"},
    {QMXPMIDimensionSubType::DatumTarget, "DatumTarget"},
    {QMXPMIDimensionSubType::Balloon, "Balloon"},
    {QMXPMIDimensionSubType::NoDim, "No_Dim"},
    {QMXPMIDimensionSubType::AngleArc, "AngleArc"},
    {QMXPMIDimensionSubType::LengthCircular, "LengthCircular"},
    {QMXPMIDimensionSubType::Fillet, "Fillet"},
    {QMXPMIDimensionSubType::CoordDimension2D, "CoordDimension_2D"},
    {QMXPMIDimensionSubType::CoordDimension3D, "CoordDimension_3D"},
};

constexpr EnumName<QMXPMIFont> kFonts[] = {
    {QMXPMIFont::Simplex, "Simplex"},     {QMXPMIFont::Din, "Din"},
    {QMXPMIFont::Military, "Military"},   {QMXPMIFont::ISO, "ISO"},
    {QMXPMIFont::Lightline, "Lightline"}, {QMXPMIFont::Century, "Century"},
    {QMXPMIFont::IGES1001, "IGES_1001"},  {QMXPMIFont::IGES1002, "IGES_1002"},
    {QMXPMIFont::IGES1003, "IGES_1003"},
};

constexpr EnumName<QMXPMIOrientation> kOrientations[] = {
    {QMXPMIOrientation::Horizontal, "Horizontal"},
    {QMXPMIOrientation::Vertical, "Vertical"},
    {QMXPMIOrientation::Parallel, "Parallel"},
    {QMXPMIOrientation::Perpendicular, "Perpendicular"},
    {QMXPMIOrientation::Angle, "Angle"},
};

constexpr EnumName<QMXPMIRoughnessApplicabilityType> kRoughnessApplicabilities[] = {
    {QMXPMIRoughnessApplicabilityType::Unsupported, "UnSupported"},
    {QMXPMIRoughnessApplicabilityType::SpecifiedSurfaceOnly, "SpecifiedSurfaceOnly"},
    {QMXPMIRoughnessApplicabilityType::AllPartSurfaces, "AllPartSurfaces"},
    {QMXPMIRoughnessApplicabilityType::BasicSurface, "BasicSurface"},
};

constexpr EnumName<QMXPMIRoughnessObtentionType> kRoughnessObtentions[] = {
    {QMXPMIRoughnessObtentionType::Unsupported, "UnSupported"},
    {QMXPMIRoughnessObtentionType::NotDefined, "NotDefined"},
    {QMXPMIRoughnessObtentionType::MachiningMandatory, "MachiningMandatory"},
    {QMXPMIRoughnessObtentionType::MachiningForbidden, "MachiningForbidden"},
};

constexpr EnumName<QMXPMIToleranceModifier> kToleranceModifiers[] = {
    {QMXPMIToleranceModifier::NoModifier, "NoModifier"},
    {QMXPMIToleranceModifier::MaterialConditionUnsupported, "MaterialCondition_Unsupported"},
    {QMXPMIToleranceModifier::MaterialConditionNoModifier, "MaterialCondition_NoModifier"},
    {QMXPMIToleranceModifier::MaterialConditionMaximum, "MaterialCondition_Maximum"},
    {QMXPMIToleranceModifier::MaterialConditionLeast, "MaterialCondition_Least"},
    {QMXPMIToleranceModifier::MaterialConditionRegardlessOfFeatureSize,
     "MaterialCondition_RegardlessOfFeatureSize"},
    {QMXPMIToleranceModifier::TangentPlaneUnsupported, "TangentPlane_Unsupported"},
    {QMXPMIToleranceModifier::TangentPlaneNotTangent, "TangentPlane_NotTangent"},
    {QMXPMIToleranceModifier::TangentPlaneTangent, "TangentPlane_Tangent"},
    {QMXPMIToleranceModifier::FreeStateUnsupported, "FreeState_Unsupported"},
    {QMXPMIToleranceModifier::FreeStateFree, "FreeState_Free"},
    {QMXPMIToleranceModifier::FreeStateNotFree, "FreeState_NotFree"},
    {QMXPMIToleranceModifier::StatisticalSymbol, "Statistical_Symbol"},
};

constexpr EnumName<QMXPMIToleranceType> kToleranceTypes[] = {
    {QMXPMIToleranceType::Unknown, "Unknown"},
    {QMXPMIToleranceType::FormStraightness, "Form_Straightness"},
    {QMXPMIToleranceType::FormFlatness, "Form_Flatness"},
    {QMXPMIToleranceType::FormCircularity, "Form_Circularity"},
    {QMXPMIToleranceType::FormCylindricity, "Form_Cylindricity"},
    {QMXPMIToleranceType::FormProfileAnyLine, "Form_ProfileAnyLine"},
    {QMXPMIToleranceType::FormProfileAnySurface, "Form_ProfileAnySurface"},
    {QMXPMIToleranceType::OrientationParallelism, "Orientation_Parallelism"},
    {QMXPMIToleranceType::OrientationPerpendicularity, "Orientation_Perpendicularity"},
    {QMXPMIToleranceType::OrientationAngularity, "Orientation_Angularity"},
    {QMXPMIToleranceType::LocationTruePosition, "Location_TruePosition"},
    {QMXPMIToleranceType::LocationConcentricity, "Location_Concentricity"},
    {QMXPMIToleranceType::LocationCoaxiality, "Location_Coaxiality"},
    {QMXPMIToleranceType::LocationSymmetry, "Location_Symmetry"},
    {QMXPMIToleranceType::LocationPositionOfAnyLine, "Location_PositionOfAnyLine"},
    {QMXPMIToleranceType::LocationPositionOfASurface, "Location_PositionOfASurface"},
    {QMXPMIToleranceType::RunOutCircular, "RunOut_Circular"},
    {QMXPMIToleranceType::RunOutTotal, "RunOut_Total"},
};

constexpr EnumName<QMXPMIToleranceValueType> kToleranceValueTypes[] = {
    {QMXPMIToleranceValueType::None, "None"},
    {QMXPMIToleranceValueType::Diameter, "Diameter"},
    {QMXPMIToleranceValueType::Radius, "Radius"},
    {QMXPMIToleranceValueType::Spherical, "Spherical"},
    {QMXPMIToleranceValueType::Square, "Square"},
};

constexpr EnumName<QMXPMIUnit> kUnits[] = {
    {QMXPMIUnit::None, "UnitNone"},
    {QMXPMIUnit::Millimeter, "UnitMM"},
    {QMXPMIUnit::Inch, "UnitINCH"},
    {QMXPMIUnit::Meter, "UnitMETER"},
    {QMXPMIUnit::Centimeter, "UnitCM"},
    {QMXPMIUnit::Kilometer, "UnitKM"},
    {QMXPMIUnit::Foot, "UnitFOOT"},
    {QMXPMIUnit::FeetInches64ths, "UnitF_I_F64"},
    {QMXPMIUnit::FeetInches16ths, "UnitF_I_F16"},
    {QMXPMIUnit::FeetInchesDecimal, "UnitF_I_DEC"},
    {QMXPMIUnit::Degree, "UnitDEGREE"},
    {QMXPMIUnit::Minute, "UnitMINUTE"},
    {QMXPMIUnit::Second, "UnitSECOND"},
    {QMXPMIUnit::Radian, "UnitRADIAN"},
    {QMXPMIUnit::Grade, "UnitGRADE"},
};

}  // namespace

const char* VORNKelPMITypesUtil::AsString(QMXPMIAnnotationType value) {
  return NameOf(kAnnotationTypes, value, "Unknown");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIArrowSymbol value) {
  return NameOf(kArrowSymbols, value, "NOTUSED");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMICameraType value) {
  return NameOf(kCameraTypes, value, "Unknown");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIDatumTargetType value) {
  return NameOf(kDatumTargetTypes, value, "Unknown");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIDimensionMainType value) {
  return NameOf(kDimensionMainTypes, value, "Unknown");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIDimensionSubType value) {
  return NameOf(kDimensionSubTypes, value, "No_Dim");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIFont value) {
  return NameOf(kFonts, value, "Simplex");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIOrientation value) {
  return NameOf(kOrientations, value, "Horizontal");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIRoughnessApplicabilityType value) {
  return NameOf(kRoughnessApplicabilities, value, "UnSupported");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIRoughnessObtentionType value) {
  return NameOf(kRoughnessObtentions, value, "UnSupported");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIToleranceModifier value) {
  return NameOf(kToleranceModifiers, value, "NoModifier");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIToleranceType value) {
  return NameOf(kToleranceTypes, value, "Unknown");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIToleranceValueType value) {
  return NameOf(kToleranceValueTypes, value, "None");
}

const char* VORNKelPMITypesUtil::AsString(QMXPMIUnit value) {
  return NameOf(kUnits, value, "UnitNone");
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIArrowSymbol& value) {
  value = ValueOf(kArrowSymbols, text).value_or(QMXPMIArrowSymbol::NotUsed);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMICameraType& value) {
  value = ValueOf(kCameraTypes, text).value_or(QMXPMICameraType::Unknown);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIDatumTargetType& value) {
  value = ValueOf(kDatumTargetTypes, text).value_or(QMXPMIDatumTargetType::Unknown);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIDimensionMainType& value) {
  value = ValueOf(kDimensionMainTypes, text).value_or(QMXPMIDimensionMainType::Unknown);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIDimensionSubType& value) {
  value = ValueOf(kDimensionSubTypes, text).value_or(QMXPMIDimensionSubType::NoDim);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIFont& value) {
  value = ValueOf(kFonts, text).value_or(QMXPMIFont::Simplex);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIOrientation& value) {
  value = ValueOf(kOrientations, text).value_or(QMXPMIOrientation::Horizontal);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIRoughnessApplicabilityType& value) {
  value = ValueOf(kRoughnessApplicabilities, text)
              .value_or(QMXPMIRoughnessApplicabilityType::Unsupported);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIRoughnessObtentionType& value) {
  value = ValueOf(kRoughnessObtentions, text).value_or(value);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIToleranceModifier& value) {
  value = ValueOf(kToleranceModifiers, text).value_or(QMXPMIToleranceModifier::NoModifier);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIToleranceType& value) {
  value = ValueOf(kToleranceTypes, text).value_or(QMXPMIToleranceType::Unknown);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIToleranceValueType& value) {
  value = ValueOf(kToleranceValueTypes, text).value_or(QMXPMIToleranceValueType::None);
}

void VORNKelPMITypesUtil::FromString(const char* text, QMXPMIUnit& value) {
  value = ValueOf(kUnits, text).value_or(QMXPMIUnit::None);
}
