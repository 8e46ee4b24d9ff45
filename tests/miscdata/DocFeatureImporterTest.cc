// What files cannot show: the hooks, and a source whose queries fail. The end-to-end tests read
// every kind from a sound source.

#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>
#include <VORNKel/DocFeatureImporter.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Events.h>
#include <VORNVeltrax/RepLinker.h>

#include <gmock/gmock.h>

#include "tests/support/MiscData.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

constexpr VORNResult::Code kSuccess = VORNResult::Success;
constexpr VORNResult::Code kFailure = VORNResult::Failure;

// Answers a query in one expression. T is deduced from both arguments, so a literal needs the type
// spelled out, as in Give<VORNString>("Test", type). A braced value takes its type from `out`.
template <class T>
VORNResult Give(T value, T& out) {
  out = value;
  return kSuccess;
}

/// Its entities are persistent IDs; an empty one stands for an entity without an ID.
struct Document : VORNDocument {
  Document() : VORNDocument(true, true) {}
  VORNResult GetType(VORNString& type) const override { return Give<VORNString>("Test", type); }
  // The cast is unchecked: an entity that gets here has to point to a live VORNPersistentID.
  // Source identifiers point to other objects and must not be passed to it.
  bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const override {
    id = *static_cast<const VORNPersistentID*>(entity.GetEntity());
    return id.IsValid();
  }
};

/// Handles no query at all.
struct SilentSource : VORNDocumentFeatureExporter {
  SilentSource() : VORNDocumentFeatureExporter(nullptr) {}
};

/// Announces some of each kind, and gives little of them.
struct FailingSource : SilentSource {
  // Lends out a member, so the source has to outlive the import.
  VORNResult GetAttributeExporter(VORNAttributeExporter*& out) override {
    return Give(&attributes, out);
  }
  // The counts differ between almost all kinds, so that a number under the wrong heading shows in
  // the summary.
  VORNResult GetNumberOfReferenceAxisSystems(int& count) override { return Give(2, count); }
  VORNResult GetNumberOfSelectionSets(int& count) override { return Give(3, count); }
  VORNResult GetNumberOfLayers(int& count) override { return Give(7, count); }
  VORNResult GetNumberLayerFilters(int& count) override { return Give(6, count); }
  VORNResult GetNumberOfGroups(int& count) override { return Give(1, count); }
  VORNResult GetNumberOfUserProperties(int& count) override { return Give(9, count); }
  VORNResult GetNumberOfNotes(int& count) override { return Give(8, count); }
  // These are two parameters of a single material, which is why the summary expects one material
  // and not two.
  VORNResult GetNumberOfMaterialPropertyParams(int& count) override { return Give(2, count); }
  VORNResult GetNumberOfSymmetryData(int& count) override { return Give(4, count); }
  VORNResult GetNumberOfDisplaySets(int& count) override { return Give(5, count); }

  // Of the six announced filters only the one at index 1 can be read.
  VORNResult GetIthLayerFilter(int index, VORNIdentifier&) override {
    return index == 1 ? kSuccess : kFailure;
  }
  // Announces a layer whose number is then not given, so the filter ends up with -1 in its list.
  VORNResult GetNumberOfLayersInLayerFilter(const VORNIdentifier&, int& count) override {
    return Give(1, count);
  }
  // Changes the caller's index to 5, which lies outside the four announced slots, so no symmetry
  // is stored.
  VORNResult GetIthSymmetryData(int& index, VORNIdentifier&, int&, double*) override {
    return Give(5, index);
  }
  // Moves the index on by one. The two sets expected below fit an importer that goes on from the
  // changed index: 0 becomes 1, 2 becomes 3, and 4 becomes 5, which is past the last of five
  // slots.
  VORNResult GetIthDisplaySet(int& index, DisplaySet& set) override {
    set.first.first = "Moved";
    return Give(index + 1, index);
  }

  VORNAttributeExporter attributes;
};

