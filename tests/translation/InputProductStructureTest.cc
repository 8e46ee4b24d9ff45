// What no file of the back end's format can show: readers that lack things or misbehave, and
// objects that were never filled.

#include <array>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Exception.h>
#include <VORNBase/Progress.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNKel/Document.h>
#include <VORNKel/HashMap.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSOccurrence.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureEvents.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/PSDataImportResult.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartFakeAssemblyExporter.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/ReferenceUniqueID.h>
#include <VORNVeltrax/AttributeExporter.h>

#include <gmock/gmock.h>

#include "tests/support/EventCapture.h"
#include "tests/support/RecordingSystem.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BareDocument : public VORNDocument {
 public:
  BareDocument() : VORNDocument(/*for_reading=*/true, /*for_writing=*/false) {}
  VORNResult GetType(VORNString&) const override { return VORNResult::Failure; }

  VORNExportRepresentation* assembly = nullptr;
  VORNResult pre_processed = VORNResult::Success;
  int post_processed = 0;

  VORNResult PreProcess() override { return pre_processed; }
  VORNResult PostProcess() override {
    ++post_processed;
    return VORNResult::Success;
  }
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    types.Add(VORNRepType::Assembly);
    return VORNResult::Success;
  }
  VORNResult GetNorvaneExportRep(VORNRepType, VORNExportRepresentation*& exporter) override {
    exporter = assembly;
    return VORNResult::Success;
  }
};

/// A product of two parts, with no names, no IDs and no placements. An entity is its own
/// definition. Both name a file that is not there, and the second is generated.
class BareReader : public VORNAssemblyExporter, private VORNAttributeExporter {
 public:
  using VORNAssemblyExporter::VORNAssemblyExporter;

  int roots = 1;
  double grey = -1;
  void (*on_post_process)() = [] {};

  VORNIdentifier Part(int index) { return {&parts_.at(index), nullptr, this}; }

  VORNResult GetComponentsCount(int& count) override { return Give(roots, count); }
  VORNResult GetComponentsCount(const VORNIdentifier&, int& count) override {
    return Give(2, count);
  }
  VORNResult GetComponent(int, VORNIdentifier& root) override {
    return Give(VORNIdentifier(&roots, nullptr), root);
  }
  VORNResult GetComponent(const VORNIdentifier&, int index, VORNIdentifier& part) override {
    return index == 0 || index == 1 ? Give(Part(index), part) : VORNResult::Failure;
  }
  VORNResult GetDefinition(const VORNIdentifier& component, VORNIdentifier& definition) override {
    return Give(component, definition);
  }
  VORNResult GetDefinitionStorageName(const VORNIdentifier& part, bool, VORNString& name,
                                      bool&) override {
    return Give<VORNString>(part == Part(0) ? "absent/first" : "absent/second", name);
  }
  VORNResult IsGeneratedComponent(const VORNIdentifier& part, bool& is_generated) override {
    return Give(part == Part(1), is_generated);
  }
  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override {
    return Give<VORNAttributeExporter*>(this, attributes);
  }

 private:
  template <class T>
  static VORNResult Give(const T& value, T& out) {
    out = value;
    return VORNResult::Success;
  }
  VORNResult GetColor(const VORNIdentifier&, double rgba[4]) override {
    std::fill_n(rgba, 4, grey);
    return VORNResult::Success;
  }
  VORNResult DoPostProcess() override {
    on_post_process();
    return VORNResult::Success;
  }

  std::array<char, 2> parts_{};
};

class Importer : public VORNKelProductStructureImporter {
 public:
  std::vector<VORNResult> failures;

 private:
  VORNKelPSImportResult ImportA(const VORNKelPolicy& policy, VORNKelDocument& document,
                                VORNKelInputProductStructure& structure) override {
    return ImportBase(policy, document, structure);
  }
  void ReportImportFailure(const VORNResult& result, const VORNString&,
                           const VORNString&) override {
    failures.push_back(result);
  }
};

struct OpenDocument : VORNKelDocument {
  explicit OpenDocument(VORNDocument* document) : VORNKelDocument(VORNDocumentHandle(document)) {}
};

