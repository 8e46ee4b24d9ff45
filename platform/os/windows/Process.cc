#include "platform/os/Process.h"

#include <algorithm>
#include <cstdint>

#include "platform/os/System.h"
#include "platform/os/windows/Win32.h"

namespace vorn::os {
namespace {

// Room for whole replies, so that a child can go on while the parent is busy.
constexpr DWORD kPipeBuffer = 1 << 20;
constexpr std::size_t kTransferSize = 256 << 10;

/// One direction's overlapped operation, with the buffer that the system uses meanwhile.
struct Transfer {
  /// False while the operation runs. Otherwise the number of bytes that it moved is in `moved`.
  bool Finish(HANDLE pipe, DWORD& moved) {
    const bool succeeded = GetOverlappedResult(pipe, &overlapped, &moved, FALSE);
    if (!succeeded && GetLastError() == ERROR_IO_INCOMPLETE) return false;
    is_running = false;
    has_failed = !succeeded;
    return true;
  }

  /// Notes the answer of the call that began an operation.
  void Begun(BOOL completed) {
    is_running = completed || GetLastError() == ERROR_IO_PENDING;
    has_failed = !is_running;
  }

  void Cancel(HANDLE pipe) {
    if (!is_running) return;
    CancelIoEx(pipe, &overlapped);
    DWORD moved = 0;
    GetOverlappedResult(pipe, &overlapped, &moved, TRUE);
  }

  OVERLAPPED* Reset() {
    overlapped = {};
    overlapped.hEvent = event.get();
    return &overlapped;
  }

  UniqueHandle event = Own(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OVERLAPPED overlapped{};
  std::vector<std::byte> buffer = std::vector<std::byte>(kTransferSize);
  bool is_running = false;
  bool has_failed = false;
};

struct Pipe {
  UniqueHandle parent_end;
  UniqueHandle child_end;  // inheritable
};

// Only a named pipe can be overlapped. It has one instance, and we connect to that ourselves.
Pipe MakePipe() {
  OwnerOnly security;
  if (!security.IsValid()) return {};
  const std::wstring name = ToWide(R"(\\.\pipe\VORNMultiProc-)" + NewUuid());
  Pipe pipe;
  pipe.parent_end = Own(CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 1, kPipeBuffer, kPipeBuffer, 0, security.Get()));
  if (!pipe.parent_end) return {};
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  pipe.child_end = Own(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inheritable,
                                   OPEN_EXISTING, 0, nullptr));
  return pipe;
}

/// A job object whose processes are killed when it is closed, as it is when this process ends.
UniqueHandle MakeLeash() {
  UniqueHandle job = Own(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
  if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                               sizeof limits)) {
    return nullptr;
  }
  return job;
}

UniqueHandle InheritableCopyOf(DWORD standard_handle) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetStdHandle(standard_handle), GetCurrentProcess(), &copy, 0,
                  TRUE, DUPLICATE_SAME_ACCESS);
  return Own(copy);
}

/// Starts the program inside the job object; empty on failure.
UniqueHandle SpawnWithChannel(const std::string& program, const std::string& argument,
                              HANDLE channel, HANDLE job) {
  const UniqueHandle output = InheritableCopyOf(STD_OUTPUT_HANDLE);
  const UniqueHandle error = InheritableCopyOf(STD_ERROR_HANDLE);
  std::vector<HANDLE> inherited = {channel, output.get(), error.get()};
  std::erase(inherited, nullptr);

  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<std::byte> attributes(size);
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdOutput = output.get();
  startup.StartupInfo.hStdError = error.get();
  startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
  if (!InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size)) return nullptr;

  std::wstring command_line = ToWide('"' + program + "\" " + argument + " " +
                                     std::to_string(reinterpret_cast<std::intptr_t>(channel)));
  // A host without a console must not see one open for each child.
  const DWORD console = GetConsoleCP() == 0 ? DETACHED_PROCESS : 0;
  PROCESS_INFORMATION created{};
  const bool spawned =
      UpdateProcThreadAttribute(startup.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                inherited.data(), inherited.size() * sizeof(HANDLE), nullptr,
                                nullptr) &&
      CreateProcessW(ToWide(program).c_str(), command_line.data(), nullptr, nullptr, TRUE,
                     EXTENDED_STARTUPINFO_PRESENT | CREATE_SUSPENDED | console, nullptr, nullptr,
                     &startup.StartupInfo, &created);
  DeleteProcThreadAttributeList(startup.lpAttributeList);
  if (!spawned) return nullptr;

  UniqueHandle process = Own(created.hProcess);
  const UniqueHandle thread = Own(created.hThread);
  if (!AssignProcessToJobObject(job, process.get())) {
    TerminateProcess(process.get(), EXIT_FAILURE);
    return nullptr;
  }
  ResumeThread(thread.get());
  return process;
}

}  // namespace

