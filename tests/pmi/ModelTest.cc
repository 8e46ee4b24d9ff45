/*
 * Pins down how the PMI store and the sets, views and annotations below it are filled, iterated,
 * copied and destroyed. The fixture starts from a store with three set slots, fills the middle one
 * and gives it a view with room for five annotations. Counts are set before slots are filled. The
 * raw pointers in the tests belong to the store, and stay good after it only where a copied set or
 * a second handle keeps their objects alive.
 */
#include <memory>
#include <vector>

#include <VORNKel/PMIData.h>
#include <VORNKel/PMIDataImpl.h>

#include <gmock/gmock.h>

#include "tests/support/PMI.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// It is global because the callback captures nothing and has no other way to reach it.
std::vector<void*> released_handles;

class PMIModel : public ::testing::Test {
 protected:
  PMIModel() {
    store_->SetAnnotationSetCount(3);
    // Slots 0 and 2 stay empty, so iterators have gaps to pass over.
    set_ = store_->GetOrCreateAnnotationSet(1);
    set_->SetViewCount(1);
    view_ = set_->GetOrCreateAnnotationView(0);
    view_->SetAnnotationCount(5);

    released_handles.clear();
    VORNKelPMIDataImpl::SetPMIAnnotationDeleteCallBack(
        [](void* handle) { released_handles.push_back(handle); });
  }
  // This runs before the members are destroyed, so the end of the store no longer reaches the
  // callback.
  ~PMIModel() override { VORNKelPMIDataImpl::SetPMIAnnotationDeleteCallBack(nullptr); }

  VORNUseCountedHolder<VORNKelPMIDataImpl> store_ = VORNMakeHolder<VORNKelPMIDataImpl>();
  VORNKelPMIAnnotationSet* set_;
  VORNKelPMIAnnotationView* view_;
};

TEST_F(PMIModel, SlotsAreFilledOnceAndOnlyInsideTheCount) {
  // Once slots exist, a new count of 0 is ignored.
  store_->SetAnnotationSetCount(0);
  EXPECT_EQ(store_->GetAnnotationSetCount(), 3);
  EXPECT_EQ(store_->GetOrCreateAnnotationSet(1), set_);
  EXPECT_EQ(store_->GetOrCreateAnnotationSet(3), nullptr);
  EXPECT_THAT(AddressesOf(store_->GetSetIterator()), ElementsAre(set_));

  EXPECT_FALSE(view_->IsAnnotationAlreadyCreated(0));
  VORNKelPMIGDT* gdt = view_->GetNewGDT(0);
  EXPECT_TRUE(view_->IsAnnotationAlreadyCreated(0));
  // An index outside the five slots also counts as created, so a caller that asks first does not
  // try to fill it.
  EXPECT_TRUE(view_->IsAnnotationAlreadyCreated(5));
  // A slot taken by one kind of annotation is closed to the others.
  EXPECT_EQ(view_->GetNewNote(0), nullptr);
  EXPECT_EQ(view_->GetNewNote(-1), nullptr);

  // The flag chooses between the plain and the composite frame, and each can be made once.
  const VORNKelPMIGDTRefFrame* frame = gdt->GetNewGDTRefFrame(false);
  EXPECT_EQ(gdt->GetNewGDTRefFrame(false), nullptr);
  EXPECT_EQ(gdt->GetRefFrame(), frame);
  EXPECT_EQ(gdt->GetCompositeRefFrame(), nullptr);
}

TEST_F(PMIModel, TypedIteratorsPassOverOtherKindsAndADatumsTargets) {
  VORNKelPMINote* first = view_->GetNewNote(0);
  VORNKelPMIDatum* datum = view_->GetNewDatum(1);
  VORNKelPMINote* second = view_->GetNewNote(3);
  // The mark does not take a note out of the note iterator.
  second->IsPLV(true);
  datum->SetTargetCount(2);
  VORNKelPMIDatumTarget* target = datum->GetNewDatumTarget(1);

  EXPECT_THAT(AddressesOf(view_->GetAnnotationIterator()), ElementsAre(first, datum, second));
  EXPECT_THAT(AddressesOf(view_->GetNoteIterator()), ElementsAre(first, second));
  EXPECT_THAT(AddressesOf(view_->GetDatumTargetIterator()), IsEmpty());
  EXPECT_THAT(AddressesOf(datum->GetDatumTargetIterator()), ElementsAre(target));
  EXPECT_EQ(target->GetView(), view_);
  // The datum counts but its target does not, which makes 3 and not 4.
  EXPECT_EQ(store_->GetAnnotationTotalCount(), 3);
}

