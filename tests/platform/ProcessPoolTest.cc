/*
 * Drives a pool of child processes with fake jobs that echo, crash, hang or flood, and checks that
 * each submitted job comes back exactly once. A test starts the pool, submits jobs that the
 * fixture owns, and collects them through WaitForNextJob. HasRun, echo and child_id then tell
 * whether a job was done, with what result and by which process. Where timing matters, files in
 * the scratch directory act as signals between the test and the children.
 */
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include <VORNBase/MProcSystemBase.h>
#include <VORNMultiProc/ProcessPool.h>

#include <gtest/gtest.h>

#include "tests/platform/FakeJob.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using WaitResult = VORNProcessPool::WaitResult_t;
using Kernel = VORNProcessPool::ChildProcessType;

class ProcessPool : public testing::Test {
 protected:
  void Start(int children, Kernel kernel = Kernel::QMX) {
    ASSERT_TRUE(pool_->Start(kernel, children));
  }

  // The pool is given a bare pointer, so a job must stay where it is until it comes back. Adding
  // at the end of a deque moves no element, which also keeps the returned references valid.
  FakeJob& Submit(FakeJob job) {
    pool_->Submit(&jobs_.emplace_back(std::move(job)));
    return jobs_.back();
  }

  void SubmitEchoes(int count) {
    // The text is the job's index in `jobs_`, so echoes differ within a test: after one other job,
    // five echoes are "1" to "5".
    for (int i = 0; i < count; ++i) Submit(FakeJob(Act::Echo, std::to_string(jobs_.size())));
  }

  /// Every job must come back, and only once.
  void CollectAll() {
    // Meant for tests that have taken no job back themselves, since the number seen is compared
    // with all of `jobs_`.
    std::set<VORNProcessJob*> seen;
    VORNProcessJob* job = nullptr;
    while (pool_->HasOutstandingJobs()) {
      ASSERT_EQ(pool_->WaitForNextJob(job, VORNProcessPool::kWaitForever), WaitResult::JobFinished);
      ASSERT_TRUE(seen.insert(job).second);
    }
    EXPECT_EQ(seen.size(), jobs_.size());
    // With nothing outstanding, even an endless wait has to return at once, and it clears the
    // pointer.
    EXPECT_EQ(pool_->WaitForNextJob(job, VORNProcessPool::kWaitForever), WaitResult::NothingLeft);
    EXPECT_EQ(job, nullptr);
  }

  // True once the file keeps the same text for 300 ms. This relies on a live job changing its file
  // more often than that.
  static bool StopsBeating(const VORNString& path) {
    return Eventually([&] {
      const std::string before = ReadTextFile(path);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      return ReadTextFile(path) == before;
    });
  }

  ScratchDirectory scratch_;
  std::deque<FakeJob> jobs_;
  // Declared last and so destroyed first, while the jobs it was given and the scratch directory
  // still exist.
  std::unique_ptr<VORNProcessPool> pool_{VORNProcessPool::CreateVORNProcessPool()};
};

TEST_F(ProcessPool, SpreadsJobsOverItsChildren) {
  Start(3);
  SubmitEchoes(200);
  CollectAll();
  std::set<int> children;
  for (const FakeJob& job : jobs_) {
    EXPECT_TRUE(job.HasRun());
    EXPECT_EQ(job.echo, job.text);
    children.insert(job.child_id);
  }
  EXPECT_EQ(children.size(), 3u);
  // No job may run in the calling process itself.
  EXPECT_FALSE(children.contains(VORNMProcSystemBase::GetProcessID()));
}

