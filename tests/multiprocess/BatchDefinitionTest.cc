/*
 * Checks how a batch turns a product tree into conversion jobs, each a part reference with a
 * policy of its own. The fixture imports one tree with repeated, suppressed and recursive
 * instances. JobsOf then reduces a batch to readable texts, so order and duplicates can be
 * compared directly. Further tests cover the logging settings of a job, lists filled by hand and a
 * batch without a product.
 */
#include <string>
#include <vector>

#include <VORNBase/Exception.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/MultiProcessBatchDefinition.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/Policies.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using Batch = VORNKelMultiProcessBatchDefinition;
using Mode = VORNKelLoggingModeType;

constexpr const char* kConfigName = "vkel.*.Reader.ConfigName";

/// "part:configuration" for each job.
std::vector<std::string> JobsOf(const Batch& batch) {
  std::vector<std::string> texts;
  Batch::JobMetaData_t job;
  for (auto jobs = batch.GetJobs(); jobs.Next(job);) {
    // New options for each job, so a configuration cannot carry over from the job before.
    VORNOptions options;
    job.policy->TransferImportOptionsTo(options);
    VORNString configuration;
    options.GetValue(kConfigName, configuration);
    texts.push_back((job.reference->GetReferenceName() + ":" + configuration).str());
  }
  return texts;
}

class BatchDefinitionTest : public EndToEndTest {
 protected:
  // "loop" contains itself.
  VORNKelInputProductStructure& product_ = Import(Write("top.vkel", Document(R"(
      "definitions": [
        {"id": "a", "part": {}}, {"id": "b", "part": {}, "configuration": "Own"},
        {"id": "c", "part": {}}, {"id": "d", "part": {}},
        {"id": "loop", "assembly": {"instances": [
          {"id": "1", "definition": "loop"}, {"id": "2", "definition": "b"},
          {"id": "3", "definition": "a", "configuration": "Long"},
          {"id": "4", "definition": "c", "suppressed": true}]}},
        {"id": "spare", "assembly": {"instances": [{"id": "1", "definition": "d"}]}}],
      "instances": [
        {"id": "1", "definition": "a"}, {"id": "2", "definition": "spare", "suppressed": true},
        {"id": "3", "definition": "loop"}, {"id": "4", "definition": "a"},
        {"id": "5", "definition": "a", "configuration": "Long"}])")));
};

TEST_F(BatchDefinitionTest, HasAJobForEachPartAndConfigurationInTheOrderOfTheTree) {
  // Instance 1 gives "a:", the suppressed "spare" gives "d:", and "loop" gives the other three
  // while its instance of itself adds nothing. Instances 4 and 5 repeat jobs that exist already.
  EXPECT_THAT(JobsOf(Batch(product_, nullptr)), ElementsAre("a:", "d:", "b:Own", "a:Long", "c:"));
}

TEST_F(BatchDefinitionTest, LeavesSuppressedInstancesOutWhenThePolicyNamesAConfiguration) {
  const VORNKelOptions options = ListOf({{kConfigName, "Host"}});
  VORNKelPolicy policy;
  policy.AddOrUpdateImportOptions("vkel", &options);
  const Bytes before = BytesOf(policy);

  // The policy's "Host" fills in only where the tree names no configuration, so "Own" and "Long"
  // stay. Parts "c" and "d" are reached only through suppressed instances and drop out.
  EXPECT_THAT(JobsOf(Batch(product_, &policy)), ElementsAre("a:Host", "b:Own", "a:Long"));
  EXPECT_EQ(BytesOf(policy), before);
}

TEST_F(BatchDefinitionTest, GivesEachJobALogOfItsOwnAndRemembersTheCallersMode) {
  // A job keeps the log directory but loses the shared file name and the Append mode; None is
  // kept. A mode given as the text "two" is recorded as Invalid, and the job's policy gets 1
  // instead.
  const struct {
    VORNKelPolicy callers;
    Mode mode;
    VORNKelPolicy jobs;
  } cases[] = {
      {{}, Mode::None, {}},
      {LoggingPolicy("logs", "all.log", Mode::Append), Mode::Append, LoggingPolicy("logs")},
      {LoggingPolicy("logs", "all.log", Mode::None), Mode::None,
       LoggingPolicy("logs", "", Mode::None)},
      {GeneralPolicy({{"*.*.*.LoggingMode", "two"}}), Mode::Invalid,
       GeneralPolicy({{"*.*.*.LoggingMode", 1}})},
  };
  for (const auto& [callers, mode, jobs] : cases) {
    const Bytes before = BytesOf(callers);
    const Batch batch(product_, &callers);
    Batch::JobMetaData_t job;
    ASSERT_TRUE(batch.GetJobs().Next(job));
    EXPECT_EQ(job.logging_mode, mode);
    EXPECT_EQ(BytesOf(*job.policy), BytesOf(jobs));
    EXPECT_EQ(BytesOf(callers), before);
  }
}

TEST_F(BatchDefinitionTest, TakesJobsOfTheHostsChoice) {
  Batch batch(product_, nullptr);
  batch.ClearJobList();
  const VORNKelPolicy policy;
  // Unique references follow the order of the tree, so index 1 is "d", after "a".
  const VORNKelInputPSReference part = product_.GetUniqueReference(1);
  // A job needs both a reference and a policy. The two calls with a null add nothing, and only the
  // last one counts.
  batch.AddSpecificJob(&part, nullptr);
  batch.AddSpecificJob(static_cast<VORNKelInputPSReference*>(nullptr), &policy);
  batch.AddSpecificJob(&part, &policy);
  EXPECT_THAT(JobsOf(batch), ElementsAre("d:"));
}

TEST(BatchDefinition, IsEmptyWithoutAProductAndHasNoDestinationWithoutAKernel) {
  VORNKelInputProductStructure product;
  const Batch batch(product, nullptr);
  EXPECT_EQ(batch.GetJobs().Count(), 0);
  EXPECT_THROW(batch.GetDestinationType(), VORNException);
}

}  // namespace
}  // namespace vornkel::test
