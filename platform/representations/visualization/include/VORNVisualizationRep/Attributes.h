// The appearance of nodes and elements.

#pragma once

#include <array>
#include <optional>

#include <VORNVisualizationRep/Material.h>
#include <VORNVisualizationRep/Object.h>

/// Red, green, blue and alpha, each from 0 to 255.
class VORN_API VORNVisualizationColor : public VORNReferenceCount {
 public:
  // One above the largest channel value, 255, so it can't be mistaken for a real channel. It would
  // not fit in 8 bits, where 256 wraps to 0, which is why channels must stay in a wider type.
  static constexpr unsigned short VORN_VIS_COLOR_UNDEFINED = 256;

  /// `rgb` takes three channels.
  virtual VORNResult GetRGBColor(unsigned short* rgb) const = 0;
  // Has a result of its own, so a caller must check it apart from that of `GetRGBColor`.
  virtual VORNResult GetAlpha(unsigned short& alpha) const = 0;
};
using VORNVisualizationColorHandle = VORNReferenceHandle<VORNVisualizationColor>;

// Keeps the colour and the alpha as two independent values: setting one neither sets nor clears
// the other, so an object may hold an alpha and no colour.
class VORN_API VORNDefaultVisualizationColor : public VORNVisualizationColor {
 public:
  VORNResult GetRGBColor(unsigned short* rgb) const override {
    return vorn::viz::GetBlock(rgb_, rgb);
  }
  VORNResult GetAlpha(unsigned short& alpha) const override {
    return vorn::viz::Get(alpha_, alpha);
  }

  VORNResult SetRGBColor(const unsigned short* rgb) { return vorn::viz::SetBlock(rgb_, rgb); }
  VORNResult SetAlpha(unsigned short alpha) { return vorn::viz::Set(alpha_, alpha); }

 private:
  // One optional around all three channels, so they are set or unset together and black, (0, 0,
  // 0), differs from no colour.
  std::optional<std::array<unsigned short, 3>> rgb_;
  std::optional<unsigned short> alpha_;
};
using VORNDefaultVisualizationColorHandle = VORNReferenceHandle<VORNDefaultVisualizationColor>;

// Visibility is an object of its own, so that attributes can hold none at all. A missing object,
// an object without a value and an object that says false are three different states.
class VORN_API VORNVisualizationHidden : public VORNReferenceCount {
 public:
  virtual VORNResult GetHidden(bool& hidden) const = 0;
};
using VORNVisualizationHiddenHandle = VORNReferenceHandle<VORNVisualizationHidden>;

class VORN_API VORNDefaultVisualizationHidden : public VORNVisualizationHidden {
 public:
  VORNResult GetHidden(bool& hidden) const override { return vorn::viz::Get(hidden_, hidden); }

  VORNResult SetHidden(bool hidden) { return vorn::viz::Set(hidden_, hidden); }

 private:
  // Empty until `SetHidden` is called. A stored false is a value in its own right and must not be
  // treated as unset.
  std::optional<bool> hidden_;
};
using VORNDefaultVisualizationHiddenHandle = VORNReferenceHandle<VORNDefaultVisualizationHidden>;

class VORN_API VORNVisualizationLineAttribute : public VORNReferenceCount {
 public:
  // `Undefined` is an ordinary value here. After `SetLineStyle` with it, `style_` holds a value,
  // which is not the same as a style that was never set.
  enum class VORNVisualizationLineStyle : int { Undefined, Solid, Dashed, Dotted, DashDotted };

  virtual VORNResult GetLineWeight(float& weight) const = 0;
  virtual VORNResult GetLineStyle(VORNVisualizationLineStyle& style) const = 0;
  // The pattern and its repeat come with a single result, so neither can be reported without the
  // other.
  virtual VORNResult GetLinePattern(unsigned short& pattern, unsigned short& repeat) const = 0;
};
using VORNVisualizationLineAttributeHandle = VORNReferenceHandle<VORNVisualizationLineAttribute>;

// Weight, style and pattern are stored independently. Setting a pattern does not change the style,
// and the other way round, so a caller that needs a consistent pair has to set both.
class VORN_API VORNDefaultVisualizationLineAttribute : public VORNVisualizationLineAttribute {
 public:
  VORNResult GetLineWeight(float& weight) const override { return vorn::viz::Get(weight_, weight); }
  VORNResult GetLineStyle(VORNVisualizationLineStyle& style) const override {
    return vorn::viz::Get(style_, style);
  }
  VORNResult GetLinePattern(unsigned short& pattern, unsigned short& repeat) const override;