struct ChildProcess::State {
  UniqueHandle job;
  UniqueHandle process;
  UniqueHandle pipe;
  Transfer reading;
  std::span<const std::byte> unread;  // within `reading.buffer`
  Transfer writing;
  bool write_is_waiting = false;
};

std::unique_ptr<ChildProcess> ChildProcess::Spawn(const std::string& base_name,
                                                  const std::string& argument) {
  auto state = std::make_unique<State>();
  Pipe pipe = MakePipe();
  state->job = MakeLeash();
  if (ToolkitDirectory().empty() || !pipe.child_end || !state->job || !state->reading.event ||
      !state->writing.event) {
    return nullptr;
  }
  state->pipe = std::move(pipe.parent_end);
  state->process = SpawnWithChannel(ToolkitDirectory() + "\\" + base_name + ".exe", argument,
                                    pipe.child_end.get(), state->job.get());
  if (!state->process) return nullptr;
  return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(state)));
}

void ChildProcess::WaitForAny(std::span<ChildProcess* const> children,
                              std::optional<std::chrono::milliseconds> timeout) {
  std::vector<HANDLE> events;
  for (const ChildProcess* child : children) {
    const State& state = *child->state_;
    if (!state.reading.is_running) return;  // `Read` has something to do now
    events.push_back(state.reading.event.get());
    if (state.write_is_waiting) events.push_back(state.writing.event.get());
  }
  DWORD milliseconds = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
  if (events.size() > MAXIMUM_WAIT_OBJECTS) {
    // More than one wait can watch: come back soon, so that the others are looked at too.
    events.resize(MAXIMUM_WAIT_OBJECTS);
    milliseconds = std::min<DWORD>(milliseconds, 1);
  }
  WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE, milliseconds);
}

// The wait above does not say which child woke it.
bool ChildProcess::HasNews() const { return true; }

ChildProcess::ChildProcess(std::unique_ptr<State> state) : state_(std::move(state)) {}

ChildProcess::~ChildProcess() {
  TerminateProcess(state_->process.get(), EXIT_FAILURE);
  WaitForSingleObject(state_->process.get(), INFINITE);
  state_->reading.Cancel(state_->pipe.get());
  state_->writing.Cancel(state_->pipe.get());
}

std::size_t ChildProcess::Write(std::span<const std::byte> bytes) {
  Transfer& writing = state_->writing;
  const HANDLE pipe = state_->pipe.get();
  DWORD moved = 0;
  state_->write_is_waiting = writing.is_running && !writing.Finish(pipe, moved);
  if (state_->write_is_waiting || writing.has_failed) return 0;

  const std::size_t size = std::min(bytes.size(), writing.buffer.size());
  std::copy_n(bytes.begin(), size, writing.buffer.begin());
  writing.Begun(
      WriteFile(pipe, writing.buffer.data(), static_cast<DWORD>(size), nullptr, writing.Reset()));
  if (writing.has_failed) return 0;
  state_->write_is_waiting = size < bytes.size();
  return size;
}

std::optional<std::size_t> ChildProcess::Read(std::span<std::byte> buffer) {
  Transfer& reading = state_->reading;
  std::span<const std::byte>& unread = state_->unread;
  if (unread.empty() && !reading.has_failed) {
    const HANDLE pipe = state_->pipe.get();
    if (!reading.is_running) {
      reading.Begun(ReadFile(pipe, reading.buffer.data(), static_cast<DWORD>(reading.buffer.size()),
                             nullptr, reading.Reset()));
    }
    DWORD moved = 0;
    if (reading.is_running && reading.Finish(pipe, moved)) unread = {reading.buffer.data(), moved};
  }
  if (unread.empty() && reading.has_failed) return std::nullopt;

  const std::size_t size = std::min(buffer.size(), unread.size());
  std::copy_n(unread.begin(), size, buffer.begin());
  unread = unread.subspan(size);
  return size;
}

}  // namespace vorn::os
