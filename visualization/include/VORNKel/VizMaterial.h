#pragma once

#include <array>
#include <utility>
#include <vector>

#include <VORNKel/VizArrayIter.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Material.h>

class VORNKEL_API VORNKelVizTextureImpl : public VORNKelVizWrapper<VORNVisualizationTexture> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// These always answer true. A missing value reads as empty, zero or false; a scale as 1.
  bool GetTextureFilePath(VORNString& path, bool ignored) const;
  bool GetTextureName(VORNString& name) const;
  bool GetTextureUVName(VORNString& name) const;
  bool GetTextureRotation(std::array<float, 3>& rotation) const;
  bool GetTextureScale(std::array<float, 2>& scale) const;
  bool GetTextureTranslation(std::array<float, 2>& translation) const;
  bool GetTextureSwapUV(bool& swap) const;
  bool GetTextureUseMaterial(bool& use) const;

  /// These answer false, and write nothing, when the value is missing.
  bool GetTextureAlpha(float& alpha) const;
  bool GetTextureFilter(VORNVisualizationTexture::VORNVisualizationTextureFilter* filter) const;
  bool GetTextureMappingMode(
      VORNVisualizationTexture::VORNVisualizationTextureMappingMode* mode) const;
  bool GetTextureMethod(VORNVisualizationTexture::VORNVisualizationTextureMethod* method) const;
  bool GetTextureWrapMode(VORNVisualizationTexture::VORNVisualizationTextureWrapMode* u,
                          VORNVisualizationTexture::VORNVisualizationTextureWrapMode* v) const;

  /// The number of (u, v) pairs. The block lives until the next call, or as long as this wrapper.
  int GetTextureUVs(const float*& uvs) const;

 private:
  mutable std::vector<float> uvs_;
};

class VORNKEL_API VORNKelVizTextureIterImpl : public VORNKelVizIter {
 public:
  VORNKelVizTextureIterImpl() = default;
  explicit VORNKelVizTextureIterImpl(std::vector<VORNVisualizationTextureHandle> textures)
      : textures_(std::move(textures)) {}

  int GetCount() const override { return static_cast<int>(textures_.size()); }
  VORNKelVizTextureImpl* Current();

 private:
  std::vector<VORNVisualizationTextureHandle> textures_;
};

class VORNKEL_API VORNKelVizMaterialImpl : public VORNKelVizWrapper<VORNVisualizationMaterial> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  VORNString GetName() const;
  VORNString GetID() const;

  /// A channel of 256, or a factor of -1, is one that the source did not give.
  bool GetAmbientColor(unsigned short& r, unsigned short& g, unsigned short& b,
                       float& factor) const;
  bool GetDiffuseColor(unsigned short& r, unsigned short& g, unsigned short& b,
                       float& factor) const;
  bool GetSpecularColor(unsigned short& r, unsigned short& g, unsigned short& b,
                        float& factor) const;
  bool GetEmissiveColor(unsigned short& r, unsigned short& g, unsigned short& b,
                        float& factor) const;
  bool GetTransparencyColor(unsigned short& r, unsigned short& g, unsigned short& b,
                            float& factor) const;
  bool GetReflectionColor(unsigned short& r, unsigned short& g, unsigned short& b,
                          float& factor) const;

  bool GetShininess(float& shininess) const;
  /// `direction` takes three floats.
  bool GetBump(float* direction, float& factor) const;
  bool GetNormalMap(float* direction) const;

  /// A channel without textures gives an empty iterator, not null.
  VORNKelVizTextureIterImpl* GetAmbientTextureIterator() const;
  VORNKelVizTextureIterImpl* GetDiffuseTextureIterator() const;
  VORNKelVizTextureIterImpl* GetSpecularTextureIterator() const;
  VORNKelVizTextureIterImpl* GetEmissiveTextureIterator() const;
  VORNKelVizTextureIterImpl* GetBlendingTextureIterator() const;
};

class VORNKEL_API VORNKelVizMaterialIterImpl
    : public VORNKelVizArrayIter<VORNKelVizMaterialImpl,
                                 &VORNVisualizationMaterialArray::GetMaterialCount,
                                 &VORNVisualizationMaterialArray::GetMaterial> {
 public:
  using VORNKelVizArrayIter::VORNKelVizArrayIter;

  /// The first material with that ID, or null; does not advance. An empty ID acts as `Current`.
  VORNKelVizMaterialImpl* GetMaterial(const VORNString& id);
};
