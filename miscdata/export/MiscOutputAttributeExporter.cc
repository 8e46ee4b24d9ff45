#include <string_view>

#include <VORNKel/MiscOutputAttributeExporter.h>
#include <VORNKel/MiscOutputData.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* vornkel::MiscOutputAttributeExporter::kWCSClassName;

namespace vornkel {
namespace {

const VORNKelMiscOutputWCS* AsWCS(const VORNIdentifier& entity) {
  const char* class_name = entity.GetClassName();
  if (!class_name || std::string_view(class_name) != MiscOutputAttributeExporter::kWCSClassName) {
    return nullptr;
  }
  return static_cast<const VORNKelMiscOutputWCS*>(entity.GetEntity());
}

const VORNKelMiscOutputUserProperties* AsPropertyList(const VORNIdentifier& list) {
  const std::string_view type = list.GetType() ? list.GetType() : "";
  if (type != MiscOutputAttributeExporter::VORNAttributeTypePropertyContainer) return nullptr;
  return static_cast<const VORNKelMiscOutputUserProperties*>(list.GetEntity());
}

}  // namespace

VORNResult MiscOutputAttributeExporter::GetColor(const VORNIdentifier& entity, double rgba[4]) {
  const VORNKelMiscOutputWCS* wcs = AsWCS(entity);
  if (!wcs) return VORNResult::Failure;
  unsigned short red = 0, green = 0, blue = 0, alpha = 0;
  wcs->GetColor(red, green, blue, alpha);
  rgba[0] = ToFraction(red);
  rgba[1] = ToFraction(green);
  rgba[2] = ToFraction(blue);
  if (alpha != 0) rgba[3] = ToFraction(alpha);
  return VORNResult::Success;
}

VORNResult MiscOutputAttributeExporter::GetName(const VORNIdentifier& entity, VORNString& name) {
  const VORNKelMiscOutputWCS* wcs = AsWCS(entity);
  if (!wcs) return VORNResult::NotHandled;
  name = wcs->GetName();
  return VORNResult::Success;
}

VORNResult MiscOutputAttributeExporter::GetShow(const VORNIdentifier& entity, bool& show) {
  const VORNKelMiscOutputWCS* wcs = AsWCS(entity);
  if (!wcs) return VORNResult::Failure;
  show = wcs->IsVisible();
  return VORNResult::Success;
}

VORNResult MiscOutputAttributeExporter::GetSuppressed(const VORNIdentifier&, bool&) {
  return VORNResult::Failure;
}

VORNResult MiscOutputAttributeExporter::GetNumberOfUserProperties(const VORNIdentifier&, int&) {
  return VORNResult::Failure;
}

VORNResult MiscOutputAttributeExporter::GetIthUserProperties(int, const VORNIdentifier&,
                                                             VORNIdentifier&) {
  return VORNResult::Failure;
}

VORNResult MiscOutputAttributeExporter::GetNumberOfUserProperty(const VORNIdentifier& list,
                                                                int& count) {
  const auto* properties = AsPropertyList(list);
  if (!properties) return VORNResult::Failure;
  count = properties->GetNumberOfProperties();
  return VORNResult::Success;
}

VORNResult MiscOutputAttributeExporter::GetUserPropertyAt(const VORNIdentifier& list, int index,
                                                          VORNString& name, VORNString& value,
                                                          int& type) {
  const auto* properties = AsPropertyList(list);
  const VORNKelMiscOutputProperty* property =
      properties ? properties->GetPropertyAt(index) : nullptr;
  if (!property) return VORNResult::Failure;
  name = property->GetPropertyName();
  value = property->GetPropertyValue();
  type = static_cast<int>(property->GetPropertyType());
  return VORNResult::Success;
}

}  // namespace vornkel
