#pragma once

#include <utility>

#include <VORNBase/Result.h>

namespace vorn {

/// The body of a C entry point that makes a `T` for its caller: no exception leaves it.
template <class T, class Base, class... Args>
VORNResult::Code CreateForEntry(Base** object, Args&&... args) noexcept {
  try {
    *object = new T(std::forward<Args>(args)...);
    return VORNResult::Success;
  } catch (...) {
    *object = nullptr;
    return VORNResult::CannotCreate;
  }
}

}  // namespace vorn
