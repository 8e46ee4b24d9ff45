#include "platform/os/ParentChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <thread>

namespace vorn::os {
namespace {

// PR_SET_PDEATHSIG would not do: it follows the thread that spawned us, not its process.
void ExitOnHangUp(int channel) {
  pollfd hang_up{.fd = channel, .events = 0, .revents = 0};
  while (poll(&hang_up, 1, -1) < 0) continue;
  std::_Exit(EXIT_FAILURE);
}

template <class Byte, class Call>
bool MoveAll(std::span<Byte> bytes, Call call) {
  while (!bytes.empty()) {
    const ssize_t moved = call(bytes.data(), bytes.size());
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    bytes = bytes.subspan(moved);
  }
  return true;
}

}  // namespace

std::optional<ParentChannel> ParentChannel::Open(const std::string& argument) {
  int channel = -1;
  std::from_chars(argument.data(), argument.data() + argument.size(), channel);
  // A program that a job starts must not keep the channel open after we are gone.
  if (fcntl(channel, F_SETFD, FD_CLOEXEC) != 0) return std::nullopt;
  std::thread(ExitOnHangUp, channel).detach();
  return ParentChannel(channel);
}

bool ParentChannel::Read(std::span<std::byte> buffer) const {
  return MoveAll(buffer, [this](std::byte* data, std::size_t size) {
    return recv(static_cast<int>(handle_), data, size, 0);
  });
}

bool ParentChannel::Write(std::span<const std::byte> bytes) const {
  return MoveAll(bytes, [this](const std::byte* data, std::size_t size) {
    return send(static_cast<int>(handle_), data, size, MSG_NOSIGNAL);
  });
}

}  // namespace vorn::os
