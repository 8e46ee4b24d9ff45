#include <VORNBase/Exception.h>
#include <VORNKel/PMIDataImpl.h>

#include <gmock/gmock.h>

#include "tests/support/PMI.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;

constexpr float kA[3] = {1, 2, 3};
constexpr float kB[3] = {4, 5, 6};
constexpr float kC[3] = {7, 8, 9};

template <class Object>
Object& WithID(Object* object, const VORNString& id) {
  VORNKelPMIAttributes attributes(*object);
  attributes.SetID(id);
  attributes.SetName(id + " name", id + " root");
  return *object;
}

VORNKelPMIAnnotationView& AddView(VORNKelPMIDataImpl& store, int set_index, int annotations) {
  VORNKelPMIAnnotationSet& set = *store.GetOrCreateAnnotationSet(set_index);
  set.SetViewCount(1);
  VORNKelPMIAnnotationView& view = WithID(set.GetOrCreateAnnotationView(0), "view");
  view.SetAnnotationCount(annotations);
  return view;
}

void FillNote(VORNKelPMINote& note) {
  note.IsFlagNote(true);
  note.SetTextCount(1);
  note.SetText(0, {"Deburr",
                   "Mono",
                   QMXPMIFont::ISO,
                   true,
                   3.5,
                   {true, false, false, true, false},
                   {1, 2},
                   {3, 4, 5, 6}});

  VORNKelPMIAttributes(note).SetHiddenFlag(true);
  VORNKelPMIAnnotationDisplay display(note);
  display.SetPositioning(kA, QMXPMIOrientation::Parallel, 30, 40);
  display.SetLeaderCount(1);
  VORNKelPMILeader& leader = *display.GetNewLeader(0);
  leader.SetPointsCount(2);
  leader.SetPoint(1, kB);

  VORNKelPMIOwners owners(note);
  owners.AddOwnerPID(TargetID(1));
  owners.AddSourcePID(SourceID("top"));
  owners.AddOwnerPID(TargetID(2));
}

void FillGDT(VORNKelPMIGDT& gdt, VORNKelPMIDatum& datum) {
  using Modifier = QMXPMIToleranceModifier;
  gdt.SetToleranceInfo(QMXPMIToleranceType::LocationTruePosition,
                       QMXPMIToleranceValueType::Diameter, 1, 2, 3, 4, 5, 6, true, "CZ");
  gdt.SetModifiers(Modifier::MaterialConditionMaximum, Modifier::FreeStateFree);
  VORNKelPMIGDTRefFrame& frame = *gdt.GetNewGDTRefFrame(false);
  frame.SetLabel("frame");
  frame.SetDatumRefCount(1);
  VORNKelPMIDatumRef& reference = *frame.GetNewDatumRef(0);
  reference.SetLabel("primary");
  reference.SetDatumCount(1);
  reference.SetDatumAt(0, Modifier::MaterialConditionLeast, &datum);

  gdt.SetComposite(true);
  gdt.SetCompositeToleranceInfo(QMXPMIToleranceValueType::Radius, 7, 8, 9);
  gdt.SetCompositeModifier(Modifier::StatisticalSymbol);
  gdt.GetNewGDTRefFrame(true)->SetLabel("lower");
}

void FillDimensions(VORNKelPMIDimension& length, VORNKelPMIDimension& fit,
                    VORNKelPMIDimension& point) {
  length.SetType(QMXPMIDimensionMainType::Tolerance, QMXPMIDimensionSubType::Length);
  length.SetDrivingFlag(true);
  length.SetDimensionValue(20, QMXPMIUnit::Millimeter, 0.5);
  length.SetDimensionTolerances(0.1, -0.2, true, 0.25, "lost", "");
  length.SetDimensionFakeValue(true, QMXPMIDimensionFakeType::Numerical, "21", 21);
  length.SetDimensionTexts("1", "2", "3", "4", "5", "6", "7");
  length.SetDimensionLines(QMXPMIArrowSymbol::Dot, kA, QMXPMIArrowSymbol::Wave, kB, true, kC, kC,
                           kC, kC);

  fit.SetDimensionValue(8, QMXPMIUnit::Inch, 2);
  fit.SetDimensionTolerances(0, 0, true, 0.25, "H7", "g6");
  fit.SetDimensionFakeValue(true, QMXPMIDimensionFakeType::Alphanumerical, "D", 0);

  point.SetType(QMXPMIDimensionMainType::CoordDim, QMXPMIDimensionSubType::CoordDimension3D);
  point.SetCoordDimensionValue(1, 2, 3);
}

