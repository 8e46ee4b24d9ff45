// The importer against a source that misbehaves. tests/end_to_end/ drives it over real files.

#include <map>
#include <set>
#include <string>

#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PMIImporter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/RepLinker.h>

#include <gmock/gmock.h>

#include "tests/support/EventCapture.h"
#include "tests/support/PMI.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Its entities are the numbers themselves; number 0 has no persistent ID.
class TargetDocument : public VORNDocument {
 public:
  TargetDocument() : VORNDocument(false, true) {}

  VORNResult GetType(VORNString& type) const override {
    type = "Target";
    return VORNResult::Success;
  }
  bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const override {
    // Identifiers of this document point into numbers_, so the entity is read back through the
    // pointer.
    const unsigned number = *static_cast<unsigned*>(entity.GetEntity());
    if (number != 0) id = TargetID(number);
    return number != 0;
  }
  // A set never moves its elements, so the pointer stays good while others are added, and the same
  // number gives the same identifier again.
  VORNIdentifier Entity(unsigned number) { return {&*numbers_.insert(number).first, "entity"}; }

 private:
  std::set<unsigned> numbers_;
};

/// Objects are words, and each list is the entry "<object> <list>". The word "?" cannot be
/// obtained, an annotation is a roughness unless it is a "weld", and "nameless" has no persistent
/// ID.
class Source : public VORNPMIExporter {
 public:
  using VORNPMIExporter::VORNPMIExporter;
  using Id = const VORNIdentifier&;

  // Equal words share one element and thus one address, which lets identifiers serve as keys, as
  // in the importer's map of constructible entities.
  VORNIdentifier Object(const std::string& word) {
    return {&*words_.insert(word).first, "object", this};
  }

  // The ID is left untouched when there is none.
  bool GetPersistentID(Id entity, VORNPersistentID& id) const override {
    if (Word(entity) != "nameless") id = SourceID(Word(entity));
    return Word(entity) != "nameless";
  }

  // The word "all" stands for the source itself and is the root from which the lists branch.
  VORNResult GetAnnotationSetCount(int& n) override { return Count(Object("all"), "sets", n); }
  VORNResult GetAnnotationSet(int i, VORNIdentifier& out) override {
    return At(Object("all"), "sets", i, out);
  }
  VORNResult GetViewCount(Id id, int& n) override { return Count(id, "views", n); }
  VORNResult GetView(Id id, int i, VORNIdentifier& out) override { return At(id, "views", i, out); }
  VORNResult GetAnnotationCount(Id id, int& n) override { return Count(id, "annotations", n); }
  VORNResult GetAnnotation(Id id, int i, VORNIdentifier& out) override {
    return At(id, "annotations", i, out);
  }
  VORNResult GetCaptureCount(Id id, int& n) override { return Count(id, "captures", n); }
  VORNResult GetCapture(Id id, int i, VORNIdentifier& out) override {
    return At(id, "captures", i, out);
  }
  VORNResult GetOwnerCount(Id id, int& n) override { return Count(id, "owners", n); }
  // Each index yields one entity. For "?" the identifier that was added stays unset and the call
  // fails.
  VORNResult GetOwnerEntities(Id id, int i, VORNIdentifiers& out) override {
    return At(id, "owners", i, out.emplace_back());
  }
  VORNResult GetAssociateCount(Id id, int& n) override { return Count(id, "associates", n); }
  VORNResult GetAssociate(Id id, int i, VORNIdentifier& out) override {
    return At(id, "associates", i, out);
  }
  VORNResult GetSetGeometryCount(Id id, int& n) override { return Count(id, "geometry", n); }
  VORNResult GetSetGeometry(Id id, int i, VORNIdentifier& out) override {
    return At(id, "geometry", i, out);
  }
  VORNResult GetAnnotationType(Id id, VORNPMIAnnotationType& type) override {
    type = Word(id) == "weld" ? VORNPMIAnnotationType::Welding : VORNPMIAnnotationType::Roughness;
    return {};
  }

  // These report success and leave their outputs as they were passed, which is enough for a bare
  // roughness. There is nothing alike for a weld, and so a weld yields no annotation.
  VORNResult GetRoughnessObtention(Id, VORNPMIRoughnessObtentionType&) override { return {}; }
  VORNResult GetRoughnessApplicability(Id, VORNPMIRoughnessApplicabilityType&) override {
    return {};
  }
  VORNResult GetRoughnessFieldCount(Id, int&) override { return {}; }
  VORNResult GetPlacement(Id, VORNPMIPlacement&) override { return {}; }
  VORNResult GetTextHeight(Id, float&) override { return {}; }
  VORNResult GetLeaderCount(Id, int&) override { return {}; }

