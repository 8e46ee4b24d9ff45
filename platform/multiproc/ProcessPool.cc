#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include <VORNMultiProc/ProcessJob.h>
#include <VORNMultiProc/ProcessPool.h>

#include "platform/multiproc/Connection.h"
#include "platform/os/System.h"

// Defined here too, so that a host of the library can bind them by reference.
constexpr int VORNProcessPool::kWaitForever;

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;
using Milliseconds = std::chrono::milliseconds;

// Also the time that each child has to say that it is ready.
constexpr std::chrono::seconds kTimeToStart(60);
constexpr std::chrono::seconds kTimeToShutDown(10);

struct Child {
  explicit Child(std::unique_ptr<os::ChildProcess> process)
      : connection(std::move(process)), heard_from(Clock::now()) {}

  /// Whether losing the child costs the first of its jobs. A child that never started any takes one
  /// with it too: otherwise a pool whose children cannot start would replace them for ever.
  bool OwesFirstJob() const { return !jobs.empty() && (is_running_job || !has_started_a_job); }

  Connection connection;
  std::deque<VORNProcessJob*> jobs;  // Sent and not answered: the current one, and the next.
  // Its start, its last bytes, or the time when it was given work while idle. Time limits count
  // from here, so that a job waits behind another, or a reply arrives slowly, without penalty.
  Clock::time_point heard_from;
  bool is_ready = false;
  bool is_running_job = false;
  bool has_started_a_job = false;
};

}  // namespace

class ProcessPool final : public VORNProcessPool {
 public:
  ~ProcessPool() override { Stop(); }

  bool Start(ChildProcessType type, int count) override;
  void Stop() override;
  bool HasOutstandingJobs() const override;
  void Submit(VORNProcessJob* job) override;
  WaitResult_t WaitForNextJob(VORNProcessJob*& job, int timeout_milliseconds) override;
  void SetJobTimeLimit(Milliseconds limit) override { time_limit_ = limit; }

 private:
  bool AddChild();
  /// Moves messages both ways, and drops the children that are lost.
  void Exchange();
  /// False when the child is lost.
  bool ExchangeWith(Child& child);
  bool Accept(Child& child, const Message& message);
  static bool ReadReply(VORNProcessJob& job, std::span<const std::byte> reply);
  void TakeJobsFromLost(Child& child);
  /// When the child should have given a sign of life, if it owes one.
  Deadline DeadlineOf(const Child& child) const;
  /// Kills the children that are past their deadline.
  void EndOverdueChildren();

  void HandOutJobs();
  Child* ChooseChild();
  void SendNextJob(Child& child);
  void GiveUpWaitingJobs();

  /// Waits for news from any child. False when the deadline had passed.
  bool Wait(const Deadline& deadline) const;

  ChildProcessType type_{};
  std::size_t size_ = 0;  // The number of children to keep; 0 while the pool is not running.
  Milliseconds time_limit_{0};
  std::list<Child> children_;
  // Each job's input is written here in turn, into the memory that the last one took.
  VORNIPCOutStream request_;

  // An outstanding job is in one of these two, or with one child.
  std::deque<VORNProcessJob*> waiting_;
  std::deque<VORNProcessJob*> finished_;
};

bool ProcessPool::Start(ChildProcessType type, int count) {
  if (size_ > 0 || count <= 0) return false;
  type_ = type;
  size_ = count;
  while (children_.size() < size_ && AddChild()) continue;

  // One answer shows that children can start; the others catch up meanwhile.
  const Deadline deadline = Clock::now() + kTimeToStart;
  while (!children_.empty() && Wait(deadline)) {
    Exchange();
    if (std::any_of(children_.begin(), children_.end(), std::mem_fn(&Child::is_ready))) return true;
  }
  children_.clear();
  size_ = 0;
  return false;
}

void ProcessPool::Stop() {
  size_ = 0;
  children_.remove_if([this](const Child& child) {
    finished_.insert(finished_.end(), child.jobs.begin(), child.jobs.end());
    return !child.jobs.empty();
  });
  GiveUpWaitingJobs();

  for (Child& child : children_) child.connection.Send(MessageKind::Stop);
  const Deadline deadline = Clock::now() + kTimeToShutDown;
  while (!children_.empty() && Wait(deadline)) Exchange();
  children_.clear();
}

