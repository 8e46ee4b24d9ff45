#include <new>
#include <utility>

#include <VORNBase/NewHandler.h>

namespace {

constexpr std::size_t kReserveBytes = 64 << 10;

thread_local VORNNewHandler* innermost = nullptr;

}  // namespace

VORNNewHandler::VORNNewHandler() noexcept
    : reserve_(new (std::nothrow) char[kReserveBytes]), outer_(std::exchange(innermost, this)) {}

VORNNewHandler::~VORNNewHandler() { innermost = outer_; }

void VORNNewHandler::ReleaseBuffer() {
  for (VORNNewHandler* guard = innermost; guard; guard = guard->outer_) guard->reserve_.reset();
}