/// Its layer and its selection sets can name one face.
struct OneFaceSource : FailingSource {
  // Built from the same address and text on each call, so a link made for one result is found
  // again for the next.
  VORNIdentifier Face() { return {this, "Face"}; }
  VORNResult GetIthLayer(int, int& layer) override { return Give(0, layer); }
  VORNResult GetIthEntityInLayer(int, int, VORNIdentifier& out) override {
    return Give(Face(), out);
  }
  VORNResult GetIthEntityFromSelectionSet(const VORNIdentifier&, int,
                                          VORNIdentifier& out) override {
    return Give(Face(), out);
  }
};

struct Importer : VORNKelDocFeatureImporter {
  using VORNKelDocFeatureImporter::GetTagIdsCreatedFromA;
  using VORNKelDocFeatureImporter::VORNKelDocFeatureImporter;

  // The hook through which the importer gets its store. Setting `refuse` makes it return null, for
  // the case in which there is nowhere to write.
  VORNKelMiscDataImpl* GetMiscDataImplA() override { return refuse ? nullptr : &store; }
  // Both native hooks note their call and return different codes, so that a test can tell which
  // one decides the result of the import.
  VORNResult DoNativeImportA(VORNExportRepresentation*) override {
    native_calls.push_back("import");
    return kFailure;
  }
  VORNResult DoNativePostProcessA() override {
    native_calls.push_back("post-process");
    return VORNResult::NotAvailable;
  }

  Lines Summary() const {
    VORNDefaultImporterSummary* summary = nullptr;
    EXPECT_EQ(GetSummary(summary), kSuccess);
    Lines items;
    VORNString name;
    // The number of items is not asked for: the loop ends at the first index without a name. A
    // missing summary gives no lines.
    for (int i = 0, count = 0; summary && summary->GetItemName(i, name).IsSuccess(); ++i) {
      summary->GetItemCount(i, count);
      items.push_back(name.str() + " " + std::to_string(count));
    }
    return items;
  }

  VORNKelMiscDataImpl store;
  bool refuse = false;
  Lines native_calls;
};

/// Records the end-of-entity events.
struct EntityEvents : VORCEventListener {
  // The bus knows this object by its address, so it is unsubscribed on destruction and must stay
  // in place until then.
  EntityEvents() { VORCEventBus::Subscribe(*this); }
  ~EntityEvents() override { VORCEventBus::Unsubscribe(*this); }
  void HandleEvent(const VORCEvent& event) override {
    // The bus may deliver other events too, and these are passed over. Both vectors grow together,
    // so equal indices belong to one event.
    if (const auto* end = dynamic_cast<const VORNEndTranslateEntityEvent*>(&event)) {
      has_target.push_back(end->GetTarget().IsValid());
      results.push_back(end->GetResult());
    }
  }

  std::vector<bool> has_target;
  std::vector<VORNResult> results;
};

class DocFeatureImporter : public testing::Test {
 protected:
  /// Records that the entity `made` came from `source`.
  void Link(const VORNIdentifier& source, const VORNPersistentID& made) {
    // The link holds the address of `made`, which Document later reads the ID from. The caller's
    // variable must therefore outlive the import, and a temporary must not be passed.
    VORNDefaultRepLinker* linker = nullptr;
    target_.GetRepLinker(linker, true);
    linker->AddLink(source, {&made, "Face", &importer_});
  }

  // Declared before the importer, which takes its address on construction and is destroyed first.
  Document target_;
  Importer importer_{&target_};
};

// A source that answers nothing is still a success. Only a missing source, a source of another
// type or a missing store makes the import fail.
TEST_F(DocFeatureImporter, RefusesAnotherRepresentationAndAMissingStore) {
  struct : SilentSource {
    VORNRepType GetType() const override { return VORNRepType::PMI; }
  } pmi;
  SilentSource source;
  EXPECT_EQ(importer_.DoImport(nullptr), kFailure);
  EXPECT_EQ(importer_.DoImport(&pmi), kFailure);
  EXPECT_EQ(importer_.DoImport(&source), kSuccess);
  importer_.refuse = true;
  EXPECT_EQ(importer_.DoImport(&source), kFailure);
}