bool ProcessPool::HasOutstandingJobs() const {
  return !waiting_.empty() || !finished_.empty() ||
         std::any_of(children_.begin(), children_.end(),
                     [](const Child& child) { return !child.jobs.empty(); });
}

void ProcessPool::Submit(VORNProcessJob* job) {
  if (!job) return;
  job->has_run_ = false;
  job->exceeded_time_limit_ = {};
  waiting_.push_back(job);
  // Only sends: a caller submits many jobs in a row, and the replies are read while it waits.
  HandOutJobs();
}

VORNProcessPool::WaitResult_t ProcessPool::WaitForNextJob(VORNProcessJob*& job,
                                                          int timeout_milliseconds) {
  job = nullptr;
  if (!HasOutstandingJobs()) return WaitResult_t::NothingLeft;
  Deadline deadline;
  if (timeout_milliseconds >= 0) {
    deadline = Clock::now() + std::chrono::milliseconds(timeout_milliseconds);
  }
  do {
    // Even with a finished job at hand: the children need work for the time that the caller is
    // away.
    Exchange();
    HandOutJobs();
    if (!finished_.empty()) {
      job = finished_.front();
      finished_.pop_front();
      return WaitResult_t::JobFinished;
    }
  } while (Wait(deadline));
  return WaitResult_t::TimedOut;
}

bool ProcessPool::AddChild() {
  auto process = os::ChildProcess::Spawn(kChildHostName, std::to_string(static_cast<int>(type_)));
  if (!process) return false;
  children_.emplace_back(std::move(process));
  return true;
}

void ProcessPool::Exchange() {
  // One look at every channel, in place of a read from each child that has sent nothing.
  std::vector<os::ChildProcess*> processes;
  for (const Child& child : children_) processes.push_back(child.connection.GetProcess());
  os::ChildProcess::WaitForAny(processes, Milliseconds(0));
  for (auto child = children_.begin(); child != children_.end();) {
    if (!child->connection.GetProcess()->HasNews() || ExchangeWith(*child)) {
      ++child;
    } else {
      TakeJobsFromLost(*child);
      child = children_.erase(child);
    }
  }
  EndOverdueChildren();
}

bool ProcessPool::ExchangeWith(Child& child) {
  child.connection.Flush();
  const std::uint64_t heard = child.connection.GetBytesReceived();
  child.connection.ReadArrived();
  if (child.connection.GetBytesReceived() != heard) child.heard_from = Clock::now();
  while (const std::optional<Message> message = child.connection.Receive()) {
    if (!Accept(child, *message)) return false;
  }
  return !child.connection.IsBroken();
}

bool ProcessPool::Accept(Child& child, const Message& message) {
  switch (message.kind) {
    case MessageKind::Ready:
      return !std::exchange(child.is_ready, true);
    case MessageKind::Started:
      if (child.jobs.empty() || child.is_running_job) return false;
      child.is_running_job = true;
      child.has_started_a_job = true;
      return true;
    case MessageKind::Reply:
      if (!child.is_running_job || !ReadReply(*child.jobs.front(), message.payload)) return false;
      finished_.push_back(child.jobs.front());
      child.jobs.pop_front();
      child.is_running_job = false;
      return true;
    default:
      return false;
  }
}

bool ProcessPool::ReadReply(VORNProcessJob& job, std::span<const std::byte> reply) {
  VORNIPCInStream stream(reply);
  try {
    job.StreamFromChildOutputArgs(stream);
    job.has_run_ = stream.GetBytesLeft() == 0;
  } catch (...) {
    job.has_run_ = false;
  }
  if (!job.has_run_) job.DiscardOutputArgs();
  return job.has_run_;
}

