// PMI, from a part file in inches to the store of a modeler in millimetres.

#include <string>
#include <vector>

#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKelModeler/Model.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/EventCapture.h"
#include "tests/support/PMI.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

constexpr double kInch = 25.4;

// Many values come back as floats, so 25.4 is not exact and needs a tolerance. `Pointwise` also
// fails if the lengths differ.
auto Near(std::vector<double> expected) { return Pointwise(DoubleNear(1e-4), expected); }

class PartPMI : public EndToEndTest {
 protected:
  // `pmi` is the inside of the object, that is members without braces. `plane` and `axis` belong
  // to no body, which is why `Names` shows them as "free".
  static std::string Part(const std::string& pmi) {
    return R"({"vkel": 1, "unit": "in", "name": "Block",
      "bodies": [{"id": "block", "name": "Block",
                  "faces": [{"id": "top", "name": "Top"}, {"id": "side", "name": "Side"},
                            {"id": "bore", "name": "Bore"}]}],
      "freeSurfaces": [{"id": "plane"}], "freeCurves": [{"id": "axis"}],
      "pmi": {)" +
           pmi + "}}";
  }

  /// Imports the part, and expects no step of that to fail.
  const VORNKelPMIDataImpl& ImportPMI(const std::string& pmi) {
    // Must exist before the import, or it would miss the events that the import raises.
    const EventCapture log;
    // Kept in the fixture because the returned reference points into it. A second import replaces
    // it, so references from an earlier call must not be used after that.
    result_ = ImportLonePart(Part(pmi));
    // A fatal assertion can't be used in a function that returns a reference, so an exception ends
    // the test and carries the report's message.
    if (!result_) throw std::runtime_error(TakeReports().at(0).GetMessage().str());
    EXPECT_THAT(log.Text(), HasSubstr("PMI Conversion Result : Success"));
    return *result_->GetPMIDataImpl();
  }

  // Wraps the annotations in a single set with a single view. The view returned lives in
  // `result_`, just as the store does.
  const VORNKelPMIAnnotationViewData& ImportView(const std::string& annotations) {
    const auto& store =
        ImportPMI(R"("sets": [{"views": [{"annotations": [)" + annotations + "]}]}]");
    return Only(Only(store.GetSetIterator()).GetViewIterator());
  }

  /// The names of the model's faces and bodies that have these IDs; "free" for other geometry.
  std::vector<VORNString> Names(VORNKelEntityPIDIter ids) const {
    const auto& model =
        *modeler::Model::From(result_->GetPMIDataImpl()->GetImportedBrepContainer());
    // Keeps the order of the IDs. An ID that matches nothing adds no name, so a broken link shows
    // up as a list that is too short.
    std::vector<VORNString> names;
    for (const VORNPersistentID& id : ids) {
      // Looking at the first body is enough, because `Part` writes just one.
      const modeler::Body& body = model.bodies.front();
      if (model.GetPersistentID(body) == id) names.push_back(body.name);
      for (const modeler::Entity& face : body.faces) {
        if (model.GetPersistentID(face) == id) names.push_back(face.name);
      }
      for (const modeler::Entity& geometry : model.construction_geometry) {
        if (model.GetPersistentID(geometry) == id) names.push_back("free");
      }
    }
    return names;
  }

  PartResult result_;
};

