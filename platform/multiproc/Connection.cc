#include "platform/multiproc/Connection.h"

#include <algorithm>
#include <utility>

namespace vorn {
namespace {

// A header's size is believed only so far; beyond it, the buffer grows with what really arrives.
constexpr std::size_t kTrustedPayloadSize = 4 << 20;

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

std::optional<Message> Connection::Receive() {
  if (is_broken_ || !Fill(header_.WritableBytes(), header_filled_)) return std::nullopt;
  if (!IsFromChild(header_)) {
    is_broken_ = true;
    return std::nullopt;
  }
  while (payload_filled_ < header_.payload_size) {
    if (payload_filled_ == payload_.size()) {
      const std::size_t room = std::max(kTrustedPayloadSize, 4 * payload_.size());
      payload_.resize(std::min<std::uint64_t>(header_.payload_size, room));
    }
    if (!Fill(payload_, payload_filled_)) return std::nullopt;
  }
  header_filled_ = 0;
  payload_filled_ = 0;
  return Message{header_.kind, std::exchange(payload_, {})};
}

bool Connection::Fill(std::span<std::byte> buffer, std::size_t& filled) {
  while (filled < buffer.size()) {
    const std::optional<std::size_t> arrived = process_->Read(buffer.subspan(filled));
    if (!arrived) is_broken_ = true;
    if (arrived.value_or(0) == 0) return false;
    filled += *arrived;
    bytes_received_ += *arrived;
  }
  return true;
}

}  // namespace vorn
