// Materials and their textures.

#pragma once

#include <array>
#include <optional>
#include <vector>

#include <VORNVisualizationRep/Object.h>

// Describes how surfaces look: textures, materials that refer to textures, and arrays of
// materials. Each of the three has an abstract interface for reading and a default class that adds
// the setters. Data goes in from the bottom up, by filling a texture, adding it to one or more
// texture lists of a material and adding that material to an array; readers go the other way
// through the interfaces. Single attributes are optionals, so one that was never set stays
// distinct from one set to zero, while texture lists are plain vectors that may be empty. Textures
// and materials are held through handles and can be shared.
class VORN_API VORNVisualizationTexture : public VORNReferenceCount {
 public:
  // The default texture keeps the method in an optional, so a method that was never set differs
  // from Undefined. The same holds for the other three enums of this class.
  enum class VORNVisualizationTextureMethod : int { Undefined, Modulate, Replace, Blend, Decal };
  enum class VORNVisualizationTextureWrapMode : int { Undefined, Repeat, Mirror, Clamp };
  enum class VORNVisualizationTextureMappingMode : int {
    Undefined,
    UV,
    Planar,
    Cylindrical,
    Spherical
  };
  enum class VORNVisualizationTextureFilter : int { Undefined, Nearest, Linear };

  virtual VORNResult GetTextureMethod(VORNVisualizationTextureMethod& method) const = 0;
  // The first mode is for u, the second for v; they are read and set as a pair.
  virtual VORNResult GetTextureWrapMode(VORNVisualizationTextureWrapMode& u,
                                        VORNVisualizationTextureWrapMode& v) const = 0;
  virtual VORNResult GetTextureMappingMode(VORNVisualizationTextureMappingMode& mode) const = 0;
  virtual VORNResult GetTextureFilter(VORNVisualizationTextureFilter& filter) const = 0;
  virtual VORNResult GetTextureAlpha(float& alpha) const = 0;
  /// The default texture keeps one path, and answers it whatever the flag.
  virtual VORNResult GetTextureFilePath(VORNString& path, bool /*resolved*/) const = 0;
  // Gives a name and nothing more: the texture has no reference to a mesh, so finding coordinates
  // by that name is up to the caller.
  virtual VORNResult GetTextureUVName(VORNString& name) const = 0;
  virtual VORNResult GetTextureName(VORNString& name) const = 0;
  virtual VORNResult GetTextureTranslation(std::array<float, 2>& translation) const = 0;
  virtual VORNResult GetTextureScale(std::array<float, 2>& scale) const = 0;
  virtual VORNResult GetTextureRotation(std::array<float, 3>& rotation) const = 0;
  virtual VORNResult GetTextureSwapUV(bool& swap) const = 0;
  virtual VORNResult GetTextureUseMaterial(bool& use) const = 0;
  // Copies the floats into the caller's vector, unlike the mesh's GetTextureUVs, which lends a
  // pointer.
  virtual VORNResult GetTextureUVs(std::vector<float>& uvs) const = 0;
};
using VORNVisualizationTextureHandle = VORNReferenceHandle<VORNVisualizationTexture>;