// The origin of a view's axis stays (1,2,3) even though the file is in inches. A set without a
// standard shows its name there, "Casting". A view without an ID gets one from its name,
// "View.Top", or from its position counted from 1, "View.3".
TEST_F(PartPMI, SetsAndViewsKeepTheirNamesAndAnUnscaledAxis) {
  const auto sets = AddressesOf(ImportPMI(R"("sets": [
    {"name": "Machining", "standard": "ISO", "hidden": true, "geometry": ["axis", "top"], "views": [
      {"id": "front", "name": "Front", "rootName": "Views", "hidden": true,
       "axis": {"origin": [1, 2, 3], "x": [0, 0, 1], "y": [1, 0, 0]}},
      {"name": "Top"}, {}]},
    {"name": "Casting"}])")
                                    .GetSetIterator());

  ASSERT_EQ(sets.size(), 2U);
  EXPECT_EQ(sets[0]->GetName(), "Machining");
  EXPECT_EQ(sets[0]->GetStandard(), "ISO");
  EXPECT_TRUE(sets[0]->IsHidden());
  EXPECT_THAT(Names(sets[0]->GetConstructedGeometryPIDIterator()), ElementsAre("free", "Top"));
  EXPECT_EQ(sets[1]->GetStandard(), "Casting");
  EXPECT_FALSE(sets[1]->IsHidden());

  // Fatal, because the views are accessed by index below.
  ASSERT_THAT(ObjectIDsOf(sets[0]->GetViewIterator()), ElementsAre("front", "View.Top", "View.3"));
  const auto views = AddressesOf(sets[0]->GetViewIterator());
  EXPECT_EQ(views[0]->GetRootName(), "Views");
  EXPECT_TRUE(views[0]->IsHidden());
  float origin[3], x[3], y[3];
  // Asked before the first view, so that the arrays compared below hold what `views[0]` wrote.
  EXPECT_FALSE(views[1]->GetAxis(origin, x, y));
  EXPECT_TRUE(views[0]->GetAxis(origin, x, y));
  EXPECT_THAT(origin, ElementsAre(1, 2, 3));
  EXPECT_THAT(x, ElementsAre(0, 0, 1));
}

// Positions, heights and leader points are lengths and are scaled: [1,-2] gives (25.4,-50.8) and
// 0.5 gives 12.7. The angle stays 30.
TEST_F(PartPMI, AnAnnotationIsPlacedToScaleAndOwnedByTheModelsEntities) {
  const auto& note = Only(ImportView(R"(
    {"kind": "note", "position": [1, -2], "orientation": "vertical", "angle": 30, "height": 0.5,
     "leaders": [[[1, 2], [3, 4]]], "owners": ["top", ["bore", "plane"]], "associates": ["side"]})")
                              .GetNoteIterator());

  float position[2], angle, height;
  QMXPMIOrientation orientation;
  EXPECT_TRUE(note.GetPositioning(position, orientation, angle, height));
  EXPECT_THAT((std::array{position[0], position[1], angle, height}),
              Near({kInch, -2 * kInch, 30, kInch / 2}));
  EXPECT_EQ(orientation, QMXPMIOrientation::Vertical);
  const auto* end = Only(note.GetLeaderIterator()).GetPoint(1);
  EXPECT_THAT((std::array{end->x, end->y}), Near({3 * kInch, 4 * kInch}));

  // The nested list of owners is flattened, and the associates follow the owners.
  EXPECT_THAT(Names(note.GetLinkIterator()), ElementsAre("Top", "Bore", "free", "Side"));
  EXPECT_THAT(SourceIDsOf(note),
              ElementsAre(SourceID("top"), SourceID("bore"), SourceID("plane"), SourceID("side")));
  VORNPersistentID source;
  // Index 2 is the third link, `plane`. It is no face of the body, yet its source must still be
  // found through the mapping.
  EXPECT_TRUE(result_->GetMappingDataImpl()->FindOriginalId(note.GetLinkedElementPID(2), source));
  EXPECT_EQ(source, SourceID("plane"));
}

