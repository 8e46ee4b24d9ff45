#include <VORNKel/PMITypes.h>
#include <VORNKel/QMXPMITypesUtil.h>
#include <VORNPMIRep/Utilities.h>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using Convert = VORNKelQMXPMITypesUtil;
using Names = VORNKelPMITypesUtil;

/// The values from 0 to `last` have names of their own, and the next one has `fallback`.
template <class Enum>
void ExpectNames(int last, const char* last_name, const char* fallback) {
  SCOPED_TRACE(last_name);
  for (int i = 0; i <= last; ++i) {
    Enum parsed{-1};
    Names::FromString(Names::AsString(Enum{i}), parsed);
    EXPECT_EQ(parsed, Enum{i});
  }
  EXPECT_STREQ(Names::AsString(Enum{last}), last_name);
  EXPECT_STREQ(Names::AsString(Enum{last + 1}), fallback);
  EXPECT_STREQ(Names::AsString(Enum{-1}), fallback);
}

TEST(PMITypeNames, ParseBackToTheirValues) {
  ExpectNames<QMXPMIArrowSymbol>(31, "WAVE", "NOTUSED");
  ExpectNames<QMXPMICameraType>(2, "Orthographic", "Unknown");
  ExpectNames<QMXPMIDatumTargetType>(7, "UserDefined", "Unknown");
  ExpectNames<QMXPMIDimensionMainType>(5, "HoleCallout", "Unknown");
  ExpectNames<QMXPMIDimensionSubType>(26, "CoordDimension_3D", "No_Dim");
  ExpectNames<QMXPMIFont>(8, "IGES_1003", "Simplex");
  ExpectNames<QMXPMIOrientation>(4, "Angle", "Horizontal");
  ExpectNames<QMXPMIRoughnessApplicabilityType>(3, "BasicSurface", "UnSupported");
  ExpectNames<QMXPMIRoughnessObtentionType>(3, "MachiningForbidden", "UnSupported");
  ExpectNames<QMXPMIToleranceModifier>(12, "Statistical_Symbol", "NoModifier");
  ExpectNames<QMXPMIToleranceType>(17, "RunOut_Total", "Unknown");
  ExpectNames<QMXPMIToleranceValueType>(4, "Square", "None");
  ExpectNames<QMXPMIUnit>(14, "UnitGRADE", "UnitNone");
  EXPECT_STREQ(Names::AsString(QMXPMIAnnotationType{5}), "PLV");
  EXPECT_STREQ(Names::AsString(QMXPMIAnnotationType{99}), "Unknown");
}

TEST(PMITypeNames, AnUnknownNameGivesTheDefaultButLeavesAnObtention) {
  auto unit = QMXPMIUnit::Inch;
  Names::FromString("unitinch", unit);
  EXPECT_EQ(unit, QMXPMIUnit::None);

  auto sub_type = QMXPMIDimensionSubType::Angle;
  Names::FromString("distance", sub_type);
  EXPECT_EQ(sub_type, QMXPMIDimensionSubType::NoDim);

  auto obtention = QMXPMIRoughnessObtentionType::MachiningMandatory;
  Names::FromString("Unknown", obtention);
  EXPECT_EQ(obtention, QMXPMIRoughnessObtentionType::MachiningMandatory);
}

template <class Source>
std::vector<int> From(std::initializer_list<int> codes) {
  std::vector<int> converted;
  for (int code : codes) converted.push_back(static_cast<int>(Convert::From(Source{code})));
  return converted;
}

template <class Stored>
std::vector<int> AsEnum(std::initializer_list<int> codes) {
  std::vector<int> converted;
  for (int code : codes) converted.push_back(static_cast<int>(Convert::AsEnum(Stored{code})));
  return converted;
}

TEST(PMITypeConversion, RenumbersWhereSourceAndStoreDiffer) {
  EXPECT_THAT(From<VORNPMICameraType>({-1, 1, 2, 3, 4}), ElementsAre(0, 1, 2, 2, 0));
  EXPECT_THAT(From<VORNPMIFont>({0, 1, 2, 5, 6, 7, 8, 9, 10}),
              ElementsAre(0, 0, 1, 4, 6, 5, 7, 8, 0));
  EXPECT_THAT(From<VORNPMIDimensionType>({-1, 0, 1, 2, 3, 19, 20, 21, 25, 26}),
              ElementsAre(21, 3, 1, 2, 4, 20, 21, 22, 26, 21));
  EXPECT_THAT(AsEnum<QMXPMIDimensionSubType>({-1, 0, 1, 2, 3, 4, 20, 21, 22, 26, 27}),
              ElementsAre(20, 0, 1, 2, 0, 3, 19, 20, 21, 25, 20));
  EXPECT_THAT(From<VORNPMIToleranceType>({14, 17, 18}), ElementsAre(14, 17, 0));
  EXPECT_THAT(AsEnum<QMXPMIToleranceType>({13, 14, 15, 16, 18}), ElementsAre(13, 0, 0, 16, 0));
  EXPECT_THAT(From<VORNPMIToleranceModifier>({-1, 13, 14}), ElementsAre(0, 13, 0));
}

TEST(PMIUtilities, OnlyCoordinateSubTypesHaveTheCoordinateMainType) {
  using Main = VORNPMIDimensionMainType;
  for (int code = 0; code <= 26; ++code) {
    for (Main main_type : {Main::Basic, Main::CoordDim}) {
      VORNPMIDimensionType sub_type{code};
      VORNPMIUtilities::GetDimensionTypes(main_type, sub_type);
      EXPECT_EQ(main_type == Main::CoordDim, code == 24 || code == 25) << code;
    }
  }
}

}  // namespace
