#pragma once

#include <cstddef>
#include <memory>

#include <VORNBase/Export.h>

/// Asks the system to back the large pages that lie wholly inside these bytes with large pages,
/// where it has them; only a hint. A table of many megabytes that is probed at random otherwise
/// misses the processor's cache of page addresses on nearly every probe.
VORN_API void VORNAdviseLargePages(void* memory, std::size_t size);

namespace vorn {

/// Gives out the room of a table as `std::allocator` does, and hints that a large one be backed by
/// large pages. Any allocator of it frees what another gave.
template <class T>
struct TableAllocator {
  using value_type = T;

  /// From here on, a table spans more pages than the processor keeps the addresses of.
  static constexpr std::size_t kLargeTable = std::size_t{4} << 20;

  TableAllocator() = default;
  template <class U>
  TableAllocator(const TableAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    T* items = std::allocator<T>().allocate(count);
    if (count * sizeof(T) >= kLargeTable) VORNAdviseLargePages(items, count * sizeof(T));
    return items;
  }
  void deallocate(T* items, std::size_t count) noexcept {
    std::allocator<T>().deallocate(items, count);
  }

  template <class U>
  bool operator==(const TableAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace vorn