class QueueingSystem : public RecordingSystem {
 public:
  std::vector<unsigned> tasks;
  int managers_made = 0;

  VORNKelConverterMngr* CreateConverterManager(VORNAssemblyExporter* source) override {
    ++managers_made;
    return new Manager(*source, tasks);
  }

 private:
  class Manager : public VORNKelConverterMngr {
   public:
    Manager(VORNAssemblyExporter& source, std::vector<unsigned>& tasks)
        : VORNKelConverterMngr(source), tasks_(tasks) {}

   private:
    VORNResult DoAddPartDocumentToConvert(unsigned task, const VORNIdentifier&,
                                          VORNOptions&) override {
      tasks_.push_back(task);
      return VORNResult::Success;
    }
    bool DoIsComplete() override { return false; }
    bool DoHasDataAvailable(unsigned&) override { return false; }
    VORNResult DoGetConvertedPartDocumentMech(unsigned, VORNString&, VORNString&) override {
      return VORNResult::NotHandled;
    }
    VORNResult DoGetConvertedPartDocumentVisu(unsigned, VORNString&) override {
      return VORNResult::NotHandled;
    }
    void DoGetPartOptions(const VORNIdentifier&, const VORNString&, VORNOptions&) override {}

    std::vector<unsigned>& tasks_;
  };
};

class InputProductStructure : public testing::Test {
 protected:
  VORNKelInputProductStructureImpl& Fill() {
    structure_.GetImpl()->SetAssemblyRep(reader_.get());
    return *structure_.GetImpl();
  }
  std::vector<VORNResult> TakeReports() { return std::exchange(system_.reports, {}); }

  QueueingSystem system_;
  VORNReferenceHandle<BareDocument> document_ = VORNMakeHolder<BareDocument>();
  VORNReferenceHandle<BareReader> reader_ = VORNMakeHolder<BareReader>(*document_);
  VORNKelInputProductStructure structure_;
};

TEST_F(InputProductStructure, ReportsWhatIsAskedOfObjectsThatWereNeverFilled) {
  EXPECT_EQ(structure_.GetUniqueReferencesCount(), -1);
  EXPECT_EQ(VORNKelInputPSInstance().GetInstanceName(), "");
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NotInitialized, VORNResult::NotInitialized));

  const VORNKelInputPSReference invalid = VORNKelInputPSInstance().GetReference();
  EXPECT_FALSE(invalid.IsFakeAssembly());
  EXPECT_THAT(TakeReports(), IsEmpty());
  EXPECT_EQ(invalid.GetDocument().GetReferenceImpl(), nullptr);
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NoImplementation));

  Fill();
  EXPECT_FALSE(structure_.GetRootInstance(-1).GetImpl()->GetComponent()->IsInitialized());
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NotInitialized));
  EXPECT_FALSE(structure_.GetUniqueReference(2).IsValid());
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NotInitialized, VORNResult::NoImplementation));
}

TEST_F(InputProductStructure, ReadsOnlyTheFirstRootAndCopesWithNone) {
  const EventCapture events;
  reader_->roots = 2;
  EXPECT_EQ(Fill().GetRootInstancesCount(), 2);
  EXPECT_EQ(events.Text(),
            "Warning: This file contains multiple root. Only the first one has been opened.\n");

  reader_->roots = 0;
  EXPECT_EQ(Fill().GetRootInstancesCount(), 0);
  EXPECT_EQ(structure_.GetUniqueReferencesCount(), 0);
}

TEST_F(InputProductStructure, IsImportedPastAHarmlessPreProcessAndMissesNoGeneratedPart) {
  document_->assembly = reader_.get();
  OpenDocument document(document_.get());
  Importer importer;
  for (const VORNResult harmless :
       {VORNResult::AlreadyPreProcessed, VORNResult::NothingToPreProcess}) {
    document_->pre_processed = harmless;
    const VORNKelPSImportResult result = importer.Import(document, structure_);
    EXPECT_EQ(result.GetMissingFileIterator()->GetCount(), 1);
    EXPECT_EQ(result.GetMissingFileIterator()->Current(), "absent/first");
  }
  EXPECT_EQ(document_->post_processed, 1) << "when the structure let go of the first import";

  document_->pre_processed = VORNResult::NotAvailable;
  importer.Import(document, structure_);
  EXPECT_THAT(importer.failures, ElementsAre(VORNResult::NotAvailable));
}

