#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

#include <VORNVisualizationRep/Arrays.h>

#include "platform/os/System.h"

namespace vorn::viz {
namespace {

/// How many bytes of numbers a scene puts into vectors of their own before it uses slabs.
constexpr std::size_t kLoose = std::size_t{1} << 20;
/// A slab holds this much, or one block that is larger.
constexpr std::size_t kSlabSize = std::size_t{16} << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

std::size_t RoundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

}  // namespace

Slab::Slab(std::size_t size)
    : size_(RoundUp(std::max<std::size_t>(size, 1), os::PageSize())),
      begin_(static_cast<std::byte*>(os::MapMemory(size_))) {
  if (!begin_) throw std::bad_alloc();
}

Slab::~Slab() { os::UnmapMemory(begin_, size_); }

void* Slab::Take(std::size_t size) {
  const std::size_t start = RoundUp(used_, kAlignment);
  if (start > size_ || size > size_ - start) return nullptr;
  used_ = start + size;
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
  if (slab_) {
    if (void* room = slab_->Take(size)) return room;
  }
  VORNReferenceHandle<Slab> fresh = new Slab(std::max(size, kSlabSize));
  if (slab_) slab_->Shrink();
  slab_ = std::move(fresh);
  return slab_->Take(size);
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
