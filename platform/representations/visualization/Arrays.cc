#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

#include <VORNVisualizationRep/Arrays.h>

#include "platform/os/System.h"

// GCC says so by a macro, Clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VORN_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(begin, size) ((void)(begin), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(begin, size) ((void)(begin), (void)(size))
#endif

namespace vorn::viz {
namespace {

/// How many bytes of numbers a scene puts into vectors of their own before it uses slabs.
constexpr std::size_t kLoose = std::size_t{1} << 20;
/// A slab holds this much, or one block that is larger.
constexpr std::size_t kSlabSize = std::size_t{16} << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kCacheLine = 64;
/// How far ahead of a room its memory is asked for.
constexpr std::size_t kAhead = 4096;

std::size_t RoundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

/// Whole slabs that scenes gave back, kept mapped for the next scene: the system would otherwise
/// fault in and zero their pages again, which costs about as much as filling them. A few are
/// kept, so that what stays mapped is bounded.
class KeptSlabs {
 public:
  /// The memory of a whole slab, or null when none is kept.
  std::byte* Take() {
    const std::lock_guard lock(mutex_);
    return count_ > 0 ? kept_[--count_] : nullptr;
  }

  /// Whether the memory of a whole slab was taken in.
  bool Keep(std::byte* memory) {
    const std::lock_guard lock(mutex_);
    if (count_ == kept_.size()) return false;
    kept_[count_++] = memory;
    return true;
  }

 private:
  std::mutex mutex_;
  std::array<std::byte*, 4> kept_{};
  std::size_t count_ = 0;
};

/// Made on first use, without an allocation, and never destroyed: a scene may still give its slabs
/// back while the process ends.
KeptSlabs& Kept() {
  alignas(KeptSlabs) static std::byte room[sizeof(KeptSlabs)];
  static KeptSlabs* const kept = new (room) KeptSlabs();
  return *kept;
}

std::byte* Map(std::size_t size) {
  std::byte* memory = size == kSlabSize ? Kept().Take() : nullptr;
  if (memory) ASAN_UNPOISON_MEMORY_REGION(memory, size);
  if (!memory) memory = static_cast<std::byte*>(os::MapMemory(size));
  if (!memory) throw std::bad_alloc();
  return memory;
}

/// What lies before each object in a slab: the slab, and the object's size.
struct alignas(kAlignment) Header {
  Slab* slab;
  std::size_t size;
};

}  // namespace

Slab::Slab(std::size_t size)
    : size_(RoundUp(std::max<std::size_t>(size, 1), os::PageSize())), begin_(Map(size_)) {}

Slab::~Slab() {
  // Kept memory stays poisoned until another scene takes it, so that a use of this scene's numbers
  // or objects is still caught; it is poisoned before another thread can take it.
  ASAN_POISON_MEMORY_REGION(begin_, size_);
  if (size_ == kSlabSize && Kept().Keep(begin_)) return;
  ASAN_UNPOISON_MEMORY_REGION(begin_, size_);
  os::UnmapMemory(begin_, size_);
}

void* Slab::Take(std::size_t size) {
  const std::size_t start = RoundUp(used_, kAlignment);
  if (start > size_ || size > size_ - start) return nullptr;
  used_ = start + size;
  // The caller fills the room; the rooms that follow are asked for ahead, since a scene fills many
  // small ones in turn, and each would otherwise wait for memory.
  const std::size_t end = std::min(size_, used_ + kAhead);
  for (std::size_t at = std::min(end, start + kAhead); at < end; at += kCacheLine) {
    __builtin_prefetch(begin_ + at, 1);
  }
  return begin_ + start;
}

void Slab::Shrink() {
  const std::size_t kept = RoundUp(used_, os::PageSize());
  if (kept < size_) os::TrimMemory(begin_ + kept, size_ - kept);
  size_ = std::min(size_, kept);
}

Slabs::~Slabs() {
  if (slab_) slab_->Shrink();
}

void* Slabs::Take(std::size_t size) {
  if (size == 0) return nullptr;
  if (loose_ < kLoose) {
    loose_ += size;
    return nullptr;
  }
  lent_ += size;
  return Room(size);
}

void* Slabs::Room(std::size_t size) {
  if (slab_) {
    if (void* room = slab_->Take(size)) return room;
  }
  // The full slab is left whole, so that it can serve another scene once this one goes; its tail
  // is smaller than what did not fit.
  slab_ = new Slab(std::max(size, kSlabSize));
  return slab_->Take(size);
}

void* Slabs::Place(std::size_t size) {
  auto* header = static_cast<Header*>(Room(sizeof(Header) + size));
  placed_ += sizeof(Header) + size;
  *header = {slab_.get(), size};
  slab_->RaiseReference();
  return header + 1;
}

void Slabs::Remove(void* object) noexcept {
  if (!object) return;
  Header* header = static_cast<Header*>(object) - 1;
  Slab* slab = header->slab;
  // Nothing takes the room again, so a use after this is caught where that is looked for.
  ASAN_POISON_MEMORY_REGION(header, sizeof(Header) + header->size);
  slab->Release();
}

}  // namespace vorn::viz

VORNResult VORNDefaultVisualizationTessellationArray::GetTessellationData(
    int index, VORNVisualizationTessellationFormat& format, const int*& indices, int& count) const {
  if (index < 0 || std::cmp_greater(index, more_.size()) || !first_) return VORNResult::Failure;
  const Entry& entry = index == 0 ? *first_ : more_[index - 1];
  format = entry.format;
  return entry.indices.Get(indices, count);
}

VORNDefaultVisualizationTessellationArray::Entry& VORNDefaultVisualizationTessellationArray::Append(
    VORNVisualizationTessellationFormat format) {
  if (!first_) return first_.emplace(Entry{format, {}});
  return more_.emplace_back(Entry{format, {}});
}

VORNResult VORNDefaultVisualizationTessellationArray::AddTessellationData(
    VORNVisualizationTessellationFormat format, const int* indices, int count) {
  vorn::viz::Block<int> block;
  const VORNResult result = block.Set(indices, count);
  if (result.IsSuccess()) Append(format).indices = std::move(block);
  return result;
}

VORNResult VORNDefaultVisualizationTessellationArray::AddTessellationData(
    VORNVisualizationTessellationFormat format, vorn::viz::Numbers<int> indices) {
  return Append(format).indices.Adopt(std::move(indices));
}

VORNResult VORNDefaultVisualizationLineDefinitionArray::GetLineDefinitionData(
    VORNVisualizationLineFormat& format, const int*& indices, int& count) const {
  if (!format_) return VORNResult::Failure;
  format = *format_;
  return indices_.Get(indices, count);
}

VORNResult VORNDefaultVisualizationLineDefinitionArray::SetLineDefinitionData(
    VORNVisualizationLineFormat format, const int* indices, int count) {
  const VORNResult result = indices_.Set(indices, count);
  if (result.IsSuccess()) format_ = format;
  return result;
}

VORNResult VORNDefaultVisualizationLineDefinitionArray::SetLineDefinitionData(
    VORNVisualizationLineFormat format, vorn::viz::Numbers<int> indices) {
  format_ = format;
  return indices_.Adopt(std::move(indices));
}
