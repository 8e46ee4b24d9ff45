#pragma once

#include <memory>

#include <VORNBase/Export.h>

/// A scope guard that holds some memory in reserve, so that running out of it can still be
/// reported. The host's own new-handler is left alone.
class VORN_API VORNNewHandler {
 public:
  VORNNewHandler() noexcept;
  VORNNewHandler(const VORNNewHandler&) = delete;
  VORNNewHandler& operator=(const VORNNewHandler&) = delete;
  ~VORNNewHandler();

  /// Gives up the reserve of every guard on this thread.
  static void ReleaseBuffer();

 private:
  std::unique_ptr<char[]> reserve_;
  VORNNewHandler* outer_;
};