// Each attribute is set and read on its own; no setter here looks at another attribute, so a
// combination that makes no sense is not refused.
class VORN_API VORNDefaultVisualizationTexture : public VORNVisualizationTexture {
 public:
  VORNResult GetTextureMethod(VORNVisualizationTextureMethod& method) const override {
    return vorn::viz::Get(method_, method);
  }
  // The one getter of this class that is not a plain forward, as it has to split the stored pair
  // into two results.
  VORNResult GetTextureWrapMode(VORNVisualizationTextureWrapMode& u,
                                VORNVisualizationTextureWrapMode& v) const override;
  VORNResult GetTextureMappingMode(VORNVisualizationTextureMappingMode& mode) const override {
    return vorn::viz::Get(mapping_mode_, mode);
  }
  VORNResult GetTextureFilter(VORNVisualizationTextureFilter& filter) const override {
    return vorn::viz::Get(filter_, filter);
  }
  VORNResult GetTextureAlpha(float& alpha) const override { return vorn::viz::Get(alpha_, alpha); }
  VORNResult GetTextureFilePath(VORNString& path, bool /*resolved*/) const override {
    return vorn::viz::Get(file_path_, path);
  }
  VORNResult GetTextureUVName(VORNString& name) const override {
    return vorn::viz::Get(uv_name_, name);
  }
  VORNResult GetTextureName(VORNString& name) const override { return vorn::viz::Get(name_, name); }
  VORNResult GetTextureTranslation(std::array<float, 2>& translation) const override {
    return vorn::viz::Get(translation_, translation);
  }
  VORNResult GetTextureScale(std::array<float, 2>& scale) const override {
    return vorn::viz::Get(scale_, scale);
  }
  VORNResult GetTextureRotation(std::array<float, 3>& rotation) const override {
    return vorn::viz::Get(rotation_, rotation);
  }
  VORNResult GetTextureSwapUV(bool& swap) const override { return vorn::viz::Get(swap_uv_, swap); }
  VORNResult GetTextureUseMaterial(bool& use) const override {
    return vorn::viz::Get(use_material_, use);
  }
  VORNResult GetTextureUVs(std::vector<float>& uvs) const override {
    return vorn::viz::Get(uvs_, uvs);
  }

  VORNResult SetTextureMethod(VORNVisualizationTextureMethod method) {
    return vorn::viz::Set(method_, method);
  }
  VORNResult SetTextureWrapMode(VORNVisualizationTextureWrapMode u,
                                VORNVisualizationTextureWrapMode v) {
    // Element 0 is u and element 1 is v, so Repeat and Clamp are stored in that order. The array's
    // type is deduced as two wrap modes, which is what the optional holds.
    return vorn::viz::Set(wrap_mode_, std::array{u, v});
  }
  VORNResult SetTextureMappingMode(VORNVisualizationTextureMappingMode mode) {
    return vorn::viz::Set(mapping_mode_, mode);
  }
  VORNResult SetTextureFilter(VORNVisualizationTextureFilter filter) {
    return vorn::viz::Set(filter_, filter);
  }
  VORNResult SetTextureAlpha(float alpha) { return vorn::viz::Set(alpha_, alpha); }
  // The flag is ignored, so a resolved and an unresolved path cannot be kept side by side: the
  // later call replaces the path of the earlier one.
  VORNResult SetTextureFilePath(const VORNString& path, bool /*resolved*/) {
    return vorn::viz::Set(file_path_, path);
  }
  VORNResult SetTextureUVName(const VORNString& name) { return vorn::viz::Set(uv_name_, name); }
  VORNResult SetTextureName(const VORNString& name) { return vorn::viz::Set(name_, name); }
  VORNResult SetTextureTranslation(const std::array<float, 2>& translation) {
    return vorn::viz::Set(translation_, translation);
  }
  VORNResult SetTextureScale(const std::array<float, 2>& scale) {
    return vorn::viz::Set(scale_, scale);
  }
  // Takes three floats where translation and scale take two. They are passed on as given, without
  // any conversion of angles.
  VORNResult SetTextureRotation(const std::array<float, 3>& rotation) {
    return vorn::viz::Set(rotation_, rotation);
  }
  VORNResult SetTextureSwapUV(bool swap) { return vorn::viz::Set(swap_uv_, swap); }
  VORNResult SetTextureUseMaterial(bool use) { return vorn::viz::Set(use_material_, use); }
  // Copies the vector, so the caller's own can change or go away afterwards.
  VORNResult SetTextureUVs(const std::vector<float>& uvs) { return vorn::viz::Set(uvs_, uvs); }

