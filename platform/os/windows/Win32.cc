#include "platform/os/windows/Win32.h"

#include <sddl.h>

namespace vorn::os {
namespace {

/// The security identifier of the user whom this process runs as; empty on failure.
std::wstring UserIdentifier() {
  HANDLE raw_token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw_token)) return {};
  const UniqueHandle token = Own(raw_token);

  struct {
    TOKEN_USER user;
    BYTE identifier[SECURITY_MAX_SID_SIZE];
  } information{};
  DWORD size = 0;
  wchar_t* text = nullptr;
  if (!GetTokenInformation(token.get(), TokenUser, &information, sizeof information, &size) ||
      !ConvertSidToStringSidW(information.user.User.Sid, &text)) {
    return {};
  }
  std::wstring identifier = text;
  LocalFree(text);
  return identifier;
}

}  // namespace

std::wstring ToWide(std::string_view text) {
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string ToUtf8(std::wstring_view text) {
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

OwnerOnly::OwnerOnly() {
  // One entry, shielded from inheritance: full access for the user, handed down to the contents.
  const std::wstring rule = L"D:P(A;OICI;FA;;;" + UserIdentifier() + L")";
  ConvertStringSecurityDescriptorToSecurityDescriptorW(rule.c_str(), SDDL_REVISION_1,
                                                       &attributes_.lpSecurityDescriptor, nullptr);
}

OwnerOnly::~OwnerOnly() { LocalFree(attributes_.lpSecurityDescriptor); }

}  // namespace vorn::os
