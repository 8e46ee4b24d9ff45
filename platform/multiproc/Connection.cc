#include "platform/multiproc/Connection.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vorn {
namespace {

// A header's size is believed only so far; beyond it, the buffer grows with what really arrives.
constexpr std::size_t kTrustedPayloadSize = 4 << 20;
// The least room that a read is given: the messages of many small jobs.
constexpr std::size_t kLeastRead = 64 << 10;
// What is kept of the buffer between messages; the room that a large reply took goes with it.
constexpr std::size_t kKeptBytes = 1 << 20;

bool IsFromChild(const MessageHeader& header) {
  if (header.kind == MessageKind::Reply) return true;
  return header.payload_size == 0 &&
         (header.kind == MessageKind::Ready || header.kind == MessageKind::Started);
}

}  // namespace

void Connection::Send(MessageKind kind, std::span<const std::byte> payload) {
  const MessageHeader header{kind, payload.size()};
  for (const std::span<const std::byte> piece : {header.Bytes(), payload}) {
    outbox_.insert(outbox_.end(), piece.begin(), piece.end());
  }
  Flush();
}

void Connection::Flush() {
  while (sent_ < outbox_.size()) {
    const std::size_t taken = process_->Write(std::span(outbox_).subspan(sent_));
    if (taken == 0) return;
    sent_ += taken;
  }
  outbox_.clear();
  sent_ = 0;
}

void Connection::ReadArrived() {
  while (!is_broken_) {
    const std::span<std::byte> room = MakeRoom();
    const std::optional<std::size_t> arrived = process_->Read(room);
    if (!arrived) {
      is_broken_ = true;
      return;
    }
    read_ += *arrived;
    bytes_received_ += *arrived;
    // A child that sends as fast as it is read must not hold the parent here, nor fill its
    // memory: once a message is whole, it is looked at before more is read.
    if (*arrived < room.size() || HasWholeMessage()) return;
  }
}

bool Connection::HasWholeMessage() const {
  const std::optional<std::uint64_t> size = SizeOfFirstMessage();
  return size && *size <= read_ - taken_;
}

std::optional<Message> Connection::Receive() {
  MessageHeader header;
  if (read_ - taken_ < sizeof header) return std::nullopt;
  std::memcpy(&header, inbox_.data() + taken_, sizeof header);
  if (!IsFromChild(header)) {
    is_broken_ = true;
    return std::nullopt;
  }
  if (header.payload_size > read_ - taken_ - sizeof header) return std::nullopt;
  const std::span<const std::byte> payload(inbox_.data() + taken_ + sizeof header,
                                           header.payload_size);
  taken_ += sizeof header + payload.size();
  return Message{header.kind, payload};
}

std::optional<std::uint64_t> Connection::SizeOfFirstMessage() const {
  MessageHeader header;
  if (read_ - taken_ < sizeof header) return std::nullopt;
  std::memcpy(&header, inbox_.data() + taken_, sizeof header);
  const std::uint64_t most_payload = UINT64_MAX - sizeof header;
  return sizeof header + std::min(header.payload_size, most_payload);
}

std::span<std::byte> Connection::MakeRoom() {
  // The messages taken are done with; what is left of the bytes moves to the front.
  if (taken_ == read_) {
    taken_ = read_ = 0;
    if (inbox_.size() > kKeptBytes) inbox_ = {};
  } else if (taken_ > 0) {
    std::copy(inbox_.begin() + taken_, inbox_.begin() + read_, inbox_.begin());
    read_ -= std::exchange(taken_, 0);
  }

  std::size_t wanted = read_ + kLeastRead;
  if (const std::optional<std::uint64_t> message = SizeOfFirstMessage()) {
    const std::uint64_t believed = std::max(kTrustedPayloadSize, 4 * read_);
    wanted = std::max<std::uint64_t>(wanted, std::min(*message, believed));
  }
  if (inbox_.size() < wanted) inbox_.resize(wanted);
  return std::span(inbox_).subspan(read_);
}

}  // namespace vorn