TEST_F(DocFeatureImporter, RunsTheNativeHooksOnlyInPreserveMode) {
  SilentSource source;
  // No translation context has been set yet, so there is nothing to read options from.
  EXPECT_EQ(importer_.ProcessUserOptions(), VORNResult::NoDocument);
  auto* context = new VORNConverter;
  target_.SetTranslationContext(context);
  EXPECT_EQ(importer_.Import(&source), kSuccess);
  EXPECT_EQ(importer_.native_calls, Lines());
  EXPECT_EQ(importer_.Summary(), Lines());

  // The key begins with "Test", the type that Document reports.
  context->AddUserOption("Test.Miscellaneous.Writer.PreserveMiscMode", true);
  // The import hook fails, yet the post-process hook still runs, and its NotAvailable is what the
  // import returns.
  EXPECT_EQ(importer_.Import(&source), VORNResult::NotAvailable);
  EXPECT_EQ(importer_.native_calls, (Lines{"import", "post-process"}));
}

TEST_F(DocFeatureImporter, ItemsThatFailLeaveTheirSlotsAndDoNotFailTheImport) {
  FailingSource source;
  const EntityEvents events;
  EXPECT_EQ(importer_.Import(&source), kSuccess);

  // No layer and no symmetry appears, since none of them gave a usable index. Selection sets, the
  // group and the material are kept although they are empty, and the filter shows the -1 of its
  // unread layer.
  EXPECT_EQ(Describe(importer_.store),
            (Lines{"filter Other [-1]", "selection []", "selection []", "selection []", "group []",
                   "material of the part [] [] from []", "display Moved []", "display Moved []"}));
  // One event for each of the two coordinate systems. Neither could be read, so neither has a
  // target.
  EXPECT_EQ(events.has_target, (std::vector{false, false}));
  // The summary counts what the source announced and not what was stored: seven layers are listed
  // although the store has none.
  EXPECT_EQ(importer_.Summary(),
            (Lines{"Groups 1", "Working Coordinate Systems 2", "Symmetries 4", "Selection Sets 3",
                   "Display Sets 5", "Layer Filters 6", "Layers 7", "Materials 1",
                   "Note Parameters 8", "User Properties 9"}));
}

TEST_F(DocFeatureImporter, ACoordinateSystemWithoutAStateIsKeptAndItsEventTellsOfTheFailure) {
  struct : FailingSource {
    VORNResult GetReferenceAxisSystemAt(int, VORNIdentifier& out) override {
      return Give({this, "System"}, out);
    }
    VORNResult GetTransformFromReferenceAxisSystem(const VORNIdentifier&, double*,
                                                   double&) override {
      // Only the first of the two systems gets its transform. It is kept and its event has a
      // target, but the result is NotHandled because a later query goes unanswered. The second
      // fails at the transform and has no target.
      return calls++ == 0 ? kSuccess : kFailure;
    }
    int calls = 0;
  } source;
  const EntityEvents events;
  EXPECT_EQ(importer_.Import(&source), kSuccess);
  EXPECT_EQ(events.has_target, (std::vector{true, false}));
  EXPECT_EQ(events.results, (std::vector<VORNResult>{VORNResult::NotHandled, kFailure}));
}

TEST_F(DocFeatureImporter, ASetThatIsReadOnlyInPartKeepsTheMembersThatWereRead) {
  struct : OneFaceSource {
    // Fails, but sets a count first, like a source that could list one member and then gave up.
    // The importer is expected to go by the count and read that member.
    static VORNResult OneOfSeveral(int& count) {
      count = 1;
      return kFailure;
    }
    VORNResult GetNoEntitiesForSelectionSet(const VORNIdentifier&, int& count) override {
      return OneOfSeveral(count);
    }
    VORNResult GetNumberOfEntitiesInLayer(int, int& count) override { return OneOfSeveral(count); }
    VORNResult GetNumberOfLayersInLayerFilter(const VORNIdentifier&, int& count) override {
      return OneOfSeveral(count);
    }
  } source;
  const VORNPersistentID face = TargetID(1);
  Link(source.Face(), face);

  EXPECT_EQ(importer_.Import(&source), kSuccess);
  // The store holds further lines for the other announced items, so only these three are asked
  // for.
  EXPECT_THAT(Describe(importer_.store),
              testing::IsSupersetOf({"layer 0 [#1]", "filter Other [-1]", "selection [#1]"}));
}

