/*
 * Reads the attribute members of JSON objects into `Attributes` and answers an exporter's
 * questions from them. `Attributes::Read` sends each member through a table of setters, and what
 * goes beyond the name lands in a `MoreAttributes` that `EditMore` allocates on first use. The
 * exporter goes from an identifier back to its entity, or to a `PropertyList`, and reports what
 * was stored. Identifiers it hands out for property lists and material parameters point into the
 * stored vectors, so the attributes must stay alive and unchanged while those identifiers are in
 * use.
 */
#include "backend/format/Attributes.h"

#include <algorithm>
#include <string_view>

#include "backend/format/Answers.h"
#include "backend/format/Entity.h"

namespace vornkel::format {
namespace {

// Marks the identifiers made in `GetIthUserProperties`. `AsPropertyList` compares against the same
// text before it casts, so both must keep using this constant.
constexpr char kPropertyListClass[] = "vornkel::format::PropertyList";
constexpr char kParameterType[] = "VORNParamInfo";
// Lies outside the 0 to 1 that `CheckChannel` accepts, so it cannot be mistaken for a channel that
// was read.
constexpr double kNoChannel = -1;

// The type of a property that states none, taken from the kind of its value: `true` gives Boolean,
// and text falls to String. A date is never inferred; it has to be stated.
VORNPropertyValueType NaturalType(const VORNValue& value) {
  switch (value.GetValueType()) {
    case VORNValue::VORNValueType::Int:
      return VORNPropertyValueType::Integer;
    case VORNValue::VORNValueType::Double:
      return VORNPropertyValueType::Double;
    case VORNValue::VORNValueType::Bool:
      return VORNPropertyValueType::Boolean;
    default:
      return VORNPropertyValueType::String;
  }
}

// Both bounds are allowed: 0 and 1 pass, 1.2 does not.
void CheckChannel(Json place, double channel) {
  if (channel < 0 || channel > 1) place.Fail("a colour channel lies between 0 and 1");
}

// A stranger has no attributes.
const Attributes& AttributesOf(const VORNIdentifier& identifier) {
  // Static, because a reference to it is returned and must outlive the call.
  static const Attributes none;
  const Entity* entity = As<Entity>(identifier);
  return entity ? entity->attributes : none;
}

// Each attribute, by the member that holds it.
struct AttributeMember {
  // The member's name in the file, matched exactly, and the setter that stores its value.
  std::string_view key;
  void (*read)(Json json, Attributes& attributes);
};

// A member without a row here is passed over by `Read`, so a new attribute needs one. The lambdas
// capture nothing, which is what lets them convert to plain function pointers. Only the setter for
// the name avoids `EditMore`, so an entity with just a name allocates nothing more.
const AttributeMember kAttributeMembers[] = {
    {"name", [](Json json, Attributes& a) { json.Update(a.name); }},
    {"guid", [](Json json, Attributes& a) { json.Update(a.EditMore().guid); }},
    {"hidden", [](Json json, Attributes& a) { json.Update(a.EditMore().hidden); }},
    {"pickable", [](Json json, Attributes& a) { json.Update(a.EditMore().pickable); }},
    {"suppressed", [](Json json, Attributes& a) { json.Update(a.EditMore().suppressed); }},
    {"layer", [](Json json, Attributes& a) { json.Update(a.EditMore().layer); }},
    {"lineThickness", [](Json json, Attributes& a) { json.Update(a.EditMore().line_thickness); }},
    {"persistentNames",
     [](Json json, Attributes& a) { json.Update(a.EditMore().persistent_names); }},
    {"color",
     [](Json json, Attributes& a) {
       auto& color = a.EditMore().color;
       json.Update(color);
       for (double channel : *color) CheckChannel(json, channel);
     }},
    {"alpha",
     [](Json json, Attributes& a) {
       auto& alpha = a.EditMore().alpha;
       json.Update(alpha);
       CheckChannel(json, *alpha);
     }},
    {"lineType", [](Json json, Attributes& a) { a.EditMore().line_type = json.Enum(kLineTypes); }},
    {"userProperties",
     [](Json json, Attributes& a) { a.EditMore().user_properties = ReadPropertyLists(json); }},
    {"bimProperties",
     [](Json json, Attributes& a) { a.EditMore().bim_properties = ReadPropertyLists(json); }},
    {"material", [](Json json, Attributes& a) { a.EditMore().material = ReadParameters(json); }},
};

// The entity pointer carries no type of its own, so the class name has to match before the cast.
// Null for any other identifier, which `GetName` takes as the sign to look for an ordinary entity.
const PropertyList* AsPropertyList(const VORNIdentifier& identifier) {
  if (identifier.GetClassName() != kPropertyListClass) return nullptr;
  return static_cast<const PropertyList*>(identifier.GetEntity());
}

}  // namespace

// Each value is kept as text with its type beside it. A stated type wins over the natural one: a
// text marked "date" is stored as Date, while the same text unmarked is stored as String. A list
// may lack a name and then gets an empty one.
std::vector<PropertyList> ReadPropertyLists(Json lists) {
  std::vector<PropertyList> result;
  for (Json list : lists.Elements()) {
    std::vector<Property> properties;
    for (Json property : list["properties"].Elements()) {
      const auto value = property["value"].Get<VORNValue>();
      properties.push_back({property["name"].Get<VORNString>(), value.ToString(),
                            property["type"].Enum(kPropertyTypes, NaturalType(value))});
    }
    result.push_back({list["name"].Get(VORNString()), std::move(properties)});
  }
  return result;
}

std::vector<VORNParamInfo> ReadParameters(Json parameters) {
  std::vector<VORNParamInfo> result;
  for (Json parameter : parameters.Elements()) {
    // 7850 is as good a density as 7850.0.
    const Json value = parameter["value"];
    // Only numbers are forced to double; a text or a boolean keeps its own kind. A missing unit
    // becomes an empty text.
    result.push_back({parameter["name"].Get<VORNString>(),
                      value.IsNumber() ? value.Get<double>() : value.Get<VORNValue>(),
                      parameter["unit"].Get(VORNString())});
  }
  return result;
}

// A `unique_ptr` cannot be copied, so the copy gets a `MoreAttributes` of its own and editing one
// side leaves the other alone. Null stays null, so copying an entity that has only a name
// allocates none.
Attributes::Attributes(const Attributes& other)
    : name(other.name),
      more_(other.more_ ? std::make_unique<MoreAttributes>(*other.more_) : nullptr) {}

Attributes& Attributes::operator=(const Attributes& other) {
  // The copy is completed in a temporary and then moved in, so an allocation that throws leaves
  // this object as it was.
  if (this != &other) *this = Attributes(other);
  return *this;
}

// Never allocates: objects that have none share one empty instance, so callers need no null test.
const MoreAttributes& Attributes::More() const {
  static const MoreAttributes none;
  return more_ ? *more_ : none;
}

// For writing only, since the first call allocates even if nothing is then set.
MoreAttributes& Attributes::EditMore() {
  if (!more_) more_ = std::make_unique<MoreAttributes>();
  return *more_;
}

void Attributes::Read(Json object) {
  // Most objects have few members and fewer attributes, so each member is looked up here.
  object.ForEachMember([this](std::string_view key, Json json) {
    for (const auto& [name, read] : kAttributeMembers) {
      // Ends the search for this member only; the walk goes on with the next one.
      if (key == name) return read(json, *this);
    }
  });
}

VORNResult AttributeExporter::GetColor(const VORNIdentifier& entity, double rgba[4]) {
  const MoreAttributes& attributes = AttributesOf(entity).More();
  if (!attributes.color && !attributes.alpha) return VORNResult::NotAvailable;
  std::ranges::copy(attributes.color.value_or(std::array{kNoChannel, kNoChannel, kNoChannel}),
                    rgba);
  rgba[3] = attributes.alpha.value_or(kNoChannel);
  return VORNResult::Success;
}

VORNResult AttributeExporter::GetLayer(const VORNIdentifier& entity, int& layer) {
  return GiveIfSet(AttributesOf(entity).More().layer, layer);
}

VORNResult AttributeExporter::GetName(const VORNIdentifier& entity, VORNString& name) {
  // A property list is not an `Entity`, so it has to be recognised before `AttributesOf` is asked.
  const PropertyList* list = AsPropertyList(entity);
  return GiveIfSet(list ? list->name : AttributesOf(entity).name, name);
}

VORNResult AttributeExporter::GetThickness(const VORNIdentifier& entity, double& thickness) {
  return GiveIfSet(AttributesOf(entity).More().line_thickness, thickness);
}

VORNResult AttributeExporter::GetPick(const VORNIdentifier& entity, bool& pickable) {
  return GiveIfSet(AttributesOf(entity).More().pickable, pickable);
}

// The file says hidden and the caller asks for shown, so the value is inverted. When unset, the
// answer is NotAvailable rather than a claim that the entity is visible.
VORNResult AttributeExporter::GetShow(const VORNIdentifier& entity, bool& show) {
  const std::optional<bool> hidden = AttributesOf(entity).More().hidden;
  return hidden ? Give(!*hidden, show) : VORNResult::NotAvailable;
}

VORNResult AttributeExporter::GetSuppressed(const VORNIdentifier& entity, bool& suppressed) {
  return GiveIfSet(AttributesOf(entity).More().suppressed, suppressed);
}

VORNResult AttributeExporter::GetId(const VORNIdentifier& entity, VORNString& id) {
  return GiveId(entity, id);
}

VORNResult AttributeExporter::GetLineStyle(const VORNIdentifier& entity,
                                           VORN_Attribute_Line_Font& font) {
  return GiveIfSet(AttributesOf(entity).More().line_type, font);
}

VORNResult AttributeExporter::GetGUID(const VORNIdentifier& entity, VORNString& guid) {
  return GiveIfSet(AttributesOf(entity).More().guid, guid);
}

VORNResult AttributeExporter::GetMaterialProperties(const VORNIdentifier& entity,
                                                    VORNIdentifiers& parameters) {
  // Appends to `parameters` without clearing it. An entity without a material adds nothing and
  // still succeeds.
  for (const VORNParamInfo& parameter : AttributesOf(entity).More().material) {
    parameters.emplace_back(&parameter, kParameterType);
  }
  return VORNResult::Success;
}

VORNResult AttributeExporter::GetNumberOfPNames(const VORNIdentifier& entity, int& count) {
  return GiveCount(AttributesOf(entity).More().persistent_names, count);
}

VORNResult AttributeExporter::GetPNameAt(const VORNIdentifier& entity, int index,
                                         VORNString& name) {
  return GiveAt(AttributesOf(entity).More().persistent_names, index, name);
}

VORNResult AttributeExporter::GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) {
  // `lists_` is a pointer to member, chosen at construction, so the same code can serve the user
  // or the BIM properties. `GetIthUserProperties` goes through it too, which keeps count and index
  // in step.
  return GiveCount(AttributesOf(entity).More().*lists_, count);
}

