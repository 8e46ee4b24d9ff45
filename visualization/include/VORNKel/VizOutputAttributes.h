// The write side of a node's appearance. A setter that answers a bool is false only on an empty
// wrapper: a value that the representation refuses is dropped silently.

#pragma once

#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Attributes.h>

class VORNKEL_API VORNKelVizOutputFontImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationFont> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool SetFontName(const VORNString& name);
  /// 1 is fixed and 2 variable; anything else is undefined.
  bool SetFontPitch(int pitch);
  bool SetFontPitch(VORNVisualizationFont::VORNVisualizationFontPitch pitch);
  bool SetSpacingFactor(float factor);
  bool SetTextHeight(float height);
  bool SetWidthScalingFactor(float factor);
};

class VORNKEL_API VORNKelVizOutputLineAttributeImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationLineAttribute> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  void SetLineStyle(VORNVisualizationLineAttribute::VORNVisualizationLineStyle style);
  void SetLineWeight(float weight);
};

class VORNKEL_API VORNKelVizOutputMaterialImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationMaterial> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool SetID(const VORNString& id);
  bool SetName(const VORNString& name);

  bool SetAmbientColor(unsigned short r, unsigned short g, unsigned short b, float factor);
  bool SetDiffuseColor(unsigned short r, unsigned short g, unsigned short b, float factor);
  bool SetSpecularColor(unsigned short r, unsigned short g, unsigned short b, float factor);
  bool SetEmissiveColor(unsigned short r, unsigned short g, unsigned short b, float factor);
  bool SetTransparencyColor(unsigned short r, unsigned short g, unsigned short b, float factor);
  bool SetReflectionColor(unsigned short r, unsigned short g, unsigned short b, float factor);

  bool SetShininess(float shininess);
  /// `direction` is three floats.
  bool SetBump(const float* direction, float factor);
  bool SetNormalMap(const float* direction);
};

class VORNKEL_API VORNKelVizOutputAttributesImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationAttributes> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// Each keeps what the other has set.
  bool SetRGBColor(unsigned short r, unsigned short g, unsigned short b);
  bool SetAlpha(unsigned short alpha);

  bool SetHidden(bool hidden);
  /// Names a material of the scene's own list; nothing checks that it exists.
  bool SetMaterialID(const VORNString& id);

  /// Each replaces the one added before.
  VORNKelVizOutputFontImpl* AddFont();
  VORNKelVizOutputLineAttributeImpl* AddLineAttribute();

  /// Appends a material. Never null, though nothing holds the material of an empty wrapper.
  VORNKelVizOutputMaterialImpl* AddMaterial();

 private:
  VORNDefaultVisualizationColorHandle CopyColor() const;
};
