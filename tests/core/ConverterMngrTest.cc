/*
 * Drives the converter manager through a subclass that records submissions instead of converting
 * anything. A call to Queue picks the active representation and hands over a definition; the
 * manager turns that into a task ID and calls back into the fake, whose answer decides whether the
 * task counts as running. Drain then polls the manager, which asks the fake for finished tasks and
 * reports convert IDs. The expected task IDs follow one formula: the convert ID times 16, plus 1
 * for visualization, 2 for mechanical or 3 for both.
 */
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Exception.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNKel/InputPSReferenceImpl.h>

#include <gmock/gmock.h>

#include "tests/support/ConverterManagers.h"
#include "tests/support/Documents.h"
#include "tests/support/Policies.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;
using Rep = VORNKelRep;

// Finishes its tasks in the reverse order of their submission.
class FakeManager : public TestConverterManager {
 public:
  using TestConverterManager::TestConverterManager;
  using VORNKelConverterMngr::FindTaskIdVisu;
  using VORNKelConverterMngr::UpdateVisuStatus;

  // The representation has to be set first, because the manager reads it when it builds the task
  // ID and the options. The fake's own address serves as a definition that is not null.
  VORNResult Queue(Rep rep, unsigned id, const VORNKelPolicy& policy = {}) {
    SetActiveRep(rep);
    return AddDefinitionToConvert(id, VORNIdentifier(this, nullptr), policy);
  }

  // The convert IDs that are reported until the pass is complete.
  std::vector<unsigned> Drain() {
    // Stops at completion or at the first refusal, so a manager that never completes but has no
    // data cannot hang the test.
    std::vector<unsigned> ids;
    unsigned id = 0;
    while (!IsComplete() && HasDataAvailableFor(id)) ids.push_back(id);
    return ids;
  }

  VORNResult answer = VORNResult::Success;
  bool throws = false;
  std::vector<unsigned> submitted;
  const void* last_definition = nullptr;
  VORNOptions last_options;

 private:
  VORNResult DoAddPartDocumentToConvert(unsigned task_id, const VORNIdentifier& definition,
                                        VORNOptions& options) override {
    // Recorded before the throw and the answer, so that refused attempts show up in the list as
    // well. Only a successful answer makes the task one that can finish.
    submitted.push_back(task_id);
    last_definition = definition.GetEntity();
    last_options = options;
    if (throws) throw VORNException("refused");
    if (answer.IsSuccess()) running_.push_back(task_id);
    return answer;
  }
  bool DoIsComplete() override { return running_.empty(); }
  bool DoHasDataAvailable(unsigned& task_id) override {
    if (running_.empty()) return false;
    // Taking from the back makes the reported order differ from the queued one: tasks for 1, 2, 3
    // finish as 3, 2, 1.
    task_id = running_.back();
    running_.pop_back();
    return true;
  }
  std::vector<unsigned> running_;
};

class ConverterMngr : public testing::Test {
 protected:
  VORNString LastRepresentation() const {
    VORNString text;
    manager_.last_options.GetValue("Representation", text);
    return text;
  }

  // The order of these members matters: the exporter is built from the document and the manager
  // from the exporter, and they are destroyed in reverse.
  EmptyDocument document_;
  VORNAssemblyExporter assembly_{document_};
  FakeManager manager_{assembly_};
};

TEST_F(ConverterMngr, SubmitsEachKindOfAPartOnce) {
  // For ID 5 the base is 80. Visualization submits 81 and its repeat nothing; Both then needs only
  // the mechanical half, 82, and the last Mechanical adds nothing.
  for (Rep rep : {Rep::Visualization, Rep::Visualization, Rep::Both, Rep::Mechanical}) {
    EXPECT_EQ(manager_.Queue(rep, 5), VORNResult::Success);
  }
  // With no active representation the part is submitted as both, 96 + 3 = 99, which already covers
  // the mechanical request after it.
  manager_.Queue(Rep::None, 6);
  manager_.Queue(Rep::Mechanical, 6);
  EXPECT_THAT(manager_.submitted, ElementsAre(81, 82, 99));
}

