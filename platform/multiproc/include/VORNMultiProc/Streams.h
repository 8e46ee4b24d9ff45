#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

/// Collects the primitives of an inter-process record in memory. Both ends run on one machine, so
/// numbers keep their native form; nothing marks their type.
class VORN_API VORNIPCOutStream {
 public:
  VORNIPCOutStream() = default;
  VORNIPCOutStream(VORNIPCOutStream&& other) noexcept { Swap(other); }
  VORNIPCOutStream& operator=(VORNIPCOutStream&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~VORNIPCOutStream();

  // A record is mostly flags and counts, so the numbers go in without a call.
  VORNIPCOutStream& operator<<(bool value) { return Put(std::uint8_t{value}); }
  VORNIPCOutStream& operator<<(int value) { return Put(value); }
  VORNIPCOutStream& operator<<(unsigned value) { return Put(value); }
  VORNIPCOutStream& operator<<(float value) { return Put(value); }
  VORNIPCOutStream& operator<<(double value) { return Put(value); }
  VORNIPCOutStream& operator<<(const VORNString& text);
  /// A literal is a text, not a bool.
  VORNIPCOutStream& operator<<(const char* text) { return *this << VORNString(text); }

  /// The same bytes as the values written one by one, without a count.
  void WriteBlock(std::span<const float> values);
  void WriteBlock(std::span<const int> values);

  /// Everything written so far; valid until the next write.
  std::span<const std::byte> GetBytes() const { return {bytes_, size_}; }

  /// Forgets what was written but keeps the memory, so that the next record of a like size writes
  /// into pages that are already there.
  void Clear() { size_ = 0; }

 private:
  template <class T>
  VORNIPCOutStream& Put(T value) {
    if (sizeof value > capacity_ - size_) return Append(&value, sizeof value);
    std::memcpy(bytes_ + size_, &value, sizeof value);
    size_ += sizeof value;
    return *this;
  }
  VORNIPCOutStream& Append(const void* data, std::size_t size);
  void Swap(VORNIPCOutStream& other) noexcept;

  // Owned, and grown with `realloc`, which can extend a large buffer without copying it. A vector
  // would copy a big scene once more, and fault in twice the memory, on its way to full size.
  std::byte* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

/// Reads what a `VORNIPCOutStream` wrote. The bytes are not trusted: reading past their end, or a
/// value that no writer produces, throws a `VORNException`.
class VORN_API VORNIPCInStream {
 public:
  /// The bytes must outlive the stream.
  explicit VORNIPCInStream(std::span<const std::byte> bytes) : rest_(bytes) {}

  VORNIPCInStream& operator>>(bool& value) {
    std::uint8_t byte = 0;
    ReadValue(byte);
    if (byte > 1) Refuse("A flag is neither true nor false.");
    value = byte == 1;
    return *this;
  }
  VORNIPCInStream& operator>>(int& value) { return ReadValue(value); }
  VORNIPCInStream& operator>>(unsigned& value) { return ReadValue(value); }
  VORNIPCInStream& operator>>(float& value) { return ReadValue(value); }
  VORNIPCInStream& operator>>(double& value) { return ReadValue(value); }
  VORNIPCInStream& operator>>(VORNString& text);

  /// Replaces `values` with the next `count` values.
  void ReadBlock(std::size_t count, std::vector<float>& values);
  void ReadBlock(std::size_t count, std::vector<int>& values);
  /// Fills `values` with the next values.
  void ReadBlock(std::span<float> values);
  void ReadBlock(std::span<int> values);

  /// Reads the int count of a list whose elements take at least `min_element_size` bytes each, and
  /// throws when the bytes left cannot hold them. A negative count reads as 0.
  int ReadCount(std::size_t min_element_size = 1);

  std::size_t GetBytesLeft() const { return rest_.size(); }

  /// Throws the exception of a damaged record, for readers that find fault with what they read.
  [[noreturn]] static void Refuse(const VORNString& reason);

 private:
  /// The next `count` elements of `element_size` bytes each.
  std::span<const std::byte> Take(std::size_t count, std::size_t element_size);
  void RequireRoom(std::size_t count, std::size_t element_size) const;
  template <class T>
  VORNIPCInStream& ReadValue(T& value) {
    if (rest_.size() < sizeof value) Refuse("The record ends early.");
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_ = rest_.subspan(sizeof value);
    return *this;
  }
  template <class T>
  void ReadValues(std::size_t count, std::vector<T>& values);
  template <class T>
  void ReadValues(std::span<T> values);

  std::span<const std::byte> rest_;
};
