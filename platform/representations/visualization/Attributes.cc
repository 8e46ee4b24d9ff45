/*
 * Merges one set of display attributes into another and copies the parts it takes over.
 * OverrideWith asks the other set for each part through its getters, and a part that the other
 * lacks leaves the current one in place. Parts that are objects pass through CopyOf, so a later
 * change to an object of this library in one set does not reach the other.
 */
#include <VORNVisualizationRep/Attributes.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr unsigned short VORNVisualizationColor::VORN_VIS_COLOR_UNDEFINED;

namespace {

/// A copy of `part`. One of a foreign class cannot be changed through this library, and is shared.
template <class Default, class Part>
VORNReferenceHandle<Part> CopyOf(const VORNReferenceHandle<Part>& part) {
  // The cast gives null for a foreign class and for a null handle alike, so a null part comes back
  // as null.
  const auto* own = dynamic_cast<const Default*>(part.get());
  return own ? new Default(*own) : part.get();
}

template <class Default, class Handle>
void TakeOver(const VORNVisualizationAttributes& from,
              VORNResult (VORNVisualizationAttributes::*get)(Handle&) const, Handle& field) {
  if (Handle part; (from.*get)(part).IsSuccess()) field = CopyOf<Default>(part);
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
  // The array is made along with the first material, so a set without materials needs none.
  if (!materials_.IsValid()) materials_ = new VORNDefaultVisualizationMaterialArray;
  return materials_->Add(material);
}

VORNResult VORNDefaultVisualizationAttributes::OverrideWith(
    const VORNVisualizationAttributes& other) {
  TakeOver<VORNDefaultVisualizationColor>(other, &VORNVisualizationAttributes::GetColor, color_);
  TakeOver<VORNDefaultVisualizationHidden>(other, &VORNVisualizationAttributes::GetHidden, hidden_);
  TakeOver<VORNDefaultVisualizationLineAttribute>(
      other, &VORNVisualizationAttributes::GetLineAttribute, line_);
  TakeOver<VORNDefaultVisualizationFont>(other, &VORNVisualizationAttributes::GetFont, font_);
  if (VORNString id; other.GetMaterialID(id).IsSuccess()) material_id_ = id;

  VORNVisualizationMaterialArrayHandle materials;
  if (!other.GetMaterials(materials).IsSuccess() || !materials.IsValid())
    return VORNResult::Success;
  // Dropping the array makes the override replace the list instead of extending it: two materials
  // overridden by one leave one.
  materials_ = nullptr;
  int count = 0;
  materials->GetMaterialCount(count);
  for (int i = 0; i < count; ++i) {
    VORNVisualizationMaterialHandle material;
    materials->GetMaterial(i, material);
    // A material that could not be fetched is null here, and AddMaterial refuses it.
    AddMaterial(CopyOf<VORNDefaultVisualizationMaterial>(material));
  }
  return VORNResult::Success;
}
