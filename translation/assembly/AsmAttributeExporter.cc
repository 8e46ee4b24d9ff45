#include <string_view>

#include <VORNKel/AsmAttributeExporter.h>
#include <VORNKel/MiscOutputData.h>

#include "translation/assembly/AsmIdentifiers.h"

namespace {

using Exporter = VORNKelAsmAttributeExporter;
using vornkel::AsInstance;

const VORNKelMiscOutputAsmData* MiscDataOf(const VORNIdentifier& entity) {
  VORNKelMiscOutputAsmData* data = nullptr;
  if (const auto* reference = vornkel::AsReference(entity)) reference->GetAsmMiscData(data);
  return data;
}

const VORNKelMiscOutputUserProperties* AsPropertyList(const VORNIdentifier& list) {
  const std::string_view type = list.GetType() ? list.GetType() : "";
  if (type != Exporter::VORNAttributeTypePropertyContainer) return nullptr;
  return static_cast<const VORNKelMiscOutputUserProperties*>(list.GetEntity());
}

}  // namespace

VORNResult Exporter::GetColor(const VORNIdentifier& entity, double rgba[4]) {
  const auto* instance = AsInstance(entity);
  if (!instance) return MiscOutputAttributeExporter::GetColor(entity, rgba);

  long channels[4] = {};
  const bool has_rgb = instance->GetRGBColor(channels[0], channels[1], channels[2]).IsSuccess();
  const bool has_alpha = instance->GetAlphaColor(channels[3]).IsSuccess();
  for (int i = 0; has_rgb && i < 3; ++i) rgba[i] = ToFraction(channels[i]);
  rgba[3] = has_alpha ? ToFraction(channels[3]) : -1.0;
  return has_rgb || has_alpha ? VORNResult::Success : VORNResult::Failure;
}

VORNResult Exporter::GetShow(const VORNIdentifier& entity, bool& show) {
  const auto* instance = AsInstance(entity);
  if (!instance) return MiscOutputAttributeExporter::GetShow(entity, show);
  bool hidden = false;
  instance->GetHidden(hidden);
  show = !hidden;
  return VORNResult::Success;
}

VORNResult Exporter::GetSuppressed(const VORNIdentifier& entity, bool& suppressed) {
  const auto* instance = AsInstance(entity);
  return instance ? instance->GetSuppressed(suppressed) : VORNResult::Failure;
}

VORNResult Exporter::GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) {
  const auto* data = MiscDataOf(entity);
  if (!data) return VORNResult::Failure;
  count = data->GetUserPropertiesCount();
  return VORNResult::Success;
}

VORNResult Exporter::GetIthUserProperties(int index, const VORNIdentifier& entity,
                                          VORNIdentifier& list) {
  const auto* data = MiscDataOf(entity);
  VORNKelMiscOutputUserProperties* properties = data ? data->GetUserPropertiesAt(index) : nullptr;
  if (!properties) return VORNResult::Failure;
  list = {properties, VORNAttributeTypePropertyContainer};
  return VORNResult::Success;
}

VORNResult Exporter::GetNumberOfUserProperty(const VORNIdentifier& list, int& count) {
  const auto* properties = AsPropertyList(list);
  if (!properties) return VORNResult::Failure;
  count = properties->GetNumberOfProperties();
  return VORNResult::Success;
}

VORNResult Exporter::GetUserPropertyAt(const VORNIdentifier& list, int index, VORNString& name,
                                       VORNString& value, int& type) {
  const auto* properties = AsPropertyList(list);
  const VORNKelMiscOutputProperty* property =
      properties ? properties->GetPropertyAt(index) : nullptr;
  if (!property) return VORNResult::Failure;
  name = property->GetPropertyName();
  value = property->GetPropertyValue();
  type = static_cast<int>(property->GetPropertyType());
  return VORNResult::Success;
}
