#include "platform/os/Process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/System.h"

namespace vorn::os {
namespace {

constexpr int kChannelInChild = STDERR_FILENO + 1;

// Room for whole replies, so that a child can go on while the parent is busy. The kernel grants as
// much of it as it is configured to.
constexpr int kChildSendBuffer = 4 << 20;

/// The new process, or 0.
pid_t SpawnWithChannel(std::string program, std::string argument, int channel) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const bool prepared = posix_spawn_file_actions_adddup2(&files, channel, kChannelInChild) == 0 &&
                        posix_spawn_file_actions_addclosefrom_np(&files, kChannelInChild + 1) == 0;

  // The signals that the host blocks on this thread are not the child's concern.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

  std::string channel_argument = std::to_string(kChannelInChild);
  char* arguments[] = {program.data(), argument.data(), channel_argument.data(), nullptr};
  pid_t pid = 0;
  const bool spawned =
      prepared && posix_spawn(&pid, program.c_str(), &files, &attributes, arguments, environ) == 0;

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return spawned ? pid : 0;
}

bool ShouldRetryLater() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

struct ChildProcess::State {
  pid_t pid = 0;
  int channel = -1;
  bool write_is_waiting = false;
  bool has_news = true;
};

std::unique_ptr<ChildProcess> ChildProcess::Spawn(const std::string& base_name,
                                                  const std::string& argument) {
  if (ToolkitDirectory().empty()) return nullptr;
  // A socket rather than pipes: only a socket can be written without the risk of SIGPIPE.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  const auto [parent_end, child_end] = ends;
  setsockopt(child_end, SOL_SOCKET, SO_SNDBUF, &kChildSendBuffer, sizeof kChildSendBuffer);

  const pid_t pid = SpawnWithChannel(ToolkitDirectory() + "/" + base_name, argument, child_end);
  close(child_end);
  if (pid == 0) {
    close(parent_end);
    return nullptr;
  }
  return std::unique_ptr<ChildProcess>(
      new ChildProcess(std::make_unique<State>(State{.pid = pid, .channel = parent_end})));
}

void ChildProcess::WaitForAny(std::span<ChildProcess* const> children,
                              std::optional<std::chrono::milliseconds> timeout) {
  std::vector<pollfd> channels;
  for (const ChildProcess* child : children) {
    const State& state = *child->state_;
    const short events = state.write_is_waiting ? POLLIN | POLLOUT : POLLIN;
    channels.push_back({.fd = state.channel, .events = events, .revents = 0});
  }
  const bool polled = poll(channels.data(), channels.size(),
                           timeout ? static_cast<int>(timeout->count()) : -1) >= 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i]->state_->has_news = !polled || channels[i].revents != 0;
  }
}

bool ChildProcess::HasNews() const { return state_->has_news; }

ChildProcess::ChildProcess(std::unique_ptr<State> state) : state_(std::move(state)) {}

ChildProcess::~ChildProcess() {
  // Ask first: if the host has reaped the child, its number may belong to another process by now.
  if (waitpid(state_->pid, nullptr, WNOHANG) == 0) {
    kill(state_->pid, SIGKILL);
    while (waitpid(state_->pid, nullptr, 0) < 0 && errno == EINTR) continue;
  }
  close(state_->channel);
}

std::size_t ChildProcess::Write(std::span<const std::byte> bytes) {
  const ssize_t sent =
      send(state_->channel, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  state_->write_is_waiting = sent < 0 ? ShouldRetryLater() : std::size_t(sent) < bytes.size();
  return sent < 0 ? 0 : sent;
}

std::optional<std::size_t> ChildProcess::Read(std::span<std::byte> buffer) {
  const ssize_t received = recv(state_->channel, buffer.data(), buffer.size(), MSG_DONTWAIT);
  if (received > 0) return received;
  if (received < 0 && ShouldRetryLater()) return 0;
  return std::nullopt;
}

}  // namespace vorn::os