// Generated IDs use the name if there is one, and otherwise the position in the view counted from
// 0. The nameless roughness comes third and so gets "Roughness.2".
TEST_F(PartPMI, NotesAndRoughnessKeepTheirTexts) {
  const auto& view = ImportView(R"(
    {"kind": "flagNote", "text": "Deburr"},
    {"kind": "plv", "name": "Finish", "text": [
      {"text": "Paint", "font": "century", "fontName": "Serif", "flag": true, "size": 2,
       "styles": [true, false, false, false, true], "factors": [3, 4], "values": [5, 6, 7, 8]}]},
    {"kind": "roughness", "obtention": "machiningMandatory", "applicability": "allPartSurfaces",
     "fields": ["", "Ra 1.6"], "owners": ["bore"]})");
  ASSERT_THAT(ObjectIDsOf(view.GetAnnotationIterator()),
              ElementsAre("Note.0", "Note.Finish", "Roughness.2"));

  using Text = VORNKelPMINoteData::Text;
  const auto notes = AddressesOf(view.GetNoteIterator());
  EXPECT_TRUE(notes[0]->IsFlagNote() && !notes[0]->IsPLV());
  // A plain string stands for a whole text entry and takes the defaults: the simplex font, no
  // flag, size 0 and the factors 1 and 0.
  EXPECT_EQ(Only(notes[0]->GetTextIterator()),
            (Text{"Deburr", "", QMXPMIFont::Simplex, false, 0, {}, {1, 0}, {}}));
  EXPECT_TRUE(notes[1]->IsPLV() && !notes[1]->IsFlagNote());
  // The size of a text is not scaled: 2 stays 2, unlike the height of an annotation.
  EXPECT_EQ(Only(notes[1]->GetTextIterator()), (Text{"Paint",
                                                     "Serif",
                                                     QMXPMIFont::Century,
                                                     true,
                                                     2,
                                                     {true, false, false, false, true},
                                                     {3, 4},
                                                     {5, 6, 7, 8}}));

  const auto& roughness = Only(view.GetRoughnessIterator());
  EXPECT_EQ(roughness.GetRoughnessObtention(), QMXPMIRoughnessObtentionType::MachiningMandatory);
  EXPECT_EQ(roughness.GetRoughnessApplicability(),
            QMXPMIRoughnessApplicabilityType::AllPartSurfaces);
  EXPECT_EQ(roughness.GetRoughnessFieldAt(1), "Ra 1.6");
  EXPECT_THAT(Names(roughness.GetLinkIterator()), ElementsAre("Bore"));
}

// The file's texts "one" and "two" must arrive in the opposite order, while the points keep theirs
// and are scaled.
TEST_F(PartPMI, DatumTargetsAreScaledAndTheirTextsSwapped) {
  const auto& view = ImportView(R"(
    {"kind": "datum", "label": "A", "owners": ["top"], "targets": [
      {"label": "A1", "shape": "line", "flag": true, "texts": ["one", "two"],
       "points": [[1, 0, 0], [0, 2, 0]], "owners": ["side"]}]},
    {"kind": "datumTarget", "label": "B1"})");

  const auto& datum = Only(view.GetDatumIterator());
  const auto& target = Only(datum.GetDatumTargetIterator());
  EXPECT_EQ(datum.GetLabel() + " " + datum.GetID(), "A Datum.1");
  // The nested target has the number 0 and the datum that holds it has 1, so targets are numbered
  // before their datum.
  EXPECT_EQ(target.GetLabel() + " " + target.GetID(), "A1 DatumTarget.0");
  // The view's own targets don't include the one nested in the datum, so this finds B1 and not A1.
  EXPECT_EQ(Only(view.GetDatumTargetIterator()).GetLabel(), "B1");
  EXPECT_THAT(Names(datum.GetLinkIterator()), ElementsAre("Top"));
  EXPECT_THAT(Names(target.GetLinkIterator()), ElementsAre("Side"));

  QMXPMIDatumTargetType type;
  bool flag = false;
  VORNString texts[2];
  float from[3], to[3];
  target.GetInfo(type, flag, texts[0], texts[1], from, to);
  EXPECT_EQ(type, QMXPMIDatumTargetType::Line);
  EXPECT_TRUE(flag);
  EXPECT_THAT(texts, ElementsAre("two", "one"));
  EXPECT_THAT(from, Near({kInch, 0, 0}));
  EXPECT_THAT(to, Near({0, 2 * kInch, 0}));
}

