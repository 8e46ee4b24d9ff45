#include <utility>

#include <VORNVisualizationRep/Arrays.h>

VORNResult VORNDefaultVisualizationTessellationArray::GetTessellationData(
    int index, VORNVisualizationTessellationFormat& format, const int*& indices, int& count) const {
  if (index < 0 || std::cmp_greater_equal(index, entries_.size())) return VORNResult::Failure;
  format = entries_[index].format;
  return entries_[index].indices.Get(indices, count);
}

VORNResult VORNDefaultVisualizationTessellationArray::AddTessellationData(
    VORNVisualizationTessellationFormat format, const int* indices, int count) {
  Entry entry{format, {}};
  const VORNResult result = entry.indices.Set(indices, count);
  if (result.IsSuccess()) entries_.push_back(std::move(entry));
  return result;
}

VORNResult VORNDefaultVisualizationTessellationArray::AddTessellationData(
    VORNVisualizationTessellationFormat format, std::vector<int> indices) {
  entries_.push_back({format, {}});
  return entries_.back().indices.Adopt(std::move(indices));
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
    VORNVisualizationLineFormat format, std::vector<int> indices) {
  format_ = format;
  return indices_.Adopt(std::move(indices));
}
