#include "platform/os/ParentChannel.h"

#include <algorithm>
#include <charconv>

#include "platform/os/windows/Win32.h"

namespace vorn::os {
namespace {

template <class Byte, class Call>
bool MoveAll(std::intptr_t pipe, std::span<Byte> bytes, Call call) {
  constexpr std::size_t kLargestTransfer = 1 << 20;
  while (!bytes.empty()) {
    const auto size = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
    DWORD moved = 0;
    if (!call(reinterpret_cast<HANDLE>(pipe), bytes.data(), size, &moved, nullptr)) return false;
    bytes = bytes.subspan(moved);
  }
  return true;
}

}  // namespace

// The parent's job object sees to it that this process ends with the parent.
std::optional<ParentChannel> ParentChannel::Open(const std::string& argument) {
  std::intptr_t pipe = 0;
  std::from_chars(argument.data(), argument.data() + argument.size(), pipe);
  // A program that a job starts must not keep the channel open after we are gone.
  if (!SetHandleInformation(reinterpret_cast<HANDLE>(pipe), HANDLE_FLAG_INHERIT, 0)) {
    return std::nullopt;
  }
  // A crash must end the process at once instead of waiting for someone to close a dialog.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  return ParentChannel(pipe);
}

bool ParentChannel::Read(std::span<std::byte> buffer) const {
  return MoveAll(handle_, buffer, ReadFile);
}

bool ParentChannel::Write(std::span<const std::byte> bytes) const {
  return MoveAll(handle_, bytes, WriteFile);
}

}  // namespace vorn::os
