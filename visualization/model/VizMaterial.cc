/*
 * Reads texture and material properties from the wrapped handles and hands them out as a bool plus
 * out-parameters, or as new wrapper objects. Some texture getters fall back to a default and
 * return true in every case; the others return false when no value could be had. The color getters
 * share one helper that writes the caller's variables only on success. A material's texture lists
 * go through NewIterator into an iterator, whose Current then yields one texture wrapper per call.
 * Wrappers made here with new are not kept here, so the caller takes charge of them.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include <VORNKel/VizMaterial.h>

using vornkel::GetIfSet;
using vornkel::viz::Ask;
using vornkel::viz::Call;
using vornkel::viz::Fetch;

namespace {

// Starts each channel off as undefined, because 0 would look like a real color value if the source
// left the channel unwritten.
constexpr unsigned short kNoChannel = VORNVisualizationColor::VORN_VIS_COLOR_UNDEFINED;
// A factor the source never fills in stays at -1 and so can be told apart from a real factor of 0.
constexpr float kNoFactor = -1;

// Each color has its own member function on the material, but all take three channels and a
// factor, so the function itself is passed in as getter. On false the caller's r, g, b and factor
// keep their old values.
template <class Getter>
bool GetChannel(const VORNVisualizationMaterialHandle& material, Getter getter, unsigned short& r,
                unsigned short& g, unsigned short& b, float& factor) {
  unsigned short rgb[3] = {kNoChannel, kNoChannel, kNoChannel};
  float given_factor = kNoFactor;
  // The call writes to locals, so a getter that fills some channels and then fails leaks nothing
  // to the caller. One that succeeds but sets only the channels gives the caller a factor of -1.
  if (!Call(material, getter, rgb[0], rgb[1], rgb[2], given_factor)) return false;
  r = rgb[0];
  g = rgb[1];
  b = rgb[2];
  factor = given_factor;
  return true;
}

// No list gives a null pointer, so callers must test the result. A list that is present but empty
// still gives an iterator, just one over no textures.
VORNKelVizTextureIterImpl* NewIterator(
    std::optional<VORNVisualizationMaterial::Textures> textures) {
  return textures ? new VORNKelVizTextureIterImpl(std::move(*textures)) : nullptr;
}

}  // namespace

// True does not mean that a path exists: when the call fails the path is emptied, so an empty
// string is the sign to check for. The flag from the caller has no effect, as the call below
// passes false every time.
bool VORNKelVizTextureImpl::GetTextureFilePath(VORNString& path, bool /*ignored*/) const {
  if (!Call(handle_, &Object::GetTextureFilePath, path, false)) path = {};
  return true;
}

bool VORNKelVizTextureImpl::GetTextureName(VORNString& name) const {
  name = Fetch(handle_, &Object::GetTextureName);
  return true;
}

bool VORNKelVizTextureImpl::GetTextureUVName(VORNString& name) const {
  name = Fetch(handle_, &Object::GetTextureUVName);
  return true;
}

bool VORNKelVizTextureImpl::GetTextureRotation(std::array<float, 3>& rotation) const {
  rotation = Fetch(handle_, &Object::GetTextureRotation);
  return true;
}

bool VORNKelVizTextureImpl::GetTextureScale(std::array<float, 2>& scale) const {
  // A missing scale becomes 1 by 1, which leaves texture coordinates as they are. Zeros would
  // collapse them all to one point, so the default has to be spelled out here.
  scale = Ask(handle_, &Object::GetTextureScale).value_or(std::array{1.0F, 1.0F});
  return true;
}

bool VORNKelVizTextureImpl::GetTextureTranslation(std::array<float, 2>& translation) const {
  translation = Fetch(handle_, &Object::GetTextureTranslation);
  return true;
}

bool VORNKelVizTextureImpl::GetTextureSwapUV(bool& swap) const {
  swap = Fetch(handle_, &Object::GetTextureSwapUV);
  return true;
}

bool VORNKelVizTextureImpl::GetTextureUseMaterial(bool& use) const {
  use = Fetch(handle_, &Object::GetTextureUseMaterial);
  return true;
}

// There is no default for alpha, unlike for the scale, so the caller must look at the result
// before using the value.
bool VORNKelVizTextureImpl::GetTextureAlpha(float& alpha) const {
  return GetIfSet(Ask(handle_, &Object::GetTextureAlpha, kNoFactor), alpha);
}

bool VORNKelVizTextureImpl::GetTextureFilter(Object::VORNVisualizationTextureFilter* filter) const {
  // The null test comes first, so with a null filter the handle is not queried and nothing is
  // dereferenced. The mapping mode and method getters below work the same way.
  return filter && GetIfSet(Ask(handle_, &Object::GetTextureFilter), *filter);
}

bool VORNKelVizTextureImpl::GetTextureMappingMode(
    Object::VORNVisualizationTextureMappingMode* mode) const {
  return mode && GetIfSet(Ask(handle_, &Object::GetTextureMappingMode), *mode);
}

bool VORNKelVizTextureImpl::GetTextureMethod(Object::VORNVisualizationTextureMethod* method) const {
  return method && GetIfSet(Ask(handle_, &Object::GetTextureMethod), *method);
}

bool VORNKelVizTextureImpl::GetTextureWrapMode(Object::VORNVisualizationTextureWrapMode* u,
                                               Object::VORNVisualizationTextureWrapMode* v) const {
  // Both modes are read into locals first, so a failed call leaves *u and *v alone. Both pointers
  // are required: passing only one returns false without a query.
  Object::VORNVisualizationTextureWrapMode modes[2] = {};
  if (!u || !v || !Call(handle_, &Object::GetTextureWrapMode, modes[0], modes[1])) return false;
  *u = modes[0];
  *v = modes[1];
  return true;
}

