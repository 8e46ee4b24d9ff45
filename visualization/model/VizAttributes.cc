/*
 * Reads fonts, line attributes and display attributes from their handles through the guarded
 * helpers, so that an empty handle and a failed call give the same answer. Values are fetched anew
 * at each call. The materials are the exception: the attributes wrapper makes one iterator over
 * them when it is constructed, and later serves only as the source of the array for the iterators
 * it hands out.
 */
#include <VORNKel/VizAttributes.h>

using vornkel::GetIfSet;
using vornkel::viz::Ask;
using vornkel::viz::Call;
using vornkel::viz::Fetch;
using vornkel::viz::Wrap;

VORNString VORNKelVizFontImpl::GetFontName() const { return Fetch(handle_, &Object::GetFontName); }

bool VORNKelVizFontImpl::GetFontPitch(QMXPartVisualizationFontPitch& pitch) const {
  using Pitch = QMXPartVisualizationFontPitch;
  // A failed call gives zero here and goes through the same test as a real value. Whatever is
  // neither Fixed nor Variable leaves `pitch` as it was.
  const auto given = static_cast<Pitch>(Fetch(handle_, &Object::GetFontPitch));
  if (given != Pitch::Fixed && given != Pitch::Variable) return false;
  pitch = given;
  return true;
}

bool VORNKelVizFontImpl::GetSpacingFactor(float& factor) const {
  return GetIfSet(Ask(handle_, &Object::GetSpacingFactor), factor);
}

bool VORNKelVizFontImpl::GetWidthScalingFactor(float& factor) const {
  return GetIfSet(Ask(handle_, &Object::GetWidthScalingFactor), factor);
}

bool VORNKelVizFontImpl::GetTextHeight(float& height) const {
  return GetIfSet(Ask(handle_, &Object::GetTextHeight), height);
}

bool VORNKelVizLineAttributeImpl::GetLinePattern(unsigned short& pattern,
                                                 unsigned short& repeat) const {
  // Both values are read into locals first, so a failed call changes neither of the caller's
  // variables.
  unsigned short given[2] = {};
  if (!Call(handle_, &Object::GetLinePattern, given[0], given[1])) return false;
  pattern = given[0];
  repeat = given[1];
  return true;
}

bool VORNKelVizLineAttributeImpl::GetLineStyle(Object::VORNVisualizationLineStyle& style) const {
  return Call(handle_, &Object::GetLineStyle, style);
}

bool VORNKelVizLineAttributeImpl::GetLineWeight(float& weight) const {
  return GetIfSet(Ask(handle_, &Object::GetLineWeight), weight);
}

VORNKelVizAttributesImpl::VORNKelVizAttributesImpl(
    const VORNVisualizationAttributesHandle& attributes)
    : VORNKelVizWrapper(attributes),
      materials_(new VORNKelVizMaterialIterImpl(Fetch(attributes, &Object::GetMaterials))) {}

VORNKelVizAttributesImpl& VORNKelVizAttributesImpl::operator=(
    const VORNKelVizAttributesImpl& other) {
  if (this != &other) {
    handle_ = other.handle_;
    materials_ = nullptr;
  }
  return *this;
}

bool VORNKelVizAttributesImpl::GetRGBColor(unsigned short& r, unsigned short& g,
                                           unsigned short& b) const {
  // The fetched colour handle is a temporary that lives until the end of the full expression, so
  // the bare pointer taken from it holds for the whole call.
  return VORNKelVizColorUtils::GetRGBColor(Fetch(handle_, &Object::GetColor).get(), r, g, b);
}

bool VORNKelVizAttributesImpl::GetAlphaColor(unsigned short& alpha) const {
  return VORNKelVizColorUtils::GetAlphaColor(Fetch(handle_, &Object::GetColor).get(), alpha);
}

bool VORNKelVizAttributesImpl::GetHidden(bool& hidden) const {
  // Either step may come up empty: there may be no flag object, or the flag may not give its
  // value. In both cases the answer is false.
  const VORNVisualizationHiddenHandle flag = Fetch(handle_, &Object::GetHidden);
  return GetIfSet(Ask(flag, &VORNVisualizationHidden::GetHidden), hidden);
}

VORNKelVizFontImpl* VORNKelVizAttributesImpl::GetFont() const {
  return Wrap<VORNKelVizFontImpl>(Fetch(handle_, &Object::GetFont));
}

VORNKelVizLineAttributeImpl* VORNKelVizAttributesImpl::GetLineAttribute() const {
  return Wrap<VORNKelVizLineAttributeImpl>(Fetch(handle_, &Object::GetLineAttribute));
}

bool VORNKelVizAttributesImpl::GetMaterialID(VORNString& id) const {
  return Call(handle_, &Object::GetMaterialID, id);
}

VORNKelVizMaterialIterImpl* VORNKelVizAttributesImpl::GetMaterialIterator() const {
  // The new iterator shares only the array, so a caller's walk does not move `materials_`.
  return materials_ ? new VORNKelVizMaterialIterImpl(materials_->GetArray()) : nullptr;
}
