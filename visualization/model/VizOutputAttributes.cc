/*
 * Fills in fonts, line attributes, materials and the general attributes of an output node. Most
 * setters pass their values straight to the wrapped object through Tell. Color is different: RGB
 * and alpha live in one color object, so each of the two setters copies the present color, changes
 * its own part and sets the copy. The methods that add a font, line attribute or material create a
 * default object, give it to the attributes and return a wrapper through which the caller fills it
 * in.
 */
#include <VORNKel/VizOutputAttributes.h>

#include "visualization/model/Attach.h"

using vornkel::viz::Ask;
using vornkel::viz::Attach;
using vornkel::viz::Call;
using vornkel::viz::Fetch;

bool VORNKelVizOutputFontImpl::SetFontName(const VORNString& name) {
  return Tell(&Object::SetFontName, name);
}

// Any number that is neither Fixed nor Variable is stored as Undefined, so no value outside the
// enumeration's named pitches is passed on.
bool VORNKelVizOutputFontImpl::SetFontPitch(int pitch) {
  using Pitch = Object::VORNVisualizationFontPitch;
  const auto given = static_cast<Pitch>(pitch);
  // The argument has the enumeration type, so this picks the overload below and does not call
  // itself again.
  return SetFontPitch(given == Pitch::Fixed || given == Pitch::Variable ? given : Pitch::Undefined);
}

bool VORNKelVizOutputFontImpl::SetFontPitch(Object::VORNVisualizationFontPitch pitch) {
  return Tell(&Object::SetFontPitch, pitch);
}

bool VORNKelVizOutputFontImpl::SetSpacingFactor(float factor) {
  return Tell(&Object::SetSpacingFactor, factor);
}

bool VORNKelVizOutputFontImpl::SetTextHeight(float height) {
  return Tell(&Object::SetTextHeight, height);
}

bool VORNKelVizOutputFontImpl::SetWidthScalingFactor(float factor) {
  return Tell(&Object::SetWidthScalingFactor, factor);
}

// Returns nothing, so the outcome of Tell is not passed on to the caller; SetLineWeight does the
// same.
void VORNKelVizOutputLineAttributeImpl::SetLineStyle(Object::VORNVisualizationLineStyle style) {
  Tell(&Object::SetLineStyle, style);
}

void VORNKelVizOutputLineAttributeImpl::SetLineWeight(float weight) {
  Tell(&Object::SetLineWeight, weight);
}

bool VORNKelVizOutputMaterialImpl::SetID(const VORNString& id) { return Tell(&Object::SetID, id); }

bool VORNKelVizOutputMaterialImpl::SetName(const VORNString& name) {
  return Tell(&Object::SetName, name);
}

// The three channels and the factor travel in one call, so a new color always comes with its own
// factor. The other color setters below follow the same pattern.
bool VORNKelVizOutputMaterialImpl::SetAmbientColor(unsigned short r, unsigned short g,
                                                   unsigned short b, float factor) {
  return Tell(&Object::SetAmbientColor, r, g, b, factor);
}

bool VORNKelVizOutputMaterialImpl::SetDiffuseColor(unsigned short r, unsigned short g,
                                                   unsigned short b, float factor) {
  return Tell(&Object::SetDiffuseColor, r, g, b, factor);
}

bool VORNKelVizOutputMaterialImpl::SetSpecularColor(unsigned short r, unsigned short g,
                                                    unsigned short b, float factor) {
  return Tell(&Object::SetSpecularColor, r, g, b, factor);
}

bool VORNKelVizOutputMaterialImpl::SetEmissiveColor(unsigned short r, unsigned short g,
                                                    unsigned short b, float factor) {
  return Tell(&Object::SetEmissiveColor, r, g, b, factor);
}

bool VORNKelVizOutputMaterialImpl::SetTransparencyColor(unsigned short r, unsigned short g,
                                                        unsigned short b, float factor) {
  return Tell(&Object::SetTransparencyColor, r, g, b, factor);
}

