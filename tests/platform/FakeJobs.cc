// The library "VORNFakeJobs": the child's half of `FakeJob`.

#ifdef __linux__
#include <sys/socket.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <VORNBase/Environment.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/MProcSystemBase.h>
#include <VORNBase/Q9System.h>
#include <VORNMultiProc/ProcessPool.h>

#include "platform/multiproc/Protocol.h"
#include "tests/platform/FakeJob.h"

namespace vornkel::test {
namespace {

using namespace std::chrono_literals;

void Append(const VORNString& path, const char* text) {
  const vorn::UniqueFile file(VORNFilePath(path).OpenFile("a"));
  if (file) std::fputs(text, file.get());
}

void Note(const char* text) {
  VORNString diary;
  if (VORNEnvironment::GetVariable("FAKE_JOBS_DIARY", diary).IsFailure()) return;
  const VORNString kernel = VORNQ9System::GetSystemName(VORNQ9System::GetSystemType());
  Append(diary, (kernel + ":" + text).c_str());
}

void AwaitFile(const VORNString& path) {
  Eventually([&] { return VORNFilePath(path).DoesFileExist(); });
}

void StopThisProcess() {
#ifdef SIGSTOP
  std::raise(SIGSTOP);
#else
  for (;;) std::this_thread::sleep_for(1h);
#endif
}

#ifdef __linux__
/// Writes to the channel that the child host was given, whose number is the last of its arguments.
[[noreturn]] void Flood() {
  std::ifstream file("/proc/self/cmdline");
  std::string argument;
  for (std::string next; std::getline(file, next, '\0');) argument = next;
  const int channel = std::stoi(argument);
  const std::vector<vorn::MessageHeader> started(4096, {vorn::MessageKind::Started, 0});
  const std::span<const std::byte> bytes = std::as_bytes(std::span(started));
  while (send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0) continue;
  std::_Exit(EXIT_FAILURE);
}
#endif

[[noreturn]] void OrphanABeat(const VORNString& path) {
  FakeJob beat(Act::Beat, path);
  VORNProcessPool* pool = VORNProcessPool::CreateVORNProcessPool();
  pool->Start(VORNProcessPool::ChildProcessType::QMX, 1);
  pool->Submit(&beat);
  AwaitFile(path);
  std::_Exit(EXIT_FAILURE);
}

class ChildJob final : public FakeJob {
 public:
  ~ChildJob() override {
    CrashIf(Act::CrashOnDestroy);
    if (act == Act::StopAfterReply) StopThisProcess();
  }

  void StreamFromParentInputArgs(VORNIPCInStream& in) override {
    int number = 0;
    in >> number >> text;
    act = static_cast<Act>(number);
    CrashIf(Act::CrashOnInput);
  }

  void Run() override {
    CrashIf(Act::CrashInRun);
    if (act == Act::ExitInRun) std::exit(EXIT_SUCCESS);
    if (act == Act::ThrowInRun) throw std::runtime_error("thrown on purpose");
    if (act == Act::Touch) Append(text, "");
    if (act == Act::AwaitFile) AwaitFile(text);
    if (act == Act::OrphanABeat) OrphanABeat(text);
    if (act == Act::Stop) StopThisProcess();
#ifdef __linux__
    if (act == Act::Flood) Flood();
#endif
    if (act == Act::Sleep)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(text.str())));
    while (act == Act::Beat) {
      Append(text, ".");
      std::this_thread::sleep_for(5ms);
    }
  }

  void StreamToParentOutputArgs(VORNIPCOutStream& out) override {
    out << text << VORNMProcSystemBase::GetProcessID();
    CrashIf(Act::CrashOnOutput);
    if (act == Act::GarbledReply) out << -1;
    if (act != Act::ShortReply) out << true;
    if (act == Act::LongReply) out << true;
    if (act == Act::DieMidReply) {
      out << VORNString(std::string(16 << 20, 'x'));
      std::thread([path = text] {
        std::this_thread::sleep_for(200ms);
        Append(path, "");
        std::_Exit(EXIT_FAILURE);
      }).detach();
    }
  }

 private:
  void CrashIf(Act when) const {
    if (act == when) std::abort();
  }
};

}  // namespace

VORN_ENTRY_POINT void InitFakeJobs() { Note("init "); }

VORN_ENTRY_POINT VORNProcessJob* CreateFakeJob() {
  Note("create ");
  return new ChildJob;
}

VORN_ENTRY_POINT VORNProcessJob* CreateNoJob() { return nullptr; }

VORN_ENTRY_POINT void DestroyFakeJob(VORNProcessJob* job) {
  Note("destroy ");
  delete job;
}

VORN_ENTRY_POINT void ShutdownFakeJobs() { Note("shutdown "); }

}  // namespace vornkel::test
