// The PMI that an assembly has above its parts, read from a file or restored.

#include <memory>
#include <string>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Exception.h>
#include <VORNKel/AsmPMIImporter.h>
#include <VORNKel/Document.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PersistentIDInstance.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/RestoredAsmPMISolver.h>
#include <VORNPMIRep/Exporter.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/EventCapture.h"
#include "tests/support/PMI.h"
#include "tests/support/Policies.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kNoPMIWarning[] = "Source file does not support assembly-level PMI data.";

/// Two axles with two wheels each, in inches. The instances' names differ from their IDs, and the
/// wheel bears the name of the product.
std::string Cart(const std::string& more_members) {
  // `more_members` is pasted straight after the closing bracket of `partEntities`, so it must be
  // empty or begin with a comma. The entity `any-hub` belongs to the axle definition and its path
  // starts at `w1`, so it doesn't say which of the two axles is meant, whereas `front-rim` and
  // `rear-hub` start at the cart itself.
  return R"({"vkel": 1, "unit": "in", "name": "Cart",
    "definitions": [
      {"id": "wheel", "name": "Cart",
       "part": {"bodies": [{"id": "disc", "faces": [{"id": "rim"}, {"id": "hub"}]}]}},
      {"id": "axle", "name": "Axle", "assembly": {
        "instances": [{"id": "w1", "name": "Left", "definition": "wheel"},
                      {"id": "w2", "name": "Right", "definition": "wheel"}],
        "partEntities": [{"id": "any-hub", "path": ["w1"], "entity": "hub"}]}}],
    "instances": [{"id": "a1", "name": "Front", "definition": "axle"},
                  {"id": "a2", "name": "Rear", "definition": "axle"}],
    "partEntities": [{"id": "front-rim", "path": ["a1", "w1"], "entity": "rim"},
                     {"id": "rear-hub", "path": ["a2", "w2"], "entity": "hub"}])" +
         more_members + "}";
}

// Tests address the three sets by index: set 0 has the one view, with a dimension and a note, set
// 1 has geometry without views, and set 2 is empty. The dimension's owners start at the cart and
// the note's owner at the axle, so set 0 mixes entities of both levels.
const std::string kCartWithPMI = Cart(R"(, "pmi": {"sets": [
  {"views": [{"annotations": [
    {"kind": "dimension", "measures": "length", "value": 10, "owners": ["front-rim", "rear-hub"]},
    {"kind": "note", "text": "Grease", "owners": ["any-hub"]}]}]},
  {"geometry": ["any-hub"]},
  {}]})");

/// "Front/Left/rim": the live instances, then the source of the innermost ID. An instance that is
/// only named has a "?", and an empty innermost ID is "-".
std::string Describe(const VORNPersistentID& id, const VORNKelInputPSReference& part = {}) {
  // `text` starts as "-" so that this shows when no call below writes a string to it.
  void* live = nullptr;
  VORNString text = "-";
  VORNPersistentID inner;
  if (id.GetInstancePID(live, inner)) {
    // The ID carries its instance as an untyped pointer, so the cast is right only while the
    // instance's structure is alive. The instance's reference goes down with the recursion because
    // the last level needs that part's mapping data to find source IDs.
    const auto& instance = *static_cast<VORNKelInputPSInstance*>(live);
    return instance.GetInstanceName().str() + "/" + Describe(inner, instance.GetReference());
  }
  // A name gives no reference to pass on, so the levels below it have no mapping data and the
  // innermost ID is printed as stored.
  if (id.GetInstanceNamePID(text, inner)) return text.str() + "?/" + Describe(inner);

  // An imported part's mapping turns the target ID back into the source's ID, such as "hub".
  // Without a mapping, or when it has no entry for the ID, the ID itself is printed.
  const VORNKelMappingDataImpl* mapping = part.GetMappingDataImpl();
  (mapping && mapping->FindOriginalId(id, inner) ? inner : id).GetPIDString(text);
  return text.str();
}

