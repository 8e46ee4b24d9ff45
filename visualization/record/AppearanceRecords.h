// The records of what gives a node or an element its look and its place.

#pragma once

#include <VORNVisualizationRep/Attributes.h>
#include <VORNVisualizationRep/Material.h>
#include <VORNVisualizationRep/Transform.h>

#include "visualization/record/ObjectWire.h"

namespace vornkel::viz {

// The RGB values share one flag and alpha has its own, so a color can arrive with either one and
// without the other.
template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationColor, VORNDefaultVisualizationColor>& color) {
  using From = VORNVisualizationColor;
  using To = VORNDefaultVisualizationColor;
  Optional(wire, color, &From::GetRGBColor, &To::SetRGBColor);
  Optional(wire, color, &From::GetAlpha, &To::SetAlpha);
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationHidden, VORNDefaultVisualizationHidden>& flag) {
  // There is no flag for this value. When writing, a getter that fails sends the fallback of
  // Fetch; when reading, the call only gives the variable a start value that the next line
  // overwrites.
  bool hidden = Fetch(&flag, &VORNVisualizationHidden::GetHidden);
  wire(hidden);
  if constexpr (Wire::kReading) flag.SetHidden(hidden);
}

template <class Wire>
void Transfer(
    Wire& wire,
    Side<Wire, VORNVisualizationLineAttribute, VORNDefaultVisualizationLineAttribute>& line) {
  using From = VORNVisualizationLineAttribute;
  using To = VORNDefaultVisualizationLineAttribute;
  // The order of these lines is the order on the wire. No field names are sent, so moving, adding
  // or removing a line changes the record for writer and reader alike, and both sides must be
  // built from the same list.
  Optional(wire, line, &From::GetLineWeight, &To::SetLineWeight);
  Optional(wire, line, &From::GetLineStyle, &To::SetLineStyle);
  Optional(wire, line, &From::GetLinePattern, &To::SetLinePattern);
}

template <class Wire>
void Transfer(Wire& wire, Side<Wire, VORNVisualizationFont, VORNDefaultVisualizationFont>& font) {
  using From = VORNVisualizationFont;
  using To = VORNDefaultVisualizationFont;
  // A field that the font does not give costs one false flag. The reader then skips the setter,
  // and the new font keeps its own default for that field.
  Optional(wire, font, &From::GetFontName, &To::SetFontName);
  Optional(wire, font, &From::GetFontPitch, &To::SetFontPitch);
  Optional(wire, font, &From::GetSpacingFactor, &To::SetSpacingFactor);
  Optional(wire, font, &From::GetWidthScalingFactor, &To::SetWidthScalingFactor);
  Optional(wire, font, &From::GetTextHeight, &To::SetTextHeight);
  Optional(wire, font, &From::GetSlantAngle, &To::SetSlantAngle);
  Optional(wire, font, &From::GetRotationAngle, &To::SetRotationAngle);
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationTexture, VORNDefaultVisualizationTexture>& texture) {
  using From = VORNVisualizationTexture;
  using To = VORNDefaultVisualizationTexture;
  Optional(wire, texture, &From::GetTextureMethod, &To::SetTextureMethod);
  Optional(wire, texture, &From::GetTextureWrapMode, &To::SetTextureWrapMode);
  Optional(wire, texture, &From::GetTextureMappingMode, &To::SetTextureMappingMode);
  Optional(wire, texture, &From::GetTextureFilter, &To::SetTextureFilter);
  Optional(wire, texture, &From::GetTextureAlpha, &To::SetTextureAlpha);
  Optional(wire, texture, &From::GetTextureFilePath, &To::SetTextureFilePath);
  Optional(wire, texture, &From::GetTextureUVName, &To::SetTextureUVName);
  Optional(wire, texture, &From::GetTextureName, &To::SetTextureName);
  Optional(wire, texture, &From::GetTextureTranslation, &To::SetTextureTranslation);
  Optional(wire, texture, &From::GetTextureScale, &To::SetTextureScale);
  Optional(wire, texture, &From::GetTextureRotation, &To::SetTextureRotation);
  Optional(wire, texture, &From::GetTextureSwapUV, &To::SetTextureSwapUV);
  Optional(wire, texture, &From::GetTextureUseMaterial, &To::SetTextureUseMaterial);
  // The UVs go through the same flag and setter as the single values, so a texture without them
  // sends just a false flag here.
  Optional(wire, texture, &From::GetTextureUVs, &To::SetTextureUVs);
}

