#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

/// A colour of four 16-bit channels, all 0 by default.
class VORN_API VORNRGBColor {
 public:
  VORNRGBColor() = default;
  VORNRGBColor(unsigned short red, unsigned short green, unsigned short blue, unsigned short alpha)
      : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

  unsigned short GetRed() const { return red_; }
  unsigned short GetGreen() const { return green_; }
  unsigned short GetBlue() const { return blue_; }
  unsigned short GetAlpha() const { return alpha_; }

  /// The three channels as text: "0xFF 0x80 0x00".
  static VORNString ConvertToHexString(unsigned short red, unsigned short green,
                                       unsigned short blue);
  /// Reads what ConvertToHexString wrote. False, with the channels untouched, for other text.
  static bool ConvertRGBToShort(const VORNString& text, unsigned short& red, unsigned short& green,
                                unsigned short& blue);

  friend bool operator==(const VORNRGBColor&, const VORNRGBColor&) = default;

 private:
  unsigned short red_ = 0;
  unsigned short green_ = 0;
  unsigned short blue_ = 0;
  unsigned short alpha_ = 0;
};