// Keeps the order and the duplicates of the owners, which lets tests compare whole lists.
std::vector<std::string> Describe(VORNKelEntityPIDIter ids) {
  std::vector<std::string> texts;
  for (const VORNPersistentID& id : ids) texts.push_back(Describe(id));
  return texts;
}

// Gives "none" when the set has no live reference, so a test can tell this apart from a reference
// with a name.
VORNString ReferenceNameOf(const VORNKelPMIAnnotationSetData& set) {
  VORNKelInputPSReference reference;
  return set.GetAsmReference(reference) ? reference.GetReferenceName() : "none";
}

// Returns a reference into the data that `result` holds, so callers keep the result in a variable
// for as long as they use the view.
const VORNKelPMIAnnotationViewData& ViewOf(const VORNKelPSDataImportResult& result, int set) {
  return Only(result.GetPMIDataImpl()->GetAnnotationSet(set)->GetViewIterator());
}

class AssemblyPMI : public EndToEndTest {
 protected:
  VORNKelProductStructureDataImporter importer_;
};

TEST_F(AssemblyPMI, OwnersAreQualifiedThroughTwoLevelsOfInstances) {
  auto& cart = Import(Write("cart.vkel", kCartWithPMI));
  // Importing the part first gives the wheel the mapping data that `Describe` uses to print "rim"
  // and "hub"; otherwise the paths would end in "-".
  ASSERT_TRUE(ImportPart(cart.GetUniqueReference(0)));
  const VORNKelPSDataImportResult result =
      importer_.ImportWithPolicy(LoggingPolicy(scratch_.Path()), cart);

  const auto& dimension = Only(ViewOf(result, 0).GetDimensionIterator());
  EXPECT_THAT(Describe(dimension.GetLinkIterator()),
              ElementsAre("Front/Left/rim", "Rear/Right/hub"));
  double value, precision;
  QMXPMIUnit unit;
  dimension.GetValue(value, unit, precision);
  // The file is in inches and the value comes back in millimetres: 10 * 25.4 = 254.
  EXPECT_DOUBLE_EQ(value, 254);

  // A set takes the reference of the first entity that it uses.
  const auto sets = AddressesOf(result.GetPMIDataImpl()->GetSetIterator());
  EXPECT_THAT(Describe(sets[1]->GetConstructedGeometryPIDIterator()), ElementsAre("Left/hub"));
  // Set 0 first uses `front-rim`, an entity of the cart, and so belongs to the cart although its
  // note uses the axle's `any-hub`. Set 1 uses just `any-hub`, and set 2 uses nothing.
  EXPECT_EQ(ReferenceNameOf(*sets[0]), "Cart");
  EXPECT_EQ(ReferenceNameOf(*sets[1]), "Axle");
  EXPECT_EQ(ReferenceNameOf(*sets[2]), "none");
  // The four placed wheels share one unique reference, and importing the PMI has added no other.
  EXPECT_EQ(cart.GetUniqueReferencesCount(), 1);

  const std::string log = ReadTextFile(result.GetLogFilePath()->GetManagedString());
  EXPECT_THAT(log, HasSubstr("ASSEMBLY DATA"));
  // The count includes the empty set.
  EXPECT_THAT(log, HasSubstr("No. of Assembly Reference Annotation Sets :    3"));
  EXPECT_THAT(log, Not(HasSubstr(kNoPMIWarning)));
}

TEST_F(AssemblyPMI, OwnersMayNameTheEntitiesInAnyOrderAndMoreThanOnce) {
  auto& cart = Import(Write("cart.vkel", Cart(R"(, "pmi": {"sets": [{"views": [{"annotations": [
    {"kind": "note", "text": "Check",
     "owners": ["rear-hub", "front-rim", "rear-hub", "any-hub", "front-rim"]}]}]}]})")));
  ASSERT_TRUE(ImportPart(cart.GetUniqueReference(0)));
  const VORNKelPSDataImportResult result = importer_.Import(cart);

  // Five owners refer to three entities. Each comes back at its own position, repeats included, so
  // neither sorting nor merging during the lookup may show in the result.
  EXPECT_THAT(Describe(Only(ViewOf(result, 0).GetNoteIterator()).GetLinkIterator()),
              ElementsAre("Rear/Right/hub", "Front/Left/rim", "Rear/Right/hub", "Left/hub",
                          "Front/Left/rim"));
}