 private:
  std::optional<VORNVisualizationTextureMethod> method_;
  // One optional for both directions, so there is no state in which u is set and v is not.
  std::optional<std::array<VORNVisualizationTextureWrapMode, 2>> wrap_mode_;
  std::optional<VORNVisualizationTextureMappingMode> mapping_mode_;
  std::optional<VORNVisualizationTextureFilter> filter_;
  // An alpha of 0 is a value that was set; a missing alpha is an empty optional.
  std::optional<float> alpha_;
  std::optional<VORNString> file_path_;
  std::optional<VORNString> uv_name_;
  std::optional<VORNString> name_;
  std::optional<std::array<float, 2>> translation_;
  std::optional<std::array<float, 2>> scale_;
  std::optional<std::array<float, 3>> rotation_;
  // Has three states. Used as a condition, the optional tells whether a value is present, so a
  // swap set to false still tests as true; dereference it to get the flag.
  std::optional<bool> swap_uv_;
  std::optional<bool> use_material_;
  // An empty vector that was set is not the same as no vector at all.
  std::optional<std::vector<float>> uvs_;
};
using VORNDefaultVisualizationTextureHandle = VORNReferenceHandle<VORNDefaultVisualizationTexture>;

// Offers six colour channels, shininess, bump, normal map and five lists of textures. The kinds do
// not pair up: transparency and reflection have a colour but no textures, and blending has
// textures but no colour.
class VORN_API VORNVisualizationMaterial : public VORNReferenceCount {
 public:
  using Textures = std::vector<VORNVisualizationTextureHandle>;

  virtual VORNResult GetName(VORNString& name) const = 0;
  virtual VORNResult GetID(VORNString& id) const = 0;
  // Colour and factor of a channel belong together: one call gives all four values, here and in
  // the five getters that follow.
  virtual VORNResult GetAmbientColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                     float& factor) const = 0;
  virtual VORNResult GetDiffuseColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                     float& factor) const = 0;
  virtual VORNResult GetSpecularColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                      float& factor) const = 0;
  virtual VORNResult GetEmissiveColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                      float& factor) const = 0;
  // Transparency is a full channel with a colour and a factor, not a single number.
  virtual VORNResult GetTransparencyColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                          float& factor) const = 0;
  virtual VORNResult GetReflectionColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                        float& factor) const = 0;
  virtual VORNResult GetShininess(float& shininess) const = 0;
  /// `direction` takes three floats, here and in GetNormalMap.
  virtual VORNResult GetBump(float* direction, float& factor) const = 0;
  // Has no factor, unlike GetBump.
  virtual VORNResult GetNormalMap(float* direction) const = 0;
  /// A channel without textures succeeds with an empty list.
  virtual VORNResult GetAmbientTextures(Textures& textures) const = 0;
  // A caller has to look at the size of the list, not just at the result, to learn whether the
  // channel has textures. This goes for the lists below too.
  virtual VORNResult GetDiffuseTextures(Textures& textures) const = 0;
  virtual VORNResult GetSpecularTextures(Textures& textures) const = 0;
  virtual VORNResult GetEmissiveTextures(Textures& textures) const = 0;
  virtual VORNResult GetBlendingTextures(Textures& textures) const = 0;
};
using VORNVisualizationMaterialHandle = VORNReferenceHandle<VORNVisualizationMaterial>;

