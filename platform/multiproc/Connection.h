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
  /// Valid until the connection next reads.
  std::span<const std::byte> payload;
};

/// A child process, seen as whole messages going out and coming in. Nothing here waits.
class Connection {
 public:
  explicit Connection(std::unique_ptr<os::ChildProcess> process) : process_(std::move(process)) {}

  os::ChildProcess* GetProcess() const { return process_.get(); }

  /// Sends what the channel takes now, and keeps the rest for `Flush`.
  void Send(MessageKind kind, std::span<const std::byte> payload = {});
  void Flush();

  /// Takes in what has arrived, in as few reads as it can: a read that brings less than it had
  /// room for found the channel empty, and the next wait for the child tells when it is not. It
  /// reads no further once the first message is whole.
  void ReadArrived();
  /// The next message that has arrived whole, of those read.
  std::optional<Message> Receive();

  /// True once the child has closed its end or sent something that is no message.
  bool IsBroken() const { return is_broken_; }

  /// All that has arrived, whole messages or not.
  std::uint64_t GetBytesReceived() const { return bytes_received_; }

 private:
  /// How many bytes the message at the front takes, header and payload, once its header is in.
  std::optional<std::uint64_t> SizeOfFirstMessage() const;
  bool HasWholeMessage() const;
  /// Room for the next read at the end of the bytes read and not yet taken.
  std::span<std::byte> MakeRoom();

  std::unique_ptr<os::ChildProcess> process_;
  bool is_broken_ = false;
  std::uint64_t bytes_received_ = 0;

  std::vector<std::byte> outbox_;
  std::size_t sent_ = 0;

  // What has been read: messages before `taken_` are done with, those up to `read_` have arrived.
  std::vector<std::byte> inbox_;
  std::size_t taken_ = 0;
  std::size_t read_ = 0;
};

}  // namespace vorn
