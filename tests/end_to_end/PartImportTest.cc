#include <array>

#include <VORNBase/Exception.h>
#include <VORNBase/ScopeExit.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/PartDocument.h>
#include <VORNKelModeler/Model.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNVeltrax/DocumentImpl.h>
#include <VORNVeltrax/Events.h>
#include <VORNVeltrax/RepLinker.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/Policies.h"
#include "tests/support/Records.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Expected values throughout the tests come from this text. Its body tree has six entities (one
// body, two faces, two edges, one vertex), and the three free ones stay outside that count. The
// empty persistent name, the zero thickness and the body's own persistent name are there to be
// dropped.
const std::string kBracket = Document(R"(
  "bodies": [{
    "id": "bracket", "name": "Bracket", "persistentNames": ["never read"],
    "faces": [{"id": "Aa", "name": "Base", "persistentNames": ["Pad.1", "", "Pad.2"]},
              {"id": "BB", "name": "Web"}],
    "edges": [{"id": "fold", "lineType": "dashed", "lineThickness": 0.35},
              {"id": "rim", "lineThickness": 0}],
    "vertices": [{"id": "corner", "hidden": true}]}],
  "freeCurves": [{"id": "axis", "name": "Axis"}],
  "freeSurfaces": [{"id": "plane"}], "freePoints": [{"id": "origin"}],
  "pmi": {}, "miscData": {"layers": [{"number": 1}]})");

// The using-declarations give these two members public access, so a test can run the bare import
// and then look at the target document it left behind.
struct OpenImporter : modeler::PartImporter {
  using PartImporter::GetBRepDocument;
  using PartImporter::ImportBase;
};

/// A source that offers a part, but nothing that the modeler takes.
struct Source : VORNDocument {
  explicit Source(const char* format) : VORNDocument(true, false), format(format) {}
  VORNResult GetType(VORNString& type) const override {
    type = format;
    return VORNResult::Success;
  }
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    // ProceduralBody is the one type offered. The representation test relies on this: the type
    // turns up in the request under one kernel and not under the other.
    types.Add(VORNRepType::ProceduralBody);
    return VORNResult::Success;
  }
  // Records the call, so the last test can tell that the definition was let go even though the
  // import failed.
  VORNResult PostProcess() override {
    released = true;
    return VORNResult::Success;
  }
  const char* format;
  bool released = false;
};

/// A part, with another document in place of its own.
struct Substitute : VORNKelPartDocument {
  Substitute(const VORNKelPartDocument& part, const VORNDocumentHandle& source)
      : VORNKelPartDocument(part) {
    // Runs after the copy, so the part keeps what it took from the original while its document is
    // replaced by the given source.
    InitializeDocument(source);
  }
};