bool VORNKelVizOutputMaterialImpl::SetReflectionColor(unsigned short r, unsigned short g,
                                                      unsigned short b, float factor) {
  return Tell(&Object::SetReflectionColor, r, g, b, factor);
}

bool VORNKelVizOutputMaterialImpl::SetShininess(float shininess) {
  return Tell(&Object::SetShininess, shininess);
}

bool VORNKelVizOutputMaterialImpl::SetBump(const float* direction, float factor) {
  return Tell(&Object::SetBump, direction, factor);
}

bool VORNKelVizOutputMaterialImpl::SetNormalMap(const float* direction) {
  return Tell(&Object::SetNormalMap, direction);
}

// Changes only the RGB part. An alpha set earlier is carried over by CopyColor, so RGB and alpha
// can be set in either order.
bool VORNKelVizOutputAttributesImpl::SetRGBColor(unsigned short r, unsigned short g,
                                                 unsigned short b) {
  const unsigned short rgb[3] = {r, g, b};
  const auto color = CopyColor();
  color->SetRGBColor(rgb);
  // The change was made on a copy, so it reaches the attributes only through this call, and its
  // result is what the caller sees.
  return Call(handle_, &Object::SetColor, color);
}

// The mirror image of SetRGBColor. If the color is 10, 20, 30 without alpha, setting alpha to 128
// gives 10, 20, 30 with alpha 128.
bool VORNKelVizOutputAttributesImpl::SetAlpha(unsigned short alpha) {
  const auto color = CopyColor();
  color->SetAlpha(alpha);
  return Call(handle_, &Object::SetColor, color);
}

bool VORNKelVizOutputAttributesImpl::SetHidden(bool hidden) {
  // Each call makes a new flag object instead of changing the one set before, so the earlier
  // object is left as it was.
  const auto flag = VORNMakeHolder<VORNDefaultVisualizationHidden>();
  flag->SetHidden(hidden);
  return Call(handle_, &Object::SetHidden, flag);
}

bool VORNKelVizOutputAttributesImpl::SetMaterialID(const VORNString& id) {
  return Tell(&Object::SetMaterialID, id);
}

// The font goes to the attributes while it still has its default values. The caller sets the name,
// height and so on afterwards, through the returned wrapper.
VORNKelVizOutputFontImpl* VORNKelVizOutputAttributesImpl::AddFont() {
  return Attach<VORNKelVizOutputFontImpl>(handle_, &Object::SetFont,
                                          VORNMakeHolder<VORNDefaultVisualizationFont>());
}

VORNKelVizOutputLineAttributeImpl* VORNKelVizOutputAttributesImpl::AddLineAttribute() {
  return Attach<VORNKelVizOutputLineAttributeImpl>(
      handle_, &Object::SetLineAttribute, VORNMakeHolder<VORNDefaultVisualizationLineAttribute>());
}

VORNKelVizOutputMaterialImpl* VORNKelVizOutputAttributesImpl::AddMaterial() {
  // Held in a local because it is used twice: the same object is added to the attributes and
  // wrapped for the caller, so later calls on the wrapper change the added material.
  const auto material = VORNMakeHolder<VORNDefaultVisualizationMaterial>();
  Tell(&Object::AddMaterial, material);
  return new VORNKelVizOutputMaterialImpl(material);
}

// Builds a new color from the one now set, since the handle gives it out under its reading
// interface while the setters above need a type they can change.
VORNDefaultVisualizationColorHandle VORNKelVizOutputAttributesImpl::CopyColor() const {
  const VORNVisualizationColorHandle color = Fetch(handle_, &Object::GetColor);
  const auto copy = VORNMakeHolder<VORNDefaultVisualizationColor>();
  // RGB and alpha are carried over independently. A part that cannot be read is skipped and stays
  // as the new color was constructed, so a color with only an alpha keeps that alpha.
  if (unsigned short rgb[3] = {}; Call(color, &VORNVisualizationColor::GetRGBColor, rgb))
    copy->SetRGBColor(rgb);
  if (const auto alpha = Ask(color, &VORNVisualizationColor::GetAlpha)) copy->SetAlpha(*alpha);
  return copy;
}