void ProcessPool::TakeJobsFromLost(Child& child) {
  if (child.OwesFirstJob()) {
    finished_.push_back(child.jobs.front());
    child.jobs.pop_front();
  }
  waiting_.insert(waiting_.begin(), child.jobs.begin(), child.jobs.end());
}

Deadline ProcessPool::DeadlineOf(const Child& child) const {
  if (!child.is_ready) return child.heard_from + kTimeToStart;
  if (child.jobs.empty() || time_limit_.count() <= 0) return std::nullopt;
  return child.heard_from + time_limit_;
}

void ProcessPool::EndOverdueChildren() {
  const Clock::time_point now = Clock::now();
  for (auto child = children_.begin(); child != children_.end();) {
    const Deadline deadline = DeadlineOf(*child);
    if (!deadline || now < *deadline) {
      ++child;
      continue;
    }
    // Only a job that the child has begun is to blame; a child that hangs before it costs a job as
    // one that dies does.
    if (child->is_ready && child->is_running_job) {
      VORNProcessJob* job = child->jobs.front();
      child->jobs.pop_front();
      child->is_running_job = false;
      job->exceeded_time_limit_ = time_limit_;
      finished_.push_back(job);
    }
    TakeJobsFromLost(*child);
    child = children_.erase(child);
  }
}

void ProcessPool::HandOutJobs() {
  while (!waiting_.empty()) {
    Child* child = ChooseChild();
    if (!child) break;
    SendNextJob(*child);
  }
  if (children_.empty()) GiveUpWaitingJobs();
}

Child* ProcessPool::ChooseChild() {
  const auto child_with = [this](std::size_t job_count) -> Child* {
    for (Child& child : children_) {
      if (child.jobs.size() == job_count) return &child;
    }
    return nullptr;
  };
  if (Child* idle = child_with(0)) return idle;
  if (children_.size() < size_ && AddChild()) return &children_.back();
  // The last jobs are not given in advance: one could sit behind a long job while others idle.
  return waiting_.size() >= children_.size() ? child_with(1) : nullptr;
}

void ProcessPool::SendNextJob(Child& child) {
  VORNProcessJob* job = waiting_.front();
  waiting_.pop_front();
  request_.Clear();
  try {
    JobNames::Of(job->GetJobDefinition()).Write(request_);
    job->StreamToChildInputArgs(request_);
  } catch (...) {
    finished_.push_back(job);
    return;
  }
  if (child.jobs.empty()) child.heard_from = Clock::now();
  child.jobs.push_back(job);
  child.connection.Send(MessageKind::Job, request_.GetBytes());
}

void ProcessPool::GiveUpWaitingJobs() {
  finished_.insert(finished_.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
}

bool ProcessPool::Wait(const Deadline& deadline) const {
  const Clock::time_point now = Clock::now();
  if (deadline && *deadline <= now) return false;
  // A child's deadline ends the wait too, so that the caller's next exchange can end the child.
  Deadline wake = deadline;
  for (const Child& child : children_) {
    const Deadline child_deadline = DeadlineOf(child);
    if (child_deadline && (!wake || *child_deadline < *wake)) wake = child_deadline;
  }
  std::optional<Milliseconds> timeout;
  if (wake) timeout = std::max(Milliseconds(0), std::chrono::ceil<Milliseconds>(*wake - now));
  std::vector<os::ChildProcess*> processes;
  for (const Child& child : children_) processes.push_back(child.connection.GetProcess());
  os::ChildProcess::WaitForAny(processes, timeout);
  return true;
}

}  // namespace vorn

VORNProcessPool* VORNProcessPool::CreateVORNProcessPool() { return new vorn::ProcessPool; }

int VORNProcessPool::GetDefaultNumberOfProcesses() { return vorn::os::ProcessorCount(); }

const char* VORNProcessPool::GetModelerLibraryName(ChildProcessType type) {
  switch (type) {
    case ChildProcessType::Ordo:
      return "VORNKelOrdo";
    case ChildProcessType::QMX:
      return "VORNKelQMX";
    case ChildProcessType::Parasolid:
      return "VORNKelParasolid";
    default:
      return "";
  }
}

VORNProcessPool::~VORNProcessPool() = default;
