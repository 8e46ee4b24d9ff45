#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/multiproc/Protocol.h"
#include "platform/os/Process.h"

namespace vorn {

struct Message {
  MessageKind kind;
  std::vector<std::byte> payload;
};

/// A child process, seen as whole messages going out and coming in. Nothing here waits.
class Connection {
 public:
  explicit Connection(std::unique_ptr<os::ChildProcess> process) : process_(std::move(process)) {}

  os::ChildProcess* GetProcess() const { return process_.get(); }

  /// Sends what the channel takes now, and keeps the rest for `Flush`.
  void Send(MessageKind kind, std::span<const std::byte> payload = {});
  void Flush();

  /// The next message, if it has arrived whole.
  std::optional<Message> Receive();

  /// True once the child has closed its end or sent something that is no message.
  bool IsBroken() const { return is_broken_; }

  /// All that has arrived, whole messages or not.
  std::uint64_t GetBytesReceived() const { return bytes_received_; }

 private:
  /// Reads into `buffer` from `filled` on; true when it is full.
  bool Fill(std::span<std::byte> buffer, std::size_t& filled);

  std::unique_ptr<os::ChildProcess> process_;
  bool is_broken_ = false;
  std::uint64_t bytes_received_ = 0;

  std::vector<std::byte> outbox_;
  std::size_t sent_ = 0;

  // The message that is arriving.
  MessageHeader header_;
  std::size_t header_filled_ = 0;
  std::vector<std::byte> payload_;
  std::size_t payload_filled_ = 0;
};

}  // namespace vorn