TEST_F(AssemblyPMI, OwnersInAPartThatIsNotImportedNameOnlyTheirInstances) {
  auto& cart = Import(Write("cart.vkel", kCartWithPMI));
  const VORNKelPSDataImportResult before = importer_.Import(cart);
  // The part is imported between the two PMI imports, so the same note is read once without and
  // once with the wheel's mapping.
  ImportPart(cart.GetUniqueReference(0));
  const VORNKelPSDataImportResult after = importer_.Import(cart);

  // This is checked after the part has been imported: the earlier result keeps its empty innermost
  // ID and is not updated afterwards.
  EXPECT_THAT(Describe(Only(ViewOf(before, 0).GetNoteIterator()).GetLinkIterator()),
              ElementsAre("Left/-"));
  EXPECT_THAT(Describe(Only(ViewOf(after, 0).GetNoteIterator()).GetLinkIterator()),
              ElementsAre("Left/hub"));
  // The second importer is gone, and the top product's reference is not.
  EXPECT_EQ(ReferenceNameOf(*after.GetPMIDataImpl()->GetAnnotationSet(0)), "Cart");
}

TEST_F(AssemblyPMI, ASourceIDThatIsAddedLaterStaysWithItsOwner) {
  const auto result = importer_.Import(Import(Write("cart.vkel", kCartWithPMI)));
  auto& note = Only(ViewOf(result, 0).GetNoteIterator());
  VORNKelPMIOwners owners(note);
  owners.AddOwnerPID(TargetID(1));
  owners.AddSourcePID(SourceID("later"));
  // Source IDs are matched to owners by position. The owner from the file has no source ID, as its
  // part was not imported, so an empty ID must hold place 0; without it "later" would line up with
  // the wrong owner.
  EXPECT_THAT(SourceIDsOf(note), ElementsAre(VORNPersistentID(), SourceID("later")));
}

TEST_F(AssemblyPMI, KeptBeyondItsStructureItForgetsItsReferences) {
  VORNKelPSDataImportResult result;
  VORNKelInputPSReference axle;  // Outlives the source that it reads.
  {
    // A local structure, so that it is destroyed at the closing brace while `result` and `axle`
    // live on.
    VORNKelInputProductStructure cart;
    ImportInto(cart, Write("cart.vkel", kCartWithPMI));
    result = importer_.Import(cart);
    ASSERT_TRUE(result.GetPMIDataImpl()->GetAnnotationSet(1)->GetAsmReference(axle));
  }
  // The sets report no reference even though `axle` still holds one, so it is the end of the
  // structure that clears them.
  for (const auto& set : result.GetPMIDataImpl()->GetSetIterator()) {
    EXPECT_EQ(ReferenceNameOf(set), "none");
  }
  VORNKelPMIDataImpl received;
  // The annotations themselves don't depend on the structure: the dimension and the note still
  // survive the round trip.
  RoundTrip(*result.GetPMIDataImpl(), received);
  EXPECT_EQ(received.GetAnnotationTotalCount(), 2);
}

