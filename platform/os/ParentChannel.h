#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vorn::os {

/// The child's end of the channel that `ChildProcess` sets up. It stays open until the process
/// ends, which is how the parent learns of that.
class ParentChannel {
 public:
  /// Takes up the channel that the program's last argument names. From then on the process ends
  /// with its parent, whatever it is doing. Nothing if the argument names no channel.
  static std::optional<ParentChannel> Open(const std::string& argument);

  /// Each waits until all the bytes are moved; false when the parent's end is closed.
  bool Read(std::span<std::byte> buffer) const;
  bool Write(std::span<const std::byte> bytes) const;

 private:
  explicit ParentChannel(std::intptr_t handle) : handle_(handle) {}

  std::intptr_t handle_;
};

}  // namespace vorn::os
