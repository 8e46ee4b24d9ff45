// The material step of VORNKelDocFeatureImporter.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include <VORNBase/Property.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>
#include <VORNKel/DocFeatureImporter.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/RepLinker.h>

#include "core/EnumNames.h"

namespace {

using Property = VORNKelMiscMaterial::Property;
using ParameterName = VORNMaterialParameterName;

constexpr vornkel::EnumName<Property> kPropertyNames[] = {
    {Property::Density, ParameterName::Density},
    {Property::YoungsModulus, ParameterName::YoungsModulus},
    {Property::PoissonsRatio, ParameterName::PoissonsRatio},
    {Property::YieldStrength, ParameterName::YieldStrength},
    {Property::TensileStrength, ParameterName::TensileStrength},
    {Property::ThermalConductivity, ParameterName::ThermalConductivity},
    {Property::ThermalExpansionCoefficient, ParameterName::ThermalExpansion},
    {Property::SpecificHeat, ParameterName::SpecificHeat},
    {Property::ShearModulus, ParameterName::ShearModulus},
};

const VORNParamInfo* InfoOf(const VORNIdentifier& parameter) {
  return static_cast<const VORNParamInfo*>(parameter.GetEntity());
}

void SetMaterialProperty(VORNKelMiscMaterial& material, const VORNParamInfo* parameter) {
  if (!parameter) return;
  if (parameter->name == ParameterName::Name) {
    material.SetMaterialName(parameter->value.ToString());
  } else if (const auto property = ValueOf(kPropertyNames, parameter->name.str())) {
    material.SetQuantity(*property, parameter->value, parameter->unit);
  }
}

VORNString MaterialNameIn(const VORNIdentifiers& parameters) {
  for (const VORNIdentifier& parameter : parameters) {
    const VORNParamInfo* info = InfoOf(parameter);
    if (info && info->name == ParameterName::Name) return info->value.ToString();
  }
  return {};
}

/// The materials of one part, in the order in which they were met. A reference to one of them is
/// good until the next is added.
class MaterialList {
 public:
  explicit MaterialList(VORNKelMiscDataImpl& store) : store_(store) {}

  VORNKelMiscMaterial& Add(const VORNIdentifiers& parameters) {
    VORNKelMiscMaterial& material = materials_.emplace_back(&store_);
    for (const VORNIdentifier& parameter : parameters) {
      SetMaterialProperty(material, InfoOf(parameter));
    }
    if (VORNString name; material.GetMaterialName(name) && !name.empty()) {
      by_name_.try_emplace(name.toLowerCase(), materials_.size() - 1);
    }
    return material;
  }

  /// Materials are the same when their names are, in any letter case; nameless ones never are.
  VORNKelMiscMaterial& FindOrAdd(const VORNIdentifiers& parameters) {
    const auto found = by_name_.find(MaterialNameIn(parameters).toLowerCase());
    return found != by_name_.end() ? materials_[found->second] : Add(parameters);
  }

  void CopyToStore() const {
    const int count = static_cast<int>(materials_.size());
    store_.SetMaterialsCount(count);
    for (int i = 0; i < count; ++i) *store_.GetOrCreateMaterial(i) = materials_[i];
  }

 private:
  VORNKelMiscDataImpl& store_;
  std::vector<VORNKelMiscMaterial> materials_;
  std::unordered_map<VORNString, std::size_t> by_name_;  // In lower case.
};

VORNIdentifiers GetPartParameters(VORNDocumentFeatureExporter& source) {
  int count = 0;
  source.GetNumberOfMaterialPropertyParams(count);
  VORNIdentifiers parameters;
  for (int i = 0; i < count; ++i) source.GetIthMaterialPropertyParam(i, parameters.emplace_back());
  return parameters;
}

/// Each body that has material parameters, with those.
std::vector<VORNPair<VORNIdentifier, VORNIdentifiers>> GetBodyAndMaterialPropertiesPairList(
    VORNDocument* source, VORNAttributeExporter* attributes) {
  VORNExportRepresentation* exporter = nullptr;
  if (source) source->GetExportRep(VORNRepType::BRep, exporter);
  if (!exporter || !attributes) return {};
  auto& brep = static_cast<VORNBRepExporter&>(*exporter);

  std::vector<VORNPair<VORNIdentifier, VORNIdentifiers>> bodies;
  int count = 0;
  brep.GetNumberOfBodies(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier body;
    VORNIdentifiers parameters;
    if (brep.GetBodyAt(i, body).IsSuccess()) attributes->GetMaterialProperties(body, parameters);
    if (!parameters.empty()) bodies.emplace_back(body, std::move(parameters));
  }
  return bodies;
}

/// Records that `material` applies to `body`, and to what was made from it in `target`.
void Link(VORNKelMiscMaterial& material, const VORNIdentifier& body, const VORNDocument* target,
          const VORNRepLinker* linker) {
  material.SetMaterialLinkedElement(body);
  if (VORNPersistentID id; body.GetPersistentID(id)) material.SetLinkedElementSourceID(id);

  VORNIdentifiers made;
  if (!target || !linker || linker->GetEntitiesCreatedFrom(body, made).IsFailure()) return;
  for (const VORNIdentifier& entity : made) {
    if (VORNPersistentID id; target->GetPersistentID(entity, id)) material.SetLinkedElementPID(id);
  }
}

}  // namespace

void VORNKelDocFeatureImporter::ImportMaterials() {
  MaterialList materials(*store_);
  if (const VORNIdentifiers parameters = GetPartParameters(*source_); !parameters.empty()) {
    materials.Add(parameters).SetIsPartLevel(true);
  }
  for (const auto& [body, parameters] :
       GetBodyAndMaterialPropertiesPairList(source_->GetDocument(), GetSourceAttributes())) {
    Link(materials.FindOrAdd(parameters), body, GetDocument(), GetTargetLinker());
  }
  materials.CopyToStore();
}