TEST_F(InputProductStructure, SumsItsOccurrencesUpOnceTheyWereAskedFor) {
  Fill();
  structure_.GetOccurrenceDataImpl();
  const VORNKelPSImportResult result;
  EXPECT_THAT(
      Describe(VORNKelEndInputProductStructureEvent(VORNResult::Success, result, structure_)),
      testing::HasSubstr("No. of Unique References                  :    2\n"
                         "No. of Occurances                         :    0\n"));
}

TEST_F(InputProductStructure, LetsTheUniqueIDStandForAPIDThatTheSourceLacks) {
  VORNKelInputProductStructureImpl& impl = Fill();
  VORNKelInputPSReferenceImpl* second = impl.GetUniqueReference(1);
  EXPECT_EQ(impl.FindExistingReferenceFor(VORNString("2")), second);

  second->SetUniqueID(7);
  EXPECT_EQ(impl.FindExistingReferenceFor(VORNString("7")), second);
  EXPECT_EQ(impl.FindExistingReferenceFor(VORNString("2")), nullptr);
}

TEST_F(InputProductStructure, ReportsADocumentThatCannotBeMade) {
  Fill();
  EXPECT_EQ(structure_.GetUniqueReference(0).GetDocument().GetReferenceImpl(), nullptr);
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::CannotCreateDocument));
}

TEST_F(InputProductStructure, GivesTheIdentityForAPlacementThatTheSourceLacks) {
  double rotation[3][3];
  double translation[3];
  Fill().GetRootInstance(0).GetInstancePositionMatrix(rotation, translation);
  EXPECT_THAT(rotation[0], ElementsAre(1, 0, 0));
  EXPECT_THAT(translation, ElementsAre(0, 0, 0));
}

TEST_F(InputProductStructure, AnAssignedInstanceForgetsItsOldReference) {
  VORNKelInputPSInstanceImpl instance(reader_.get(), reader_->Part(0), &Fill());
  ASSERT_EQ(instance.GetReference()->GetUniqueID(), 1u);
  instance = *structure_.GetRootInstance(1).GetImpl();
  EXPECT_EQ(instance.GetReference()->GetUniqueID(), 2u);
}

