// Includes as a Windows host does: <windows.h> first, and whole.
#define UNICODE
#include <windows.h>

// After <windows.h>.
#include <VORNBase/Result.h>

#include <gtest/gtest.h>

namespace vornkel::test {
namespace {

TEST(WindowsHost, CallsBothTheToolkitAndWindowsByTheNamesThatTheyShare) {
  EXPECT_FALSE(VORNResult(VORNResult::Failure).GetMessage().empty());

  PostQuitMessage(7);
  MSG message{};
  EXPECT_EQ(GetMessage(&message, nullptr, WM_QUIT, WM_QUIT), 0);
  EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
}  // namespace vornkel::test