// Attributes and channels are independent: setting one leaves the rest as they were. Shared
// textures are not copied, so a change to a texture shows in each material that holds it.
class VORN_API VORNDefaultVisualizationMaterial : public VORNVisualizationMaterial {
 public:
  VORNResult GetName(VORNString& name) const override { return vorn::viz::Get(name_, name); }
  VORNResult GetID(VORNString& id) const override { return vorn::viz::Get(id_, id); }
  VORNResult GetAmbientColor(unsigned short& r, unsigned short& g, unsigned short& b,
                             float& factor) const override {
    // All six colour getters go through GetChannel, so a missing channel is treated alike in each
    // of them.
    return GetChannel(ambient_, r, g, b, factor);
  }
  VORNResult GetDiffuseColor(unsigned short& r, unsigned short& g, unsigned short& b,
                             float& factor) const override {
    return GetChannel(diffuse_, r, g, b, factor);
  }
  VORNResult GetSpecularColor(unsigned short& r, unsigned short& g, unsigned short& b,
                              float& factor) const override {
    return GetChannel(specular_, r, g, b, factor);
  }
  VORNResult GetEmissiveColor(unsigned short& r, unsigned short& g, unsigned short& b,
                              float& factor) const override {
    return GetChannel(emissive_, r, g, b, factor);
  }
  VORNResult GetTransparencyColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                  float& factor) const override {
    return GetChannel(transparency_, r, g, b, factor);
  }
  VORNResult GetReflectionColor(unsigned short& r, unsigned short& g, unsigned short& b,
                                float& factor) const override {
    return GetChannel(reflection_, r, g, b, factor);
  }
  VORNResult GetShininess(float& shininess) const override {
    return vorn::viz::Get(shininess_, shininess);
  }
  VORNResult GetBump(float* direction, float& factor) const override;
  VORNResult GetNormalMap(float* direction) const override {
    // The caller's buffer must have room for three floats; its size cannot be checked from a bare
    // pointer.
    return vorn::viz::GetBlock(normal_map_, direction);
  }
  VORNResult GetAmbientTextures(Textures& textures) const override {
    // Calls Set and not Get, with the caller's list as the target and the member as the source: a
    // list has no unset state that could fail. The caller's list is replaced, not extended. It
    // receives its own vector of handles, but they refer to the same textures.
    return vorn::viz::Set(textures, ambient_textures_);
  }
  VORNResult GetDiffuseTextures(Textures& textures) const override {
    return vorn::viz::Set(textures, diffuse_textures_);
  }
  VORNResult GetSpecularTextures(Textures& textures) const override {
    return vorn::viz::Set(textures, specular_textures_);
  }
  VORNResult GetEmissiveTextures(Textures& textures) const override {
    return vorn::viz::Set(textures, emissive_textures_);
  }
  VORNResult GetBlendingTextures(Textures& textures) const override {
    return vorn::viz::Set(textures, blending_textures_);
  }

  VORNResult SetName(const VORNString& name) { return vorn::viz::Set(name_, name); }
  VORNResult SetID(const VORNString& id) { return vorn::viz::Set(id_, id); }
  VORNResult SetAmbientColor(unsigned short r, unsigned short g, unsigned short b, float factor) {
    // The braces fill Channel by position: 255, 0, 0 and 0.5 become r = 255, g = 0, b = 0 and
    // factor = 0.5.
    return vorn::viz::Set(ambient_, Channel{r, g, b, factor});
  }
  VORNResult SetDiffuseColor(unsigned short r, unsigned short g, unsigned short b, float factor) {
    return vorn::viz::Set(diffuse_, Channel{r, g, b, factor});
  }
  VORNResult SetSpecularColor(unsigned short r, unsigned short g, unsigned short b, float factor) {
    return vorn::viz::Set(specular_, Channel{r, g, b, factor});
  }
  VORNResult SetEmissiveColor(unsigned short r, unsigned short g, unsigned short b, float factor) {
    return vorn::viz::Set(emissive_, Channel{r, g, b, factor});
  }
  VORNResult SetTransparencyColor(unsigned short r, unsigned short g, unsigned short b,
                                  float factor) {
    return vorn::viz::Set(transparency_, Channel{r, g, b, factor});
  }
  VORNResult SetReflectionColor(unsigned short r, unsigned short g, unsigned short b,
                                float factor) {
    return vorn::viz::Set(reflection_, Channel{r, g, b, factor});
  }
  VORNResult SetShininess(float shininess) { return vorn::viz::Set(shininess_, shininess); }
  // Direction and factor come in together but are kept in two fields, bump_ and bump_factor_,
  // which have to change together.
  VORNResult SetBump(const float* direction, float factor);
  VORNResult SetNormalMap(const float* direction) {
    return vorn::viz::SetBlock(normal_map_, direction);
  }
  VORNResult AddAmbientTexture(const VORNVisualizationTextureHandle& texture) {
    // The target list is the only difference between the five Add methods. To use one texture in
    // two channels, add the same handle to both lists.
    return AddTexture(ambient_textures_, texture);
  }
  VORNResult AddDiffuseTexture(const VORNVisualizationTextureHandle& texture) {
    return AddTexture(diffuse_textures_, texture);
  }
  VORNResult AddSpecularTexture(const VORNVisualizationTextureHandle& texture) {
    return AddTexture(specular_textures_, texture);
  }
  VORNResult AddEmissiveTexture(const VORNVisualizationTextureHandle& texture) {
    return AddTexture(emissive_textures_, texture);
  }
  VORNResult AddBlendingTexture(const VORNVisualizationTextureHandle& texture) {
    return AddTexture(blending_textures_, texture);
  }

 private:
  // Keep the order of the fields: the setters fill this struct by position, and swapping r and b,
  // for instance, would still compile while mixing up the colours.
  struct Channel {
    unsigned short r, g, b;
    float factor;
  };

  // Static, as it needs nothing but the channel it is given. It takes the optional itself and so
  // can tell a missing channel from a black one.
  static VORNResult GetChannel(const std::optional<Channel>& channel, unsigned short& r,
                               unsigned short& g, unsigned short& b, float& factor);
  // Static as well: the caller picks the list, and a result is returned for Add methods to pass
  // on.
  static VORNResult AddTexture(Textures& textures, const VORNVisualizationTextureHandle& texture);

  std::optional<VORNString> name_;
  std::optional<VORNString> id_;
  // Empty until set. A channel set to black with a factor of 0 is present all the same.
  std::optional<Channel> ambient_;
  std::optional<Channel> diffuse_;
  std::optional<Channel> specular_;
  std::optional<Channel> emissive_;
  std::optional<Channel> transparency_;
  std::optional<Channel> reflection_;
  std::optional<float> shininess_;
  // Tells whether there is a bump at all. The factor beside it cannot, since its initial 0 is also
  // a value that a caller may set.
  std::optional<vorn::viz::Triple> bump_;
  float bump_factor_ = 0;
  std::optional<vorn::viz::Triple> normal_map_;
  // The texture lists are plain vectors: an empty one already says that the channel has no
  // textures, so no optional is needed.
  Textures ambient_textures_;
  Textures diffuse_textures_;
  Textures specular_textures_;
  Textures emissive_textures_;
  Textures blending_textures_;
};
using VORNDefaultVisualizationMaterialHandle =
    VORNReferenceHandle<VORNDefaultVisualizationMaterial>;