class PartImport : public EndToEndTest {
 protected:
  /// The bracket as the one part of an assembly.
  VORNKelInputPSReference BracketInAssembly(std::string_view part = kBracket) {
    // The file names are fixed, so a second call in the same test overwrites the first part and
    // assembly. The part has to be on disk under the name that the assembly's definition refers
    // to.
    Write("bracket.vkel", part);
    return Import(Write("frame.vkel", Document(R"(
        "definitions": [{"id": "bracket", "part": "bracket.vkel"}],
        "instances": [{"id": "left", "definition": "bracket"}])")))
        .GetUniqueReference(0);
  }

  // Returns a reference into the part's own container, so comparing addresses shows whether two
  // results share one model.
  static modeler::Model& ModelOf(const PartResult& part) {
    return *modeler::Model::From(part->GetEntityDataImpl()->GetImportedBrepContainer());
  }

  /// The inspector of the one entity that was made from the source entity with this id.
  static const VORNKelTopologicalEntityInspectorData& Inspect(const PartResult& part,
                                                              const char* id) {
    // Goes from source ID to target ID through the mapping data, then from target ID to inspector
    // through the entity data, so a lookup exercises both tables. The reference points into the
    // part, which must outlive it.
    VORNDynamicArray<VORNPersistentID> targets;
    part->GetMappingDataImpl()->FindTargetPIDsFor(SourceID(id), targets);
    EXPECT_EQ(targets.size(), 1U) << id;
    return *part->GetEntityDataImpl()->GetTopologicalEntityInspector(targets.at(0));
  }
};

TEST_F(PartImport, EachKernelGivesBodiesInItsUnitAndMapsThemBothWays) {
  using EntityType = VORNPersistentID::PersistentIDEntityType;
  // Kernel, the unit its model must be in, and the entity type its persistent IDs must carry.
  // Parasolid is the one that works in meters.
  const std::tuple<VORNSystemType, VORNUnit, EntityType> kernels[] = {
      {VORNSystemType::Ordo, VORNUnit::Millimeter, EntityType::Ordo},
      {VORNSystemType::QMX, VORNUnit::Millimeter, EntityType::QMX},
      {VORNSystemType::Parasolid, VORNUnit::Meter, EntityType::Parasolid},
  };
  for (const auto& [kernel, unit, entity_type] : kernels) {
    UseKernel(kernel);
    const PartResult part = ImportLonePart(kBracket);
    ASSERT_TRUE(part);
    const modeler::Model& model = ModelOf(part);
    EXPECT_EQ(model.unit, unit);
    ASSERT_EQ(model.bodies.size(), 1U);
    // Faces keep the order of the source, so index 1 is "BB". The checks below go from target to
    // source and then back again.
    const VORNPersistentID web = model.GetPersistentID(model.bodies[0].faces.at(1));
    EXPECT_EQ(web.GetPIDEntityType(), entity_type);

    VORNPersistentID source;
    EXPECT_TRUE(part->GetMappingDataImpl()->FindOriginalId(web, source));
    EXPECT_EQ(source, SourceID("BB"));
    EXPECT_EQ(Inspect(part, "BB").GetPersistentID(), web);
    // One body, two faces, two edges and one vertex make 6. The free curve, surface and point have
    // no target and so add nothing.
    EXPECT_EQ(part->GetMappingDataImpl()->GetMappingTargetIterator().GetCount(), 6);
  }
}

TEST_F(PartImport, EntityDataHoldsWhatTheSourceSaidAndNoMore) {
  const PartResult part = ImportPart(BracketInAssembly());
  ASSERT_TRUE(part);
  VORNString name;
  EXPECT_TRUE(Inspect(part, "Aa").GetName(name) && name == "Base");
  std::vector<VORNString> persistent_names;
  // "Aa" lists three names with an empty one in the middle. The empty one is skipped and the order
  // of the other two is kept.
  for (const VORNKelString& text : Inspect(part, "Aa").GetPersistentNameIterator()) {
    persistent_names.push_back(text.GetManagedString());
  }
  EXPECT_THAT(persistent_names, ElementsAre("Pad.1", "Pad.2"));
  EXPECT_EQ(Inspect(part, "bracket").GetPersistentNameCount(), 0);

  // The start values differ from the expected ones, so a getter that returned true without writing
  // its output would still be caught.
  auto line_type = VORN_Attribute_Line_Font::Unknown;
  double thickness = 0;
  bool hidden = false;
  EXPECT_TRUE(Inspect(part, "fold").GetLineType(line_type));
  EXPECT_EQ(line_type, VORN_Attribute_Line_Font::Dashed);
  EXPECT_TRUE(Inspect(part, "fold").GetLineThickness(thickness) && thickness == 0.35);
  EXPECT_TRUE(Inspect(part, "corner").GetIsHidden(hidden) && hidden);
  const auto& rim = Inspect(part, "rim");
  // "rim" does state a thickness, but it is 0, which counts as not given. The four getters must
  // all return false for the negated expression to hold.
  EXPECT_FALSE(rim.GetName(name) || rim.GetLineType(line_type) || rim.GetLineThickness(thickness) ||
               rim.GetIsHidden(hidden));

  auto untranslated = part->GetEntityDataImpl()->GetUntranslatedEntityInspectorIterator();
  // Surfaces come first, then curves, then points, although the source text lists the curve before
  // the surface.
  for (const char* id : {"plane", "axis", "origin"}) {
    ASSERT_TRUE(untranslated.Next());
    EXPECT_EQ(untranslated.Current().GetPersistentID(), SourceID(id));
  }
  EXPECT_FALSE(untranslated.Next());
}

TEST_F(PartImport, EachOfManyFacesKeepsWhatItsOwnSourceSaid) {
  // Far more faces than the walk takes the IDs of at a time, and a last lot that fills no batch.
  constexpr int kFaces = 1'000;
  std::string faces;
  for (int i = 0; i < kFaces; ++i) {
    const std::string number = std::to_string(i);
    if (i > 0) faces += ",";
    faces += R"({"id": "f)" + number + R"(", "name": "Face )" + number + "\"}";
  }
  const PartResult part =
      ImportLonePart(Document(R"("bodies": [{"id": "b", "faces": [)" + faces + "]}]"));
  ASSERT_TRUE(part);
  // The extra one is the body that owns the faces.
  ASSERT_EQ(part->GetEntityDataImpl()->GetTopologicalEntityInspectorIterator().GetCount(),
            kFaces + 1);
  for (int i = 0; i < kFaces; ++i) {
    // Looks each face up by its own ID and compares the name with the same number, so an offset
    // slip between batches, such as face 512 receiving the name of 511, would show.
    const std::string id = "f" + std::to_string(i);
    VORNString name;
    EXPECT_TRUE(Inspect(part, id.c_str()).GetName(name) && name == "Face " + std::to_string(i))
        << id;
  }
}

TEST_F(PartImport, TheWalksOverTheSourcesBodiesFindWhatTheLinkersWalkFinds) {
  // Derives from the entity data, so that the two walks can be called one by one and the object
  // they fill can be compared byte for byte with a normal result.
  struct Walker : VORNKelEntityDataImpl {
    using VORNKelEntityDataImpl::InitializeTopologicalBodiesEntityData;
    using VORNKelEntityDataImpl::InitializeTopologicalFreeEntityData;
  } walker;
  OpenImporter importer;
  const VORNKelInputPSReference bracket =
      Import(Write("bracket.vkel", kBracket)).GetUniqueReference(0);
  VORNKelPartDocument document = bracket.GetDocument();
  ASSERT_EQ(importer.ImportBase(VORNKelPolicy(), document), VORNResult::Success);

  VORNKelEntityDataImpl::VORNKelEntityDataInterfaceParams params;
  // Runs while the parameters are still empty. The same walker is used again below, so the refused
  // call must also leave nothing behind that would alter its bytes.
  EXPECT_EQ(walker.InitializeTopologicalBodiesEntityData(params), VORNResult::NotInitialized);
  params.target = importer.GetBRepDocument().get();
  // The source is reached through the target's translation context, so ImportBase must have run
  // first.
  params.source = params.target->GetTranslationContext()->GetInputDocument();
  params.target->GetRepLinker(params.linker);
  VORNExportRepresentation* brep = nullptr;
  ASSERT_EQ(params.source->GetExportRep(VORNRepType::BRep, brep), VORNResult::Success);
  brep->GetAttributeExporter(params.attributes);
  params.brep = dynamic_cast<VORNBRepExporter*>(brep);

  // Bodies first, then free entities. The byte comparison below covers the order of entries as
  // well as their content.
  EXPECT_EQ(walker.InitializeTopologicalBodiesEntityData(params), VORNResult::Success);
  EXPECT_EQ(walker.InitializeTopologicalFreeEntityData(params), VORNResult::Success);
  EXPECT_EQ(BytesOf(walker), BytesOf(*ImportPart(bracket)->GetEntityDataImpl()));

  VORNKelMappingDataImpl sorted;
  // Sorting makes the sequence predictable: the sources come out in byte order, with upper case
  // before lower case, so "BB" precedes "bracket".
  sorted.InitializeMappingDataFromRepLinker(params.linker, /*sort=*/true);
  std::vector<VORNString> sources;
  for (const VORNPersistentID& target : sorted.GetMappingTargetIterator()) {
    VORNPersistentID source;
    sorted.FindOriginalId(target, source);
    source.GetPIDString(sources.emplace_back());
  }
  EXPECT_THAT(sources, ElementsAre("Aa", "BB", "bracket", "corner", "fold", "rim"));
}

TEST_F(PartImport, LoopsAndAuxiliaryTargetsGetNoInspector) {
  OpenImporter importer;
  VORNKelPartDocument document = BracketInAssembly().GetDocument();
  ASSERT_EQ(importer.ImportBase(VORNKelPolicy(), document), VORNResult::Success);
  VORNDocument& target = *importer.GetBRepDocument();
  VORNDefaultRepLinker* linker = nullptr;
  target.GetRepLinker(linker);
  // Held as a copy, so its source and target stay usable while further links are added to the
  // linker.
  const VORNDefaultRepLinker::Link body = linker->GetFullMapping().at(0);

  // The identifiers made below take the addresses of these entities, so the array lives until the
  // end of the test.
  std::array<modeler::Entity, 3> extra;
  const auto link_to = [&](int index, const char* type, bool auxiliary) {
    extra[index].tag = 100 + index;
    // Borrows the class name of an existing target, so the new identifier differs from a real one
    // in entity and type alone. Tags run from 100 to 102.
    VORNIdentifier made(&extra[index], type, nullptr, body.targets[0].GetClassName());
    made.SetAuxiliary(auxiliary);
    linker->AddLink(body.source, made);
    VORNPersistentID id;
    EXPECT_TRUE(target.GetPersistentID(made, id));
    return id;
  };
  // The control case: a plain face linked in the same way does get an inspector, so the two nulls
  // below come from the loop type and the auxiliary flag, not from the way the links were added.
  const VORNPersistentID face = link_to(0, VORNBRepExporter::VORNBRepTypeFace, false);
  const VORNPersistentID loop = link_to(1, VORNBRepExporter::VORNBRepTypeLoop, false);
  const VORNPersistentID auxiliary = link_to(2, VORNBRepExporter::VORNBRepTypeFace, true);

  VORNKelEntityDataImpl data;
  // Built after the links were added, since it collects its entities from the target at this
  // point.
  ASSERT_EQ(data.InitializeTopologicalEntityData(&target), VORNResult::Success);
  EXPECT_NE(data.GetTopologicalEntityInspector(face), nullptr);
  EXPECT_EQ(data.GetTopologicalEntityInspector(loop), nullptr);
  EXPECT_EQ(data.GetTopologicalEntityInspector(auxiliary), nullptr);
}

TEST_F(PartImport, TheBRepOnlySwitchNarrowsOnlyALonePartOfOneFormat) {
  // Imports a lone part whose source claims the given format, with the switch set to the given
  // value, and returns the representations that were requested, as text.
  const auto requested_of = [&](const char* format, const char* brep_only) {
    const ScopedVariable variable("VORNRepresentationBRepOnly", VORNString(brep_only));
    const VORNDocumentHandle source = new Source(format);
    Substitute document(Import(Write("part.vkel", kBracket)).GetUniqueReference(0).GetDocument(),
                        source);
    EXPECT_EQ(OpenImporter().ImportBase(VORNKelPolicy(), document), VORNResult::Success);
    // The request is recorded in the source's own translation context, which is why the handle is
    // kept here rather than only inside the substitute.
    return source->GetTranslationContext()->GetRepresentations().GetStringDescriptor();
  };

  const VORNString all = "BRep+PMI+Manufacturing+DocumentFeature+Geometry";
  // Narrowing needs both the format "proe" and the value "1"; the next two lines change one
  // condition each and get the full list.
  EXPECT_EQ(requested_of("proe", "1"), "BRep");
  EXPECT_EQ(requested_of("proe", "0"), all);
  EXPECT_EQ(requested_of("other", "1"), all);
  // Comes last because the three cases above run with the fixture's initial kernel. Under Ordo the
  // source's ProceduralBody is requested too.
  UseKernel(VORNSystemType::Ordo);
  EXPECT_EQ(requested_of("other", "0"), all + "+ProceduralBody");
}

TEST_F(PartImport, AComponentIsAnnouncedOnceAndAsAppendedUnlessItsLogIsAtomic) {
  struct Listener : VORCEventListener {
    void HandleEvent(const VORCEvent& event) override {
      // Other events on the bus are ignored, so the vector gets one entry per started translation
      // and its length is the number of announcements.
      if (const auto* start = dynamic_cast<const VORNStartTranslationTaskEvent*>(&event)) {
        appended.push_back(start->IsAppended());
      }
    }
    std::vector<bool> appended;
  };
  for (const auto mode : {VORNKelLoggingModeType::Atomic, VORNKelLoggingModeType::Append}) {
    // Made anew for each mode, because a reference whose part is already loaded doesn't convert it
    // again. It also precedes the subscription, so events from reading the assembly aren't
    // counted.
    const VORNKelInputPSReference bracket = BracketInAssembly();
    Listener listener;
    VORCEventBus::Subscribe(listener);
    // Declared after the listener and therefore run before its destruction, so the bus never holds
    // a dangling listener, even when the import throws.
    const vorn::ScopeExit unsubscribe([&] { VORCEventBus::Unsubscribe(listener); });
    EXPECT_TRUE(ImportPart(bracket, LoggingPolicy(scratch_.Path(), "part.log", mode)));
    // A single matcher checks count and flag together: Atomic must give exactly {false}, Append
    // exactly {true}.
    EXPECT_THAT(listener.appended, ElementsAre(mode == VORNKelLoggingModeType::Append));
  }
}

TEST_F(PartImport, ALoadedPartIsNotConvertedAgain) {
  const VORNKelInputPSReference bracket = BracketInAssembly();
  const PartResult first = ImportPart(bracket);
  // Any second read of the file would now fail to parse, so the success below shows that the
  // loaded part was reused.
  Write("bracket.vkel", "no longer a document");
  const PartResult second = ImportPart(bracket);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(&ModelOf(first), &ModelOf(second));
  EXPECT_EQ(BytesOf(*first), BytesOf(*second));

  VORNDynamicArray<VORNPersistentID> targets;
  // The reference itself also answers mapping queries once its part is loaded.
  EXPECT_TRUE(bracket.FindTargetPIDsFor(SourceID("fold"), targets));
}

TEST_F(PartImport, AResultOutlastsItsProductStructure) {
  // Declared outside the block so that it is still held after the structure has been destroyed.
  PartResult part;
  {
    VORNKelInputProductStructure structure;
    ImportInto(structure, Write("bracket.vkel", kBracket));
    part = ImportPart(structure.GetUniqueReference(0));
  }
  ASSERT_TRUE(part);
  EXPECT_EQ(ModelOf(part).bodies.at(0).name, "Bracket");
  VORNKelPartImportResult received;
  // Sending the part through serialization after the structure is gone touches its whole content,
  // not just the one name checked above.
  RoundTrip(*part, received);
  EXPECT_EQ(BytesOf(received), BytesOf(*part));
}

TEST_F(PartImport, ThePolicyChoosesTheUnitTheRepresentationsAndTheLog) {
  VORNKelPolicy policy = LoggingPolicy(scratch_.Path(), "part.log");
  // Overrides the millimeters that QMX otherwise uses, as the first test shows.
  const VORNKelOptions unit = ListOf({{"qmx.*.Modeler.Units", static_cast<int>(VORNUnit::Inch)}});
  policy.AddOrUpdateModelerOptions("qmx", &unit);
  PartResult part = ImportPart(BracketInAssembly(), policy);
  ASSERT_TRUE(part);
  EXPECT_EQ(ModelOf(part).unit, VORNUnit::Inch);
  EXPECT_EQ(part->GetLogFilePath()->GetManagedString(), scratch_.PathOf("part.log"));
  EXPECT_THAT(ReadTextFile(scratch_.PathOf("part.log")), HasSubstr("PMI"));

  const VORNKelOptions no_pmi = ListOf({{"*.*.Mechanical.ProcessFeatureToleranceReps", 2}});
  policy.AddOrUpdateMechanicalOptions("*", &no_pmi);
  part = ImportPart(BracketInAssembly(), policy);
  // The same log path is used again, so this also requires the second import to replace the first
  // one's text rather than add to it.
  EXPECT_THAT(ReadTextFile(scratch_.PathOf("part.log")), Not(HasSubstr("PMI")));
  // Turning PMI off must not take the layers with it, which travel as miscellaneous data.
  EXPECT_TRUE(part->GetMiscDataImpl()->HasData());
}

TEST_F(PartImport, ABrokenPartIsReportedAndAnEmptyOneIsNot) {
  EXPECT_FALSE(ImportPart(BracketInAssembly(Document(R"("bodies": [{"faces": []}])"))));
  const std::vector<VORNResult> reports = TakeReports();
  ASSERT_EQ(reports.size(), 1U);
  // The message gives the file and the path of the faulty element inside it, counted from 0.
  EXPECT_THAT(reports[0].GetMessage().str(), HasSubstr("bracket.vkel: at /bodies/0"));

  EXPECT_FALSE(ImportPart(BracketInAssembly(Document(R"("name": "Empty")"))));
}

TEST_F(PartImport, APartFileThatNoFormatClaimsIsReadAsAModelAndOtherwiseReportedAsSuch) {
  for (const char* name : {"wedge.stl", "wedge"}) {
    SCOPED_TRACE(name);
    // Lives outside the lambda, which sets it on each call, because the expected message below
    // begins with the full path of the file last written.
    VORNString path;
    const auto part_named = [&](std::string_view contents) {
      path = Write(name, contents);
      return Import(Write("frame.vkel", Document(R"(
          "definitions": [{"id": "wedge", "part": ")" +
                                                 std::string(name) + R"("}],
          "instances": [{"id": "left", "definition": "wedge"}])")))
          .GetUniqueReference(0);
    };
    EXPECT_TRUE(ImportPart(part_named(kBracket)));
    // TakeReports also empties the list, which is why each later check in this loop can expect
    // exactly one report.
    EXPECT_THAT(TakeReports(), IsEmpty());

    // This text can't be read as a model, so the report blames the file name extension instead of
    // a parse error.
    EXPECT_FALSE(ImportPart(part_named("solid Wedge\nendsolid Wedge\n")));
    const std::vector<VORNResult> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].IsDeterminedFailure());
    EXPECT_EQ(reports[0].GetMessage(), path + ": no format has this file name extension");

    // What reads as a model keeps its own failure.
    EXPECT_FALSE(ImportPart(part_named(Document(R"("definitions": [], "instances": [])"))));
    const std::vector<VORNResult> again = TakeReports();
    ASSERT_EQ(again.size(), 1U);
    EXPECT_THAT(again[0].GetMessage().str(), HasSubstr("is an assembly"));
  }
}

TEST_F(PartImport, ACancelledOrThrowingConversionKeepsNothingAndCanBeRepeated) {
  const VORNKelInputPSReference bracket = BracketInAssembly();
  // This importer is never handed to ImportPart, yet its callback takes effect there. The hook is
  // thus shared between importers and must be removed before the test ends, which the next line
  // does on every way out.
  modeler::PartImporter importer;
  const vorn::ScopeExit unhook([&] { importer.SetProgressCallBack(nullptr); });

  // Aborts at the first progress above 0, so the conversion is already under way when it is
  // cancelled.
  importer.SetProgressCallBack([](double progress, bool& abort) { abort = progress > 0; });
  EXPECT_FALSE(ImportPart(bracket));
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Aborted));

  importer.SetProgressCallBack([](double, bool&) { throw VORNException("from the host"); });
  // The host's exception must pass through to the caller unchanged in type, rather than become a
  // report.
  EXPECT_THROW(ImportPart(bracket, LoggingPolicy(scratch_.Path(), "part.log")), VORNException);
  const std::string log = ReadTextFile(scratch_.PathOf("part.log"));

  importer.SetProgressCallBack(nullptr);
  EXPECT_TRUE(ImportPart(bracket));
  // The repeat runs without a logging policy. An unchanged log shows that the interrupted import
  // had stopped writing to its file.
  EXPECT_EQ(ReadTextFile(scratch_.PathOf("part.log")), log);
}