  VORNResult SetLineWeight(float weight) { return vorn::viz::Set(weight_, weight); }
  VORNResult SetLineStyle(VORNVisualizationLineStyle style) {
    return vorn::viz::Set(style_, style);
  }
  VORNResult SetLinePattern(unsigned short pattern, unsigned short repeat) {
    // The array's type is deduced from the arguments, so both must stay `unsigned short` to match
    // `pattern_`. The pattern goes to element 0 and the repeat to element 1, an order that
    // `GetLinePattern` has to follow.
    return vorn::viz::Set(pattern_, std::array{pattern, repeat});
  }

 private:
  std::optional<float> weight_;
  std::optional<VORNVisualizationLineStyle> style_;
  std::optional<std::array<unsigned short, 2>> pattern_;
};
using VORNDefaultVisualizationLineAttributeHandle =
    VORNReferenceHandle<VORNDefaultVisualizationLineAttribute>;

// Each property has its own result, so a caller must check each one: a font may have a name and
// yet no text height.
class VORN_API VORNVisualizationFont : public VORNReferenceCount {
 public:
  enum class VORNVisualizationFontPitch : int { Undefined, Fixed, Variable };

  virtual VORNResult GetFontName(VORNString& name) const = 0;
  virtual VORNResult GetFontPitch(VORNVisualizationFontPitch& pitch) const = 0;
  virtual VORNResult GetSpacingFactor(float& factor) const = 0;
  virtual VORNResult GetWidthScalingFactor(float& factor) const = 0;
  virtual VORNResult GetTextHeight(float& height) const = 0;
  virtual VORNResult GetSlantAngle(float& angle) const = 0;
  virtual VORNResult GetRotationAngle(float& angle) const = 0;
};
using VORNVisualizationFontHandle = VORNReferenceHandle<VORNVisualizationFont>;

// Stores what it is told and supplies no defaults, so the choice of a fallback for an unset
// property lies with the caller.
class VORN_API VORNDefaultVisualizationFont : public VORNVisualizationFont {
 public:
  VORNResult GetFontName(VORNString& name) const override { return vorn::viz::Get(name_, name); }
  VORNResult GetFontPitch(VORNVisualizationFontPitch& pitch) const override {
    return vorn::viz::Get(pitch_, pitch);
  }
  VORNResult GetSpacingFactor(float& factor) const override {
    return vorn::viz::Get(spacing_factor_, factor);
  }
  VORNResult GetWidthScalingFactor(float& factor) const override {
    return vorn::viz::Get(width_scaling_factor_, factor);
  }
  VORNResult GetTextHeight(float& height) const override {
    return vorn::viz::Get(text_height_, height);
  }
  VORNResult GetSlantAngle(float& angle) const override {
    return vorn::viz::Get(slant_angle_, angle);
  }
  VORNResult GetRotationAngle(float& angle) const override {
    return vorn::viz::Get(rotation_angle_, angle);
  }

  VORNResult SetFontName(const VORNString& name) { return vorn::viz::Set(name_, name); }
  VORNResult SetFontPitch(VORNVisualizationFontPitch pitch) {
    return vorn::viz::Set(pitch_, pitch);
  }
  VORNResult SetSpacingFactor(float factor) { return vorn::viz::Set(spacing_factor_, factor); }
  VORNResult SetWidthScalingFactor(float factor) {
    return vorn::viz::Set(width_scaling_factor_, factor);
  }
  VORNResult SetTextHeight(float height) { return vorn::viz::Set(text_height_, height); }
  VORNResult SetSlantAngle(float angle) { return vorn::viz::Set(slant_angle_, angle); }
  VORNResult SetRotationAngle(float angle) { return vorn::viz::Set(rotation_angle_, angle); }

 private:
  // An empty string that was set still counts as a name, and differs from no name at all.
  std::optional<VORNString> name_;
  std::optional<VORNVisualizationFontPitch> pitch_;
  // All numbers start empty, not at 0 or 1. A new font therefore doesn't claim a factor of 1 or an
  // angle of 0 that nobody set.
  std::optional<float> spacing_factor_;
  std::optional<float> width_scaling_factor_;
  std::optional<float> text_height_;
  std::optional<float> slant_angle_;
  std::optional<float> rotation_angle_;
};
using VORNDefaultVisualizationFontHandle = VORNReferenceHandle<VORNDefaultVisualizationFont>;