// The value is stored in millimetres, 50.8, although it is to be displayed in inches. The unit is
// kept beside it for that purpose.
TEST_F(PartPMI, ADimensionArrivesWithItsTolerancesTextsAndLine) {
  const auto& dimension = Only(ImportView(R"(
    {"kind": "dimension", "measures": "diameter", "value": 2, "displayUnit": "inch",
     "precision": 0.01, "tolerances": [0.1, -0.2], "toleranceTexts": ["H7"],
     "tolerancePrecision": 0.001, "driving": true, "owners": ["bore"],
     "texts": ["1", "2", "3", "4", "5", "6", "7", "8"],
     "line": {"arrows": ["dot", "filledArrow"], "ends": [[1, 0], [3, 0]], "flag": true}})")
                                   .GetDimensionIterator());

  QMXPMIDimensionMainType main_type;
  QMXPMIDimensionSubType sub_type;
  dimension.GetType(main_type, sub_type);
  EXPECT_EQ(main_type, QMXPMIDimensionMainType::Tolerance);
  EXPECT_EQ(sub_type, QMXPMIDimensionSubType::Diameter);
  EXPECT_TRUE(dimension.IsDriving());
  EXPECT_THAT(Names(dimension.GetLinkIterator()), ElementsAre("Bore"));

  double numbers[5];
  QMXPMIUnit unit;
  dimension.GetValue(numbers[0], unit, numbers[1]);
  EXPECT_TRUE(dimension.GetNumericalTolerances(numbers[2], numbers[3]));
  dimension.GetTolerancePrecisionValue(numbers[4]);
  // The order is value, precision, lower tolerance, upper tolerance and tolerance precision. The
  // file gives the upper one first, so [0.1,-0.2] comes back as -5.08 and then 2.54. Neither
  // precision is scaled.
  EXPECT_THAT(numbers, Near({2 * kInch, 0.01, -0.2 * kInch, 0.1 * kInch, 0.001}));
  EXPECT_EQ(unit, QMXPMIUnit::Inch);

  VORNString t[7];
  EXPECT_TRUE(dimension.GetAlphanumericalTolerances(t[0], t[1]));
  EXPECT_EQ(t[0], "H7");
  EXPECT_TRUE(dimension.GetTexts(t[0], t[1], t[2], t[3], t[4], t[5], t[6]));
  // The file has eight texts and the store returns seven. The seventh is dropped and the eighth
  // takes the last place.
  EXPECT_THAT(t, ElementsAre("1", "2", "3", "4", "5", "6", "8"));

  float ends[4];
  QMXPMIArrowSymbol arrows[2];
  bool flag = false;
  // Each end has two coordinates, so `ends + 2` is where the second end begins.
  dimension.GetDimensionLine(ends, ends + 2, arrows[0], arrows[1], flag);
  EXPECT_THAT(ends, Near({kInch, 0, 3 * kInch, 0}));
  EXPECT_THAT(arrows, ElementsAre(QMXPMIArrowSymbol::Dot, QMXPMIArrowSymbol::FilledArrow));
  EXPECT_TRUE(flag);
}

// A length of 30 becomes 762, while an angle or a slope of 30 stays as it is. A shown number
// replaces the value and is scaled in the same way, so "12.5" gives 317.5 for a length. "1 1/2"
// does not count as a number and is shown as text beside the true value. `shownText` is never
// taken for a number, even when it reads "12.5".
TEST_F(PartPMI, OnlyLengthsAreScaledAndOnlyANumberReplacesTheValue) {
  const struct {
    const char* members;
    double value;
    const char* shown;
  } kCases[] = {
      {R"("measures": "length")", 30 * kInch, ""},
      {R"("measures": "angle")", 30, ""},
      {R"("measures": "slope")", 30, ""},
      {R"("measures": "angleArc", "shownNumber": "45")", 45, "number"},
      {R"("measures": "length", "shownNumber": "12.5")", 12.5 * kInch, "number"},
      {R"("measures": "length", "shownNumber": "1 1/2")", 30 * kInch, "1 1/2"},
      {R"("measures": "length", "shownText": "12.5")", 30 * kInch, "12.5"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.members);
    const auto& dimension = Only(ImportView(std::string(R"({"kind": "dimension", "value": 30, )") +
                                            R"("line": {"ends": [[1, 0]]}, )" + test.members + "}")
                                     .GetDimensionIterator());
    double value, precision, number;
    QMXPMIUnit unit;
    dimension.GetValue(value, unit, precision);
    EXPECT_DOUBLE_EQ(value, test.value);
    // The cases give no precision, and -1 stands for that.
    EXPECT_EQ(precision, -1);

    VORNString text, shown;
    if (dimension.GetFakeAlphanumericalValue(text)) shown = text;
    // Reduces the two queries to one word. A shown number counts only if it equals the value, so a
    // number that was stored but not applied would leave `shown` empty.
    if (dimension.GetFakeNumericalValue(number) && number == value) shown = "number";
    EXPECT_EQ(shown, test.shown);

    // The line is drawn in lengths, whatever it measures.
    float ends[4];
    QMXPMIArrowSymbol arrow;
    bool flag;
    // One variable serves for both arrows because neither is looked at.
    dimension.GetDimensionLine(ends, ends + 2, arrow, arrow, flag);
    EXPECT_FLOAT_EQ(ends[0], kInch);
  }
}

