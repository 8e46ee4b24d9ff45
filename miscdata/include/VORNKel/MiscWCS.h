#pragma once

#include <array>

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>

namespace vornkel {

/// The origin and the three axes of a coordinate system, just as they were given.
class VORNKEL_API CoordinateFrame {
 public:
  void Set(const double origin[3], const double x[3], const double y[3], const double z[3]);
  void Get(double origin[3], double x[3], double y[3], double z[3]) const;
  /// Whether each of the three axes has a length.
  bool HasAxes() const;

 private:
  std::array<double, 3> origin_{}, x_{}, y_{}, z_{};
};

}  // namespace vornkel

/// A working coordinate system of a part.
class VORNKEL_API VORNKelMiscWCSData {
 public:
  virtual ~VORNKelMiscWCSData() = default;

  /// Fills the outputs in every case, and answers whether each axis has a length. The axes need be
  /// neither normalised nor orthogonal.
  bool GetAxis(double origin[3], double x[3], double y[3], double z[3]) const;
  /// Fills the outputs (0 to 255) in every case, and answers whether a colour was set.
  bool GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const;
  bool GetActiveState() const { return active_; }
  /// `identifier` is a text of the source's own choosing; `layer` is -1 for none.
  void GetAttributes(VORNString& identifier, VORNString& name, bool& show, int& layer) const;

 protected:
  VORNKelMiscWCSData() = default;

  vornkel::CoordinateFrame frame_;
  bool active_ = false;
  bool show_ = true;
  int layer_ = -1;
  bool has_color_ = false;
  unsigned red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
  VORNString name_;
  VORNString identifier_;
};

class VORNKEL_API VORNKelMiscWCS : public VORNKelMiscWCSData {
 public:
  void SetAxis(const double origin[3], const double x[3], const double y[3], const double z[3]) {
    frame_.Set(origin, x, y, z);
  }
  /// A channel above 255 is stored as 255.
  void SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha);
  void SetActiveState(bool active) { active_ = active; }
  void SetAttributes(const VORNString& identifier, const VORNString& name, bool show, int layer);
};

using VORNKelMiscWCSDataIter = vornkel::DataIter<VORNKelMiscWCSData>;