// Returns the number of coordinate pairs, not of floats. The pointer handed out looks into uvs_,
// so it is good only until the next call on this object or until the object goes away.
int VORNKelVizTextureImpl::GetTextureUVs(const float*& uvs) const {
  uvs_ = Fetch(handle_, &Object::GetTextureUVs);
  // Two floats make one pair: 6 floats give 3 pairs, and 7 also give 3, with the last float left
  // out. A single float gives 0 pairs and a null pointer.
  const int pairs = static_cast<int>(uvs_.size() / 2);
  uvs = pairs > 0 ? uvs_.data() : nullptr;
  return pairs;
}

// The index is taken only once Next() has said that there is a texture left; otherwise the result
// is null and textures_ is not touched. Each successful call creates a fresh wrapper.
VORNKelVizTextureImpl* VORNKelVizTextureIterImpl::Current() {
  return Next() ? new VORNKelVizTextureImpl(textures_[TakeIndex()]) : nullptr;
}

VORNString VORNKelVizMaterialImpl::GetName() const { return Fetch(handle_, &Object::GetName); }

VORNString VORNKelVizMaterialImpl::GetID() const { return Fetch(handle_, &Object::GetID); }

bool VORNKelVizMaterialImpl::GetAmbientColor(unsigned short& r, unsigned short& g,
                                             unsigned short& b, float& factor) const {
  return GetChannel(handle_, &Object::GetAmbientColor, r, g, b, factor);
}

bool VORNKelVizMaterialImpl::GetDiffuseColor(unsigned short& r, unsigned short& g,
                                             unsigned short& b, float& factor) const {
  return GetChannel(handle_, &Object::GetDiffuseColor, r, g, b, factor);
}

bool VORNKelVizMaterialImpl::GetSpecularColor(unsigned short& r, unsigned short& g,
                                              unsigned short& b, float& factor) const {
  return GetChannel(handle_, &Object::GetSpecularColor, r, g, b, factor);
}

bool VORNKelVizMaterialImpl::GetEmissiveColor(unsigned short& r, unsigned short& g,
                                              unsigned short& b, float& factor) const {
  return GetChannel(handle_, &Object::GetEmissiveColor, r, g, b, factor);
}

bool VORNKelVizMaterialImpl::GetTransparencyColor(unsigned short& r, unsigned short& g,
                                                  unsigned short& b, float& factor) const {
  return GetChannel(handle_, &Object::GetTransparencyColor, r, g, b, factor);
}

bool VORNKelVizMaterialImpl::GetReflectionColor(unsigned short& r, unsigned short& g,
                                                unsigned short& b, float& factor) const {
  return GetChannel(handle_, &Object::GetReflectionColor, r, g, b, factor);
}

bool VORNKelVizMaterialImpl::GetShininess(float& shininess) const {
  return GetIfSet(Ask(handle_, &Object::GetShininess, kNoFactor), shininess);
}

// The direction buffer must have room for three floats. A null buffer returns false before the
// material is queried.
bool VORNKelVizMaterialImpl::GetBump(float* direction, float& factor) const {
  float given[3] = {};
  float given_factor = kNoFactor;
  if (!direction || !Call(handle_, &Object::GetBump, given, given_factor)) return false;
  // Copying waits until the call has succeeded, so on failure both the buffer and the factor keep
  // what the caller had in them.
  std::ranges::copy(given, direction);
  factor = given_factor;
  return true;
}

bool VORNKelVizMaterialImpl::GetNormalMap(float* direction) const {
  return Call(handle_, &Object::GetNormalMap, direction);
}

VORNKelVizTextureIterImpl* VORNKelVizMaterialImpl::GetAmbientTextureIterator() const {
  return NewIterator(Ask(handle_, &Object::GetAmbientTextures));
}

VORNKelVizTextureIterImpl* VORNKelVizMaterialImpl::GetDiffuseTextureIterator() const {
  return NewIterator(Ask(handle_, &Object::GetDiffuseTextures));
}

VORNKelVizTextureIterImpl* VORNKelVizMaterialImpl::GetSpecularTextureIterator() const {
  return NewIterator(Ask(handle_, &Object::GetSpecularTextures));
}

VORNKelVizTextureIterImpl* VORNKelVizMaterialImpl::GetEmissiveTextureIterator() const {
  return NewIterator(Ask(handle_, &Object::GetEmissiveTextures));
}

VORNKelVizTextureIterImpl* VORNKelVizMaterialImpl::GetBlendingTextureIterator() const {
  return NewIterator(Ask(handle_, &Object::GetBlendingTextures));
}

// An empty id asks for no search and gives whatever Current() yields. Otherwise the array is
// searched from index 0, so the first of several materials with the same ID wins, and null means
// that none matched.
VORNKelVizMaterialImpl* VORNKelVizMaterialIterImpl::GetMaterial(const VORNString& id) {
  if (id.empty()) return Current();
  for (int i = 0, count = GetCount(); i < count; ++i) {
    const auto material = Fetch(GetArray(), &VORNVisualizationMaterialArray::GetMaterial, i);
    // A material whose ID comes back empty can never match, because empty ids have already been
    // dealt with above.
    if (Fetch(material, &VORNVisualizationMaterial::GetID) == id)
      return new VORNKelVizMaterialImpl(material);
  }
  return nullptr;
}