  // The smallest complete source: one set with one view with one annotation "a". Tests add lists
  // to it or replace it.
  std::map<std::string, std::vector<std::string>> lists = {
      {"all sets", {"set"}}, {"set views", {"view"}}, {"view annotations", {"a"}}};

 private:
  static const std::string& Word(Id id) { return *static_cast<std::string*>(id.GetEntity()); }

  VORNResult Count(Id owner, const std::string& list, int& count) {
    // Looking up a list that is not there creates it empty, so its count is 0.
    count = static_cast<int>(lists[Word(owner) + " " + list].size());
    return {};
  }
  VORNResult At(Id owner, const std::string& list, int index, VORNIdentifier& item) {
    // An index outside the list throws, so an importer that asks beyond the count it was given
    // does not go unnoticed.
    const std::string& word = lists[Word(owner) + " " + list].at(index);
    if (word == "?") return VORNResult::NotAvailable;
    item = Object(word);
    return {};
  }

  std::set<std::string> words_;
};

// Keeps the store and the mapping in the open for the tests, and writes down each call of a hook
// in order.
class Importer : public VORNKelPMIImporter {
 public:
  using VORNKelPMIImporter::VORNKelPMIImporter;

  VORNKelPMIDataImpl store;
  VORNKelMappingDataImpl mapping;
  std::unordered_map<VORNIdentifier, VORNIdentifier> constructible;
  std::vector<std::string> hooks;

 private:
  VORNKelPMIDataImpl* GetPMIDataImplA() override { return &store; }
  VORNKelMappingDataImpl* GetMappingDataImplA() override { return &mapping; }
  VORNResult ImportConstructionGeometry(const VORNIdentifier& source,
                                        VORNIdentifier& target) override {
    // The request is noted before its outcome is known, so failed attempts appear as well.
    hooks.push_back(*static_cast<std::string*>(source.GetEntity()));
    // For an unknown source the lookup makes an invalid identifier, which the next line reports as
    // not handled.
    target = constructible[source];
    return target.IsValid() ? VORNResult::Success : VORNResult::NotHandled;
  }
  VORNResult DoNativeImportA(VORNExportRepresentation*) override {
    hooks.push_back("native import");
    return {};
  }
  VORNResult DoNativePostProcessA() override {
    hooks.push_back("native post-process");
    return {};
  }
};

class PMIImporter : public ::testing::Test {
 protected:
  PMIImporter() { importer_.mapping.InitializeMappingData(0); }

  // Several calls for one entity add up, which is how an entity that was split gets more than one
  // target.
  void Link(const std::string& entity, unsigned target) {
    VORNDefaultRepLinker* linker = nullptr;
    document_.GetRepLinker(linker, /*create=*/true);
    linker->AddLink(source_.Object(entity), document_.Entity(target));
  }

  VORNResult Import() { return importer_.Import(&source_); }
  const VORNKelPMIAnnotationSetData& Set() { return Only(importer_.store.GetSetIterator()); }
  const VORNKelPMIAnnotationData& Annotation() {
    return Only(Only(Set().GetViewIterator()).GetAnnotationIterator());
  }

  // The order matters: the source and the importer are built on the document and must be destroyed
  // before it.
  TargetDocument document_;
  Source source_{document_};
  Importer importer_{document_};
};

TEST_F(PMIImporter, RefusesWhatIsNoPMISource) {
  struct Bodies : VORNExportRepresentation {
    Bodies() : VORNExportRepresentation(nullptr) {}
    VORNRepType GetType() const override { return VORNRepType::BRep; }
  } bodies;
  // The plain exporter overrides nothing. It is of the right kind but has no annotations to offer,
  // so the outcome is NotHandled rather than Failure.
  VORNPMIExporter silent(document_);

  EXPECT_EQ(importer_.DoImport(nullptr), VORNResult::Failure);
  EXPECT_EQ(importer_.DoImport(&bodies), VORNResult::Failure);
  EXPECT_EQ(importer_.DoImport(&silent), VORNResult::NotHandled);
  EXPECT_EQ(importer_.store.GetAnnotationSetCount(), 0);
}

