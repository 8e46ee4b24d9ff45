#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorn::os {

/// A spawned program and the parent's end of a private two-way channel to it. Only `WaitForAny` and
/// the destructor wait. No thread is started and no signal disposition is touched.
class ChildProcess {
 public:
  /// Starts the program with this base name from the toolkit's directory; null on failure. It gets
  /// the environment, the standard output and error, the channel, and no other open file.
  static std::unique_ptr<ChildProcess> Spawn(const std::string& base_name,
                                             const std::string& argument);

  /// Returns when a `Read` or `Write` that could not proceed is worth repeating on one of the
  /// children, or when the time is up. It may return early. A time of 0 only looks.
  static void WaitForAny(std::span<ChildProcess* const> children,
                         std::optional<std::chrono::milliseconds> timeout);
  /// False when the last `WaitForAny` saw that neither `Read` nor `Write` could proceed on this
  /// child. A system that cannot tell answers true.
  bool HasNews() const;

  /// Kills the child if it still runs, and waits until it is gone.
  ~ChildProcess();

  /// The number of bytes that the channel took: 0 when it is full or closed.
  std::size_t Write(std::span<const std::byte> bytes);

  /// The number of bytes that had arrived, which may be 0; nothing once the child's end is closed
  /// and all that it sent has been read.
  std::optional<std::size_t> Read(std::span<std::byte> buffer);

 private:
  struct State;
  explicit ChildProcess(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vorn::os
