#include <iterator>
#include <new>
#include <utility>

#include <VORNKel/DocFeatureExporter.h>
#include <VORNVeltrax/Document.h>

#include "miscdata/export/AsmAttributes.h"

namespace {

template <class T>
const T* EntityOf(const VORNIdentifier& identifier) {
  return static_cast<const T*>(identifier.GetEntity());
}

template <class T>
VORNResult GetCount(const std::vector<T>& list, int& count) {
  count = static_cast<int>(list.size());
  return count > 0 ? VORNResult::Success : VORNResult::Failure;
}

VORNPropertyHandle ToProperty(const VORNKelMiscOutputProperty& property) {
  // The two enumerations number their known types alike.
  VORNKelMiscPropertyType type{};
  VORNKelMiscTypesUtil::FromInteger(static_cast<int>(property.GetPropertyType()), type);
  if (type == VORNKelMiscPropertyType::Unknown) type = VORNKelMiscPropertyType::String;
  return VORNMakeHolder<VORNProperty>(property.GetPropertyName(),
                                      static_cast<VORNPropertyValueType>(type),
                                      property.GetPropertyValue());
}

}  // namespace

VORNKelDocFeatureExporter::VORNKelDocFeatureExporter(VORNDocument* document)
    : VORNDocumentFeatureExporter(document), attributes_(vornkel::NewAsmAttributeExporter()) {}

VORNResult VORNKelDocFeatureExporter::GetAttributeExporter(VORNAttributeExporter*& attributes) {
  // Made again when memory ran out in the constructor: an empty answer given as a success would
  // have the entities written without their attributes.
  if (!attributes_) attributes_ = vornkel::NewAsmAttributeExporter();
  attributes = attributes_.get();
  return attributes ? VORNResult::Success : VORNResult::CannotCreate;
}

VORNResult VORNKelDocFeatureExporter::DoPreProcess() {
  if (std::exchange(populated_, true)) return VORNResult::Success;

  VORNUseCounted* misc_data = nullptr;
  if (const VORNDocument* document = GetDocument()) document->GetMiscData(misc_data);
  if (const auto* data = dynamic_cast<const VORNKelMiscOutputPartData*>(misc_data)) {
    PopulateWCS(*data);
    PopulateUserProperties(*data);
  }
  return user_properties_.empty() ? VORNResult::Failure : VORNResult::Success;
}

void VORNKelDocFeatureExporter::PopulateWCS(const VORNKelMiscOutputPartData& data) {
  for (VORNKelMiscOutputWCS* wcs : data.GetListOfWCS()) coordinate_systems_.emplace_back(wcs);
}

void VORNKelDocFeatureExporter::PopulateUserProperties(const VORNKelMiscOutputPartData& data) {
  for (const VORNKelMiscOutputUserProperties* list : data.GetUserProperties()) {
    std::vector<VORNPropertyHandle> properties;
    properties.reserve(list->GetNumberOfProperties());
    for (int i = 0; i < list->GetNumberOfProperties(); ++i) {
      properties.push_back(ToProperty(*list->GetPropertyAt(i)));
    }
    if (properties.empty()) continue;
    user_properties_.push_back(
        VORNMakeHolder<VORNPropertyContainer>(list->GetName(), std::move(properties)));
  }
}

VORNResult VORNKelDocFeatureExporter::GetNumberOfReferenceAxisSystems(int& count) {
  return GetCount(coordinate_systems_, count);
}

VORNResult VORNKelDocFeatureExporter::GetReferenceAxisSystemAt(int index, VORNIdentifier& system) {
  if (index < 0 || index >= std::ssize(coordinate_systems_)) return VORNResult::Failure;
  system = {coordinate_systems_[index].get(), VORNDocumentFeatureTypeReferenceAxisSystem, this,
            vornkel::MiscOutputAttributeExporter::kWCSClassName};
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetTransformFromReferenceAxisSystem(
    const VORNIdentifier& system, double transform[12], double& /*scale*/) {
  const auto* wcs = EntityOf<VORNKelMiscOutputWCS>(system);
  if (!wcs) return VORNResult::Failure;
  wcs->GetAxis(/*origin=*/transform + 9, /*x=*/transform, /*y=*/transform + 3, /*z=*/transform + 6);
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetStateFromReferenceAxisSystem(const VORNIdentifier& system,
                                                                      bool& active) {
  const auto* wcs = EntityOf<VORNKelMiscOutputWCS>(system);
  if (!wcs) return VORNResult::Failure;
  active = wcs->IsActive();
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetNumberOfUserProperties(int& count) {
  return GetCount(user_properties_, count);
}

VORNResult VORNKelDocFeatureExporter::GetIthUserProperties(int index, VORNIdentifier& list) {
  if (index < 0 || index >= std::ssize(user_properties_)) return VORNResult::Failure;
  list = PropertyIdentifier(user_properties_[index].get());
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetNameOfUserProperties(const VORNIdentifier& list,
                                                              VORNString& name) {
  const auto* container = EntityOf<VORNPropertyContainer>(list);
  if (!container) return VORNResult::Failure;
  name = container->GetPropertyName();
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetNumberOfUserProperty(const VORNIdentifier& list,
                                                              int& count) {
  const auto* container = EntityOf<VORNPropertyContainer>(list);
  if (!container) return VORNResult::Failure;
  count = container->GetNumberOfUserProperties();
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetIthUserProperty(const VORNIdentifier& list, int index,
                                                         VORNIdentifier& property) {
  const auto* container = EntityOf<VORNPropertyContainer>(list);
  if (!container) return VORNResult::Failure;
  VORNPropertyHandle found;
  container->GetIthUserProperties(index, found);
  property = PropertyIdentifier(found.get());
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureExporter::GetUserPropertyInfo(const VORNIdentifier& property,
                                                          VORNString& name, VORNString& value,
                                                          int& type) {
  const auto* found = EntityOf<VORNProperty>(property);
  if (!found) return VORNResult::Failure;
  found->GetData(name, value, type);
  return VORNResult::Success;
}

VORNIdentifier VORNKelDocFeatureExporter::PropertyIdentifier(const void* entity) {
  return {entity, VORNDocumentFeatureTypeUserProperties, this, "VORNPropertySet"};
}

unsigned VORNCreateKelDocFeatureExporter(VORNDocument* document,
                                         VORNExportRepresentation** exporter) {
  *exporter = new (std::nothrow) VORNKelDocFeatureExporter(document);
  return *exporter ? VORNResult::Success : VORNResult::CannotCreate;
}