TEST_F(PMIImporter, GoesOnAfterObjectsThatCannotBeReadAndNumbersTheOthers) {
  // Each list has an entry that cannot be obtained, at the start, in the middle or at the end, so
  // both going on and numbering are put to the test.
  source_.lists = {{"all sets", {"?", "set"}},
                   {"set views", {"view", "?"}},
                   {"view annotations", {"a", "weld", "?", "b"}},
                   {"set captures", {"?", "capture"}}};
  const EventCapture errors(VORNEventLevel::Error);
  const VORNResult result = Import();
  EXPECT_EQ(errors.Text(),
            "Annotation set 0 could not be obtained.\nAnnotation view 1 could not be obtained.\n"
            "Annotation 2 could not be obtained.\nCapture 0 could not be obtained.\n");

  // The readable set keeps its place in slot 1, although slot 0 stayed empty.
  const VORNKelPMIAnnotationSetData& set = *importer_.store.GetAnnotationSet(1);
  const VORNKelPMIAnnotationViewData& view = *AddressesOf(set.GetViewIterator()).front();
  // The failure is still reported, even though everything readable was imported.
  EXPECT_EQ(result, VORNResult::NotAvailable);
  EXPECT_EQ(view.GetID(), "View.1");
  // "b" is fourth in the list but becomes number 1: neither the weld nor the unreadable entry uses
  // up a number.
  EXPECT_THAT(ObjectIDsOf(view.GetAnnotationIterator()), ElementsAre("Roughness.0", "Roughness.1"));
  EXPECT_THAT(ObjectIDsOf(set.GetCaptureIterator()), ElementsAre("Capture.1"));
}

TEST_F(PMIImporter, EveryOwnerKeepsItsOwnSource) {
  source_.lists["a owners"] = {"nameless", "split"};
  Link("nameless", 1);
  Link("split", 2);
  Link("split", 3);
  EXPECT_EQ(Import(), VORNResult::Success);

  EXPECT_THAT(IDsOf(Annotation().GetLinkIterator()),
              ElementsAre(TargetID(1), TargetID(2), TargetID(3)));
  // Two owners give three links, as "split" has two targets. The source IDs run beside the links,
  // so the nameless owner needs an empty entry to keep the later ones in step.
  EXPECT_THAT(SourceIDsOf(Annotation()),
              ElementsAre(VORNPersistentID(), SourceID("split"), SourceID("split")));
  // Target 1 is missing because a mapping needs a source ID, which "nameless" lacks.
  EXPECT_THAT(IDsOf(importer_.mapping.GetMappingTargetIterator()),
              ElementsAre(TargetID(2), TargetID(3)));
}

TEST_F(PMIImporter, AnAssociateThatFailsDoesNotTakeTheLaterOnesWithIt) {
  // The first three fail in different ways: one cannot be obtained, one has no link, and one is
  // linked to number 0, which has no persistent ID.
  source_.lists["a associates"] = {"?", "unknown", "without ID", "face"};
  Link("without ID", 0);
  Link("face", 7);
  const VORNResult result = Import();

  EXPECT_TRUE(result.IsFailure());
  EXPECT_FALSE(result.IsDeterminedFailure());
  EXPECT_THAT(IDsOf(Annotation().GetLinkIterator()), ElementsAre(TargetID(7)));
}

TEST_F(PMIImporter, ConstructionGeometryIsMadeOnceAndOnlyForAnnotations) {
  source_.lists["set geometry"] = {"axis", "without ID", "wire"};
  // Each owner comes twice, to show whether the second time asks the hook again.
  source_.lists["a owners"] = {"plane", "unknown", "plane", "unknown"};
  importer_.constructible[source_.Object("plane")] = document_.Entity(5);
  // The axis could be constructed, but set geometry must not ask for it.
  importer_.constructible[source_.Object("axis")] = document_.Entity(6);
  Link("without ID", 0);
  Link("wire", 8);
  Import();

  // The plane is made once and reused, while a failed attempt is not remembered and is tried
  // again. No set geometry appears here.
  EXPECT_THAT(importer_.hooks, ElementsAre("plane", "unknown", "unknown"));
  EXPECT_THAT(IDsOf(Annotation().GetLinkIterator()), ElementsAre(TargetID(5), TargetID(5)));
  // The axis has no link and the target of "without ID" has no ID, which leaves the wire.
  EXPECT_THAT(IDsOf(Set().GetConstructedGeometryPIDIterator()), ElementsAre(TargetID(8)));
  VORNPersistentID source;
  EXPECT_TRUE(importer_.mapping.FindOriginalId(TargetID(8), source));
  EXPECT_EQ(source, SourceID("wire"));
}

TEST_F(PMIImporter, TheNativeHooksRunOnlyInPreserveMode) {
  EXPECT_EQ(Import(), VORNResult::Success);
  EXPECT_THAT(importer_.hooks, IsEmpty());
  // The test does not set this option, so the import must have put it on the source.
  EXPECT_NE(source_.GetOptions().FindOption("UsePIDAsLinkedEntity"), nullptr);

  document_.SetTranslationContext(new VORNConverter);
  document_.GetTranslationContext()->AddUserOption("*.*.*.PreservePMIMode", true);
  // A second importer begins with no hooks noted and an empty store.
  Importer preserving(document_);
  EXPECT_EQ(preserving.Import(&source_), VORNResult::Success);
  // The import comes first, as the post-process works on what it leaves.
  EXPECT_THAT(preserving.hooks, ElementsAre("native import", "native post-process"));
}

}  // namespace
}  // namespace vornkel::test
