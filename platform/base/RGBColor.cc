#include <charconv>
#include <optional>
#include <string_view>

#include <VORNBase/RGBColor.h>

namespace {

// Takes `prefix` and a hexadecimal number from the front of `text`.
std::optional<unsigned short> TakeChannel(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  text.remove_prefix(prefix.size());
  unsigned short channel = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), channel, 16);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(end - text.data());
  return channel;
}

}  // namespace

VORNString VORNRGBColor::ConvertToHexString(unsigned short red, unsigned short green,
                                            unsigned short blue) {
  return VORNStringFormat("0x%02X 0x%02X 0x%02X", red, green, blue);
}

bool VORNRGBColor::ConvertRGBToShort(const VORNString& text, unsigned short& red,
                                     unsigned short& green, unsigned short& blue) {
  std::string_view rest = text.str();
  const auto first = TakeChannel(rest, "0x");
  const auto second = TakeChannel(rest, " 0x");
  const auto third = TakeChannel(rest, " 0x");
  if (!first || !second || !third || !rest.empty()) return false;
  red = *first;
  green = *second;
  blue = *third;
  return true;
}