TEST_F(PartImport, ATargetThatCountsAsDoneIsKeptAndDetachedUnlessItIsOrdos) {
  // Reports whichever type and PostProcess outcome a case asks for, and remembers whether it was
  // detached.
  struct Target : VORNDocument {
    Target(const char* type, VORNResult outcome)
        : VORNDocument(false, true), type(type), outcome(outcome) {}
    VORNResult GetType(VORNString& out) const override {
      out = type;
      return VORNResult::Success;
    }
    VORNResult PostProcess() override { return outcome; }
    VORNResult DetachNativeData() override {
      detached = true;
      return VORNResult::Success;
    }
    const char* type;
    VORNResult outcome;
    bool detached = false;
  };
  struct Importer : OpenImporter {
    // Wraps the current target in a new implementation object, while the holder below keeps the
    // target alive for the checks that follow.
    VORIDocumentImpl* CreateTargetDocumentImpl() override { return new VORIDocumentImpl(target); }
    VORNUseCountedHolder<Target> target;
  } importer;

  // AlreadyPreProcessed and NothingToPreProcess count as done, just like Success: ImportBase
  // returns them as they are and keeps the document. The last column is whether the target must be
  // detached.
  const std::tuple<const char*, VORNResult, bool> cases[] = {
      {"Ordo", VORNResult::Success, false},
      {"QMX", VORNResult::AlreadyPreProcessed, true},
      {"Parasolid", VORNResult::NothingToPreProcess, true},
  };
  for (const auto& [type, outcome, detached] : cases) {
    // Must be set before ImportBase, which asks for the target through CreateTargetDocumentImpl.
    importer.target = VORNMakeHolder<Target>(type, outcome);
    VORNKelPartDocument document = BracketInAssembly().GetDocument();
    EXPECT_EQ(importer.ImportBase(VORNKelPolicy(), document), outcome);
    EXPECT_EQ(importer.GetBRepDocument().get(), importer.target.get()) << type;
    EXPECT_EQ(importer.target->detached, detached) << type;
  }
}

TEST_F(PartImport, AnImporterWithoutATargetFailsAndReleasesTheDefinition) {
  struct NoTarget : modeler::PartImporter {
    VORIDocumentImpl* CreateTargetDocumentImpl() override { return nullptr; }
  } importer;
  // Held here as well as in the substitute, so its flag can be read after the import.
  const auto definition = VORNMakeHolder<Source>("other");
  const Substitute document(
      Import(Write("part.vkel", kBracket)).GetUniqueReference(0).GetDocument(), definition);
  // ImportWithPolicy has no result code to return: the failure shows as an empty result plus one
  // report.
  EXPECT_FALSE(importer.ImportWithPolicy(VORNKelPolicy(), document));
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Failure));
  EXPECT_TRUE(definition->released);
}

}  // namespace
}  // namespace vornkel::test