// The file's value of 7 must not survive: it reads back as 0 beside the scaled point.
TEST_F(PartPMI, ACoordinateDimensionHasOnlyItsPoint) {
  const auto& dimension = Only(ImportView(R"(
    {"kind": "dimension", "measures": "coordDimension3D", "value": 7, "point": [1, 2, 3]})")
                                   .GetDimensionIterator());
  QMXPMIDimensionMainType main_type;
  QMXPMIDimensionSubType sub_type;
  dimension.GetType(main_type, sub_type);
  EXPECT_EQ(main_type, QMXPMIDimensionMainType::CoordDim);

  double numbers[4], precision;
  QMXPMIUnit unit;
  dimension.GetCoordValue(numbers[0], numbers[1], numbers[2]);
  dimension.GetValue(numbers[3], unit, precision);
  EXPECT_THAT(numbers, Near({kInch, 2 * kInch, 3 * kInch, 0}));
}

// The frame in the first set refers to datum A, which comes later in the second set, and to datum
// B, which stands outside all sets. References therefore can't be resolved while the annotations
// are read in order.
TEST_F(PartPMI, ACompositeFrameFindsDatumsThatComeLaterOrLieInNoView) {
  const auto& store = ImportPMI(R"(
    "datums": [{"id": "B", "label": "B", "owners": ["side"], "targets": [{"label": "B1"}]}],
    "sets": [
      {"views": [{"annotations": [
        {"kind": "gdt", "characteristic": "truePosition", "zone": "diameter", "owners": ["bore"],
         "values": [1, 2, 3, 4, 5], "zoneAngle": 6, "flag": true, "text": "CZ",
         "materialCondition": "maximumMaterial", "freeState": true,
         "frame": {"label": "A-B", "references": [{"label": "primary", "datums": [
           {"datum": "A", "modifier": "leastMaterial"}, {"datum": "B"}]}]},
         "composite": {"zone": "spherical", "values": [7, 8, 9],
                       "frame": {"references": [{"datums": [{"datum": "B"}]}]}}}]}]},
      {"views": [{"annotations": [{"kind": "datum", "id": "A", "owners": ["top"]}]}]}])");
  // Counts the tolerance and datum A. Datum B lies in no view and is left out.
  EXPECT_EQ(store.GetAnnotationTotalCount(), 2);
  const auto& gdt = Only(Only(store.GetAnnotationSet(0)->GetViewIterator()).GetGDTIterator());
  EXPECT_THAT(Names(gdt.GetLinkIterator()), ElementsAre("Bore"));

  QMXPMIToleranceType type;
  QMXPMIToleranceValueType zones[2];
  double v[9];
  bool flag = false;
  VORNString text;
  gdt.GetToleranceInfo(type, zones[0], v[0], v[1], v[2], v[3], v[4], v[5], flag, text);
  gdt.GetCompositeToleranceInfo(zones[1], v[6], v[7], v[8]);
  EXPECT_EQ(type, QMXPMIToleranceType::LocationTruePosition);
  EXPECT_THAT(zones,
              ElementsAre(QMXPMIToleranceValueType::Diameter, QMXPMIToleranceValueType::Spherical));
  // The zone angle, 6, is the one number here that is not a length, so it stands unscaled among
  // the others.
  EXPECT_THAT(v, Near({kInch, 2 * kInch, 3 * kInch, 4 * kInch, 5 * kInch, 6, 7 * kInch, 8 * kInch,
                       9 * kInch}));
  EXPECT_TRUE(flag && gdt.IsComposite());
  EXPECT_EQ(text, "CZ");

  using Modifier = QMXPMIToleranceModifier;
  Modifier modifiers[3];
  gdt.GetModifiers(modifiers[0], modifiers[1]);
  gdt.GetCompositeModifier(modifiers[2]);
  // The composite part names no modifier of its own and shows the maximum material condition of
  // the main tolerance.
  EXPECT_THAT(modifiers, ElementsAre(Modifier::MaterialConditionMaximum, Modifier::FreeStateFree,
                                     Modifier::MaterialConditionMaximum));

  const auto& reference = Only(gdt.GetRefFrame()->GetDatumRefIterator());
  EXPECT_EQ(gdt.GetRefFrame()->GetLabel() + " " + reference.GetLabel(), "A-B primary");
  const auto datums = AddressesOf(reference.GetModifiedDatumIterator());
  ASSERT_EQ(datums.size(), 2U);
  EXPECT_EQ(datums[0]->modifier, Modifier::MaterialConditionLeast);
  // Compares addresses: the frame must point to the very datum in the other set's view, not to an
  // equal copy.
  EXPECT_EQ(datums[0]->datum,
            &Only(Only(store.GetAnnotationSet(1)->GetViewIterator()).GetDatumIterator()));
  EXPECT_THAT(Names(datums[0]->datum->GetLinkIterator()), ElementsAre("Top"));
  EXPECT_EQ(datums[1]->datum->GetView(), nullptr);
  EXPECT_THAT(Names(datums[1]->datum->GetLinkIterator()), ElementsAre("Side"));
  const auto& again = Only(gdt.GetCompositeRefFrame()->GetDatumRefIterator());
  // Both frames must share the one object for datum B.
  EXPECT_EQ(Only(again.GetModifiedDatumIterator()).datum, datums[1]->datum);
}