/// One of everything, in the reverse of the record's order and with empty slots in between.
void Fill(VORNKelPMIDataImpl& store) {
  store.SetAnnotationSetCount(3);
  VORNKelPMIAnnotationView& view = AddView(store, 2, 9);
  view.SetAxis(kA, kB, kC);

  auto& length = WithID(view.GetNewDimension(0), "length");
  auto& fit = WithID(view.GetNewDimension(1), "fit");
  FillDimensions(length, fit, WithID(view.GetNewDimension(2), "point"));

  auto& datum = WithID(view.GetNewDatum(6), "datum");
  datum.SetLabel("A");
  datum.SetTargetCount(1);
  WithID(datum.GetNewDatumTarget(0), "owned").SetLabel("A1");
  FillGDT(WithID(view.GetNewGDT(3), "gdt"), datum);
  WithID(view.GetNewDatumTarget(4), "free")
      .SetInfo(QMXPMIDatumTargetType::Line, true, "first", "second", kA, kB);

  auto& roughness = WithID(view.GetNewRoughness(7), "roughness");
  roughness.SetSpecs(QMXPMIRoughnessObtentionType::MachiningMandatory,
                     QMXPMIRoughnessApplicabilityType::BasicSurface);
  roughness.AppendField("Ra 1.6");
  FillNote(WithID(view.GetNewNote(8), "note"));

  VORNKelPMIAnnotationSet& set = *store.GetOrCreateAnnotationSet(2);
  set.SetName("set");
  set.SetReferenceName("bracket");
  set.SetStandard("ISO");
  set.SetHiddenFlag(true);
  set.SetConstructedGeometry(TargetID(9));
  set.SetCaptureCount(1);
  VORNKelPMICapture& capture = WithID(set.GetNewCapture(0), "capture");
  capture.SetAttributes(true, "visible");
  capture.SetCamera("camera", QMXPMICameraType::Orthographic, kA, kB, kC, 10, 11);
  capture.SetClippingPlane(true, kB, kA);
  capture.SetAnnotationCount(2);
  capture.SetAnnotation(1, &fit);
}

/// The record of the store that `Fill` makes, field by field.
Bytes FullRecord() {
  VORNIPCOutStream out;
  const auto plain_annotation = [&](const VORNString& id) {
    out << id + " name" << id + " root" << false << id << false << 0 << 0;
  };
  const auto floats = [&](std::initializer_list<float> values) {
    for (float value : values) out << value;
  };

  out << 1 << "set"
      << "bracket"
      << "ISO" << true << 1 << TargetID(9);
  out << 1 << "view name"
      << "view root"
      << "view" << false << true;
  floats({1, 2, 3, 4, 5, 6, 7, 8, 9});

  out << 1 << true << false << 1 << "Deburr"
      << "Mono" << 3 << true << 3.5F;
  out << true << false << false << true << false << 1.F << 2.F << 3. << 4. << 5. << 6.;
  out << "note name"
      << "note root" << true << "note" << true << 1.F << 2.F << 2 << 30.F << 40.F;
  out << 1 << 2 << 0.F << 0.F << 4.F << 5.F;
  out << 2 << TargetID(1) << SourceID("top") << TargetID(2) << VORNPersistentID();

  out << 1 << 2 << 3 << 1 << "Ra 1.6";
  plain_annotation("roughness");

  out << 1 << "A" << 1 << "A1" << 0 << false << ""
      << "";
  floats({0, 0, 0, 0, 0, 0});
  plain_annotation("owned");
  plain_annotation("datum");

  out << 1 << "" << 2 << true << "first"
      << "second";
  floats({1, 2, 3, 4, 5, 6});
  plain_annotation("free");

  out << 1 << 10 << 1 << 1. << 2. << 3. << 4. << 5. << 6. << true << "CZ" << 3 << 10;
  out << true << "frame" << 1 << "primary" << 1 << "datum name"
      << "datum root" << 4 << "datum";
  out << true << 2 << 7. << 8. << 9. << 12 << true << "lower" << 0;
  plain_annotation("gdt");

  out << 3 << 3 << 2 << true << 20. << 1 << 0.5 << true << true << -0.2 << 0.1 << 0.25;
  out << true << false << 21. << true << "1"
      << "2"
      << "3"
      << "4"
      << "5"
      << "6"
      << "7";
  out << true << 1.F << 2.F << 4.F << 5.F << true << 8 << 31;
  plain_annotation("length");
  out << 0 << 21 << false << 8. << 2 << 2. << false << true << "H7"
      << "g6";
  out << false << true << "D" << false << true << 0.F << 0.F << 0.F << 0.F << false << 0 << 0;
  plain_annotation("fit");
  out << 4 << 26 << false << 1. << 2. << 3.;
  plain_annotation("point");

  out << 1 << "capture name"
      << "capture root"
      << "capture" << false << true << "visible";
  out << "camera" << 2;
  floats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  out << true;
  floats({4, 5, 6, 1, 2, 3});
  out << 1 << "fit";
  return {out.GetBytes().begin(), out.GetBytes().end()};
}

TEST(PMIRecord, HasItsFieldsInOrder) {
  VORNKelPMIDataImpl store;
  EXPECT_EQ(BytesOf(store), BytesOf(0));
  Fill(store);
  EXPECT_EQ(BytesOf(store), FullRecord());
}