TEST_F(InputProductStructure, ACopiedReferenceLeavesTheSceneBehindAndAnAssignedOneKeepsItsFlag) {
  VORNKelInputPSReferenceImpl& source = *Fill().GetUniqueReference(1);
  const VORNDocumentHandle bodies = VORNMakeHolder<BareDocument>();
  const VORNDocumentHandle scene = VORNMakeHolder<BareDocument>();
  source.SetLoadedBRepDocument(bodies, /*by_part_import=*/false);
  source.SetVisualizationDocument(bodies);

  const VORNKelInputPSReferenceImpl copy(source);
  VORNKelInputPSReferenceImpl assigned;
  assigned.SetVisualizationDocument(scene);
  assigned = source;

  bool flag = true;
  EXPECT_EQ(copy.GetUniqueID(), 2u);
  EXPECT_EQ(copy.GetLoadedBRepDocument(flag), bodies);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(copy.GetVisualizationDocument());
  EXPECT_EQ(*assigned.GetDefinition(), reader_->Part(1));
  EXPECT_EQ(assigned.GetLoadedBRepDocument(flag), bodies);
  EXPECT_TRUE(flag);
  EXPECT_EQ(assigned.GetVisualizationDocument(), scene);
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(InputProductStructure, DescribesTheImportOfItsDataLetterForLetter) {
  const std::string ruler = std::string(80, '-') + "\n";
  const auto end = [&](const VORNKelPSDataImportResult& data) {
    return Describe(
        VORNKelEndInputProductStructureDataEvent(VORNResult::Success, data, structure_));
  };
  const std::string result = "Assembly Data Conversion Result : Success\n" + ruler;

  EXPECT_EQ(Describe(VORNKelStartInputProductStructureDataEvent(structure_)),
            ruler + "Start Assembly Data\n" + ruler);
  EXPECT_EQ(end(VORNKelPSDataImportResult(nullptr)), ruler + "End Assembly Data\n" + result);
  EXPECT_EQ(end({}),
            ruler +
                "End Assembly Data\n"
                "------------------------Representation Conversion Summary-----------------------\n"
                "No. of Assembly Reference Annotation Sets :    0\n" +
                ruler + result);
}

TEST_F(InputProductStructure, ItsEndEventDescribesAnExceptionThatCutsItShort) {
  struct FailsOnce : VORNStringOutputStream {
    void Write(std::string_view text) override {
      if (!std::exchange(failed, true)) throw VORNException("R", "D", "A");
      VORNStringOutputStream::Write(text);
    }
    bool failed = false;
  } stream;
  const VORNKelPSImportResult result;
  VORNKelEndInputProductStructureEvent(VORNResult::Success, result, structure_)
      .GetFormattedDescription(&stream);
  EXPECT_EQ(stream.GetText(),
            "\nError Encountered\nError Request: R\nError Diagnostic: D\nError Advice: A\n");
}

TEST_F(InputProductStructure, QueuesItsPartsOnOneManagerThatGoesWithTheSource) {
  VORNKelInputProductStructureImpl& impl = Fill();
  impl.InitiateConverterManager({}, VORNKelRep::Mechanical);
  EXPECT_EQ(impl.GetConverterManager(), nullptr) << "multi-processing is not allowed";

  system_.multi_process.allowed = true;
  impl.InitiateConverterManager({}, VORNKelRep::Mechanical);
  impl.InitiateConverterManager({}, VORNKelRep::Visualization);
  EXPECT_EQ(system_.managers_made, 1);
  EXPECT_THAT(system_.tasks, ElementsAre(0x12, 0x22, 0x11, 0x21));
  EXPECT_EQ(Fill().GetConverterManager(), nullptr);
}

TEST_F(InputProductStructure, PrintsWhatItsReaderThrowsAtTheEndAndStillLetsGo) {
  const std::pair<void (*)(), const char*> kCases[] = {
      {[] { throw std::bad_alloc(); }, "out of memory allocation problem\n"},
      {[] { throw VORNAbortException(); }, "forced interruption\n"},
      {[] { throw std::runtime_error("odd"); }, "unexpected exception\n"},
  };
  for (const auto& [fault, cause] : kCases) {
    const EventCapture events;
    reader_->on_post_process = fault;
    VORNKelInputProductStructureImpl().SetAssemblyRep(reader_.get());
    EXPECT_EQ(events.Text(), std::string("Translation aborted due to ") + cause);
    EXPECT_EQ(reader_->GetUseCount(), 1);
    EXPECT_EQ(document_->GetUseCount(), 1);
  }
}

TEST_F(InputProductStructure, NumberingKeepsTheFirstReferenceOfEachDefinition) {
  const auto make = [&](int part) {
    return VORNMakeHolder<VORNKelInputPSReferenceImpl>(reader_.get(), reader_->Part(part), nullptr);
  };
  const auto first = make(1);
  auto numbering = std::make_unique<VORNKelReferenceUniqueID>();
  EXPECT_EQ(numbering->GetOrCreateUniqueID(nullptr), 0u);
  EXPECT_EQ(numbering->GetOrCreateUniqueID(first.get()), 1u);
  EXPECT_EQ(numbering->GetOrCreateUniqueID(make(0).get()), 2u);
  EXPECT_EQ(numbering->GetOrCreateUniqueID(make(1).get()), 1u);

  numbering->InitEnumeration();
  VORNKelReferenceUniqueID copy = *numbering;
  numbering.reset();
  EXPECT_EQ(copy.GetReferenceFromUniqueID(1), first.get());
  EXPECT_EQ(*copy.GetReferenceFromUniqueID(2)->GetDefinition(), reader_->Part(0));
  EXPECT_EQ(copy.GetReferenceFromUniqueID(3), nullptr);

  VORNPair<VORNIdentifier, unsigned> pair;
  EXPECT_FALSE(copy.GetNext(pair));
  std::vector<unsigned> ids;
  for (copy.InitEnumeration(); copy.GetNext(pair);) ids.push_back(pair.second);
  EXPECT_THAT(ids, UnorderedElementsAre(1, 2));
}

// The walk is in the order of a map of definitions to numbers that took them one after the other,
// also once such a map would have grown many times.
TEST_F(InputProductStructure, NumberingWalksTheDefinitionsInTheOrderOfAMapsSlots) {
  std::vector<char> entities(1'000);
  VORNKelReferenceUniqueID numbering;
  VORNHashMap<VORNIdentifier, unsigned> map;
  for (char& entity : entities) {
    const VORNIdentifier definition(&entity, nullptr);
    const unsigned id = numbering.GetOrCreateUniqueID(
        VORNMakeHolder<VORNKelInputPSReferenceImpl>(reader_.get(), definition, nullptr).get());
    map.Add(definition, id);
  }
  std::vector<std::pair<void*, unsigned>> walked, expected;
  VORNPair<VORNIdentifier, unsigned> pair;
  for (numbering.InitEnumeration(); numbering.GetNext(pair);) {
    walked.emplace_back(pair.first.GetEntity(), pair.second);
  }
  for (const auto& [definition, id] : map) expected.emplace_back(definition.GetEntity(), id);
  EXPECT_EQ(walked, expected);
  unsigned id = 0;
  EXPECT_TRUE(numbering.FindUniqueID(VORNIdentifier(&entities[700], nullptr), id));
  EXPECT_EQ(id, 701u);
  EXPECT_FALSE(numbering.FindUniqueID(VORNIdentifier(&id, nullptr), id));
  EXPECT_EQ(id, 0u);
}

TEST_F(InputProductStructure, AnOccurrenceGivesNoChannelThatIsOutOfRange) {
  VORNKelInputPSOccurrence occurrence;
  occurrence.SetComponentDefinitionPath(reader_->Part(0));
  const std::pair<double, VORNKelPropertyResultType> kCases[] = {
      {256.5 / 255, VORNKelPropertyResultType::Unset},
      {2, VORNKelPropertyResultType::NoValue},
      {65537.0 / 255, VORNKelPropertyResultType::NoValue},
      {1e300, VORNKelPropertyResultType::NoValue},
  };
  for (const auto& [grey, answer] : kCases) {
    reader_->grey = grey;
    unsigned short r = 0, g = 0, b = 0, a = 0;
    EXPECT_EQ(occurrence.GetRGBColor(r, g, b), answer) << grey;
    EXPECT_EQ(occurrence.GetAlphaColor(a), answer) << grey;
    EXPECT_THAT((std::array{r, g, b, a}), testing::Each(256));
  }
}

TEST_F(InputProductStructure, OnlyAUserCreatedOccurrenceTakesPIDsAndAssignmentReplacesThem) {
  VORNKelInputPSOccurrenceInfo read;
  read.AddInstancePID("A");
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NoDocument));
  EXPECT_EQ(read.GetInstancePathPIDs(), nullptr);

  VORNKelInputPSOccurrenceInfo source(/*user_created=*/true);
  source.SetOwnerReferencePID("R");
  source.AddInstancePID("A");
  source.AddInstancePID("B");
  VORNKelInputPSOccurrenceInfo target(/*user_created=*/true);
  target.AddInstancePID("C");
  VORNString pid;
  EXPECT_TRUE(target.GetPID(pid));
  EXPECT_EQ(pid, "◆C");
  target = source;
  EXPECT_TRUE(target.GetPID(pid));
  EXPECT_EQ(pid, "R◆A◇B");
}

TEST_F(InputProductStructure, ALonePartWithoutAFileHasNoStorageName) {
  VORNKelPartFakeAssemblyExporter fake(*document_);
  VORNString name;
  bool is_file = true;
  EXPECT_EQ(fake.GetDefinitionStorageName({}, false, name, is_file), VORNResult::Failure);
  EXPECT_FALSE(is_file);
}

}  // namespace
}  // namespace vornkel::test
