#pragma once

#include <cstddef>
#include <vector>

#include <VORNKel/StreamPrimitives.h>

#include <gtest/gtest.h>

namespace vornkel::test {

using Bytes = std::vector<std::byte>;

/// The bytes of the values, each written with its stream operator. Comparing a record's bytes with
/// those of its fields pins the field order: `EXPECT_EQ(BytesOf(layer), BytesOf(7, true, "Top"))`.
template <class... T>
Bytes BytesOf(T&&... values) {
  VORNIPCOutStream out;
  (out << ... << values);
  return {out.GetBytes().begin(), out.GetBytes().end()};
}

/// Reads `bytes` into `target`, and expects that to use them up.
template <class T>
void ReadInto(const Bytes& bytes, T& target) {
  VORNIPCInStream in(bytes);
  in >> target;
  EXPECT_EQ(in.GetBytesLeft(), 0U) << "the reader left bytes behind";
}

/// Sends `source` through its record into `target`.
template <class Source, class Target>
void RoundTrip(Source&& source, Target& target) {
  ReadInto(BytesOf(source), target);
}

/// A source entity's persistent ID.
VORNPersistentID SourceID(const VORNString& text);
/// A modeler entity's persistent ID.
VORNPersistentID TargetID(unsigned number);

}  // namespace vornkel::test