TEST_F(AssemblyPMI, SaysWhyTheResultIsEmptyUnlessTheSourceIsALonePart) {
  VORNKelPolicy without_pmi;
  const VORNKelOptions off = ListOf({{"*.*.Mechanical.ProcessFeatureToleranceReps", 2}});
  without_pmi.AddOrUpdateMechanicalOptions("*", &off);

  const auto log_of = [&](const std::string& file, const VORNKelPolicy& policy) {
    auto& structure = Import(Write("source.vkel", file));
    // Capture starts after the structure has been imported, so the text holds just the messages of
    // the PMI import.
    const EventCapture log;
    const VORNKelPSDataImportResult result = importer_.ImportWithPolicy(policy, structure);
    EXPECT_EQ(result.GetPMIDataImpl()->GetAnnotationSetCount(), 0);
    return log.Text();
  };
  // The three cases are an assembly without PMI, which gets the warning; PMI switched off by the
  // policy, which gets a different reason; and a lone part, which logs nothing even though its
  // file has a PMI set.
  EXPECT_THAT(log_of(Cart(""), {}), HasSubstr(kNoPMIWarning));
  EXPECT_THAT(log_of(kCartWithPMI, without_pmi),
              AllOf(HasSubstr("due to customer request"), Not(HasSubstr(kNoPMIWarning))));
  EXPECT_THAT(log_of(Document(R"("bodies": [], "pmi": {"sets": [{}]})"), {}), IsEmpty());
}

/// The tree of another structure, as the exporter of a document of its own. Its paths name no
/// components, as for parts that lie in none.
class BorrowedTree : public VORNAssemblyExporter {
 public:
  using Id = const VORNIdentifier&;

  // The base belongs to the new document, while the calls are answered by `tree`, which is not
  // owned and must outlive this object.
  BorrowedTree(VORNDocument& document, VORNAssemblyExporter& tree)
      : VORNAssemblyExporter(document), tree_(tree) {}

  VORNResult GetComponentsCount(int& n) override { return tree_.GetComponentsCount(n); }
  VORNResult GetComponentsCount(Id id, int& n) override { return tree_.GetComponentsCount(id, n); }
  VORNResult GetComponent(int i, VORNIdentifier& out) override {
    return tree_.GetComponent(i, out);
  }
  VORNResult GetComponent(Id id, int i, VORNIdentifier& out) override {
    return tree_.GetComponent(id, i, out);
  }
  VORNResult GetDefinition(Id id, VORNIdentifier& out) override {
    return tree_.GetDefinition(id, out);
  }
  VORNResult GetDefinitionName(Id id, VORNString& out) override {
    return tree_.GetDefinitionName(id, out);
  }
  VORNResult GetInstanceName(Id id, VORNString& out) override {
    return tree_.GetInstanceName(id, out);
  }
  VORNResult GetPID(Id id, VORNString& out) override { return tree_.GetPID(id, out); }
  VORNResult IsSubAssembly(Id id, bool& out) override { return tree_.IsSubAssembly(id, out); }

  VORNResult GetPartEntityWithComponentDefinitionPathCount(int& n) override {
    return tree_.GetPartEntityWithComponentDefinitionPathCount(n);
  }
  VORNResult GetPartEntityWithComponentDefinitionPath(int i, VORNIdentifier& out) override {
    return tree_.GetPartEntityWithComponentDefinitionPath(i, out);
  }
  VORNResult GetComponentDefinitionPath(Id id, VORNIdentifier& out) override {
    return tree_.GetComponentDefinitionPath(id, out);
  }
  VORNResult GetOwnerComponentDefinition(Id id, VORNIdentifier& out) override {
    return tree_.GetOwnerComponentDefinition(id, out);
  }
  VORNResult GetPartEntity(Id id, VORNIdentifier& out) override {
    return tree_.GetPartEntity(id, out);
  }
  VORNResult GetLength(Id id, int& n) override { return tree_.GetLength(id, n); }
  // Reports no error but leaves the identifier unset, while `GetLength` above still forwards the
  // real length. A path therefore has its steps, but none of them leads to an instance.
  VORNResult GetComponentInstance(Id, int, VORNIdentifier&) override { return {}; }

 private:
  VORNAssemblyExporter& tree_;
};

/// A saved session: a tree, and the data that was saved with it. Without such data it offers PMI
/// that cannot be read.
class Session : public VORNDocument {
 public:
  Session(VORNAssemblyExporter& tree, VORNKelPSDataImportResult* saved)
      : VORNDocument(true, false), tree_(tree), saved_(saved) {}

