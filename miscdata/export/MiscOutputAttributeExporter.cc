#include <string_view>

#include <VORNKel/MiscOutputAttributeExporter.h>
#include <VORNKel/MiscOutputData.h>

namespace vornkel {
namespace {

const VORNKelMiscOutputWCS* AsWCS(const VORNIdentifier& entity) {
  const char* class_name = entity.GetClassName();
  if (!class_name || std::string_view(class_name) != MiscOutputAttributeExporter::kWCSClassName) {
    return nullptr;
  }
  return static_cast<const VORNKelMiscOutputWCS*>(entity.GetEntity());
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

}  // namespace vornkel