// Captures without an ID are numbered from 1 through all sets, so the second set's capture is
// "Capture.2". The annotation `later` belongs to a set that comes after the capture.
TEST_F(PartPMI, ACaptureShowsAnnotationsOfAnySet) {
  const auto& store = ImportPMI(R"("sets": [
    {"geometry": ["plane"], "captures": [
      {"text": "Section", "pickable": true, "annotations": ["later"],
       "geometry": ["plane"], "bodies": ["block"], "managesBodies": true,
       "camera": {"name": "Iso", "type": "parallel", "position": [1, 2, 3], "target": [0, 1, 0],
                  "direction": [9, 9, 9], "up": [0, 0, 1], "angle": 0.5, "zoom": 2},
       "clippingPlane": {"point": [1, 1, 1], "normal": [0, 1, 0]}}]},
    {"views": [{"annotations": [{"kind": "note", "id": "later"}]}], "captures": [{}]}])");
  const auto& capture = Only(store.GetAnnotationSet(0)->GetCaptureIterator());
  EXPECT_EQ(capture.GetID(), "Capture.1");
  EXPECT_EQ(Only(store.GetAnnotationSet(1)->GetCaptureIterator()).GetID(), "Capture.2");
  EXPECT_EQ(capture.GetOwningAnnotationSet(), store.GetAnnotationSet(0));
  EXPECT_THAT(ObjectIDsOf(capture.GetAnnotationIterator()), ElementsAre("later"));
  EXPECT_THAT(Names(capture.GetConstructedGeometryPIDIterator()), ElementsAre("free"));
  EXPECT_THAT(Names(capture.GetBodyPIDIterator()), ElementsAre("Block"));
  EXPECT_TRUE(capture.GetManageHideShowBodyFlag());

  bool hidden, flag;
  VORNString text, name;
  QMXPMICameraType type;
  float camera[11], plane[6];
  capture.GetAttributes(hidden, flag, text);
  // The array holds the position at 0, the viewing vector at 3, the up vector at 6, then the angle
  // and the zoom.
  capture.GetCamera(name, type, camera, camera + 3, camera + 6, camera[9], camera[10]);
  EXPECT_TRUE(flag && !hidden);
  EXPECT_EQ(text + " " + name, "Section Iso");
  EXPECT_EQ(type, QMXPMICameraType::Orthographic);
  // The target [0,1,0] wins over the direction [9,9,9] and is scaled like a point, while the up
  // vector, the angle and the zoom are kept as they are.
  EXPECT_THAT(camera, Near({kInch, 2 * kInch, 3 * kInch, 0, kInch, 0, 0, 0, 1, 0.5, 2}));
  EXPECT_TRUE(capture.GetClippingPlane(plane, plane + 3));
  // The point of the plane is scaled, but its normal is not.
  EXPECT_THAT(plane, Near({kInch, kInch, kInch, 0, 1, 0}));
}