  VORNResult GetType(VORNString& type) const override {
    type = "Session";
    return {};
  }
  VORNResult GetNativeDocument(void*& native, VORNString&) const override {
    // The pointer travels as `void*`, so the reader must cast it back to exactly
    // `VORNKelPSDataImportResult`. It is null when nothing was saved.
    native = saved_;
    return {};
  }
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    // PMI is offered whether or not there is saved data, which is what makes a session without
    // data reach the plain exporter below.
    types = {VORNRepType::Assembly, VORNRepType::PMI};
    return {};
  }

 private:
  // Each call makes a new exporter. Any type other than PMI gets the tree.
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override {
    if (type == VORNRepType::PMI) {
      exporter = new VORNPMIExporter(*this);
    } else {
      exporter = new BorrowedTree(*this, tree_);
    }
    return {};
  }

  VORNAssemblyExporter& tree_;
  VORNKelPSDataImportResult* saved_;
};

class RestoredPMI : public AssemblyPMI {
 protected:
  /// The cart, read from a session that has `saved` as its data.
  void Restore(VORNKelPSDataImportResult* saved) {
    // The file has no PMI of its own, so whatever PMI a test sees comes from `saved`.
    Restore(Import(Write("cart.vkel", Cart(""))), saved);
  }

  void Restore(VORNKelInputProductStructure& source, VORNKelPSDataImportResult* saved) {
    struct SessionDocument : VORNKelDocument {
      explicit SessionDocument(const VORNDocumentHandle& session) : VORNKelDocument(session) {}
    };
    // The session keeps a reference to the exporter of `source` and the bare pointer `saved`, so
    // both must outlive what is read through it.
    SessionDocument document(new Session(*source.GetInputDocumentAssemblyExporter(), saved));
    const std::unique_ptr<VORNKelProductStructureImporter> importer(
        VORNKelSystem::GetTheSystem().CreateProductStructureImporter());
    importer->Import(document, cart_);
  }

  /// Gives set `index` a note, with one owner for each path of names.
  const VORNKelPMIAnnotationData& SaveNote(int index, const VORNString& reference_name,
                                           const std::vector<std::vector<VORNString>>& paths) {
    // Returns a note that lives inside `saved_`, so tests can look at the same object again after
    // it has been bound. The counts are set before the view and the note are fetched, so that slot
    // 0 exists.
    VORNKelPMIAnnotationSet& set = *saved_.GetPMIDataImpl()->GetOrCreateAnnotationSet(index);
    set.SetReferenceName(reference_name);
    set.SetViewCount(1);
    VORNKelPMIAnnotationView& view = *set.GetOrCreateAnnotationView(0);
    view.SetAnnotationCount(1);
    VORNKelPMINote& note = *view.GetNewNote(0);
    for (const auto& path : paths) {
      VORNPersistentID id = SourceID("rim");
      // Wraps from the inside out, hence the reverse order: {"Front", "Spare"} first makes
      // Spare(rim), then Front(Spare(rim)). An empty path leaves the bare "rim".
      for (auto name = path.rbegin(); name != path.rend(); ++name) {
        id = VORNPersistentID::Make<VORNKelPersistentIDInstanceName>(*name, id);
      }
      VORNKelPMIOwners(note).AddOwnerPID(id);
    }
    return note;
  }

  // Declared before `cart_` and so destroyed after it, because the session that `cart_` was read
  // from points to this data.
  VORNKelPSDataImportResult saved_;
  VORNKelInputProductStructure cart_;
};

TEST_F(RestoredPMI, IsBoundToLiveInstancesByPIDOrByName) {
  saved_.GetPMIDataImpl()->SetAnnotationSetCount(2);
  // The first path uses the instances' IDs and the second their names; the empty path has nothing
  // to bind and stays as it is.
  const auto& of_cart = SaveNote(0, "Cart", {{"a1", "w2"}, {"Rear", "Left"}, {}});
  // A path starts at the set's own reference, so "Right" is looked up in the axle and not in the
  // cart.
  const auto& of_axle = SaveNote(1, "Axle", {{"Right"}});
  Restore(&saved_);

  const EventCapture log;
  const VORNKelPSDataImportResult result = importer_.Import(cart_);
  // The saved data is bound in place and handed out, not copied, which is why the notes taken
  // before the import show the live instances.
  EXPECT_EQ(result.GetPMIDataImpl(), saved_.GetPMIDataImpl());
  EXPECT_THAT(log.Text(), IsEmpty());
  EXPECT_THAT(Describe(of_cart.GetLinkIterator()),
              ElementsAre("Front/Right/rim", "Rear/Left/rim", "rim"));
  EXPECT_THAT(Describe(of_axle.GetLinkIterator()), ElementsAre("Right/rim"));
  EXPECT_EQ(ReferenceNameOf(*result.GetPMIDataImpl()->GetAnnotationSet(1)), "Axle");
}

