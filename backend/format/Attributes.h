#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <VORNBase/Property.h>
#include <VORNBase/String.h>
#include <VORNVeltrax/AttributeExporter.h>

#include "backend/format/Json.h"

namespace vornkel::format {

struct Property {
  VORNString name;
  VORNString value;
  VORNPropertyValueType type;
};

struct PropertyList {
  VORNString name;
  std::vector<Property> properties;
};

/// What an entity of a file may say about itself besides its name. An empty text is not set.
struct MoreAttributes {
  VORNString guid;
  std::optional<std::array<double, 3>> color;
  std::optional<double> alpha;
  std::optional<bool> hidden;
  std::optional<bool> pickable;
  std::optional<bool> suppressed;
  std::optional<int> layer;
  std::optional<double> line_thickness;
  std::optional<VORN_Attribute_Line_Font> line_type;
  std::vector<VORNString> persistent_names;
  std::vector<PropertyList> user_properties;
  std::vector<PropertyList> bim_properties;
  std::vector<VORNParamInfo> material;
};

/// What any entity of a file may say about itself. Most have a name and nothing more, so the rest
/// is kept apart, and only by those that have some.
class Attributes {
 public:
  Attributes() = default;
  Attributes(const Attributes& other);
  Attributes(Attributes&&) noexcept = default;
  Attributes& operator=(const Attributes& other);
  Attributes& operator=(Attributes&&) noexcept = default;
  ~Attributes() = default;

  /// Overwrites those attributes that the object has as members.
  void Read(Json object);

  /// All unset when the entity has none.
  const MoreAttributes& More() const;
  MoreAttributes& EditMore();

  /// Empty when not set.
  VORNString name;

 private:
  std::unique_ptr<MoreAttributes> more_;  // Null while none is set.
};

inline constexpr EnumName<VORNPropertyValueType> kPropertyTypes[] = {
    {VORNPropertyValueType::String, "string"}, {VORNPropertyValueType::Integer, "integer"},
    {VORNPropertyValueType::Double, "double"}, {VORNPropertyValueType::Boolean, "boolean"},
    {VORNPropertyValueType::Date, "date"},
};

inline constexpr EnumName<VORN_Attribute_Line_Font> kLineTypes[] = {
    {VORN_Attribute_Line_Font::Solid, "solid"},
    {VORN_Attribute_Line_Font::Dashed, "dashed"},
    {VORN_Attribute_Line_Font::Dotted, "dotted"},
    {VORN_Attribute_Line_Font::DashDotted, "dashDotted"},
    {VORN_Attribute_Line_Font::Phantom, "phantom"},
    {VORN_Attribute_Line_Font::Center, "center"},
};

/// Each reads an array, which may be absent.
std::vector<PropertyList> ReadPropertyLists(Json lists);
std::vector<VORNParamInfo> ReadParameters(Json parameters);

/// Answers for the attributes of any `Entity`, whichever reader made it.
class AttributeExporter final : public VORNKELAttributeExporter {
 public:
  using Lists = std::vector<PropertyList> MoreAttributes::*;

  /// `lists` are the ones that it gives as user properties.
  explicit AttributeExporter(Lists lists = &MoreAttributes::user_properties) : lists_(lists) {}

  VORNResult GetColor(const VORNIdentifier& entity, double rgba[4]) override;
  VORNResult GetLayer(const VORNIdentifier& entity, int& layer) override;
  VORNResult GetName(const VORNIdentifier& entity, VORNString& name) override;
  VORNResult GetThickness(const VORNIdentifier& entity, double& thickness) override;
  VORNResult GetPick(const VORNIdentifier& entity, bool& pickable) override;
  VORNResult GetShow(const VORNIdentifier& entity, bool& show) override;
  VORNResult GetSuppressed(const VORNIdentifier& entity, bool& suppressed) override;
  VORNResult GetId(const VORNIdentifier& entity, VORNString& id) override;
  VORNResult GetLineStyle(const VORNIdentifier& entity, VORN_Attribute_Line_Font& font) override;
  VORNResult GetGUID(const VORNIdentifier& entity, VORNString& guid) override;
  VORNResult GetMaterialProperties(const VORNIdentifier& entity,
                                   VORNIdentifiers& parameters) override;
  VORNResult GetNumberOfPNames(const VORNIdentifier& entity, int& count) override;
  VORNResult GetPNameAt(const VORNIdentifier& entity, int index, VORNString& name) override;
  VORNResult GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) override;
  VORNResult GetIthUserProperties(int index, const VORNIdentifier& entity,
                                  VORNIdentifier& list) override;
  VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count) override;
  VORNResult GetUserPropertyAt(const VORNIdentifier& list, int index, VORNString& name,
                               VORNString& value, int& type) override;

 private:
  Lists lists_;
};

}  // namespace vornkel::format