TEST_F(ProcessPool, CallsTheLibrarysEntriesInOrderWhileTheModelerIsThere) {
  // Set before the pool starts, so that the child inherits the variable.
  const ScopedVariable diary("FAKE_JOBS_DIARY", scratch_.PathOf("diary"));
  Start(1, Kernel::Ordo);
  FakeJob job;
  job.init = "InitFakeJobs";
  Submit(job);
  // Submit takes a copy, so these are two jobs that name the same init entry. The diary must show
  // one init, a create and destroy for each job, and one shutdown.
  Submit(job);
  CollectAll();
  // Ends the child first, since its shutdown is the last entry of the diary.
  pool_.reset();
  EXPECT_EQ(ReadTextFile(scratch_.PathOf("diary")),
            "Ordo:init Ordo:create Ordo:destroy Ordo:create Ordo:destroy Ordo:shutdown ");
}

TEST_F(ProcessPool, NeverBlocksOnAFullChannel) {
  Start(1);
  const VORNString gate = scratch_.PathOf("gate");
  Submit(FakeJob(Act::AwaitFile, gate));
  // Each text is 20 << 20, or 20,971,520 bytes, far more than a channel buffers. The child reads
  // nothing until the gate file exists, so a Submit that waited to send it all would never return.
  for (const char letter : {'a', 'b'}) Submit(FakeJob(Act::Echo, std::string(20 << 20, letter)));

  // The child is not reading, and a time-out still is one.
  VORNProcessJob* job = &jobs_.front();
  // A time-out of 0 only polls. The pointer starts out set, so that the null found after the first
  // call must come from that call.
  for (const int timeout : {0, 30}) {
    EXPECT_EQ(pool_->WaitForNextJob(job, timeout), WaitResult::TimedOut);
    EXPECT_EQ(job, nullptr);
  }
  WriteTextFile(gate, "");
  CollectAll();
  for (const FakeJob& each : jobs_) EXPECT_TRUE(each.HasRun() && each.echo == each.text);
}

TEST_F(ProcessPool, ChildrenGoOnWhileTheCallerIsAway) {
  Start(1);
  for (const char* name : {"1", "2", "3"}) Submit(FakeJob(Act::Touch, scratch_.PathOf(name)));
  // No call into the pool is made while this waits, so the second job must have been passed to the
  // child before the first was collected.
  EXPECT_TRUE(Eventually([&] { return FileExists(scratch_.PathOf("2")); }));
  VORNProcessJob* job = nullptr;
  pool_->WaitForNextJob(job, VORNProcessPool::kWaitForever);
  EXPECT_EQ(job, &jobs_.front());
  // The pool runs no thread, so jobs move on to a child only inside its calls. The single wait
  // above has to be enough to send the third.
  EXPECT_TRUE(Eventually([&] { return FileExists(scratch_.PathOf("3")); }));
}

// The defaults describe a job that works; each entry of the table changes only what is to go
// wrong.
struct Fault {
  const char* name;
  Act act = Act::Echo;
  const char* library = "VORNFakeJobs";
  const char* create = "CreateFakeJob";
};

// GoogleTest finds this through the type's namespace, and PrintToStringParamName builds the test
// names from it. Names in the table must therefore be unique and made of letters and digits.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

const Fault kFaults[] = {
    {"InputCannotBeWritten", Act::FailToSend},
    {"NoLibrary", Act::Echo, "VORNNoSuchLibrary"},
    {"NoCreateEntry", Act::Echo, "VORNFakeJobs", "NoSuchEntry"},
    {"NoJobIsMade", Act::Echo, "VORNFakeJobs", "CreateNoJob"},
    {"CrashOnInput", Act::CrashOnInput},
    {"CrashInRun", Act::CrashInRun},
    {"ExitInRun", Act::ExitInRun},
    {"ThrowInRun", Act::ThrowInRun},
    {"CrashOnOutput", Act::CrashOnOutput},
    {"ShortReply", Act::ShortReply},
    {"LongReply", Act::LongReply},
    {"GarbledReply", Act::GarbledReply},
    {"CrashAfterReply", Act::CrashOnDestroy},
};

class ChildFault : public ProcessPool, public testing::WithParamInterface<Fault> {};

