/*
 * Keeps the optional parts of textures and materials, and fails when a part that was not set is
 * asked for. Paired values are stored and read together, so a caller does not get one without the
 * other.
 */
#include <VORNVisualizationRep/Material.h>

using vorn::viz::GetBlock;
using vorn::viz::Set;
using vorn::viz::SetBlock;

VORNResult VORNDefaultVisualizationTexture::GetTextureWrapMode(
    VORNVisualizationTextureWrapMode& u, VORNVisualizationTextureWrapMode& v) const {
  if (!wrap_mode_) return VORNResult::Failure;
  u = (*wrap_mode_)[0];
  v = (*wrap_mode_)[1];
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationMaterial::GetBump(float* direction, float& factor) const {
  const VORNResult result = GetBlock(bump_, direction);
  // The direction decides whether there is a bump at all: when it cannot be read, the factor is
  // left untouched.
  return result.IsSuccess() ? Set(factor, bump_factor_) : result;
}

VORNResult VORNDefaultVisualizationMaterial::SetBump(const float* direction, float factor) {
  const VORNResult result = SetBlock(bump_, direction);
  return result.IsSuccess() ? Set(bump_factor_, factor) : result;
}

// The channel comes as an argument, so one function can serve several channels. On failure the
// outputs keep their values.
VORNResult VORNDefaultVisualizationMaterial::GetChannel(const std::optional<Channel>& channel,
                                                        unsigned short& r, unsigned short& g,
                                                        unsigned short& b, float& factor) {
  if (!channel) return VORNResult::Failure;
  r = channel->r;
  g = channel->g;
  b = channel->b;
  factor = channel->factor;
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationMaterial::AddTexture(
    Textures& textures, const VORNVisualizationTextureHandle& texture) {
  if (!texture) return VORNResult::Failure;
  // The same texture may be added twice; nothing here looks for duplicates.
  textures.emplace_back(texture);
  return VORNResult::Success;
}
