/*
 * Checks the byte streams that carry values between processes: blocks are laid out like single
 * values, damaged input ends in a VORNException, and moving a stream keeps its content.
 */
#include <climits>
#include <utility>

#include <VORNBase/Exception.h>
#include <VORNMultiProc/Streams.h>

#include <gtest/gtest.h>

#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

TEST(Streams, BlocksHaveTheBytesOfSingleValues) {
  const std::vector<float> floats = {1.5F, -2.0F};
  VORNIPCOutStream out;
  out << true;  // Puts the block out of alignment.
  out.WriteBlock(floats);
  const Bytes bytes(out.GetBytes().begin(), out.GetBytes().end());
  EXPECT_EQ(bytes, BytesOf(true, 1.5F, -2.0F));

  VORNIPCInStream in(bytes);
  bool flag = false;
  std::vector<float> read;
  (in >> flag).ReadBlock(2, read);
  EXPECT_EQ(read, floats);
}

TEST(Streams, RefuseWhatTheBytesCannotHold) {
  // Eight bytes that fit none of the reads below: a length or count of INT_MAX with four bytes
  // behind it, a first byte that is neither 0 nor 1, and too little for three ints.
  const Bytes bytes = BytesOf(INT_MAX, 7);
  VORNString text;
  bool flag = false;
  std::vector<int> block;
  EXPECT_THROW(VORNIPCInStream(bytes) >> text, VORNException);
  EXPECT_THROW(VORNIPCInStream(bytes) >> flag, VORNException);
  EXPECT_THROW(VORNIPCInStream(bytes).ReadCount(), VORNException);
  EXPECT_THROW(VORNIPCInStream(bytes).ReadBlock(3, block), VORNException);
  // The size is checked before memory is reserved for the block.
  EXPECT_EQ(block.capacity(), 0U);
}

}  // namespace
TEST(Streams, AMovedStreamTakesItsBytesAlong) {
  VORNIPCOutStream first;
  first << 7;
  VORNIPCOutStream second = std::move(first);
  second << true;
  // Assigns to a stream that was moved from, which must be usable again.
  first = std::move(second);
  EXPECT_EQ(first.GetBytes().size(), sizeof(int) + 1);
}

}  // namespace vornkel::test