TEST_F(ConverterMngr, QueuesTheDefinitionOfAnInputReference) {
  // Only the address of this variable matters; it identifies the definition that must arrive at
  // the fake unchanged.
  const int definition = 0;
  const VORNKelInputPSReferenceImpl reference(&assembly_, VORNIdentifier(&definition, nullptr),
                                              nullptr);
  manager_.SetActiveRep(Rep::Both);
  EXPECT_EQ(manager_.AddPartDocumentToConvert(5, &reference, {}), VORNResult::Success);
  EXPECT_THAT(manager_.submitted, ElementsAre(83));
  EXPECT_EQ(manager_.last_definition, &definition);
}

TEST_F(ConverterMngr, RefusesWhatItCannotIdentify) {
  const VORNKelInputPSReferenceImpl without_definition;
  const VORNKelInputPSReferenceImpl invalid(&assembly_, VORNIdentifier(), nullptr);
  EXPECT_EQ(manager_.AddPartDocumentToConvert(1, nullptr, {}), VORNResult::Failure);
  EXPECT_EQ(manager_.AddPartDocumentToConvert(1, &without_definition, {}), VORNResult::Failure);
  EXPECT_EQ(manager_.AddPartDocumentToConvert(1, &invalid, {}), VORNResult::Failure);
  // The task ID keeps four low bits for the kind, so 1 << 28 times 16 no longer fits into 32 bits.
  // The largest usable convert ID is one less.
  EXPECT_EQ(manager_.Queue(Rep::Both, 1U << 28), VORNResult::Failure);
  EXPECT_THAT(manager_.submitted, ElementsAre());
}

TEST_F(ConverterMngr, FailedSubmissionCanBeRetriedAndKeepsTheOtherKind) {
  manager_.Queue(Rep::Visualization, 5);
  // Neither a failed answer nor an exception may leave the mechanical task marked as submitted, so
  // 82 appears three times. The final visualization request adds nothing, since the failures did
  // not disturb 81.
  manager_.answer = VORNResult::CannotCreate;
  EXPECT_EQ(manager_.Queue(Rep::Mechanical, 5), VORNResult::CannotCreate);
  manager_.answer = VORNResult::Success;
  manager_.throws = true;
  EXPECT_THROW(manager_.Queue(Rep::Mechanical, 5), VORNException);
  manager_.throws = false;
  manager_.Queue(Rep::Mechanical, 5);
  manager_.Queue(Rep::Visualization, 5);
  EXPECT_THAT(manager_.submitted, ElementsAre(81, 82, 82, 82));
}

TEST_F(ConverterMngr, AsksForTheActiveRepresentationUnlessThePolicySaysOtherwise) {
  const struct {
    Rep rep;
    const char* brep_only;
    const char* text;
  } cases[] = {
      {Rep::Visualization, "1", "Visualization"},
      {Rep::Mechanical, "0", "BRep+PMI"},
      {Rep::Both, "1", "BRep+Visualization"},
      {Rep::None, "0", "BRep+PMI+Visualization"},
  };
  unsigned id = 0;
  for (const auto& [rep, brep_only, text] : cases) {
    ScopedVariable variable("VORNRepresentationBRepOnly", VORNString(brep_only));
    // A fresh ID for each case forces a new submission; a part that was already queued would leave
    // the options of the case before in place.
    manager_.Queue(rep, ++id);
    EXPECT_EQ(LastRepresentation(), text);
  }
  // An explicit option in the policy wins over the text derived from the active representation.
  manager_.Queue(Rep::Both, ++id, GeneralPolicy({{"Representation", "Mesh"}}));
  EXPECT_EQ(LastRepresentation(), "Mesh");
}

