/*
 * Answers questions about color, visibility, suppression and user properties for the entities of
 * an assembly. Colors and flags come from an instance, user properties from the misc data of a
 * reference. An entity that is not of the kind asked for goes on to the base class
 * MiscOutputAttributeExporter, so this class only adds to what that one answers.
 */
#include <new>

#include <VORNKel/AsmAttributeExporter.h>
#include <VORNKel/MiscOutputData.h>

#include "miscdata/export/AsmAttributes.h"
#include "translation/assembly/AsmIdentifiers.h"

namespace {

using Exporter = VORNKelAsmAttributeExporter;
using vornkel::AsInstance;

// Null both for an entity that is no reference and for a reference that has no misc data; callers
// treat the two alike and turn to the base class.
const VORNKelMiscOutputAsmData* MiscDataOf(const VORNIdentifier& entity) {
  VORNKelMiscOutputAsmData* data = nullptr;
  if (const auto* reference = vornkel::AsReference(entity)) reference->GetAsmMiscData(data);
  return data;
}

}  // namespace

std::unique_ptr<vornkel::MiscOutputAttributeExporter> vornkel::NewAsmAttributeExporter() {
  // If memory runs out, the pointer returned is empty and nothing is thrown.
  return std::unique_ptr<MiscOutputAttributeExporter>(new (std::nothrow) Exporter);
}

// Either part alone is enough for success. With RGB but no alpha, rgba[3] is -1; with alpha alone,
// the first three values stay as the caller had them.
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
  // The result is ignored on purpose of the default: an instance that cannot tell keeps `hidden`
  // false and so counts as shown.
  instance->GetHidden(hidden);
  show = !hidden;
  return VORNResult::Success;
}

VORNResult Exporter::GetSuppressed(const VORNIdentifier& entity, bool& suppressed) {
  const auto* instance = AsInstance(entity);
  if (!instance) return MiscOutputAttributeExporter::GetSuppressed(entity, suppressed);
  return instance->GetSuppressed(suppressed);
}

VORNResult Exporter::GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) {
  const auto* data = MiscDataOf(entity);
  if (!data) return MiscOutputAttributeExporter::GetNumberOfUserProperties(entity, count);
  count = data->GetUserPropertiesCount();
  return VORNResult::Success;
}

VORNResult Exporter::GetIthUserProperties(int index, const VORNIdentifier& entity,
                                          VORNIdentifier& list) {
  const auto* data = MiscDataOf(entity);
  // Null as well when there is no entry at `index`, in which case the base class gets the index
  // unchanged.
  VORNKelMiscOutputUserProperties* properties = data ? data->GetUserPropertiesAt(index) : nullptr;
  if (!properties) return MiscOutputAttributeExporter::GetIthUserProperties(index, entity, list);
  list = {properties, VORNAttributeTypePropertyContainer};
  return VORNResult::Success;
}
