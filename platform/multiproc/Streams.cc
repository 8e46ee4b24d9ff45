#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <VORNBase/Exception.h>
#include <VORNMultiProc/Streams.h>

namespace {

constexpr std::size_t kCacheLine = 64;
/// How far ahead of a copy the memory is asked for: far enough to be there in time, near enough
/// to stay in the cache until the copy gets there.
constexpr std::size_t kAhead = 4096;

}  // namespace

VORNIPCOutStream::~VORNIPCOutStream() { std::free(bytes_); }

VORNIPCOutStream& VORNIPCOutStream::operator<<(const VORNString& text) {
  *this << static_cast<unsigned>(text.str().size());
  return Append(text.c_str(), text.str().size());
}

void VORNIPCOutStream::WriteBlock(std::span<const float> values) {
  Append(values.data(), values.size_bytes());
}

void VORNIPCOutStream::WriteBlock(std::span<const int> values) {
  Append(values.data(), values.size_bytes());
}

VORNIPCOutStream& VORNIPCOutStream::Append(const void* data, std::size_t size) {
  if (size == 0) return *this;
  if (size > capacity_ - size_) {
    const std::size_t capacity = 2 * (size_ + size);
    void* grown = std::realloc(bytes_, capacity);
    if (!grown) throw std::bad_alloc();
    bytes_ = static_cast<std::byte*>(grown);
    capacity_ = capacity;
  }
  std::memcpy(bytes_ + size_, data, size);
  size_ += size;
  // The next blocks go on where this one ended.
  const std::size_t end = std::min(capacity_, size_ + kAhead);
  for (std::size_t at = std::min(end, size_ - size + kAhead); at < end; at += kCacheLine) {
    __builtin_prefetch(bytes_ + at, 1);
  }
  return *this;
}

void VORNIPCOutStream::Swap(VORNIPCOutStream& other) noexcept {
  std::swap(bytes_, other.bytes_);
  std::swap(size_, other.size_);
  std::swap(capacity_, other.capacity_);
}

template <class T>
void VORNIPCInStream::ReadValues(std::size_t count, std::vector<T>& values) {
  const std::span<const std::byte> block = Take(count, sizeof(T));
  values.resize(count);
  if (count > 0) std::memcpy(values.data(), block.data(), block.size());
}

VORNIPCInStream& VORNIPCInStream::operator>>(VORNString& text) {
  unsigned size = 0;
  ReadValue(size);
  text = std::string(reinterpret_cast<const char*>(Take(size, 1).data()), size);
  return *this;
}

void VORNIPCInStream::ReadBlock(std::size_t count, std::vector<float>& values) {
  ReadValues(count, values);
}

void VORNIPCInStream::ReadBlock(std::size_t count, std::vector<int>& values) {
  ReadValues(count, values);
}

template <class T>
void VORNIPCInStream::ReadValues(std::span<T> values) {
  // A large record holds many small blocks one after the other, and each would otherwise wait for
  // memory in its turn, as the processor finds no pattern in copies so short. So as many bytes as
  // this block has are asked for a little ahead.
  if (rest_.size() > kAhead) {
    const std::size_t end = std::min(rest_.size(), kAhead + values.size_bytes());
    for (std::size_t at = kAhead; at < end; at += kCacheLine) __builtin_prefetch(&rest_[at]);
  }
  const std::span<const std::byte> block = Take(values.size(), sizeof(T));
  if (!block.empty()) std::memcpy(values.data(), block.data(), block.size());
}

void VORNIPCInStream::ReadBlock(std::span<float> values) { ReadValues(values); }

void VORNIPCInStream::ReadBlock(std::span<int> values) { ReadValues(values); }

int VORNIPCInStream::ReadCount(std::size_t min_element_size) {
  int count = 0;
  ReadValue(count);
  if (count < 0) return 0;
  RequireRoom(count, min_element_size);
  return count;
}

void VORNIPCInStream::Refuse(const VORNString& reason) {
  throw VORNException("An inter-process record is damaged.", reason,
                      "Convert the part in the calling process.");
}

std::span<const std::byte> VORNIPCInStream::Take(std::size_t count, std::size_t element_size) {
  RequireRoom(count, element_size);
  const std::span<const std::byte> taken = rest_.first(count * element_size);
  rest_ = rest_.subspan(taken.size());
  return taken;
}

void VORNIPCInStream::RequireRoom(std::size_t count, std::size_t element_size) const {
  if (count > rest_.size() / element_size) Refuse("The record ends early.");
}
