// The tree of an assembly, from its files to what a host reads.

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <VORNBase/Exception.h>
#include <VORNBase/Library.h>
#include <VORNKel/Document.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSOccurrenceData.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/MultiProcess.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNKel/PersistentIDInstance.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/EventCapture.h"
#include "tests/support/Policies.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using testing::AllOf;
using testing::DoubleEq;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using AssemblyImport = EndToEndTest;
using Lines = std::vector<std::string>;

const std::string kPart = Document(R"("guid": "G-1", "up": "y", "header": {"author": "Ada"},
                                      "bodies": [{"id": "body"}])");

/// An assembly whose `instances` may place the inline part "p".
std::string Placing(const std::string& instances, const std::string& more = {}) {
  // `instances` is pasted between the brackets as it stands, so it may be empty or hold several
  // objects with their own commas. `more` adds top-level members, and its leading comma is
  // supplied here.
  return Document(R"("definitions": [{"id": "p", "part": {"bodies": []}}], "instances": [)" +
                  instances + "]" + (more.empty() ? "" : ", " + more));
}

// Walks depth first and lists a parent before what it contains. A shared reference is walked again
// under every instance that places it, so the cost grows with the number of paths, and a structure
// that contains itself would not end.
void AddPaths(const VORNKelInputPSInstance& instance, const std::string& parent, Lines& paths) {
  const VORNKelInputPSReference reference = instance.GetReference();
  const std::string path = parent + "/" + instance.GetInstanceName().str();
  paths.push_back(path + " #" + std::to_string(reference.GetUniqueID()));
  for (int i = 0; i < reference.GetInstancesCount(); ++i) {
    AddPaths(reference.GetInstance(i), path, paths);
  }
}

/// Every path of instances, with the unique ID that it leads to.
Lines Paths(const VORNKelInputProductStructure& structure) {
  Lines paths;
  for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
    AddPaths(structure.GetRootInstance(i), "", paths);
  }
  return paths;
}

// Lists parts in index order; sub-assemblies have unique IDs too but do not appear among the
// unique references.
Lines PartNames(const VORNKelInputProductStructure& structure) {
  Lines names;
  for (int i = 0; i < structure.GetUniqueReferencesCount(); ++i) {
    names.push_back(structure.GetUniqueReference(i).GetReferenceName().str());
  }
  return names;
}

// A list without properties leaves no line, so an empty list cannot be told from an absent one
// here. The data must not be null.
Lines Properties(const PSMiscData* data) {
  Lines lines;
  for (const auto& list : data->GetUserPropertiesIterator()) {
    for (const auto& property : list.GetPropertyIterator()) {
      lines.push_back(
          (list.GetName() + ": " + property.GetName() + "=" + property.GetValue()).str());
    }
  }
  return lines;
}

std::vector<VORNKelInputPSOccurrenceInfo> Occurrences(VORNKelInputPSOccurrenceDataImpl* data) {
  std::vector<VORNKelInputPSOccurrenceInfo> occurrences;
  for (const auto& each : VORNKelInputPSOccurrenceData(data).GetOccurrenceIterator()) {
    // Copied out, so that a test can index the entries and keep them after the iteration.
    occurrences.push_back(each);
  }
  return occurrences;
}

/// What a getter such as `GetPID` gives, or "(none)".
template <class Object, class Class>
std::string Text(const Object& object, bool (Class::*getter)(VORNString&) const) {
  VORNString text;
  // The return value separates an absent text from an empty one: "(none)" against "".
  return (object.*getter)(text) ? text.str() : "(none)";
}

struct Placement {
  double rotation[3][3];
  double translation[3];
};

Placement PlacementOf(const VORNKelInputPSInstance& instance) {
  // Left uninitialised, so the getter has to write all twelve numbers.
  Placement placement;
  instance.GetInstancePositionMatrix(placement.rotation, placement.translation);
  return placement;
}

VORNKelPolicy ImportPolicy(std::initializer_list<VORNKelOption> options) {
  const VORNKelOptions list = ListOf(options);
  VORNKelPolicy policy;
  policy.AddOrUpdateImportOptions("vkel", &list);
  return policy;
}

// A file that holds just a part has no tree of its own, so the import makes one up: a dummy
// product with a single dummy instance that places the part.
TEST_F(AssemblyImport, PresentsALonePartAsAProductWithOneInstance) {
  // Two dots in the name show that just the last extension is cut off, which leaves "washer.v2".
  const VORNString path = Write("washer.v2.vkel", kPart);
  const auto& structure = Import(path, ImportPolicy({{"vkel.*.Reader.ConfigName", "Thick"}}));

  EXPECT_EQ(structure.GetProductName(), "VORNKelPSProductDummyReference");
  EXPECT_EQ(structure.GetProductConfigurationName(), "Thick");
  EXPECT_EQ(Text(structure, &VORNKelInputProductStructure::GetPID),
            "VORNKelPSProductDummyReference");
  EXPECT_THAT(Paths(structure), ElementsAre("/VORNKelPSPartDummyInstance #1"));
  EXPECT_THAT(PartNames(structure), ElementsAre("washer.v2"));
  EXPECT_EQ(import_result().GetMissingFileIterator()->GetCount(), 0);
  EXPECT_TRUE(structure.GetImpl()->IsFakeAssembly());

  const VORNKelInputPSInstance instance = structure.GetRootInstance(0);
  const VORNKelInputPSReference part = instance.GetReference();
  EXPECT_TRUE(part.IsFakeAssembly());
  EXPECT_EQ(Text(part, &VORNKelInputPSReference::GetPID), "washer.v2");
  // The GUID in the file belongs to the part, so the made-up instance has none.
  EXPECT_EQ(Text(part, &VORNKelInputPSReference::GetGUID), "G-1");
  EXPECT_EQ(Text(instance, &VORNKelInputPSInstance::GetGUID), "(none)");
  // The middle row of the identity, since nothing places a lone part anywhere else.
  EXPECT_THAT(PlacementOf(instance).rotation[1], ElementsAre(0, 1, 0));
  bool is_file = false;
  EXPECT_EQ(part.GetStorageName(is_file), path);
  VORNOrientation up = VORNOrientation::Unknown;
  EXPECT_TRUE(part.GetOrientation(up));
  EXPECT_EQ(up, VORNOrientation::YUp);

  EXPECT_EQ(part.GetDocument().GetDocumentType(), "vkel");
  // A part that stands alone gets no converter of its own, unlike one that an assembly places by
  // file.
  EXPECT_EQ(part.GetImpl()->GetComponentDefConverter(), nullptr);
  EXPECT_TRUE(ImportPart(part));
}