TEST_F(DocFeatureImporter, AGroupInAGroupIsLeftOutEvenWhenSomethingWasMadeFromIt) {
  struct : OneFaceSource {
    // Any fixed address will do as the group's identity. What matters is the type, which tells the
    // importer that this member is a group.
    VORNIdentifier Group() { return {&attributes, VORNDocumentFeatureTypeGroup}; }
    VORNResult GetIthGroup(int, VORNIdentifier& out) override { return Give(Group(), out); }
    VORNResult GetNoEntitiesInGroup(const VORNIdentifier&, int& count) override {
      return Give(2, count);
    }
    VORNResult GetIthEntityFromGroup(const VORNIdentifier&, int i, VORNIdentifier& out) override {
      // The first member is the group itself and the second is the face. Both have links, to #2
      // and #1, so the missing #2 in the result shows that the group was left out for its type and
      // not for want of a target.
      return Give(i == 0 ? Group() : Face(), out);
    }
  } source;
  const VORNPersistentID face = TargetID(1), group = TargetID(2);
  Link(source.Face(), face);
  Link(source.Group(), group);

  EXPECT_EQ(importer_.Import(&source), kSuccess);
  EXPECT_THAT(Describe(importer_.store), testing::Contains("group [#1]"));
}

// The source puts the same face into layers 10 and 11. Layer 10 already exists with #1, so it
// takes only its name from the source, while layer 11 is new and gets #2.
TEST_F(DocFeatureImporter, ALayerThatCameWithTheBodiesKeepsItsEntities) {
  struct : SilentSource {
    VORNResult GetNumberOfLayers(int& count) override { return Give(2, count); }
    VORNResult GetIthLayer(int index, int& layer) override { return Give(10 + index, layer); }
    VORNResult GetLayerName(int, VORNString& name) override { return Give<VORNString>("N", name); }
    VORNResult GetNumberOfEntitiesInLayer(int, int& count) override { return Give(1, count); }
    VORNResult GetIthEntityInLayer(int, int, VORNIdentifier& out) override {
      return Give({this, "Face"}, out);
    }
  } source;
  struct : Importer {
    using Importer::Importer;
    // Stands in for layers that arrived with the bodies, filled in before the source's own layers
    // are read. Its failure must not stop the import.
    VORNResult AcquireLayersFromBrepImport() override {
      store.SetLayerCount(2);
      store.GetOrCreateLayer(0, 10, true)->AddEntity(TargetID(1));
      return kFailure;
    }
  } importer(&target_);
  const VORNPersistentID face = TargetID(2);
  Link({&source, "Face"}, face);

  EXPECT_EQ(importer.Import(&source), kSuccess);
  EXPECT_EQ(Describe(importer.store), (Lines{"layer 10 N [#1]", "layer 11 N [#2]"}));
}

TEST_F(DocFeatureImporter, ATargetWithoutAnIDShowsInTheResultButCostsNoOtherID) {
  const VORNPersistentID made[] = {TargetID(1), {}, TargetID(3)};
  const VORNIdentifier source(this, "Face");
  VORNDefaultRepLinker linker;
  // The loop variable has to be a reference: the links keep its address, which must be that of the
  // array element and not of a copy that ends with each turn.
  for (const VORNPersistentID& id : made) linker.AddLink(source, {&id, "Face", &importer_});

  std::vector<VORNPersistentID> ids;
  // The empty second ID turns the result into a failure, but the search goes on and still collects
  // the third.
  EXPECT_EQ(importer_.GetTagIdsCreatedFromA(linker, source, ids), kFailure);
  EXPECT_EQ(ids, (std::vector{TargetID(1), TargetID(3)}));
}

}  // namespace
}  // namespace vornkel::test