TEST_F(ConverterMngr, ReplaysAFinishedRepresentationInTheOrderOfTheFirstPass) {
  // The first pass finishes as 3, 2, 1 and fixes the order for later replays. Its end also resets
  // the active representation to None.
  for (unsigned id : {1, 2, 3}) manager_.Queue(Rep::Mechanical, id);
  EXPECT_THAT(manager_.Drain(), ElementsAre(3, 2, 1));
  EXPECT_EQ(manager_.GetActiveRep(), Rep::None);

  for (unsigned id : {2, 3, 1}) manager_.Queue(Rep::Visualization, id);
  EXPECT_THAT(manager_.Drain(), ElementsAre(1, 3, 2));

  // Nothing is queued here, so the IDs come from what the manager remembers. Visualization
  // finished as 1, 3, 2 in its own pass, yet it too is replayed as 3, 2, 1.
  for (Rep rep : {Rep::Mechanical, Rep::Visualization, Rep::Both}) {
    manager_.SetActiveRep(rep);
    EXPECT_THAT(manager_.Drain(), ElementsAre(3, 2, 1));
  }
  unsigned id = 0;
  EXPECT_FALSE(manager_.HasDataAvailableFor(id));
  EXPECT_EQ(id, std::numeric_limits<unsigned>::max());
}

TEST_F(ConverterMngr, LetsASubclassFindAndCompleteAPartsTasks) {
  manager_.Queue(Rep::Mechanical, 9);
  manager_.Queue(Rep::Mechanical, 5);
  unsigned task = 7;
  // The value 7 marks outputs that were not written. An unknown part leaves the task at 7 and sets
  // the index to -1; a known part without a visualization task gives task 0 and its real index,
  // here 1.
  int index = 7;
  EXPECT_FALSE(manager_.FindTaskIdMech(4, task, index));
  EXPECT_THAT(std::pair(task, index), testing::Pair(7, -1));
  EXPECT_FALSE(manager_.FindTaskIdVisu(5, task, index));
  EXPECT_THAT(std::pair(task, index), testing::Pair(0, 1));

  // The first task recorded for a part stays, so 81 does not replace 82. Index 2 lies past the two
  // queued parts and must have no effect.
  manager_.UpdateVisuStatus(1, 82);
  manager_.UpdateVisuStatus(1, 81);
  manager_.UpdateVisuStatus(2, 81);
  EXPECT_TRUE(manager_.FindTaskIdVisu(5, task, index));
  EXPECT_EQ(task, 82U);
}

// IDs that run up from 1 and IDs far above the count of parts are kept apart; each is found at the
// index of its first queuing, also one that the run of small IDs later passes.
TEST_F(ConverterMngr, FindsEachPartItQueuedAtItsIndexWhateverItsConvertId) {
  // Starts with the largest ID that still fits, then has small ones out of order. They get indices
  // 0 to 3, so in the run below ID 1 gets index 4, while 2 and 3 keep 3 and 1.
  std::vector<unsigned> ids = {(1U << 28) - 1, 3, 500, 2};
  // Steps over the ID after each multiple of 7, which leaves holes at 8, 15, 22 and so on. The
  // value 500 is not in a hole, so the run queues it a second time.
  for (unsigned id = 1; id <= 1'000; id += id % 7 == 0 ? 2 : 1) ids.push_back(id);
  ids.push_back(100'000);
  std::vector<std::pair<unsigned, int>> first_index;
  for (const unsigned id : ids) {
    manager_.Queue(Rep::Mechanical, id);
    if (std::ranges::find(first_index, id, &std::pair<unsigned, int>::first) == first_index.end()) {
      first_index.emplace_back(id, static_cast<int>(first_index.size()));
    }
  }
  EXPECT_EQ(manager_.submitted.size(), first_index.size());
  for (const auto& [id, expected] : first_index) {
    unsigned task = 0;
    int index = -1;
    EXPECT_TRUE(manager_.FindTaskIdMech(id, task, index)) << id;
    EXPECT_EQ(index, expected) << id;
    EXPECT_EQ(task, (id << 4) + 2) << id;
  }
  // Covers zero, two holes in the run, the ID just past its end, and large IDs that were not
  // queued.
  for (const unsigned absent : {0U, 8U, 15U, 1'001U, 99'999U, 1U << 27}) {
    unsigned task = 0;
    int index = 0;
    EXPECT_FALSE(manager_.FindTaskIdMech(absent, task, index)) << absent;
    EXPECT_EQ(index, -1) << absent;
  }
}

}  // namespace
}  // namespace vornkel::test