// The welding symbol is left out and the note after it is still stored, hence a count of 1. The
// import succeeds, so the log is where the loss can be seen.
TEST_F(PartPMI, AKindWithoutAPlaceInTheStoreShowsInTheLogAndDoesNotFailThePart) {
  const EventCapture log;
  const PartResult result = ImportLonePart(
      Part(R"("sets": [{"views": [{"annotations": [{"kind": "welding"}, {"kind": "note"}]}]}])"));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetPMIDataImpl()->GetAnnotationTotalCount(), 1);
  EXPECT_THAT(log.Text(), HasSubstr("PMI Conversion Result : Failure (partial)"));
}

// A record carries the name of the part but no reference to it. The received set can therefore
// still tell the name, while `GetAsmReference` fails.
TEST_F(PartPMI, ASetBelongsToItsPartWhoseNameTravelsInTheRecord) {
  const auto& store = ImportPMI(R"("sets": [{}])");
  VORNKelInputPSReference part;
  ASSERT_TRUE(store.GetAnnotationSet(0)->GetAsmReference(part));
  EXPECT_TRUE(part.IsPart());

  VORNKelPMIDataImpl received;
  RoundTrip(store, received);
  EXPECT_NE(part.GetReferenceName(), "");
  EXPECT_EQ(received.GetAnnotationSet(0)->GetReferenceName(), part.GetReferenceName());
  EXPECT_FALSE(received.GetAnnotationSet(0)->GetAsmReference(part));
}

TEST_F(PartPMI, KeptBeyondItsStructureItForgetsItsPart) {
  {
    // Lives in this inner scope alone, while `result_` belongs to the fixture and outlasts it.
    VORNKelInputProductStructure structure;
    ImportInto(structure, Write("part.vkel", Part(R"("sets": [{}])")));
    result_ = ImportPart(structure.GetUniqueReference(0));
    // Checked while the structure still exists, so that the null below can be put down to its end.
    ASSERT_NE(result_->GetPMIDataImpl()->GetRelatedReference(), nullptr);
  }
  const VORNKelPMIDataImpl& store = *result_->GetPMIDataImpl();
  VORNKelInputPSReference part;
  EXPECT_EQ(store.GetRelatedReference(), nullptr);
  EXPECT_FALSE(store.GetAnnotationSet(0)->GetAsmReference(part));
}

// The cases are an unknown kind, an owner that doesn't exist, a note associated with itself, three
// texts where two are allowed, and a frame that takes its own tolerance for a datum. In the last
// one the ID is found, so the message has to speak of the wrong kind.
TEST_F(PartPMI, AFaultInTheFileIsReportedWithItsPlace) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"kind": "remark"})", "/annotations/0/kind"},
      {R"({"kind": "note", "owners": ["nowhere"]})", "/owners/0: nothing has the id"},
      {R"({"kind": "note", "id": "n", "associates": ["n"]})", "/associates/0"},
      {R"({"kind": "datumTarget", "texts": ["1", "2", "3"]})", "/texts: expected at most 2"},
      {R"({"kind": "gdt", "id": "g", "characteristic": "flatness",
           "frame": {"references": [{"datums": [{"datum": "g"}]}]}})",
       "/datum: \"g\" is of the wrong kind"},
  };
  for (const auto& [annotation, message] : kCases) {
    EXPECT_FALSE(ImportLonePart(
        Part(std::string(R"("sets": [{"views": [{"annotations": [)") + annotation + "]}]}]")));
    EXPECT_THAT(TakeReports().at(0).GetMessage().str(), HasSubstr(message));
  }
}

}  // namespace
}  // namespace vornkel::test