TEST_P(ChildFault, CostsOnlyItsOwnJob) {
  FakeJob faulty(GetParam().act, "faulty");
  faulty.library = GetParam().library;
  faulty.create = GetParam().create;

  // More faults than children: as a child's first job, with others queued behind, and last of all.
  Start(2);
  Submit(faulty);
  SubmitEchoes(5);
  Submit(faulty);
  Submit(faulty);
  SubmitEchoes(5);
  Submit(faulty);
  CollectAll();

  for (const FakeJob& job : jobs_) {
    // A child that crashes while destroying its job has already replied, so that result counts.
    // Every other fault must leave the job without a run and without an echo.
    const bool is_delivered = job.text != "faulty" || job.act == Act::CrashOnDestroy;
    EXPECT_EQ(job.HasRun(), is_delivered) << job.text;
    EXPECT_EQ(job.echo, is_delivered ? job.text : "");
  }
}

INSTANTIATE_TEST_SUITE_P(, ChildFault, testing::ValuesIn(kFaults),
                         testing::PrintToStringParamName());

TEST_F(ProcessPool, DropsAReplyThatIsCutOff) {
  Start(1);
  const FakeJob& cut = Submit(FakeJob(Act::DieMidReply, scratch_.PathOf("died")));
  // The file tells that the child has got as far as its broken reply. Only then is another job
  // queued, which must still be done.
  ASSERT_TRUE(Eventually([&] { return FileExists(cut.text); }));
  const FakeJob& next = Submit(FakeJob());
  CollectAll();
  EXPECT_FALSE(cut.HasRun());
  EXPECT_EQ(cut.echo, "");
  EXPECT_TRUE(next.HasRun());
}

TEST_F(ProcessPool, GivesUpAChildThatNeverStopsSending) {
#ifndef __linux__
  GTEST_SKIP() << "The fake job finds its channel through /proc.";
#endif
  Start(2);
  const FakeJob& flood = Submit(FakeJob(Act::Flood, "flood"));
  SubmitEchoes(4);
  // Returns only if the pool stops listening to the flooding child at some point; the echoes then
  // show that the others lost nothing.
  CollectAll();
  EXPECT_FALSE(flood.HasRun());
  for (const FakeJob& job : jobs_) EXPECT_EQ(job.HasRun(), &job != &flood) << job.text;
}

TEST_F(ProcessPool, HandsJobsBackWhenItHasNoChildren) {
  EXPECT_FALSE(pool_->Start(Kernel::QMX, 0));
  EXPECT_FALSE(pool_->Start(Kernel{0}, 2));  // No modeler goes by that number.
  // Without a child the job is still accepted, and comes back undone instead of being waited for
  // forever.
  const FakeJob& job = Submit(FakeJob());
  CollectAll();
  EXPECT_FALSE(job.HasRun());
}

TEST_F(ProcessPool, StoppingEndsABusyChild) {
  Start(1);
  const FakeJob& endless = Submit(FakeJob(Act::Beat, scratch_.PathOf("beat")));
  SubmitEchoes(3);
  // Makes sure that the child is inside the endless job before the pool is stopped.
  ASSERT_TRUE(Eventually([&] { return FileExists(endless.text); }));
  pool_->Stop();
  EXPECT_TRUE(StopsBeating(endless.text));
  // Jobs cut short by Stop, and those queued behind them, are still handed back.
  CollectAll();
  for (const FakeJob& job : jobs_) EXPECT_FALSE(job.HasRun());
}