TEST_F(AssemblyImport, NumbersASharedPartOnceAndInTheOrderOfFirstSight) {
  // Reached by two relative paths, from the top folder and from `sub`, which have to be recognised
  // as the same file.
  Write("parts/bolt.vkel", kPart);
  Write("sub/axle.vkel", Document(R"(
    "definitions": [{"id": "screw", "part": "../parts/bolt.vkel"},
                    {"id": "nut", "part": {"bodies": []}}],
    "instances": [{"id": "n", "definition": "nut"}, {"id": "s", "definition": "screw"}])"));
  const auto& structure = Import(Write("cart.vkel", Document(R"(
    "definitions": [{"id": "bolt", "name": "Bolt", "part": "parts/bolt.vkel"},
                    {"id": "axle", "name": "Axle", "assembly": "sub/axle.vkel"}],
    "instances": [{"id": "front", "definition": "axle"}, {"id": "b", "definition": "bolt"},
                  {"id": "rear", "definition": "axle"}])")));

  // Axle is met first and gets 1, its nut 2 and its screw 3. The later bolt leads to the same file
  // as the screw and so reuses 3, and the rear axle adds no numbers at all.
  EXPECT_THAT(Paths(structure), ElementsAre("/front #1", "/front/n #2", "/front/s #3", "/b #3",
                                            "/rear #1", "/rear/n #2", "/rear/s #3"));
  // Axle is missing because it is an assembly. The part numbered 3 is first met as "screw", which
  // has no name, yet it is called Bolt; the nut, also unnamed, goes by its ID.
  EXPECT_THAT(PartNames(structure), ElementsAre("nut", "Bolt"));
  EXPECT_EQ(structure.GetReferenceFromId(1).GetReferenceName(), "Axle");
  // This lookup takes the ID of a definition, in contrast to the lookup by reference name below.
  EXPECT_EQ(structure.FindExistingReferenceFor(VORNString("bolt")).GetUniqueID(), 3u);
  EXPECT_EQ(structure.FindExistingReferenceFor(VORNString("axle")).GetUniqueID(), 1u);
  EXPECT_EQ(structure.FindExistingReferenceForRefName("nut").GetUniqueID(), 2u);

  // Empties the list first, so that the one report after it can only come from the failed lookup.
  EXPECT_THAT(TakeReports(), IsEmpty());
  EXPECT_FALSE(structure.FindExistingReferenceForRefName("wheel").IsValid());
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NoImplementation));
}

TEST_F(AssemblyImport, FindsInstancesByNameByPIDAndByComponent) {
  const auto& structure = Import(Write("a.vkel", Document(R"(
    "definitions": [{"id": "p", "part": {"bodies": []}}, {"id": "pair", "assembly": {"instances": [
      {"id": "first", "name": "Twin", "definition": "p"},
      {"id": "second", "name": "Twin", "definition": "p"}]}}],
    "instances": [{"id": "lone", "definition": "p"}, {"id": "pair-1", "definition": "pair"}])")));
  const VORNKelInputPSReference pair = structure.GetRootInstance(1).GetReference();
  VORNKelInputPSInstance found;
  const auto found_pid = [&] { return Text(found, &VORNKelInputPSInstance::GetPID); };

  // Both instances are called Twin; the first in file order wins.
  ASSERT_TRUE(pair.FindInstanceNamed("Twin", found));
  EXPECT_EQ(found_pid(), "first");
  ASSERT_TRUE(pair.FindInstanceWithPID("second", found));
  EXPECT_EQ(found_pid(), "second");
  // The search covers the direct instances of this reference, and "lone" sits at the root.
  EXPECT_FALSE(pair.FindInstanceWithPID("lone", found));

  // Copied by value before `found` is reset, because the component is reached through that handle.
  const VORNIdentifier second = *found.GetImpl()->GetComponent();
  // Reset before the next lookup, so that a handle left untouched cannot pass for a result.
  found = {};
  // The structure searches below its root instances: "second" lies inside "pair-1".
  ASSERT_TRUE(structure.FindExistingInstanceFor(second, found));
  EXPECT_EQ(found_pid(), "second");
  found = {};
  // Root instance 0 places a part, which has nothing below it to search.
  EXPECT_FALSE(structure.GetRootInstance(0).FindExistingInstanceFor(second, found));
  ASSERT_TRUE(structure.GetRootInstance(1).FindExistingInstanceFor(second, found));
  EXPECT_EQ(found_pid(), "second");
}

TEST_F(AssemblyImport, AWalkMeetsTheStructuresOwnReferencesAndNoneOnceItsSourceIsGone) {
  const VORNString path = Write("a.vkel", Document(R"(
    "definitions": [{"id": "p", "part": {}}, {"id": "q", "part": {}},
                    {"id": "pair", "assembly": {"instances": [
                      {"id": "first", "definition": "p"}, {"id": "second", "definition": "q"},
                      {"id": "third", "definition": "p"}]}}],
    "instances": [{"id": "pair-1", "definition": "pair"}, {"id": "pair-2", "definition": "pair"}])"));
  // The source can go in two ways, by destroying the structure or by filling it with another file.
  // Handles kept from before must answer alike in both.
  for (const bool filled_again : {false, true}) {
    SCOPED_TRACE(filled_again);
    auto structure = std::make_unique<VORNKelInputProductStructure>();
    ImportInto(*structure, path);
    const VORNKelInputPSReference pair = structure->GetRootInstance(0).GetReference();
    // Yields the address of the placed reference, so the checks below are about identity and not
    // about equal content.
    const auto placed = [&](int index) { return pair.GetInstance(index).GetReference().GetImpl(); };
    // The second round repeats the questions, to show that answers already given do not change.
    for (int walk = 0; walk < 2; ++walk) {
      EXPECT_EQ(placed(0), structure->FindExistingReferenceFor(VORNString("p")).GetImpl());
      EXPECT_EQ(placed(1), structure->FindExistingReferenceFor(VORNString("q")).GetImpl());
      // The first and third instances both place "p", so they must lead to one object.
      EXPECT_EQ(placed(2), placed(0));
      EXPECT_EQ(
          structure->GetRootInstance(1).GetReference().GetInstance(1).GetReference().GetImpl(),
          placed(1));
    }
    // Made from the parent's knowledge of what they place: the one that was asked keeps its
    // answer, and a copy of the implementation looks at the structure for itself.
    const VORNKelInputPSInstance unread = pair.GetInstance(1);
    const VORNKelInputPSInstance read = pair.GetInstance(2);
    // Asking now, while the source is alive, is what lets this handle still answer afterwards.
    const VORNKelInputPSReferenceImpl* read_placed = read.GetReference().GetImpl();
    const VORNKelInputPSInstanceImpl copy(*unread.GetImpl());
    // This copy is asked before the source goes; `unread_copy`, made from the same implementation,
    // is not. The difference shows in the checks below.
    EXPECT_EQ(copy.GetReference(), placed(1));
    const VORNKelInputPSInstanceImpl unread_copy(*unread.GetImpl());
    if (filled_again) {
      ImportInto(*structure, Write("b.vkel", kPart));
    } else {
      structure.reset();
    }
    // Nothing has been reported up to here, so what is collected at the end comes from the stale
    // handles.
    EXPECT_THAT(TakeReports(), IsEmpty());

    EXPECT_FALSE(unread.GetReference().IsValid());
    // Just the address is compared; nothing is read through it, since the source is gone.
    EXPECT_EQ(read.GetReference().GetImpl(), read_placed);
    EXPECT_NE(copy.GetReference(), nullptr);
    EXPECT_EQ(unread_copy.GetReference(), nullptr);
    EXPECT_EQ(unread_copy.GetInstanceName(), "");
    // Keeping the placed reference does not keep the name: that is asked of the source and comes
    // back empty.
    EXPECT_EQ(read.GetInstanceName(), "");
    EXPECT_EQ(pair.GetInstancesCount(), 0);
    // An index that used to be good yields a handle without a reference, not a crash.
    EXPECT_FALSE(pair.GetInstance(1).GetReference().IsValid());
    EXPECT_THAT(TakeReports(), Each(VORNResult::NotInitialized));
  }
}

// An instance made after others were dropped must not share an implementation with a living one or
// show an earlier name, whichever thread did the dropping.
TEST_F(AssemblyImport, InstancesMadeAfterOthersWereDroppedAnywhereAreTheirOwn) {
  const auto& structure = Import(Write("a.vkel", Document(R"(
    "definitions": [{"id": "p", "part": {}},
                    {"id": "row", "assembly": {"instances": [
                      {"id": "i0", "name": "first", "definition": "p"},
                      {"id": "i1", "name": "second", "definition": "p"}]}}],
    "instances": [{"id": "r", "definition": "row"}])")));
  const VORNKelInputPSReference row = structure.GetRootInstance(0).GetReference();
  // Each call drops its handles on return, so the next call starts with freshly released ones
  // behind it.
  const auto names = [&] {
    std::vector<std::string> seen;
    const VORNKelInputPSInstance first = row.GetInstance(0);
    const VORNKelInputPSInstance second = row.GetInstance(1);
    // Both handles are alive here, so equal addresses would mean real sharing and not just reused
    // memory.
    EXPECT_NE(first.GetImpl(), second.GetImpl());
    // Asks for instance 0 again while `first` still holds it; the new handle must read "first" as
    // well.
    for (const VORNKelInputPSInstance& instance : {first, second, row.GetInstance(0)}) {
      seen.push_back(instance.GetInstanceName().str());
    }
    return seen;
  };
  EXPECT_THAT(names(), ElementsAre("first", "second", "first"));

  // Dropped in a thread that ends, and in this one after that.
  std::vector<VORNKelInputPSInstance> kept = {row.GetInstance(0), row.GetInstance(1)};
  std::vector<std::string> seen_there;
  std::thread([&] {
    // Drops a handle in this thread that another one made, while the remaining handle stays alive.
    kept.pop_back();
    // Carried out by reference and compared after the join, when no other thread touches it.
    seen_there = names();
  }).join();
  EXPECT_THAT(seen_there, ElementsAre("first", "second", "first"));
  // The last of the early handles goes after the other thread has ended, so nothing may depend on
  // that thread still existing.
  kept.clear();
  EXPECT_THAT(names(), ElementsAre("first", "second", "first"));
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(AssemblyImport, CopiesOfAHandleShareItsUserPropertiesWheneverTheyWereMade) {
  const std::string lists = R"("userProperties": [{"properties": [{"name": "N", "value": 1}]}])";
  const auto& structure = Import(Write(
      "a.vkel", Document(R"("definitions": [{"id": "p", "part": {}, )" + lists +
                         R"(}], "instances": [{"id": "i", "definition": "p", )" + lists + "}]")));
  const VORNKelInputPSInstance instance = structure.GetRootInstance(0);
  const VORNKelInputPSReference reference = instance.GetReference();
  // The copies are made before anyone asks for the user properties, so sharing must not depend on
  // the data having been created first.
  const VORNKelInputPSInstance instance_copy = instance;
  VORNKelInputPSInstance instance_assigned;
  // Assignment to an existing empty handle is a separate path from copy construction and has to
  // share as well.
  instance_assigned = instance;
  const VORNKelInputPSReference reference_copy = reference;
  VORNKelInputPSReference reference_assigned;
  reference_assigned = reference;

  EXPECT_EQ(instance_copy.GetMiscDataImpl(), instance.GetMiscDataImpl());
  EXPECT_EQ(instance_assigned.GetMiscDataImpl(), instance.GetMiscDataImpl());
  EXPECT_EQ(reference_copy.GetMiscDataImpl(), reference.GetMiscDataImpl());
  EXPECT_EQ(reference_assigned.GetMiscDataImpl(), reference.GetMiscDataImpl());
  EXPECT_THAT(Properties(reference_copy.GetMiscDataImpl()),
              ElementsAre("Reference User Properties: N=1"));
  // Handles made apart have user properties of their own.
  EXPECT_NE(structure.GetRootInstance(0).GetMiscDataImpl(), instance.GetMiscDataImpl());
  EXPECT_NE(instance.GetReference().GetMiscDataImpl(), reference.GetMiscDataImpl());
}

TEST_F(AssemblyImport, ListsEachMissingFileOnceAlsoAfterTheLogHasListedThem) {
  // The one file that exists; "gone.vkel" and "sub.vkel" are never written.
  Write("here.vkel", kPart);
  const VORNString path = Write("a.vkel", Document(R"(
    "definitions": [{"id": "here", "part": "here.vkel"}, {"id": "sub", "assembly": "sub.vkel"},
                    {"id": "short", "part": "gone.vkel", "configuration": "Short"},
                    {"id": "long", "part": "gone.vkel", "configuration": "Long"}],
    "instances": [{"id": "1", "definition": "short"}, {"id": "2", "definition": "here"},
                  {"id": "3", "definition": "short"}, {"id": "4", "definition": "long"},
                  {"id": "5", "definition": "sub"}])"));
  // The three are here, short and long: one file in two configurations makes two references, and
  // the missing sub-assembly is not a part. Writing the log goes through the missing files first,
  // yet the loop below must still start at the beginning.
  EXPECT_EQ(Import(path, LoggingPolicy(scratch_.Path())).GetUniqueReferencesCount(), 3);

  Lines missing;
  // Bound by reference, since the position of the iteration is part of this object.
  VORNKelInputPSMissingFileIterImpl& files = *import_result().GetMissingFileIterator();
  while (files.Next()) missing.push_back(files.Current().str());
  // "gone.vkel" is wanted by two definitions and three instances but appears once.
  ASSERT_THAT(missing, UnorderedElementsAre(EndsWith("gone.vkel"), EndsWith("sub.vkel")));
  // Past the end the current entry is empty, while the count and the search by path still cover
  // the whole list.
  EXPECT_EQ(files.Current(), "");
  EXPECT_EQ(files.GetCount(), 2);
  EXPECT_TRUE(files.ContainsPath(missing[0]));
}

TEST_F(AssemblyImport, ScalesTranslationsIntoTheModelersUnit) {
  // Its translation is in millimetres, unlike the file that places it, so each file has to be
  // converted from its own unit.
  Write("metric.vkel", Placing(R"({"id": "i", "definition": "p", "translation": [50, 0, 0]})"));
  const VORNString path = Write("inches.vkel", R"({"vkel": 1, "unit": "in",
    "definitions": [{"id": "metric", "assembly": "metric.vkel"}],
    "instances": [{"id": "m", "definition": "metric", "translation": [1, 2, -10],
                   "rotation": [0, -1, 0, 1, 0, 0, 0, 0, 1]}],
    "occurrences": [{"path": ["m", "i"], "translation": [0, 4, 0]}]})");

  const VORNKelOptions centimetres =
      ListOf({{"Ordo.*.Modeler.Units", static_cast<int>(VORNUnit::Centimeter)}});
  VORNKelPolicy policy;
  policy.AddOrUpdateModelerOptions("Ordo", &centimetres);

  // Only Ordo follows the policy.
  const std::pair<VORNSystemType, double> kInches[] = {{VORNSystemType::QMX, 25.4},
                                                       {VORNSystemType::Parasolid, 0.0254},
                                                       {VORNSystemType::Ordo, 2.54}};
  for (const auto& [kernel, inch] : kInches) {
    SCOPED_TRACE(VORNQ9System::GetSystemName(kernel));
    // Chosen before the import, because the unit of the result depends on the kernel. The factors
    // are the length of one inch: 25.4 in millimetres, 0.0254 in metres, 2.54 in centimetres.
    UseKernel(kernel);
    const auto& structure = Import(path, policy);

    const VORNKelInputPSInstance top = structure.GetRootInstance(0);
    Placement placement = PlacementOf(top);
    // For QMX, 1, 2 and -10 inches become 25.4, 50.8 and -254.
    EXPECT_THAT(placement.translation,
                ElementsAre(DoubleEq(inch), DoubleEq(2 * inch), DoubleEq(-10 * inch)));
    // Rotations carry no unit and stay as they are. The first three numbers in the file are the
    // first row.
    EXPECT_THAT(placement.rotation[0], ElementsAre(0, -1, 0));
    // 50 mm comes out as 50 for QMX, 0.05 for Parasolid and 5 for Ordo, with no trace of the
    // parent's inches.
    EXPECT_DOUBLE_EQ(PlacementOf(top.GetReference().GetInstance(0)).translation[0],
                     50 / 25.4 * inch);

    ASSERT_TRUE(Occurrences(structure.GetOccurrenceDataImpl())
                    .at(0)
                    .GetPositionMatrix(placement.rotation, placement.translation));
    // An override is scaled like an instance: 4 inches are 10.16 for Ordo.
    EXPECT_THAT(placement.translation, ElementsAre(0, DoubleEq(4 * inch), 0));
  }
}

TEST_F(AssemblyImport, WarnsOfAShearButNotOfAMirror) {
  // The mirror has perpendicular unit rows and differs from a rotation just in its sign. In the
  // shear, the row 0.9, 0.1, 0 is neither of length one nor perpendicular to 0, 1, 0.
  const auto& structure = Import(Write("a.vkel", Placing(R"(
    {"id": "mirror", "definition": "p", "rotation": [-1, 0, 0, 0, 1, 0, 0, 0, 1]},
    {"id": "shear", "definition": "p", "rotation": [0.9, 0.1, 0, 0, 1, 0, 0, 0, 1]})")));

  // Starts after the import, so that it records what reading the matrices causes.
  const EventCapture events;
  PlacementOf(structure.GetRootInstance(0));
  EXPECT_EQ(events.Text(), "");
  // The warning does not alter the matrix, which is handed out as the file has it.
  EXPECT_EQ(PlacementOf(structure.GetRootInstance(1)).rotation[0][0], 0.9);
  EXPECT_EQ(events.Text(),
            "The rotation matrix of an assembly instance transform is not rigid body transform\n");
}

TEST_F(AssemblyImport, ReadsAnInstancesAttributesOnlyWhereTheSourceHasThem) {
  const auto& structure = Import(Write("a.vkel", Placing(R"(
    {"id": "rich", "definition": "p", "color": [0.5, 0.2, 1], "hidden": true, "suppressed": true,
     "guid": "G", "persistentNames": ["Rich.1"], "configuration": "Long"},
    {"id": "glass", "definition": "p", "alpha": 0.2},
    {"id": "plain", "definition": "p"})")));
  // Outside the range that the getters write, so a variable that still holds it was not touched.
  constexpr int kUntouched = 999;
  // Packs the two return values with the four channels, the flags as 0 or 1, so that one matcher
  // checks them together.
  const auto colour = [&](int index) {
    unsigned short r = kUntouched, g = kUntouched, b = kUntouched, a = kUntouched;
    const bool has_rgb = structure.GetRootInstance(index).GetRGBColor(r, g, b);
    const bool has_alpha = structure.GetRootInstance(index).GetAlphaColor(a);
    return std::array<int, 6>{has_rgb, r, g, b, has_alpha, a};
  };
  // Channels are multiplied by 255 and cut off: 0.5 gives 127.5 and so 127, and 0.2 gives 51.
  // Without an alpha in the file, the alpha getter says no and writes nothing.
  EXPECT_THAT(colour(0), ElementsAre(true, 127, 51, 255, false, kUntouched));
  // With an alpha alone, the colour getter still says yes but puts 256, one above the highest
  // channel value, into all three. Callers must check for that before using the colour.
  EXPECT_THAT(colour(1), ElementsAre(true, 256, 256, 256, true, 51));
  EXPECT_THAT(colour(2), ElementsAre(false, kUntouched, kUntouched, kUntouched, false, kUntouched));

  const VORNKelInputPSInstance rich = structure.GetRootInstance(0);
  bool hidden = false;
  bool suppressed = false;
  // Both halves matter: the return value says that the file has the attribute, the argument says
  // what it is.
  EXPECT_TRUE(rich.GetHidden(hidden) && hidden);
  EXPECT_TRUE(rich.GetSuppressed(suppressed) && suppressed);
  EXPECT_EQ(Text(rich, &VORNKelInputPSInstance::GetGUID), "G");
  EXPECT_EQ(Text(rich, &VORNKelInputPSInstance::GetPersistentName), "Rich.1");
  VORNString configuration;
  rich.GetMiscDataImpl()->GetConfigurationName(configuration);
  EXPECT_EQ(configuration, "Long");

  const VORNKelInputPSInstance plain = structure.GetRootInstance(2);
  // `hidden` is still true from the instance before, so it is the return value that tells that
  // this one has no such attribute.
  EXPECT_FALSE(plain.GetHidden(hidden));
  EXPECT_FALSE(plain.GetSuppressed(suppressed));
  EXPECT_EQ(Text(plain, &VORNKelInputPSInstance::GetPersistentName), "(none)");
  EXPECT_FALSE(plain.GetMiscDataImpl()->HasData());
}

TEST_F(AssemblyImport, ReadsUserPropertiesOfTheProductItsReferencesAndItsInstances) {
  // The first list has no name, the second no properties. "1,5" is declared as a double, while
  // "a,b" has no type.
  const std::string lists = R"("userProperties": [
    {"properties": [{"name": "Mass", "value": "1,5", "type": "double"}]},
    {"name": "Empty", "properties": []},
    {"name": "Notes", "properties": [{"name": "Fit", "value": "a,b"}]}])";
  const auto& structure = Import(Write(
      "a.vkel", Document(lists + R"(, "definitions": [{"id": "p", "part": {}, )" + lists +
                         R"(}], "instances": [{"id": "i", "definition": "p", )" + lists + "}]")));
  const VORNKelInputPSInstance instance = structure.GetRootInstance(0);
  const VORNKelInputPSReference reference = instance.GetReference();

  // The unnamed list is called after its owner, here the product. The decimal comma becomes a
  // point in the typed value, the comma in the plain text stays, and the empty list vanishes.
  EXPECT_THAT(Properties(structure.GetMiscDataImpl()),
              ElementsAre("Product User Properties: Mass=1.5", "Notes: Fit=a,b"));
  EXPECT_THAT(Properties(reference.GetMiscDataImpl()),
              ElementsAre("Reference User Properties: Mass=1.5", "Notes: Fit=a,b"));
  EXPECT_THAT(Properties(instance.GetMiscDataImpl()),
              ElementsAre("Instance User Properties: Mass=1.5", "Notes: Fit=a,b"));
}

TEST_F(AssemblyImport, TakesBIMDataForUserPropertiesAsFarAsTheEnvironmentAsks) {
  const std::string bim = R"("bimProperties": [{"properties": [{"name": "Storey", "value": 2}]}])";
  // The same data is given to the instance and to the product, so each case can tell which of them
  // takes it over.
  const VORNString path =
      Write("a.vkel", Placing(R"({"id": "i", "definition": "p", )" + bim + "}", bim));

  // No value means that the variable is unset. "true", "1" and "3" bring in the data of the
  // product, and "2" that of the instance too; unset and "0" bring in neither.
  const struct {
    std::optional<VORNString> value;
    bool product;
    bool instance;
  } kCases[] = {{std::nullopt, false, false}, {"0", false, false}, {"true", true, false},
                {"1", true, false},           {"2", true, true},   {"3", true, false}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.value.value_or("unset"));
    // Lives through both the import and the reads, so the case holds whichever of them looks at
    // the environment.
    const ScopedVariable variable("VORN_BIM_PROPERTIES_AS_UDAS", expected.value);
    const auto& structure = Import(path);
    EXPECT_EQ(structure.GetMiscDataImpl()->HasData(), expected.product);
    EXPECT_EQ(structure.GetRootInstance(0).GetMiscDataImpl()->HasData(), expected.instance);
  }
}

TEST_F(AssemblyImport, GivesEachOwnerTheOccurrencesThatItOverrides) {
  const auto& structure = Import(Write("a.vkel", Document(R"("id": "R",
    "definitions": [{"id": "p", "part": {}}, {"id": "sub", "assembly": {
      "instances": [{"id": "B", "definition": "p"}],
      "occurrences": [{"path": ["B"], "pickable": false}]}}],
    "instances": [{"id": "A", "definition": "sub"}],
    "occurrences": [{"path": ["A", "B"], "color": [1, 0.5, 0], "alpha": 0.2, "hidden": true}])")));
  // The override with the path A, B is written at the top and belongs to the product. The one
  // inside "sub" belongs to that reference, and its path starts there.
  const VORNKelInputPSReference sub = structure.GetRootInstance(0).GetReference();
  const auto of_product = Occurrences(structure.GetOccurrenceDataImpl());
  const auto of_sub = Occurrences(sub.GetOccurrenceDataImpl());
  ASSERT_EQ(of_product.size(), 1u);
  ASSERT_EQ(of_sub.size(), 1u);
  // The part is the target of both overrides but owns neither.
  EXPECT_FALSE(structure.GetUniqueReference(0).GetOccurrenceDataImpl()->HasData());

  unsigned short r = 0, g = 0, b = 0, a = 0;
  bool hidden = false;
  bool pickable = false;
  // The ID of the owner comes first, then ◆, then the instances on the path with ◇ between them.
  EXPECT_EQ(Text(of_product[0], &VORNKelInputPSOccurrenceInfo::GetPID), "R◆A◇B");
  EXPECT_EQ(of_product[0].GetRGBColor(r, g, b), VORNKelPropertyResultType::Value);
  EXPECT_EQ(of_product[0].GetAlphaColor(a), VORNKelPropertyResultType::Value);
  EXPECT_THAT((std::array{r, g, b, a}), ElementsAre(255, 127, 0, 51));
  EXPECT_TRUE(of_product[0].GetHidden(hidden) && hidden);
  // Nothing overrides this, so the getter returns false, but it still sets the argument to its
  // default, true. The variable started as false, which makes the write visible.
  EXPECT_TRUE(!of_product[0].GetPickable(pickable) && pickable);

  Placement placement;
  EXPECT_EQ(Text(of_sub[0], &VORNKelInputPSOccurrenceInfo::GetPID), "sub◆B");
  // Without a colour the channels are set to 256, replacing the 255, 127 and 0 read above.
  EXPECT_EQ(of_sub[0].GetRGBColor(r, g, b), VORNKelPropertyResultType::NoValue);
  EXPECT_THAT((std::array{r, g, b}), ElementsAre(256, 256, 256));
  // `hidden` was true from the product's occurrence, so the getter must have written false here.
  EXPECT_TRUE(!of_sub[0].GetHidden(hidden) && !hidden);
  EXPECT_TRUE(of_sub[0].GetPickable(pickable) && !pickable);
  EXPECT_FALSE(of_sub[0].GetPositionMatrix(placement.rotation, placement.translation));
  // Although there is no matrix, the rotation is filled with the identity.
  EXPECT_THAT(placement.rotation[2], ElementsAre(0, 0, 1));
}

TEST_F(AssemblyImport, LogsItsSummaryLetterForLetter) {
  // Long enough for the line to pass 256 characters.
  const std::string gone = "g\u00f6ne-" + std::string(230, 'x') + ".vkel";
  const auto& structure = Import(Write("a.vkel", Document(R"(
    "definitions": [{"id": "p", "part": {}}, {"id": "gone", "part": ")" +
                                                          gone + R"("}],
    "instances": [{"id": "1", "definition": "p"}, {"id": "2", "definition": "p"},
                  {"id": "3", "definition": "gone"}])")),
                                 LoggingPolicy(scratch_.Path(), "import.log"));
  bool is_file = false;
  // The log holds the path with other characters replaced, so the "ö" is expected as an
  // underscore. The missing-file line below is compared with this form.
  const std::string logged_path =
      VORNStringAsciiCharUtil(structure.GetUniqueReference(1).GetStorageName(is_file));
  EXPECT_THAT(logged_path, EndsWith("g_ne-" + std::string(230, 'x') + ".vkel"));

  ASSERT_EQ(import_result().GetLogFilePath()->GetManagedString(), scratch_.PathOf("import.log"));
  const std::string log = ReadTextFile(scratch_.PathOf("import.log"));
  // The leading line break ties the match to the start of a line, so extra text before the rule
  // would fail.
  EXPECT_THAT(log, HasSubstr(R"(
--------------------------------------------------------------------------------
Start Assembly
--------------------------------------------------------------------------------
=== Translation Options ===
)"));
  // Three instances share two references, because the first two place the same part. A missing
  // file is counted and named, but the result is still a success.
  EXPECT_THAT(log, HasSubstr(R"(
--------------------------------------------------------------------------------
End Assembly
------------------------Representation Conversion Summary-----------------------
No. of Root Instances                     :    3
No. of Unique References                  :    2
No. of User Properties                    :    0
--------------------------------------------------------------------------------
No. of Missing Files:    1
Missing File:    )" + logged_path +
                             R"(
--------------------------------------------------------------------------------
Assembly Conversion Result : Success
--------------------------------------------------------------------------------
)"));
  // No policy has switched PMI off here; the next test provokes this message.
  EXPECT_THAT(log, Not(HasSubstr("will not processed")));
  // A listener left over would go on writing to this log during later imports.
  EXPECT_FALSE(VORCEventBus::HasListeners()) << "the log is still open";
}

TEST_F(AssemblyImport, WarnsWhenThePolicySwitchesPMIOff) {
  const VORNKelOptions off = ListOf({{"*.*.Mechanical.ProcessFeatureToleranceReps", 2}});
  VORNKelPolicy policy;
  policy.AddOrUpdateMechanicalOptions("*", &off);

  // Must be alive before the import, since the warning is given while it runs.
  const EventCapture events;
  const auto& structure = Import(Write("a.vkel", Placing("")), policy);
  EXPECT_EQ(structure.GetAssemblyContext()->GetRepresentations().GetStringDescriptor(), "Assembly");
  EXPECT_TRUE(events.Contains("PMI and Manufacturing data will not processed"));
}

/// `levels` sub-assemblies, each of which places the next `fan` times; the last places a part.
std::string Nest(int levels, int fan) {
  // Places definition `level` `fan` times, with the numbers from 0 as instance IDs.
  const auto instances = [&](int level) {
    std::string text = R"("instances": [)";
    for (int i = 0; i < fan; ++i) {
      text +=
          VORNStringFormat(R"(%s{"id": "%d", "definition": "d%d"})", i ? "," : "", i, level).str();
    }
    return text + "]";
  };
  std::string definitions;
  for (int level = 0; level < levels; ++level) {
    // Each level refers to the next one. The comma at the end is always followed by the part's
    // definition, so the JSON stays valid even with no levels.
    definitions += R"({"id": "d)" + std::to_string(level) + R"(", "assembly": {)" +
                   instances(level + 1) + "}},";
  }
  // With one level and a fan of two, the document places d0 twice and d0 places d1, the part,
  // twice: four paths from two definitions.
  return Document(R"("definitions": [)" + definitions + R"({"id": "d)" + std::to_string(levels) +
                  R"(", "part": "gone.vkel"}], )" + instances(0));
}

TEST_F(AssemblyImport, TakesNoLongerForManyPathsAndNoMoreStackForLongOnes) {
  // The first shape has 2 to the power of 61 paths to its part, too many to visit one by one. The
  // second has a single path of 20,001 instances, too deep for one nested call per level to be a
  // good idea.
  for (const auto& [levels, fan] : {std::pair(60, 2), std::pair(20'000, 1)}) {
    const auto& structure = Import(Write("a.vkel", Nest(levels, fan)));
    ASSERT_EQ(structure.GetUniqueReferencesCount(), 1);
    // Counts definitions and not paths: the sub-assemblies take 1 to `levels`, and the part comes
    // last.
    EXPECT_EQ(structure.GetUniqueReference(0).GetUniqueID(), levels + 1u);
    EXPECT_EQ(import_result().GetMissingFileIterator()->GetCount(), 1);

    VORNKelInputPSInstance found;
    // The address of a local that no component has, so the searches have to cover everything
    // before they can say no.
    const VORNIdentifier stranger(&found, nullptr);
    EXPECT_FALSE(structure.FindExistingInstanceFor(stranger, found));
    EXPECT_FALSE(structure.GetRootInstance(0).FindExistingInstanceFor(stranger, found));
  }
}

TEST_F(AssemblyImport, ImportsAnAssemblyThatContainsItself) {
  // "again" leads back to the file that is being read.
  const auto& structure = Import(Write("loop.vkel", Document(R"(
    "definitions": [{"id": "self", "assembly": "loop.vkel"}, {"id": "p", "part": {}}],
    "instances": [{"id": "again", "definition": "self"}, {"id": "i", "definition": "p"}])")));

  EXPECT_THAT(PartNames(structure), ElementsAre("p"));
  const VORNKelInputPSReference self = structure.GetRootInstance(0).GetReference();
  // The loop is closed and not unrolled: the assembly inside itself is the very same reference.
  EXPECT_EQ(self.GetInstance(0).GetReference().GetImpl(), self.GetImpl());
  VORNKelInputPSInstance found;
  // An identifier that matches nothing forces a full search, which must end in spite of the loop.
  EXPECT_FALSE(structure.GetRootInstance(0).FindExistingInstanceFor({&found, nullptr}, found));
}

TEST_F(AssemblyImport, ReportsABadFileOnceByNameAndPlace) {
  // Each path comes with text that its message must contain: a line for broken JSON, a pointer
  // into the document for a wrong type. The last file has good content, and just its extension is
  // refused.
  const std::pair<VORNString, const char*> kCases[] = {
      {scratch_.PathOf("absent.vkel"), "no such file"},
      {Write("empty.vkel", ""), "line 1"},
      {Write("cut.vkel", Placing("").substr(0, 40)), "line 1"},
      {Write("shape.vkel", Placing(R"({"id": "i", "definition": 7})")), "/instances/0/definition"},
      {Write("drawing.txt", kPart), "extension"},
  };
  for (const auto& [path, place] : kCases) {
    SCOPED_TRACE(path);
    const EventCapture events;
    const auto& structure = Import(path, LoggingPolicy(scratch_.Path()));

    const std::vector<VORNResult> reports = TakeReports();
    // One report for each file; the layers that the failure passes through must not add their own.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].IsDeterminedFailure());
    EXPECT_THAT(reports[0].GetMessage().str(), AllOf(HasSubstr(path.str()), HasSubstr(place)));
    // A failed import still writes its summary, with -1 in place of a count.
    EXPECT_TRUE(events.Contains("No. of Unique References                  :    -1\n"));
    // A log was asked for, but after a failure the result names none.
    EXPECT_EQ(import_result().GetLogFilePath()->GetManagedString(), "");
    EXPECT_EQ(structure.GetRootInstancesCount(), 0);
  }
}

TEST_F(AssemblyImport, EndsTheImportOfAnEmptyDocumentWithoutStartingIt) {
  // Calls the importer directly, because the point here is a document that no file has been loaded
  // into.
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      VORNKelSystem::GetTheSystem().CreateProductStructureImporter());
  VORNKelDocument document;
  VORNKelInputProductStructure structure;
  const EventCapture events;
  importer->Import(document, structure);

  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Failure));
  // The closing block of the log appears although the opening one does not, so a reader of logs
  // cannot count on pairs.
  EXPECT_THAT(events.Text(), AllOf(HasSubstr("End Assembly"), Not(HasSubstr("Start Assembly"))));
}

TEST_F(AssemblyImport, ThrowsForALogThatCannotBeKept) {
  // The folder for the log does not exist. This is thrown, where a bad input file is reported.
  EXPECT_THROW(Import(Write("a.vkel", kPart), LoggingPolicy(scratch_.PathOf("absent"))),
               VORNException);
}

TEST_F(AssemblyImport, KeepsNothingOfAnEarlierSourceWhenFilledAgain) {
  const VORNString rich = Write("rich.vkel", Placing(R"({"id": "i", "definition": "p"})", R"(
    "occurrences": [{"path": ["i"], "hidden": true}],
    "userProperties": [{"properties": [{"name": "N", "value": 1}]}])"));
  // Bound as non-const, because the same object is filled twice more below.
  auto& structure = Import(rich);
  ASSERT_TRUE(structure.GetOccurrenceDataImpl()->HasData());
  ASSERT_TRUE(structure.GetMiscDataImpl()->HasData());

  // A lone part has neither occurrences nor user properties, so anything found now would be left
  // over from the first file.
  ImportInto(structure, Write("part.vkel", kPart));
  EXPECT_THAT(PartNames(structure), ElementsAre("part"));
  EXPECT_FALSE(structure.GetOccurrenceDataImpl()->HasData());
  EXPECT_FALSE(structure.GetMiscDataImpl()->HasData());
  EXPECT_TRUE(structure.GetImpl()->IsFakeAssembly());

  ImportInto(structure, rich);
  // The mark for a made-up tree has to be cleared as well as set.
  EXPECT_FALSE(structure.GetImpl()->IsFakeAssembly());
  EXPECT_EQ(structure.GetOccurrenceDataImpl()->GetOccurrenceCount(), 1);
}

TEST_F(AssemblyImport, WhatIsKeptBeyondItsSourceAnswersLikeAnEmptyObject) {
  const VORNString path = Write("a.vkel", Placing(R"({"id": "i", "definition": "p"})",
                                                  R"("occurrences": [{"path": ["i"]}])"));
  for (const bool filled_again : {false, true}) {
    SCOPED_TRACE(filled_again);
    // On the heap, so that one of the two rounds can destroy it while the handles live on.
    auto structure = std::make_unique<VORNKelInputProductStructure>();
    ImportInto(*structure, path);
    const VORNKelInputPSInstance instance = structure->GetRootInstance(0);
    const VORNKelInputPSReference part = structure->GetUniqueReference(0);
    VORNKelPartDocument document = part.GetDocument();
    // A copy taken out of the structure's data, to be asked once that data is gone.
    const auto occurrence = Occurrences(structure->GetOccurrenceDataImpl()).at(0);
    if (filled_again) {
      ImportInto(*structure, path);
      // The same file is read again, so the content is equal; new handles work while the old ones
      // must not attach themselves to it.
      EXPECT_EQ(structure->GetRootInstance(0).GetInstanceName(), "i");
    } else {
      structure.reset();
    }

    EXPECT_EQ(instance.GetInstanceName(), "");
    EXPECT_FALSE(instance.GetReference().IsValid());
    EXPECT_EQ(part.GetReferenceName(), "");
    EXPECT_EQ(part.GetImpl()->GetInputPSImpl(), nullptr);
    EXPECT_EQ(Text(occurrence, &VORNKelInputPSOccurrenceInfo::GetPID), "(none)");
    EXPECT_THAT(TakeReports(), AllOf(testing::SizeIs(2), Each(VORNResult::NotInitialized)));

    // The document has lost its reference too, so both importers below must refuse it, with one
    // failure each.
    EXPECT_EQ(document.GetReferenceImpl(), nullptr);
    EXPECT_FALSE(modeler::PartImporter().ImportWithPolicy({}, document));
    EXPECT_EQ(modeler::VisualizationImporter().Import(document), nullptr);
    EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Failure, VORNResult::Failure));
  }
}

TEST_F(AssemblyImport, MakesAPartsDocumentOnceAndLoadsItForItsHeader) {
  Write("p.vkel", kPart);
  const auto& structure = Import(Write("a.vkel", Document(R"(
    "definitions": [{"id": "p", "part": "p.vkel", "configuration": "Long"}],
    "instances": [{"id": "i", "definition": "p"}])")),
                                 GeneralPolicy({{"*.*.*.Custom", 7}}));
  const VORNKelInputPSReference part = structure.GetUniqueReference(0);
  VORNKelPartDocument document = part.GetDocument();
  // Fetched after the document was made, and compared at the end to show that a second request
  // does not replace it.
  VORNConverter* context = part.GetImpl()->GetComponentDefConverter();
  ASSERT_NE(context, nullptr);

  EXPECT_EQ(context->GetSourceKind(), VORNConverter::SourceKind::Part);
  EXPECT_NE(context->GetUserOptions().FindOption("*.*.*.Custom"), nullptr);
  // The configuration of the definition, "Long", reaches the part's reader as an option, next to
  // those that the policy brought along.
  EXPECT_NE(context->GetUserOptions().FindOption("vkel.*.Reader.ConfigName"), nullptr);
  // Nothing has imported this part yet, so asking for the author is what makes its file load.
  EXPECT_EQ(Text(document.GetPartInformation(), &VORNKelDocumentInformation::GetAuthor), "Ada");

  part.GetDocument();
  EXPECT_EQ(part.GetImpl()->GetComponentDefConverter(), context);
}

TEST_F(AssemblyImport, APartWithoutADefinitionIsItsReadersOwnDocument) {
  const auto& structure = Import(Write("part.vkel", kPart));
  // Built by hand with an empty identifier and no definition, so that the reader's own document is
  // all it can hand out.
  VORNKelInputPSReferenceImpl bare(structure.GetInputDocumentAssemblyExporter(), {}, nullptr);
  const VORNKelPartDocument document = bare.GetDocument();
  EXPECT_EQ(document.GetDocumentType(), "") << "it is not loaded yet";
  EXPECT_TRUE(modeler::PartImporter().ImportWithPolicy({}, document));
}

TEST_F(AssemblyImport, QualifiesAnIDByAnInstanceHandleOrByItsName) {
  const auto& structure = Import(Write("a.vkel", Placing(R"({"id": "i", "definition": "p"})")));
  const VORNKelInputPSInstance instance = structure.GetRootInstance(0);
  const auto face = VORNPersistentID::Make<VORNPersistentIDQMX>(1);
  const auto edge = VORNPersistentID::Make<VORNPersistentIDQMX>(2);
  // Takes the handle by value, so each ID is made from a different copy. Equality therefore cannot
  // rest on the address of the handle that was passed in.
  const auto under = [](VORNKelInputPSInstance handle, const VORNPersistentID& id) {
    return VORNPersistentID::Make<VORNKelPersistentIDInstance>(handle, id);
  };
  const VORNPersistentID live = under(instance, face);
  const auto named = VORNPersistentID::Make<VORNKelPersistentIDInstanceName>("i", edge);

  EXPECT_TRUE(live == under(instance, face));
  EXPECT_EQ(live.HashCode(), under(instance, face).HashCode());
  EXPECT_FALSE(live == under(instance, edge));
  // A second handle to the same instance counts as a different one; copies of one handle count as
  // equal.
  EXPECT_FALSE(live == under(structure.GetRootInstance(0), face));
  // Equality here depends on the side. With the name on the left, the instance name "i" decides
  // and the differing inner IDs, edge and face, do not count. With the handle on the left, a name
  // does not match.
  EXPECT_TRUE(named == live);
  EXPECT_FALSE(live == named);

  void* handle = nullptr;
  VORNPersistentID inner;
  EXPECT_FALSE(named.GetInstancePID(handle, inner));
  ASSERT_TRUE(live.GetInstancePID(handle, inner));
  // The untyped pointer leads to an instance handle, so it must be cast to exactly that type
  // before use.
  EXPECT_EQ(static_cast<VORNKelInputPSInstance*>(handle)->GetImpl(), instance.GetImpl());
  EXPECT_EQ(inner, face);
}

TEST_F(AssemblyImport, ImportsEveryPartOfTheSample) {
  const auto& structure = Import(SamplePath("winch.vkel"));
  EXPECT_EQ(import_result().GetMissingFileIterator()->GetCount(), 0);
  // More than one part, so the sample cannot have been taken for a lone part.
  ASSERT_GT(structure.GetUniqueReferencesCount(), 1);
  for (int i = 0; i < structure.GetUniqueReferencesCount(); ++i) {
    EXPECT_TRUE(ImportPart(structure.GetUniqueReference(i))) << PartNames(structure)[i];
  }
}

TEST(LoadedModeler, StartsAndStopsTheKernelOfItsName) {
  for (const auto kernel : {VORNSystemType::Ordo, VORNSystemType::QMX, VORNSystemType::Parasolid}) {
    {
      // The library name is put together from the kernel's name. The destructor at the end of the
      // inner block shuts the kernel down, which the check after the block relies on.
      VORNLibrary library(VORNString("VORNKel") + VORNQ9System::GetSystemName(kernel),
                          "VORNKelModelerInitialize", "VORNKelModelerShutdown");
      ASSERT_TRUE(library.LoadAndInitialize(true).IsSuccess());
      EXPECT_EQ(VORNQ9System::GetSystemType(), kernel);

      VORNKelSystemKernelUtils::InitializeQMXKernelUtils();
      auto* utils = VORNKelSystemKernelUtils::GetTheSystemKernelUtils();
      ASSERT_NE(utils, nullptr);
      VORNKelMultiProcess::SetNumberOfProcessorsToUse(3);
      // The static setter has to reach the settings inside the loaded library, so the value is
      // read back through its own utilities, for every kernel in the list.
      EXPECT_EQ(utils->GetQMXMultiProcess()->DoGetNumberOfProcessorsToUse(), 3u);
    }
    EXPECT_FALSE(VORNQ9System::IsActivated());
  }
}

}  // namespace
}  // namespace vornkel::test
