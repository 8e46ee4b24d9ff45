/*
 * Pairs enumerators of the PMI library with the words that stand for them in a file, in one
 * constant table for each enumeration. A lookup has to be given the table that fits the member
 * being read, since the same word can stand in several tables for unrelated values, as "parallel"
 * does for a camera and for a text. Within a table no word and no enumerator comes twice, which
 * keeps a lookup clear in both directions. Changing a word changes what files must say.
 */
#pragma once

#include <VORNPMIRep/Types.h>

#include "core/EnumNames.h"

// How a file spells the enumerations of PMI.

namespace vornkel::format::pmi {

// Words are the enumerator with a small first letter, and abbreviations go wholly to small
// letters: GDT is "gdt", PLV is "plv". The type is the one PMIReader::GetAnnotationType answers
// with, from which a caller can tell which of the more special getters fit.
inline constexpr EnumName<VORNPMIAnnotationType> kAnnotationKinds[] = {
    {VORNPMIAnnotationType::Datum, "datum"},
    {VORNPMIAnnotationType::DatumTarget, "datumTarget"},
    {VORNPMIAnnotationType::Note, "note"},
    {VORNPMIAnnotationType::Hole, "hole"},
    {VORNPMIAnnotationType::Roughness, "roughness"},
    {VORNPMIAnnotationType::GDT, "gdt"},
    {VORNPMIAnnotationType::SpotWeld, "spotWeld"},
    {VORNPMIAnnotationType::Dimension, "dimension"},
    {VORNPMIAnnotationType::Welding, "welding"},
    {VORNPMIAnnotationType::FlagNote, "flagNote"},
    {VORNPMIAnnotationType::PLV, "plv"},
    {VORNPMIAnnotationType::Balloon, "balloon"},
};

// Several symbols differ by little, and each has its own word: "fullCircle", "fullCircle2" and
// "filledCircle" are three values, so the 2 is part of the word and not a count. "notUsed" is a
// word like the others, so a file can state it outright.
inline constexpr EnumName<VORNPMIArrowSymbol> kArrowSymbols[] = {
    {VORNPMIArrowSymbol::NotUsed, "notUsed"},
    {VORNPMIArrowSymbol::Cross, "cross"},
    {VORNPMIArrowSymbol::Plus, "plus"},
    {VORNPMIArrowSymbol::Concentric, "concentric"},
    {VORNPMIArrowSymbol::Coincident, "coincident"},
    {VORNPMIArrowSymbol::FullCircle, "fullCircle"},
    {VORNPMIArrowSymbol::FullSquare, "fullSquare"},
    {VORNPMIArrowSymbol::Star, "star"},
    {VORNPMIArrowSymbol::Dot, "dot"},
    {VORNPMIArrowSymbol::SmallDot, "smallDot"},
    {VORNPMIArrowSymbol::Misc1, "misc1"},
    {VORNPMIArrowSymbol::Misc2, "misc2"},
    {VORNPMIArrowSymbol::FullCircle2, "fullCircle2"},
    {VORNPMIArrowSymbol::FullSquare2, "fullSquare2"},
    {VORNPMIArrowSymbol::OpenArrow, "openArrow"},
    {VORNPMIArrowSymbol::UnfilledArrow, "unfilledArrow"},
    {VORNPMIArrowSymbol::BlankedArrow, "blankedArrow"},
    {VORNPMIArrowSymbol::FilledArrow, "filledArrow"},
    {VORNPMIArrowSymbol::UnfilledCircle, "unfilledCircle"},
    {VORNPMIArrowSymbol::BlankedCircle, "blankedCircle"},
    {VORNPMIArrowSymbol::FilledCircle, "filledCircle"},
    {VORNPMIArrowSymbol::CrossedCircle, "crossedCircle"},
    {VORNPMIArrowSymbol::BlankedSquare, "blankedSquare"},
    {VORNPMIArrowSymbol::FilledSquare, "filledSquare"},
    {VORNPMIArrowSymbol::BlankedTriangle, "blankedTriangle"},
    {VORNPMIArrowSymbol::FilledTriangle, "filledTriangle"},
    {VORNPMIArrowSymbol::ManipulatorSquare, "manipulatorSquare"},
    {VORNPMIArrowSymbol::ManipulatorDiamond, "manipulatorDiamond"},
    {VORNPMIArrowSymbol::ManipulatorCircle, "manipulatorCircle"},
    {VORNPMIArrowSymbol::ManipulatorTriangle, "manipulatorTriangle"},
    {VORNPMIArrowSymbol::DoubleOpenArrow, "doubleOpenArrow"},
    {VORNPMIArrowSymbol::Wave, "wave"},
};

// Orthographic and parallel are kept as two values, so neither word may be treated as another
// spelling of the other.
inline constexpr EnumName<VORNPMICameraType> kCameraTypes[] = {
    {VORNPMICameraType::Perspective, "perspective"},
    {VORNPMICameraType::Orthographic, "orthographic"},
    {VORNPMICameraType::Parallel, "parallel"},
};

// The three area forms keep their common prefix, so a circular area is "areaCircular"; plain
// "circular" is not in the table.
inline constexpr EnumName<VORNPMIDatumTargetType> kDatumTargetTypes[] = {
    {VORNPMIDatumTargetType::Point, "point"},
    {VORNPMIDatumTargetType::Line, "line"},
    {VORNPMIDatumTargetType::AreaCircular, "areaCircular"},
    {VORNPMIDatumTargetType::AreaRectangular, "areaRectangular"},
    {VORNPMIDatumTargetType::AreaFace, "areaFace"},
    {VORNPMIDatumTargetType::Feature, "feature"},
    {VORNPMIDatumTargetType::UserDefined, "userDefined"},
};

// Says how a dimension is meant, not what it measures; that is the separate choice in
// kDimensionSubTypes. A reference diameter takes "reference" from here and "diameter" from there.
inline constexpr EnumName<VORNPMIDimensionMainType> kDimensionMainTypes[] = {
    {VORNPMIDimensionMainType::Basic, "basic"},
    {VORNPMIDimensionMainType::Reference, "reference"},
    {VORNPMIDimensionMainType::Tolerance, "tolerance"},
    {VORNPMIDimensionMainType::HoleCallout, "holeCallout"},
};

// General and narrower words stand side by side: "radius" is one value, "radiusEdge" another.
// "gdt", "datumTarget" and "balloon" also occur in kAnnotationKinds, but there they give a
// VORNPMIAnnotationType, so the two tables can't be exchanged.
inline constexpr EnumName<VORNPMIDimensionType> kDimensionSubTypes[] = {
    {VORNPMIDimensionType::LengthOrDistance, "lengthOrDistance"},
    {VORNPMIDimensionType::DistanceOffset, "distanceOffset"},
    {VORNPMIDimensionType::Length, "length"},
    {VORNPMIDimensionType::LengthCurvilinear, "lengthCurvilinear"},
    {VORNPMIDimensionType::Angle, "angle"},
    {VORNPMIDimensionType::Radius, "radius"},
    {VORNPMIDimensionType::RadiusTangent, "radiusTangent"},
    {VORNPMIDimensionType::RadiusCylinder, "radiusCylinder"},
    {VORNPMIDimensionType::RadiusEdge, "radiusEdge"},
    {VORNPMIDimensionType::Diameter, "diameter"},
    {VORNPMIDimensionType::DiameterTangent, "diameterTangent"},
    {VORNPMIDimensionType::DiameterCylinder, "diameterCylinder"},
    {VORNPMIDimensionType::DiameterEdge, "diameterEdge"},
    {VORNPMIDimensionType::DiameterCone, "diameterCone"},
    {VORNPMIDimensionType::Chamfer, "chamfer"},
    {VORNPMIDimensionType::Slope, "slope"},
    {VORNPMIDimensionType::GDT, "gdt"},
    {VORNPMIDimensionType::DatumFeature, "datumFeature"},
    {VORNPMIDimensionType::DatumTarget, "datumTarget"},
    {VORNPMIDimensionType::Balloon, "balloon"},
    {VORNPMIDimensionType::AngleArc, "angleArc"},
    {VORNPMIDimensionType::LengthCircular, "lengthCircular"},
    {VORNPMIDimensionType::Fillet, "fillet"},
    {VORNPMIDimensionType::CoordDimension2D, "coordDimension2D"},
    {VORNPMIDimensionType::CoordDimension3D, "coordDimension3D"},
};

// Names with capitals or digits are written small throughout: ISO is "iso" and IGES1001 is
// "iges1001".
inline constexpr EnumName<VORNPMIFont> kFonts[] = {
    {VORNPMIFont::Simplex, "simplex"},     {VORNPMIFont::Din, "din"},
    {VORNPMIFont::Military, "military"},   {VORNPMIFont::ISO, "iso"},
    {VORNPMIFont::Lightline, "lightline"}, {VORNPMIFont::IGES1001, "iges1001"},
    {VORNPMIFont::Century, "century"},     {VORNPMIFont::IGES1002, "iges1002"},
    {VORNPMIFont::IGES1003, "iges1003"},
};

inline constexpr EnumName<VORNPMIOrientation> kTextOrientations[] = {
    {VORNPMIOrientation::Horizontal, "horizontal"},
    {VORNPMIOrientation::Vertical, "vertical"},
    {VORNPMIOrientation::Parallel, "parallel"},
    {VORNPMIOrientation::Perpendicular, "perpendicular"},
    {VORNPMIOrientation::Angle, "angle"},
};

inline constexpr EnumName<VORNPMIRoughnessApplicabilityType> kRoughnessApplicabilities[] = {
    {VORNPMIRoughnessApplicabilityType::SpecifiedSurfaceOnly, "specifiedSurfaceOnly"},
    {VORNPMIRoughnessApplicabilityType::AllPartSurfaces, "allPartSurfaces"},
    {VORNPMIRoughnessApplicabilityType::BasicSurface, "basicSurface"},
};

// "notDefined" has a row of its own, so a file may say outright that the matter is open.
inline constexpr EnumName<VORNPMIRoughnessObtentionType> kRoughnessObtentions[] = {
    {VORNPMIRoughnessObtentionType::NotDefined, "notDefined"},
    {VORNPMIRoughnessObtentionType::MachiningMandatory, "machiningMandatory"},
    {VORNPMIRoughnessObtentionType::MachiningForbidden, "machiningForbidden"},
};

// These words can't be had from the enumerators by changing the first letter:
// MaterialConditionMaximum becomes "maximumMaterial" and FreeStateFree becomes "freeState". A new
// row needs its word chosen by hand.
inline constexpr EnumName<VORNPMIToleranceModifier> kModifiers[] = {
    {VORNPMIToleranceModifier::MaterialConditionMaximum, "maximumMaterial"},
    {VORNPMIToleranceModifier::MaterialConditionLeast, "leastMaterial"},
    {VORNPMIToleranceModifier::MaterialConditionRegardlessOfFeatureSize, "regardlessOfFeatureSize"},
    {VORNPMIToleranceModifier::TangentPlaneTangent, "tangentPlane"},
    {VORNPMIToleranceModifier::FreeStateFree, "freeState"},
    {VORNPMIToleranceModifier::StatisticalSymbol, "statistical"},
};

// The group at the front of the enumerator is dropped, so FormFlatness is "flatness" and
// LocationSymmetry is "symmetry". RunOut stays; without it the words would be "circular" and
// "total", the first close to "circularity". With the groups gone, a new word must differ from
// those of all the groups.
inline constexpr EnumName<VORNPMIToleranceType> kCharacteristics[] = {
    {VORNPMIToleranceType::FormStraightness, "straightness"},
    {VORNPMIToleranceType::FormFlatness, "flatness"},
    {VORNPMIToleranceType::FormCircularity, "circularity"},
    {VORNPMIToleranceType::FormCylindricity, "cylindricity"},
    {VORNPMIToleranceType::FormProfileAnyLine, "profileAnyLine"},
    {VORNPMIToleranceType::FormProfileAnySurface, "profileAnySurface"},
    {VORNPMIToleranceType::OrientationParallelism, "parallelism"},
    {VORNPMIToleranceType::OrientationPerpendicularity, "perpendicularity"},
    {VORNPMIToleranceType::OrientationAngularity, "angularity"},
    {VORNPMIToleranceType::LocationTruePosition, "truePosition"},
    {VORNPMIToleranceType::LocationConcentricity, "concentricity"},
    {VORNPMIToleranceType::LocationCoaxiality, "coaxiality"},
    {VORNPMIToleranceType::LocationSymmetry, "symmetry"},
    {VORNPMIToleranceType::LocationPositionOfAnyLine, "positionOfAnyLine"},
    {VORNPMIToleranceType::LocationPositionOfASurface, "positionOfASurface"},
    {VORNPMIToleranceType::RunOutCircular, "runOutCircular"},
    {VORNPMIToleranceType::RunOutTotal, "runOutTotal"},
};

// "diameter" and "radius" also occur in kDimensionSubTypes, where they say what is measured; here
// they are a VORNPMIToleranceValueType.
inline constexpr EnumName<VORNPMIToleranceValueType> kZoneShapes[] = {
    {VORNPMIToleranceValueType::Diameter, "diameter"},
    {VORNPMIToleranceValueType::Radius, "radius"},
    {VORNPMIToleranceValueType::Spherical, "spherical"},
    {VORNPMIToleranceValueType::Square, "square"},
};

// Lengths and angles share this table, so finding a word here does not show that the unit suits
// the value. "minute" and "second" stand with the degree as parts of an angle, not as times. The
// model's own unit is a VORNUnit, which Model.cc reads without this table.
inline constexpr EnumName<VORNPMIUnit> kDisplayUnits[] = {
    {VORNPMIUnit::Millimeter, "millimeter"},
    {VORNPMIUnit::Inch, "inch"},
    {VORNPMIUnit::Meter, "meter"},
    {VORNPMIUnit::Centimeter, "centimeter"},
    {VORNPMIUnit::Kilometer, "kilometer"},
    {VORNPMIUnit::Foot, "foot"},
    {VORNPMIUnit::FeetInches64ths, "feetInches64ths"},
    {VORNPMIUnit::FeetInches16ths, "feetInches16ths"},
    {VORNPMIUnit::FeetInchesDecimal, "feetInchesDecimal"},
    {VORNPMIUnit::Degree, "degree"},
    {VORNPMIUnit::Minute, "minute"},
    {VORNPMIUnit::Second, "second"},
    {VORNPMIUnit::Radian, "radian"},
    {VORNPMIUnit::Grade, "grade"},
};

}  // namespace vornkel::format::pmi