TEST_F(ProcessPool, GivesUpAJobThatRunsPastTheTimeLimit) {
  using namespace std::chrono_literals;
  Start(2);
  pool_->SetJobTimeLimit(1s);
  SubmitEchoes(3);
  FakeJob& stopped = Submit(FakeJob(Act::Stop, "stopped"));
  SubmitEchoes(3);
  const FakeJob& endless = Submit(FakeJob(Act::Beat, scratch_.PathOf("beat")));
  SubmitEchoes(3);
  CollectAll();

  // `stopped` is not const but `endless` is; as_const gives both pointers the one type that the
  // list needs.
  for (const FakeJob* job : {&std::as_const(stopped), &endless}) {
    EXPECT_TRUE(job->HasTimedOut());
    EXPECT_EQ(job->GetExceededTimeLimit(), 1s);
    EXPECT_FALSE(job->HasRun());
  }
  // The time-out must end the child's process, not merely give up waiting for it.
  EXPECT_TRUE(StopsBeating(endless.text));
  for (const FakeJob& job : jobs_) {
    if (job.act == Act::Echo) {
      EXPECT_TRUE(job.HasRun() && !job.HasTimedOut()) << job.text;
    }
  }

  // A job may be tried again, and starts afresh.
  stopped.act = Act::Echo;
  VORNProcessJob* again = &stopped;
  pool_->Submit(again);
  ASSERT_EQ(pool_->WaitForNextJob(again, VORNProcessPool::kWaitForever), WaitResult::JobFinished);
  EXPECT_TRUE(stopped.HasRun() && !stopped.HasTimedOut());
  EXPECT_EQ(stopped.echo, "stopped");
}

TEST_F(ProcessPool, CountsTheTimeLimitForEachJobFromItsStart) {
  using namespace std::chrono_literals;
  // Either job alone keeps to the limit, though the second was sent while the first ran. A child
  // that hangs between jobs costs no job: the one that it had not begun is done by another.
  Start(1);
  // Two sleeps of 1200 ms take 2400 ms in one child. A limit counted from the sending would strike
  // the second job, although each stays below 2000 ms.
  pool_->SetJobTimeLimit(2s);
  Submit(FakeJob(Act::Sleep, "1200"));
  Submit(FakeJob(Act::Sleep, "1200"));
  Submit(FakeJob(Act::StopAfterReply, "hangs after its reply"));
  Submit(FakeJob(Act::Echo, "waits behind it"));
  CollectAll();
  for (const FakeJob& job : jobs_) {
    EXPECT_TRUE(job.HasRun() && !job.HasTimedOut()) << job.text;
    EXPECT_EQ(job.echo, job.text);
  }
  // The pool was started with one child, so another id means that the hanging one was replaced.
  EXPECT_NE(jobs_.back().child_id, jobs_.front().child_id);
}

TEST_F(ProcessPool, ABusyChildEndsWithItsParent) {
  Start(1);
  const FakeJob& parent = Submit(FakeJob(Act::OrphanABeat, scratch_.PathOf("beat")));
  CollectAll();
  // Proves that the beat had begun; a file never written would pass for one that has stopped.
  ASSERT_TRUE(FileExists(parent.text));
  EXPECT_TRUE(StopsBeating(parent.text));
}

TEST_F(ProcessPool, StartsNoThreadAndLeavesNoProcessOrDescriptor) {
  namespace fs = std::filesystem;
  // On Windows a path without a drive is not absolute, which skips the test there.
  if (!fs::path("/proc").is_absolute()) GTEST_SKIP() << "Looks at the process through /proc.";
  const auto count = [](const char* directory) {
    // Listing /proc/self/fd opens a descriptor itself. It is part of both counts and so cancels
    // out.
    return std::distance(fs::directory_iterator(directory), fs::directory_iterator());
  };
  const auto descriptors = count("/proc/self/fd");
  const auto threads = count("/proc/self/task");

  Start(2);
  SubmitEchoes(2);
  // Makes the pool replace a child, so that the leftovers of a crash are counted as well.
  Submit(FakeJob(Act::CrashInRun));
  SubmitEchoes(6);
  CollectAll();
  EXPECT_EQ(count("/proc/self/task"), threads);
  pool_.reset();

  EXPECT_EQ(count("/proc/self/fd"), descriptors);
  for (const FakeJob& job : jobs_) {
    // A process that has ended but was not waited for still has its entry in /proc, so this also
    // checks that each child was reaped.
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(job.child_id)));
  }
}

}  // namespace
}  // namespace vornkel::test