VORNResult AttributeExporter::GetIthUserProperties(int index, const VORNIdentifier& entity,
                                                   VORNIdentifier& list) {
  const PropertyList* found = At(AttributesOf(entity).More().*lists_, index);
  if (!found) return VORNResult::Failure;
  list = VORNIdentifier(found, VORNAttributeTypePropertyContainer, nullptr, kPropertyListClass);
  return VORNResult::Success;
}

// Expects an identifier from `GetIthUserProperties`, not the entity that has the lists; any other
// class name is a Failure.
VORNResult AttributeExporter::GetNumberOfUserProperty(const VORNIdentifier& list, int& count) {
  const PropertyList* found = AsPropertyList(list);
  return found ? GiveCount(found->properties, count) : VORNResult::Failure;
}

VORNResult AttributeExporter::GetUserPropertyAt(const VORNIdentifier& list, int index,
                                                VORNString& name, VORNString& value, int& type) {
  const PropertyList* found = AsPropertyList(list);
  const Property* property = found ? At(found->properties, index) : nullptr;
  // Covers both a foreign identifier and an index without a property, before any output is
  // written.
  if (!property) return VORNResult::Failure;
  name = property->name;
  value = property->value;
  return Give(static_cast<int>(property->type), type);
}

}  // namespace vornkel::format
