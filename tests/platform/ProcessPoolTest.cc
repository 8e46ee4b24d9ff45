#include <deque>
#include <memory>
#include <string>

#include <VORNMultiProc/ProcessPool.h>

#include <gtest/gtest.h>

#include "tests/platform/TestJob.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using Kernel = VORNProcessPool::ChildProcessType;
using WaitResult = VORNProcessPool::WaitResult_t;

class ProcessPool : public testing::Test {
 protected:
  TestJob& Submit(Behaviour behaviour, const VORNString& text) {
    pool_->Submit(&jobs_.emplace_back(behaviour, text));
    return jobs_.back();
  }

  /// The number of jobs that come back.
  int Drain() {
    int count = 0;
    VORNProcessJob* job = nullptr;
    while (pool_->WaitForNextJob(job, VORNProcessPool::kWaitForever) == WaitResult::JobFinished) {
      count += job != nullptr;
    }
    EXPECT_FALSE(pool_->HasOutstandingJobs());
    return count;
  }

  std::deque<TestJob> jobs_;
  std::unique_ptr<VORNProcessPool> pool_{VORNProcessPool::CreateVORNProcessPool()};
};

TEST_F(ProcessPool, CarriesRecordsLargerThanAnyChannelBothWays) {
  ASSERT_TRUE(pool_->Start(Kernel::Parasolid, 2));
  for (const char letter : {'a', 'b', 'c', 'd', 'e'}) {
    Submit(Behaviour::Echo, std::string(9 << 20, letter));
  }
  EXPECT_EQ(Drain(), 5);
  for (const TestJob& job : jobs_) {
    EXPECT_TRUE(job.HasRun() && job.reply() == job.text() + "@Parasolid");
  }
}

TEST_F(ProcessPool, AFaultyChildCostsOnlyItsOwnJob) {
  const std::pair<Behaviour, bool> cases[] = {
      {Behaviour::ExitWhileReading, false},
      {Behaviour::ExitWhileRunning, false},
      {Behaviour::Throw, false},
      {Behaviour::ShortReply, false},
      {Behaviour::LongReply, false},
      {Behaviour::ExitAfterReplying, true},
  };
  ASSERT_TRUE(pool_->Start(Kernel::QMX, 1));
  for (const auto& [fault, delivers] : cases) {
    SCOPED_TRACE(static_cast<int>(fault));
    const TestJob& before = Submit(Behaviour::Echo, "before");
    const TestJob& faulty = Submit(fault, "faulty");
    const TestJob& next = Submit(Behaviour::Echo, "next");
    const TestJob& last = Submit(Behaviour::Echo, "last");
    EXPECT_EQ(Drain(), 4);

    EXPECT_EQ(faulty.HasRun(), delivers);
    EXPECT_EQ(faulty.reply(), delivers ? "faulty@QMX" : "");
    for (const TestJob* job : {&before, &next, &last}) {
      EXPECT_EQ(job->reply(), job->text() + "@QMX");
    }
  }
}

TEST_F(ProcessPool, TimesOutOnABusyChildAndStopsIt) {
  ASSERT_TRUE(pool_->Start(Kernel::QMX, 1));
  const TestJob& hanging = Submit(Behaviour::Hang, "");
  VORNProcessJob* job = nullptr;
  EXPECT_EQ(pool_->WaitForNextJob(job, 50), WaitResult::TimedOut);
  EXPECT_EQ(job, nullptr);

  pool_->Stop();
  EXPECT_EQ(Drain(), 1);
  EXPECT_FALSE(hanging.HasRun());
}

TEST_F(ProcessPool, AChildShutsItsJobLibraryDownWhileTheModelerIsStillThere) {
  const ScratchDirectory scratch;
  const ScopedVariable variable(kShutdownFileVariable, scratch.PathOf("kernel"));
  ASSERT_TRUE(pool_->Start(Kernel::Ordo, 1));
  Submit(Behaviour::Echo, "");
  Drain();
  pool_.reset();
  EXPECT_EQ(ReadTextFile(scratch.PathOf("kernel")), "Ordo");
}

TEST_F(ProcessPool, DoesNotStartWithoutAModeler) {
  EXPECT_FALSE(pool_->Start(Kernel{0}, 2));
  EXPECT_FALSE(pool_->Start(Kernel::QMX, 0));
}

}  // namespace
}  // namespace vornkel::test
