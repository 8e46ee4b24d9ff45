#pragma once

#include <VORNKel/VizMaterial.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Attributes.h>

enum class QMXPartVisualizationFontPitch : int { Undefined, Fixed, Variable };

class VORNKEL_API VORNKelVizFontImpl : public VORNKelVizWrapper<VORNVisualizationFont> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  VORNString GetFontName() const;
  /// False unless the pitch is fixed or variable.
  bool GetFontPitch(QMXPartVisualizationFontPitch& pitch) const;
  bool GetSpacingFactor(float& factor) const;
  bool GetWidthScalingFactor(float& factor) const;
  bool GetTextHeight(float& height) const;
};

class VORNKEL_API VORNKelVizLineAttributeImpl
    : public VORNKelVizWrapper<VORNVisualizationLineAttribute> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool GetLinePattern(unsigned short& pattern, unsigned short& repeat) const;
  bool GetLineStyle(VORNVisualizationLineAttribute::VORNVisualizationLineStyle& style) const;
  bool GetLineWeight(float& weight) const;
};

/// The appearance of a node. A copy reads the same values, but has no material iterator.
class VORNKEL_API VORNKelVizAttributesImpl : public VORNKelVizWrapper<VORNVisualizationAttributes> {
 public:
  VORNKelVizAttributesImpl() = default;
  explicit VORNKelVizAttributesImpl(const VORNVisualizationAttributesHandle& attributes);
  VORNKelVizAttributesImpl(const VORNKelVizAttributesImpl& other) : VORNKelVizWrapper(other) {}
  VORNKelVizAttributesImpl& operator=(const VORNKelVizAttributesImpl& other);

  bool GetRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const;
  bool GetAlphaColor(unsigned short& alpha) const;
  bool GetHidden(bool& hidden) const;
  VORNKelVizFontImpl* GetFont() const;
  VORNKelVizLineAttributeImpl* GetLineAttribute() const;

  /// Names a material of the scene's own list.
  bool GetMaterialID(VORNString& id) const;
  /// The materials that the attributes carry themselves.
  VORNKelVizMaterialIterImpl* GetMaterialIterator() const;
  /// Borrowed.
  VORNKelVizMaterialIterImpl* GetMaterialIterImpl() const { return materials_.get(); }

 private:
  VORNUseCountedHolder<VORNKelVizMaterialIterImpl> materials_;
};
