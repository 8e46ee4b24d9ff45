#pragma once

// A record states its fields once, for both directions, so writer and reader cannot drift apart:
//
//   struct StreamLayer {
//     int id = 0;
//     StreamHasValue<VORNString> name;
//     std::vector<VORNPersistentID> entities;
//   };
//
//   template <class Wire>
//   void Fields(Wire& wire, StreamLayer& layer) {
//     wire(layer.id, layer.name, layer.entities);
//   }
//
// `Fields` lives in the record's namespace, and may branch on a field that it has already passed.
// `WriteRecord` and `ReadRecord` run it. A field travels by its type:
//
//   enumeration, unsigned short   as an int
//   std::optional                 a bool, then the value when there is one
//   std::vector                   an int count, then the elements
//   array, std::pair              the elements, without a count
//   a type with `Fields`          its fields
//   anything else                 through its stream operators

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <VORNKel/StreamPrimitives.h>

namespace vornkel {

template <class T>
concept TravelsAsInt = std::is_enum_v<T> || std::same_as<T, unsigned short>;

template <class T>
concept TravelsByTheBlock = std::same_as<T, float> || std::same_as<T, int>;

class WireWriter {
 public:
  static constexpr bool kReading = false;

  explicit WireWriter(VORNIPCOutStream& out) : out_(out) {}

  template <class... T>
  void operator()(const T&... fields) {
    (Write(fields), ...);
  }

 private:
  template <class T>
  void Write(const T& field) {
    if constexpr (TravelsAsInt<T>) {
      out_ << static_cast<int>(field);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& element : field) Write(element);
    } else if constexpr (requires(T & record) { Fields(*this, record); }) {
      // The list serves both directions; this one only reads.
      Fields(*this, const_cast<T&>(field));
    } else {
      out_ << field;
    }
  }

  template <class T>
  void Write(const std::optional<T>& field) {
    out_ << field.has_value();
    if (field) Write(*field);
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    out_ << static_cast<int>(list.size());
    if constexpr (TravelsByTheBlock<T>) {
      out_.WriteBlock(list);
    } else {
      for (const T& element : list) Write(element);
    }
  }

  template <class T, std::size_t N>
  void Write(const std::array<T, N>& elements) {
    for (const T& element : elements) Write(element);
  }

  template <class A, class B>
  void Write(const std::pair<A, B>& pair) {
    (*this)(pair.first, pair.second);
  }

  VORNIPCOutStream& out_;
};

class WireReader {
 public:
  static constexpr bool kReading = true;

  explicit WireReader(VORNIPCInStream& in) : in_(in) {}

  template <class... T>
  void operator()(T&... fields) {
    (Read(fields), ...);
  }

 private:
  template <class T>
  void Read(T& field) {
    if constexpr (TravelsAsInt<T>) {
      int value = 0;
      in_ >> value;
      field = static_cast<T>(value);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& element : field) Read(element);
    } else if constexpr (requires { Fields(*this, field); }) {
      Fields(*this, field);
    } else {
      in_ >> field;
    }
  }

  template <class T>
  void Read(std::optional<T>& field) {
    bool has = false;
    in_ >> has;
    field.reset();
    if (has) Read(field.emplace());
  }

  template <class T>
  void Read(std::vector<T>& list) {
    const int count = in_.ReadCount();
    if constexpr (TravelsByTheBlock<T>) {
      in_.ReadBlock(count, list);
    } else {
      // An element may be far larger in memory than on the wire, so the list grows only as the
      // elements really arrive.
      list.clear();
      for (int i = 0; i < count; ++i) Read(list.emplace_back());
    }
  }

  template <class T, std::size_t N>
  void Read(std::array<T, N>& elements) {
    for (T& element : elements) Read(element);
  }

  template <class A, class B>
  void Read(std::pair<A, B>& pair) {
    (*this)(pair.first, pair.second);
  }

  VORNIPCInStream& in_;
};

template <class... T>
VORNIPCOutStream& WriteRecord(VORNIPCOutStream& out, const T&... fields) {
  WireWriter{out}(fields...);
  return out;
}

template <class T>
T ReadRecord(VORNIPCInStream& in) {
  T record{};
  WireReader{in}(record);
  return record;
}

}  // namespace vornkel