TEST(PMIRecord, AFullStoreSurvivesButForTheDocumentedLosses) {
  VORNKelPMIDataImpl sent, received;
  Fill(sent);
  RoundTrip(sent, received);

  const VORNKelPMIAnnotationSetData& set = *received.GetAnnotationSet(0);
  const VORNKelPMIAnnotationViewData& view = Only(set.GetViewIterator());
  EXPECT_EQ(Only(set.GetCaptureIterator()).GetOwningAnnotationSet(), &set);
  EXPECT_THAT(ObjectIDsOf(view.GetAnnotationIterator()),
              ElementsAre("note", "roughness", "datum", "free", "gdt", "length", "fit", "point"));

  const auto& reference = Only(Only(view.GetGDTIterator()).GetRefFrame()->GetDatumRefIterator());
  const VORNKelPMIAnnotationData* proxy = Only(reference.GetModifiedDatumIterator()).datum;
  EXPECT_EQ(proxy->GetID(), "datum");
  EXPECT_EQ(proxy->GetView(), nullptr);

  const auto dimensions = AddressesOf(view.GetDimensionIterator());
  double precision = 0;
  dimensions[1]->GetTolerancePrecisionValue(precision);
  EXPECT_EQ(precision, 2);

  // Apart from the texts beside numerical tolerances, everything that was written has arrived.
  static_cast<VORNKelPMIDimension*>(
      AddressesOf(Only(sent.GetAnnotationSet(2)->GetViewIterator()).GetDimensionIterator())[0])
      ->SetDimensionTolerances(0.1, -0.2, true, 0.25, "", "");
  EXPECT_EQ(BytesOf(received), BytesOf(sent));
}

TEST(PMIRecord, LinesNeedAnAxisAndTheSecondLineNeedsACompositeFrame) {
  VORNKelPMIDataImpl sent, received;
  sent.SetAnnotationSetCount(1);
  VORNKelPMIAnnotationView& view = AddView(sent, 0, 2);
  view.GetNewGDT(0)->GetNewGDTRefFrame(true);
  view.GetNewDimension(1)->SetDimensionLines(QMXPMIArrowSymbol::Dot, kA, QMXPMIArrowSymbol::Dot, kB,
                                             true, kC, kC, kC, kC);
  RoundTrip(sent, received);

  const auto& arrived = Only(received.GetAnnotationSet(0)->GetViewIterator());
  EXPECT_EQ(Only(arrived.GetGDTIterator()).GetCompositeRefFrame(), nullptr);
  float first[2], second[2];
  QMXPMIArrowSymbol arrows[2];
  bool flag = true;
  Only(arrived.GetDimensionIterator()).GetDimensionLine(first, second, arrows[0], arrows[1], flag);
  EXPECT_FALSE(flag);
  EXPECT_THAT(first, ElementsAre(0, 0));
}

TEST(PMIRecord, ACaptureFindsLaterSetsAndOwnedTargetsButPrefersAViewsOwnAnnotation) {
  VORNKelPMIDataImpl sent, received;
  sent.SetAnnotationSetCount(2);
  VORNKelPMIDatum& datum = WithID(AddView(sent, 0, 1).GetNewDatum(0), "datum");
  datum.SetTargetCount(2);
  VORNKelPMIAnnotationView& later = AddView(sent, 1, 2);
  VORNKelPMIAnnotationData* shown[] = {
      &WithID(later.GetNewNote(0), "later"), &WithID(datum.GetNewDatumTarget(0), "owned"),
      &WithID(datum.GetNewDatumTarget(1), "twin"), &WithID(&sent.CreateStandAloneDatum(), "lost")};
  WithID(later.GetNewNote(1), "twin");

  VORNKelPMIAnnotationSet& set = *sent.GetOrCreateAnnotationSet(0);
  set.SetCaptureCount(1);
  VORNKelPMICapture& capture = *set.GetNewCapture(0);
  capture.SetAnnotationCount(4);
  for (int i = 0; i < 4; ++i) capture.SetAnnotation(i, shown[i]);
  RoundTrip(sent, received);

  const auto arrived =
      Only(received.GetAnnotationSet(0)->GetCaptureIterator()).GetAnnotationIterator();
  ASSERT_THAT(ObjectIDsOf(arrived), ElementsAre("later", "owned", "twin"));
  EXPECT_EQ(AddressesOf(arrived)[2]->GetType(), QMXPMIAnnotationType::Note);
}

TEST(PMIRecord, ATruncatedRecordThrowsAndLeavesTheStoreEmpty) {
  const Bytes record = FullRecord();
  for (std::size_t size = 0; size < record.size(); size += 7) {
    VORNIPCInStream in({record.data(), size});
    VORNKelPMIDataImpl store;
    EXPECT_THROW(in >> store, VORNException) << size;
    EXPECT_EQ(store.GetAnnotationSetCount(), 0);
  }
}

}  // namespace
}  // namespace vornkel::test
