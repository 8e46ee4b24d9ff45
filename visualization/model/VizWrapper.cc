/*
 * Reads colors and entity IDs into plain output parameters and reports by bool whether there was a
 * value.
 */
#include <cstdint>

#include <VORNKel/VizWrapper.h>

using vornkel::GetIfSet;
using vornkel::viz::Ask;
using vornkel::viz::Call;

namespace {

constexpr unsigned short kUndefined = VORNVisualizationColor::VORN_VIS_COLOR_UNDEFINED;

}  // namespace

bool VORNKelVizColorUtils::GetRGBColor(const VORNVisualizationColor* color, unsigned short& r,
                                       unsigned short& g, unsigned short& b) {
  unsigned short rgb[3] = {kUndefined, kUndefined, kUndefined};
  // The caller's r, g and b are assigned only after success, so a failed call leaves all three
  // alone.
  if (!Call(color, &VORNVisualizationColor::GetRGBColor, rgb)) return false;
  r = rgb[0];
  g = rgb[1];
  b = rgb[2];
  return true;
}

bool VORNKelVizColorUtils::GetAlphaColor(const VORNVisualizationColor* color,
                                         unsigned short& alpha) {
  return GetIfSet(Ask(color, &VORNVisualizationColor::GetAlpha, kUndefined), alpha);
}

bool VORNKelVizUtils::GetId(const VORNVisualizationEntityID* entity, VORNString& text) {
  // A string ID wins; the number is asked for only when there is none.
  if (GetIfSet(Ask(entity, &VORNVisualizationEntityID::GetStringEntityID), text)) return true;
  const std::optional<long> number = Ask(entity, &VORNVisualizationEntityID::GetLongEntityID, -1);
  // Keeps the low 32 bits as an unsigned number, so -2 becomes the text 4294967294.
  if (number) text = VORNStringFromULong(static_cast<std::uint32_t>(*number));
  return number.has_value();
}
