// The program that a process pool starts: VORNChildHost <child process type> <channel>.
//
// It loads the modeler, then runs one job after the other until it is told to stop. Whatever goes
// wrong ends the process, which is how the pool learns that the job has not run.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <VORNBase/Exception.h>
#include <VORNBase/Library.h>
#include <VORNBase/Q9System.h>
#include <VORNMultiProc/ProcessJob.h>
#include <VORNMultiProc/ProcessPool.h>

#include "platform/multiproc/Protocol.h"
#include "platform/os/ChildMemory.h"
#include "platform/os/ParentChannel.h"

namespace vorn {
namespace {

// A larger payload goes after its header by a write of its own, since a copy would cost more than
// the write saves.
constexpr std::size_t kLargestCopiedPayload = 64 << 10;

void Require(bool condition, const VORNString& complaint) {
  if (!condition) throw VORNException(complaint);
}

/// A library that makes jobs, from its first job until the child stops.
class JobLibrary {
 public:
  using Job = std::unique_ptr<VORNProcessJob, void (*)(VORNProcessJob*)>;

  explicit JobLibrary(const JobNames& names) : library_(names.library), shutdown_(names.shutdown) {
    Require(library_.LoadAndInitialize(true).IsSuccess(), "cannot load " + names.library);
    CallIfPresent(names.init);
  }
  ~JobLibrary() { CallIfPresent(shutdown_); }

  Job CreateJob(const JobNames& names) const {
    auto* create = library_.GetFunction<VORNProcessJob*()>(names.create);
    auto* destroy = library_.GetFunction<void(VORNProcessJob*)>(names.destroy);
    Job job(create && destroy ? create() : nullptr, destroy);
    Require(job != nullptr, names.library + " makes no job through " + names.create);
    return job;
  }

 private:
  void CallIfPresent(const VORNString& entry) const {
    if (auto* function = library_.GetFunction<void()>(entry)) function();
  }

  VORNLibrary library_;
  VORNString shutdown_;
};

class ChildHost {
 public:
  ChildHost(VORNProcessPool::ChildProcessType type, os::ParentChannel channel)
      : channel_(channel),
        modeler_(VORNProcessPool::GetModelerLibraryName(type), "VORNKelModelerInitialize",
                 "VORNKelModelerShutdown") {
    Require(modeler_.LoadAndInitialize(true).IsSuccess() && VORNQ9System::IsActivated(),
            "cannot start the modeler");
  }

  void Serve() {
    Send(MessageKind::Ready);
    while (const std::optional<std::vector<std::byte>> request = ReceiveJob()) {
      Send(MessageKind::Started);
      RunJob(*request);
    }
  }

 private:
  /// Nothing when the pool says to stop, or is gone.
  std::optional<std::vector<std::byte>> ReceiveJob() const {
    MessageHeader header;
    if (!channel_.Read(header.WritableBytes()) || header.kind != MessageKind::Job) return {};
    std::vector<std::byte> request(header.payload_size);
    if (!channel_.Read(request)) return {};
    return request;
  }

  void RunJob(std::span<const std::byte> request) {
    VORNIPCInStream input(request);
    JobNames names;
    names.Read(input);
    const JobLibrary& library = libraries_.try_emplace(names.library, names).first->second;

    const JobLibrary::Job job = library.CreateJob(names);
    job->StreamFromParentInputArgs(input);
    job->Run();
    VORNIPCOutStream output;
    job->StreamToParentOutputArgs(output);
    Send(MessageKind::Reply, output.GetBytes());
  }

  void Send(MessageKind kind, std::span<const std::byte> payload = {}) {
    const MessageHeader header{kind, payload.size()};
    if (payload.size() > kLargestCopiedPayload) {
      Require(channel_.Write(header.Bytes()) && channel_.Write(payload), "the pool is gone");
      return;
    }
    // A message in one write arrives in one piece, which costs the parent less to take in than a
    // header and a payload apart.
    message_.assign(header.Bytes().begin(), header.Bytes().end());
    message_.insert(message_.end(), payload.begin(), payload.end());
    Require(channel_.Write(message_), "the pool is gone");
  }

  os::ParentChannel channel_;
  std::vector<std::byte> message_;  // The last one sent in one piece.
  VORNLibrary modeler_;
  std::map<VORNString, JobLibrary> libraries_;  // After the modeler, so they shut down before it.
};

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
  try {
    const auto channel = argc == 3 ? vorn::os::ParentChannel::Open(argv[2]) : std::nullopt;
    vorn::Require(channel.has_value(), "only a process pool can start this program");
    vorn::os::KeepFreedMemoryForNextJobs();
    const auto type = static_cast<VORNProcessPool::ChildProcessType>(std::atoi(argv[1]));
    vorn::ChildHost(type, *channel).Serve();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", vorn::kChildHostName, error.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unknown exception\n", vorn::kChildHostName);
  }
  return EXIT_FAILURE;
}