TEST_F(PMIModel, AnAxisNeedsTwoDirections) {
  const float zero[3] = {}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
  float origin[3], first[3], second[3];
  view_->SetAxis(zero, x, y);
  EXPECT_TRUE(view_->GetAxis(origin, first, second));
  // A zero direction counts as none. The call then fails, but the origin is still written.
  view_->SetAxis(y, x, zero);
  EXPECT_FALSE(view_->GetAxis(origin, first, second));
  EXPECT_THAT(origin, ElementsAre(0, 1, 0));
}

TEST_F(PMIModel, TolerancesComeBackReversedAndCountOnlyWhenFlaggedAndNotZero) {
  VORNKelPMIDimension dimension;
  double a = 0, b = 0;
  VORNString first, second;

  dimension.SetDimensionTolerances(0.1, -0.2, true, 0.01, "", "");
  EXPECT_TRUE(dimension.GetNumericalTolerances(a, b));
  // The value passed first comes back second.
  EXPECT_THAT((std::array{a, b}), ElementsAre(-0.2, 0.1));
  EXPECT_FALSE(dimension.GetAlphanumericalTolerances(first, second));

  // Two zeros count as no numerical tolerance even with the flag set, while the text still counts.
  dimension.SetDimensionTolerances(0, 0, true, 0.01, "H7", "");
  EXPECT_FALSE(dimension.GetNumericalTolerances(a, b));
  EXPECT_TRUE(dimension.GetAlphanumericalTolerances(first, second));

  dimension.SetDimensionTolerances(1, 2, false, 0.01, "g6", "");
  EXPECT_FALSE(dimension.GetNumericalTolerances(a, b));
  EXPECT_FALSE(dimension.GetAlphanumericalTolerances(first, second));
  // The outputs are filled although the calls returned false, so only the return value tells
  // whether a tolerance applies.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(first, "g6");
}

TEST_F(PMIModel, ADatumReferenceTakesOnlyDatumsAndKeepsItsFirstEntry) {
  VORNKelPMIDatum* datum = view_->GetNewDatum(0);
  VORNKelPMIDatumRef reference;
  reference.SetDatumCount(1);
  // A note and a null are both refused and leave the entry free. The first real datum then takes
  // it, and the later call with another modifier changes nothing.
  reference.SetDatumAt(0, QMXPMIToleranceModifier::FreeStateFree, view_->GetNewNote(1));
  reference.SetDatumAt(0, QMXPMIToleranceModifier::FreeStateFree, nullptr);
  reference.SetDatumAt(0, QMXPMIToleranceModifier::MaterialConditionLeast, datum);
  reference.SetDatumAt(0, QMXPMIToleranceModifier::MaterialConditionMaximum, datum);

  const auto& entry = Only(reference.GetModifiedDatumIterator());
  EXPECT_EQ(entry.datum, datum);
  EXPECT_EQ(entry.modifier, QMXPMIToleranceModifier::MaterialConditionLeast);
}

TEST_F(PMIModel, OwnersOutsideTheListsAreEmptyAndCannotBeReplaced) {
  VORNKelPMINote note;
  VORNKelPMIOwners owners(note);
  owners.AddOwnerPID(TargetID(1));
  // There is one owner, so index 1 is already outside the list.
  EXPECT_FALSE(owners.ReplaceOwnerPID(1, TargetID(2)));
  EXPECT_TRUE(owners.ReplaceOwnerPID(0, TargetID(3)));
  EXPECT_THAT(IDsOf(note.GetLinkIterator()), ElementsAre(TargetID(3)));
  EXPECT_FALSE(note.GetLinkedElementPID(-1).IsValid());
  // The owner was added without a source ID, so even a valid index gives an invalid one.
  EXPECT_FALSE(note.GetLinkedElementSourceId(0).IsValid());
}

TEST_F(PMIModel, ACopiedSetOutlivesItsStoreAndEachHandleIsReleasedOnce) {
  int datum_handle = 0, stand_alone_handle = 0;
  VORNKelPMIDatum* datum = view_->GetNewDatum(0);
  datum->SetLabel("A");
  datum->SetVORKel(&datum_handle);
  datum->SetTargetCount(1);
  datum->GetNewDatumTarget(0);
  store_->CreateStandAloneDatum().SetVORKel(&stand_alone_handle);

  auto copy = std::make_unique<VORNKelPMIAnnotationSet>(*set_);
  EXPECT_EQ(copy->GetOwningPMIData(), store_.get());
  store_ = nullptr;
  // The copy shares the view, so the datum in it lives on. The stand-alone datum belongs to the
  // store alone and goes with it.
  EXPECT_THAT(released_handles, ElementsAre(&stand_alone_handle));

  const VORNKelPMIAnnotationViewData& view = Only(copy->GetViewIterator());
  EXPECT_EQ(Only(view.GetDatumIterator()).GetLabel(), "A");
  // The view was made by the original set, which died with the store, so its way up is cut instead
  // of dangling.
  EXPECT_EQ(view.GetOwningSet(), nullptr);
  EXPECT_EQ(copy->GetOwningPMIData(), nullptr);

  copy.reset();
  // The null is from the datum target, which was never given a handle: the callback runs for such
  // annotations too.
  EXPECT_THAT(released_handles, UnorderedElementsAre(&stand_alone_handle, &datum_handle, nullptr));
}

