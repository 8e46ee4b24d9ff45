#include <VORNVisualizationRep/Attributes.h>

namespace {

template <class Part, class Field>
void TakeOver(const VORNVisualizationAttributes& from,
              VORNResult (VORNVisualizationAttributes::*get)(Part&) const, Field& field) {
  if (Part part; (from.*get)(part).IsSuccess()) field = part;
}

}  // namespace

VORNResult VORNDefaultVisualizationLineAttribute::GetLinePattern(unsigned short& pattern,
                                                                 unsigned short& repeat) const {
  if (!pattern_) return VORNResult::Failure;
  pattern = (*pattern_)[0];
  repeat = (*pattern_)[1];
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationAttributes::AddMaterial(
    const VORNVisualizationMaterialHandle& material) {
  if (!material) return VORNResult::Failure;
  if (!materials_.IsValid()) materials_ = new VORNDefaultVisualizationMaterialArray;
  return materials_->Add(material);
}

VORNResult VORNDefaultVisualizationAttributes::OverrideWith(
    const VORNVisualizationAttributes& other) {
  TakeOver(other, &VORNVisualizationAttributes::GetColor, color_);
  TakeOver(other, &VORNVisualizationAttributes::GetHidden, hidden_);
  TakeOver(other, &VORNVisualizationAttributes::GetLineAttribute, line_);
  TakeOver(other, &VORNVisualizationAttributes::GetFont, font_);
  TakeOver(other, &VORNVisualizationAttributes::GetMaterialID, material_id_);

  // The list is built anew, since AddMaterial would otherwise change both.
  VORNVisualizationMaterialArrayHandle materials;
  if (!other.GetMaterials(materials).IsSuccess() || !materials.IsValid())
    return VORNResult::Success;
  materials_ = nullptr;
  int count = 0;
  materials->GetMaterialCount(count);
  for (int i = 0; i < count; ++i) {
    VORNVisualizationMaterialHandle material;
    materials->GetMaterial(i, material);
    AddMaterial(material);
  }
  return VORNResult::Success;
}