TEST_F(RestoredPMI, WhatIsNotFoundStaysAsItWasAndTheRestIsBound) {
  saved_.GetPMIDataImpl()->SetAnnotationSetCount(2);
  // With no reference name there is nowhere to start the lookup, so "Front" stays a name although
  // the cart has such an instance.
  const auto& unplaced = SaveNote(0, "", {{"Front"}});
  // "Front" exists but "Spare" does not, and the path is then left wholly by name, not half bound.
  // The second owner of the same note is still bound.
  const auto& broken = SaveNote(1, "Cart", {{"Front", "Spare"}, {"Rear"}});
  Restore(&saved_);

  // The solver is run directly because its result code is part of what is tested.
  const VORNResult result = VORNKelRestoredAsmPMISolver(cart_, saved_).Solve();
  EXPECT_TRUE(result.IsFailure() && !result.IsDeterminedFailure());
  EXPECT_THAT(Describe(unplaced.GetLinkIterator()), ElementsAre("Front?/rim"));
  EXPECT_THAT(Describe(broken.GetLinkIterator()), ElementsAre("Front?/Spare?/rim", "Rear/rim"));
}

TEST_F(RestoredPMI, APartInNoComponentIsSeenThroughTheInstanceOfTheFreeParts) {
  std::string file = kCartWithPMI;
  // Renames instance `a2`. The search is case-sensitive, so `rear-hub` is not touched and the part
  // entity's path still holds, as it uses IDs.
  file.replace(file.find("Rear"), 4, "VORNFreeParts");
  auto& source = Import(Write("cart.vkel", file));
  // No saved data is needed here: `cart_` supplies the tree, and the PMI is taken from the
  // source's own document below.
  Restore(source, nullptr);
  VORNExportRepresentation* pmi = nullptr;
  source.GetInputDocument()->GetExportRep(VORNRepType::PMI, pmi);

  VORNKelAsmDataDocument target(/*for_reading=*/false, /*for_writing=*/true);
  VORNKelAsmPMIImporter importer(target);
  // Comes before the import, which looks up the owners' entities. As the borrowed tree names no
  // component for any path, both owners end up under the instance called "VORNFreeParts".
  importer.ResolveComponentEntities(cart_);
  EXPECT_EQ(importer.Import(pmi), VORNResult::Success);

  const VORNKelPSDataImportResult result(target.GetPMIDataImpl());
  // The innermost IDs are empty because the wheel was never imported.
  EXPECT_THAT(Describe(Only(ViewOf(result, 0).GetDimensionIterator()).GetLinkIterator()),
              ElementsAre("VORNFreeParts/-", "VORNFreeParts/-"));
}

TEST_F(RestoredPMI, WithoutSavedDataUnreadablePMIThrowsAfterTheLogIsComplete) {
  Restore(nullptr);
  // The exception means there is no result to ask for the log's path, so the test picks the file
  // name itself. The log must still hold the closing counts, not just the warning.
  EXPECT_THROW(importer_.ImportWithPolicy(LoggingPolicy(scratch_.Path(), "data.log"), cart_),
               VORNException);
  EXPECT_THAT(ReadTextFile(scratch_.PathOf("data.log")),
              AllOf(HasSubstr(kNoPMIWarning), HasSubstr("Annotation Sets")));
}

}  // namespace
}  // namespace vornkel::test