// Colour, visibility, line and font are handed out as handles to reference-counted objects, not as
// plain values. Getting a handle is only the first step: the object behind it can still lack the
// value that the caller wants, so its getters need checking too.
class VORN_API VORNVisualizationAttributes : public VORNReferenceCount {
 public:
  virtual VORNResult GetColor(VORNVisualizationColorHandle& color) const = 0;
  virtual VORNResult GetHidden(VORNVisualizationHiddenHandle& hidden) const = 0;
  virtual VORNResult GetLineAttribute(VORNVisualizationLineAttributeHandle& line) const = 0;
  virtual VORNResult GetFont(VORNVisualizationFontHandle& font) const = 0;
  /// Names a material of the scene's own list.
  virtual VORNResult GetMaterialID(VORNString& id) const = 0;
  virtual VORNResult GetMaterials(VORNVisualizationMaterialArrayHandle& materials) const = 0;
};
using VORNVisualizationAttributesHandle = VORNReferenceHandle<VORNVisualizationAttributes>;

// Collects the optional parts of an appearance. The setters take handles, so a part may be shared
// with its other holders, and a change made through one of them then shows here as well. Copying
// goes through `OverrideWith` instead, so that the copy stands apart.
class VORN_API VORNDefaultVisualizationAttributes : public VORNVisualizationAttributes {
 public:
  VORNDefaultVisualizationAttributes() = default;
  /// A copy has its own colour, font and other parts.
  explicit VORNDefaultVisualizationAttributes(const VORNVisualizationAttributes& other) {
    // The members start empty, so overriding them amounts to taking over all the values that
    // `other` has.
    OverrideWith(other);
  }
  // Written out because the default copy constructor would copy the handles and leave both objects
  // with the same parts. A new member has to be handled in `OverrideWith`, or copies will lack it.
  VORNDefaultVisualizationAttributes(const VORNDefaultVisualizationAttributes& other)
      : VORNVisualizationAttributes(other) {
    OverrideWith(other);
  }
  // Assigning member by member would share the parts too. `OverrideWith` is no drop-in
  // replacement, since it keeps values that the other object lacks, while an assignment would
  // clear them.
  VORNDefaultVisualizationAttributes& operator=(const VORNDefaultVisualizationAttributes&) = delete;

  VORNResult GetColor(VORNVisualizationColorHandle& color) const override {
    return vorn::viz::Get(color_, color);
  }
  VORNResult GetHidden(VORNVisualizationHiddenHandle& hidden) const override {
    return vorn::viz::Get(hidden_, hidden);
  }
  VORNResult GetLineAttribute(VORNVisualizationLineAttributeHandle& line) const override {
    return vorn::viz::Get(line_, line);
  }
  VORNResult GetFont(VORNVisualizationFontHandle& font) const override {
    return vorn::viz::Get(font_, font);
  }
  VORNResult GetMaterialID(VORNString& id) const override {
    return vorn::viz::Get(material_id_, id);
  }
  VORNResult GetMaterials(VORNVisualizationMaterialArrayHandle& materials) const override {
    return vorn::viz::Get(materials_, materials);
  }

  VORNResult SetColor(const VORNVisualizationColorHandle& color) {
    return vorn::viz::Set(color_, color);
  }
  VORNResult SetHidden(const VORNVisualizationHiddenHandle& hidden) {
    return vorn::viz::Set(hidden_, hidden);
  }
  VORNResult SetLineAttribute(const VORNVisualizationLineAttributeHandle& line) {
    return vorn::viz::Set(line_, line);
  }
  VORNResult SetFont(const VORNVisualizationFontHandle& font) {
    return vorn::viz::Set(font_, font);
  }
  VORNResult SetMaterialID(const VORNString& id) { return vorn::viz::Set(material_id_, id); }
  // Materials enter one at a time, as there is no setter for the whole array. They are kept apart
  // from the material id, and setting the id does not touch them.
  VORNResult AddMaterial(const VORNVisualizationMaterialHandle& material);
  /// Copies each value that `other` has, and keeps the rest.
  VORNResult OverrideWith(const VORNVisualizationAttributes& other);

 private:
  // For the parts held by handle, an empty handle means that the part is not set, so they need no
  // optional around them.
  VORNVisualizationColorHandle color_;
  VORNVisualizationHiddenHandle hidden_;
  VORNVisualizationLineAttributeHandle line_;
  VORNVisualizationFontHandle font_;
  // A string has no such empty state to spare, so the optional tells an id that was never set from
  // an empty one.
  std::optional<VORNString> material_id_;
  // Held by its concrete type, while `GetMaterials` gives it out through the interface.
  VORNDefaultVisualizationMaterialArrayHandle materials_;
};
using VORNDefaultVisualizationAttributesHandle =
    VORNReferenceHandle<VORNDefaultVisualizationAttributes>;