/// A flag, a count, and each texture behind a flag of its own.
template <class Wire, class Material, class Getter, class Add>
void TextureChannel(Wire& wire, Material& material, Getter get, Add add) {
  // With two textures of which the second is null, the writer sends true, 2, true, the first
  // record, false. The reader counts down from 2, adds the first texture and skips the second, so
  // the material ends up with one. A channel without a list sends only false, and an empty list
  // sends true and 0; both leave the new material without added textures.
  if constexpr (Wire::kReading) {
    if (!wire.Flag()) return;
    for (int left = wire.in.ReadCount(); left > 0; --left) {
      // Part does not use the getter when reading; it is passed only because both directions share
      // one signature.
      Part<VORNDefaultVisualizationTexture>(wire, material, get, add);
    }
  } else if (const auto textures = Ask(&material, get); wire.Flag(textures.has_value())) {
    wire(static_cast<int>(textures->size()));
    for (const auto& texture : *textures) wire.Object(texture);
  }
}

/// A material that attributes carry. The scene's own materials have another record.
template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationMaterial, VORNDefaultVisualizationMaterial>& material) {
  using From = VORNVisualizationMaterial;
  using To = VORNDefaultVisualizationMaterial;
  // Name and ID count as present whenever their getters succeed, even if the text is empty.
  // SceneMaterial differs here, as it treats an empty text as absent.
  Optional(wire, material, &From::GetName, &To::SetName);
  Optional(wire, material, &From::GetID, &To::SetID);
  Optional(wire, material, &From::GetAmbientColor, &To::SetAmbientColor);
  Optional(wire, material, &From::GetDiffuseColor, &To::SetDiffuseColor);
  Optional(wire, material, &From::GetSpecularColor, &To::SetSpecularColor);
  Optional(wire, material, &From::GetEmissiveColor, &To::SetEmissiveColor);
  Optional(wire, material, &From::GetTransparencyColor, &To::SetTransparencyColor);
  Optional(wire, material, &From::GetReflectionColor, &To::SetReflectionColor);
  Optional(wire, material, &From::GetShininess, &To::SetShininess);
  Optional(wire, material, &From::GetBump, &To::SetBump);
  Optional(wire, material, &From::GetNormalMap, &To::SetNormalMap);
  // Each channel has its own flag and count, so the reader knows where one ends and the next
  // begins. The order of the five must stay the same for both directions.
  TextureChannel(wire, material, &From::GetAmbientTextures, &To::AddAmbientTexture);
  TextureChannel(wire, material, &From::GetDiffuseTextures, &To::AddDiffuseTexture);
  TextureChannel(wire, material, &From::GetSpecularTextures, &To::AddSpecularTexture);
  TextureChannel(wire, material, &From::GetEmissiveTextures, &To::AddEmissiveTexture);
  TextureChannel(wire, material, &From::GetBlendingTextures, &To::AddBlendingTexture);
}

template <class Wire>
void Transfer(
    Wire& wire,
    Side<Wire, VORNVisualizationAttributes, VORNDefaultVisualizationAttributes>& attributes) {
  using From = VORNVisualizationAttributes;
  using To = VORNDefaultVisualizationAttributes;
  // Each part is a flag and then a nested record. For a part that is missing the reader calls no
  // setter, so the new attributes stay without it.
  Part<VORNDefaultVisualizationColor>(wire, attributes, &From::GetColor, &To::SetColor);
  Part<VORNDefaultVisualizationHidden>(wire, attributes, &From::GetHidden, &To::SetHidden);
  Part<VORNDefaultVisualizationLineAttribute>(wire, attributes, &From::GetLineAttribute,
                                              &To::SetLineAttribute);
  Part<VORNDefaultVisualizationFont>(wire, attributes, &From::GetFont, &To::SetFont);
  Optional(wire, attributes, &From::GetMaterialID, &To::SetMaterialID);

  using Array = VORNVisualizationMaterialArray;
  // The owner differs by direction, hence the generic parameter. The writer passes the material
  // array, which has the count and the getter; the reader passes the attributes, which have
  // AddMaterial. Parts uses only the members that fit its direction.
  const auto materials = [&](auto& owner) {
    Parts<VORNDefaultVisualizationMaterial>(wire, owner, &Array::GetMaterialCount,
                                            &Array::GetMaterial, &To::AddMaterial);
  };
  if constexpr (Wire::kReading) {
    // The flag tells whether there was an array at all, and the count inside Parts follows only
    // after true. An array with no materials sends true and 0, and no material is added.
    if (wire.Flag()) materials(attributes);
  } else if (const auto array = Fetch(&attributes, &From::GetMaterials);
             wire.Flag(array.IsValid())) {
    materials(*array);
  }
}

template <class Wire>
void Transfer(
    Wire& wire,
    Side<Wire, VORNVisualizationTransform, VORNDefaultVisualizationTransform>& transform) {
  float matrix[3][3] = {};
  float translation[3] = {};
  // On a new transform the answer of the getter does not matter, because the next line replaces it
  // with the flag from the stream.
  bool present = transform.GetTransform(matrix, translation).IsSuccess();
  wire(present);
  // Without a matrix the record ends after its flag. Otherwise twelve floats follow, nine for the
  // matrix and three for the translation.
  if (!present) return;
  wire(matrix, translation);
  if constexpr (Wire::kReading) transform.SetTransform(matrix, translation);
}

}  // namespace vornkel::viz
