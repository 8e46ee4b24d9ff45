/*
 * Holds a coordinate system's frame, color and attributes. The getters for axes and color fill
 * their outputs in every case, and their result tells whether the values mean anything. Callers
 * must therefore test the result and not the values.
 */
#include <algorithm>
#include <numeric>

#include <VORNKel/MiscWCS.h>

namespace vornkel {

void CoordinateFrame::Set(const double origin[3], const double x[3], const double y[3],
                          const double z[3]) {
  std::copy_n(origin, 3, origin_.begin());
  std::copy_n(x, 3, x_.begin());
  std::copy_n(y, 3, y_.begin());
  std::copy_n(z, 3, z_.begin());
}

void CoordinateFrame::Get(double origin[3], double x[3], double y[3], double z[3]) const {
  std::copy_n(origin_.begin(), 3, origin);
  std::copy_n(x_.begin(), 3, x);
  std::copy_n(y_.begin(), 3, y);
  std::copy_n(z_.begin(), 3, z);
}

// The inner product of an axis with itself is its squared length, so (0, 0, 2) gives 4 and passes.
// One zero axis is enough for false. Unit length and right angles are not checked.
bool CoordinateFrame::HasAxes() const {
  const auto has_length = [](const std::array<double, 3>& axis) {
    return std::inner_product(axis.begin(), axis.end(), axis.begin(), 0.0) > 0;
  };
  return has_length(x_) && has_length(y_) && has_length(z_);
}

}  // namespace vornkel

bool VORNKelMiscWCSData::GetAxis(double origin[3], double x[3], double y[3], double z[3]) const {
  frame_.Get(origin, x, y, z);
  return frame_.HasAxes();
}

// The result is what tells a color that was set to zeros from one that was not set.
bool VORNKelMiscWCSData::GetColor(unsigned& red, unsigned& green, unsigned& blue,
                                  unsigned& alpha) const {
  red = red_;
  green = green_;
  blue = blue_;
  alpha = alpha_;
  return has_color_;
}

void VORNKelMiscWCSData::GetAttributes(VORNString& identifier, VORNString& name, bool& show,
                                       int& layer) const {
  identifier = identifier_;
  name = name_;
  show = show_;
  layer = layer_;
}

// Larger channels are cut to 255, so 300 becomes 255. The color counts as set from here on, even
// if all channels are 0.
void VORNKelMiscWCS::SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  constexpr unsigned kMaxChannel = 255;
  red_ = std::min(red, kMaxChannel);
  green_ = std::min(green, kMaxChannel);
  blue_ = std::min(blue, kMaxChannel);
  alpha_ = std::min(alpha, kMaxChannel);
  has_color_ = true;
}

void VORNKelMiscWCS::SetAttributes(const VORNString& identifier, const VORNString& name, bool show,
                                   int layer) {
  identifier_ = identifier;
  name_ = name;
  show_ = show;
  layer_ = layer;
}