TEST_F(PMIModel, ACopiedSetPassesOverTheDatumsThatDiedWithTheStore) {
  // The first datum dies with the store, while the second is kept by the view that the copy
  // shares.
  VORNKelPMIDatum* datums[] = {&store_->CreateStandAloneDatum(), view_->GetNewDatum(0)};
  VORNKelPMIGDTRefFrame& frame = *view_->GetNewGDT(1)->GetNewGDTRefFrame(false);
  frame.SetDatumRefCount(1);
  VORNKelPMIDatumRef& reference = *frame.GetNewDatumRef(0);
  reference.SetDatumCount(2);
  set_->SetCaptureCount(1);
  VORNKelPMICapture& capture = *set_->GetNewCapture(0);
  capture.SetAnnotationCount(2);
  for (int i = 0; i < 2; ++i) {
    reference.SetDatumAt(i, QMXPMIToleranceModifier::NoModifier, datums[i]);
    capture.SetAnnotation(i, datums[i]);
  }

  const VORNKelPMIAnnotationSet copy = *set_;
  store_ = nullptr;
  // The reference and the capture live on through the copy, and the entry whose datum is gone must
  // be skipped, not followed.
  EXPECT_EQ(Only(reference.GetModifiedDatumIterator()).datum, datums[1]);
  EXPECT_THAT(AddressesOf(capture.GetAnnotationIterator()), ElementsAre(datums[1]));
}

TEST_F(PMIModel, CopyingAnAnnotationLeavesOutTextsAndTheCommonPart) {
  VORNKelPMIGDT* source = view_->GetNewGDT(0);
  VORNKelPMIAttributes(*source).SetID("source");
  source->SetVORKel(source);
  source->SetComposite(true);
  source->GetNewGDTRefFrame(true)->SetLabel("A|B");

  const VORNKelPMIGDT copy = *source;
  EXPECT_TRUE(copy.IsComposite());
  // The frame is shared with the source, not cloned.
  EXPECT_EQ(copy.GetCompositeRefFrame(), source->GetCompositeRefFrame());
  EXPECT_EQ(copy.GetID(), "");
  EXPECT_EQ(copy.GetView(), nullptr);
  // Were the handle copied, it would be released once for each of the two annotations.
  EXPECT_EQ(copy.GetVORKel(), nullptr);

  VORNKelPMIDatum datum, other;
  datum.SetLabel("A");
  other.SetLabel("B");
  VORNKelPMIAttributes(other).SetID("other");
  other = datum;
  // Assigning leaves the target's own label and ID alone, and below a newly copied datum starts
  // with an empty label.
  EXPECT_EQ(other.GetLabel(), "B");
  EXPECT_EQ(other.GetID(), "other");
  EXPECT_EQ(VORNKelPMIDatum(datum).GetLabel(), "");
}

TEST_F(PMIModel, AssigningACaptureAppendsItsEntitiesExceptToItself) {
  VORNKelPMICapture capture, other;
  capture.SetBody(TargetID(1));
  other.SetBody(TargetID(2));
  VORNKelPMIAttributes(other).SetID("other");

  capture = other;
  // Assigning to itself must add nothing; appending once more would give 1, 2, 1, 2.
  capture = std::as_const(capture);
  EXPECT_THAT(IDsOf(capture.GetBodyPIDIterator()), ElementsAre(TargetID(1), TargetID(2)));
  // Unlike an annotation, a capture does take over the ID.
  EXPECT_EQ(capture.GetID(), "other");
}

TEST_F(PMIModel, TheHandleKeepsItsStoreAndReadsAsEmptyWithoutOne) {
  view_->GetNewRoughness(0);
  const VORNKelPMIData handle(store_.get());
  // The handle still holds the store, so set_ stays valid below.
  store_ = nullptr;
  EXPECT_EQ(handle.GetAnnotationTotalCount(), 1);
  EXPECT_THAT(AddressesOf(handle.GetSetIterator()), ElementsAre(set_));

  EXPECT_EQ(VORNKelPMIData().GetAnnotationTotalCount(), 0);
  EXPECT_FALSE(VORNKelPMIData().GetSetIterator().Next());
}

}  // namespace
}  // namespace vornkel::test