class VORN_API VORNVisualizationMaterialArray : public VORNReferenceCount {
 public:
  virtual VORNResult GetMaterialCount(int& count) const = 0;
  // Fills a handle, so the caller shares ownership of the material and can keep it after the array
  // is gone. The bodies, by contrast, lend their elements as raw pointers.
  virtual VORNResult GetMaterial(int index, VORNVisualizationMaterialHandle& material) const = 0;
};
using VORNVisualizationMaterialArrayHandle = VORNReferenceHandle<VORNVisualizationMaterialArray>;

// Refers to its materials through handles: a material that is changed after it was added shows the
// change here as well.
class VORN_API VORNDefaultVisualizationMaterialArray : public VORNVisualizationMaterialArray {
 public:
  VORNResult GetMaterialCount(int& count) const override { return materials_.GetCount(count); }
  VORNResult GetMaterial(int index, VORNVisualizationMaterialHandle& material) const override {
    return materials_.GetAt(index, material);
  }

  // Accepts any implementation of the material interface, not just the default one, because the
  // list below holds the interface type.
  VORNResult Add(const VORNVisualizationMaterialHandle& material) {
    return materials_.Add(material);
  }

 private:
  vorn::viz::List<VORNVisualizationMaterial> materials_;
};
using VORNDefaultVisualizationMaterialArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationMaterialArray>;
