#include <cmath>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNAssemblyRep/ComponentTransform.h>
#include <VORNBase/Environment.h>
#include <VORNBase/Messages.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/OptionalValue.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VOROrdoSupport/Tolerance.h>

#include "core/Report.h"
#include "translation/assembly/InstanceWalk.h"
#include "translation/assembly/SourceQueries.h"

namespace {

constexpr const char* kDefaultListName = "Instance User Properties";

// The value of the BIM variable that extends it from the top product to instances.
constexpr int kBIMForInstances = 2;

bool WantsBIMData() {
  int level = 0;
  VORNEnvironment::GetVariable(vornkel::kBIMAsUserPropertiesVariable, level);
  return level == kBIMForInstances;
}

// A mirroring rotation passes.
void WarnUnlessRigid(const vornkel::SourceTransform& transform) {
  double determinant = 1;
  VORNAssemblyComponentTransform(transform.values.data(), transform.scale)
      .GetDeterminant(determinant);
  if (!Gk_Func::equal(std::abs(determinant), 1.0, Gk_Def::FuzzPos)) {
    VORNWarning::Printf(
        "The rotation matrix of an assembly instance transform is not rigid body transform");
  }
}

}  // namespace

VORNKelInputPSInstanceImpl::VORNKelInputPSInstanceImpl(VORNAssemblyExporter* exporter,
                                                       const VORNIdentifier& component,
                                                       VORNKelInputProductStructureImpl* structure)
    : exporter_(exporter), component_(component), structure_(structure) {}

VORNKelInputPSInstanceImpl::VORNKelInputPSInstanceImpl(const VORNKelInputPSInstanceImpl& other)
    : VORNUseCounted(other),
      exporter_(other.exporter_),
      component_(other.component_),
      structure_(other.structure_) {}

VORNKelInputPSInstanceImpl& VORNKelInputPSInstanceImpl::operator=(
    const VORNKelInputPSInstanceImpl& other) {
  exporter_ = other.exporter_;
  component_ = other.component_;
  structure_ = other.structure_;
  reference_ = nullptr;
  return *this;
}

VORNKelInputPSInstance VORNKelInputPSInstanceImpl::GetPSInstance() const {
  return VORNKelInputPSInstance(*this);
}

VORNString VORNKelInputPSInstanceImpl::GetInstanceName() const {
  VORNString name;
  if (Validate()) exporter_->GetInstanceName(*component_, name);
  return name;
}

bool VORNKelInputPSInstanceImpl::GetPID(VORNString& pid) const {
  return Validate() && vornkel::ReadPID(*exporter_, *component_, pid);
}

bool VORNKelInputPSInstanceImpl::GetPersistentName(VORNString& name) const {
  VORNString text;
  const bool found = Validate() &&
                     exporter_->GetInstancePName(*component_, text).IsCompleteSuccess() &&
                     !text.empty();
  if (found) name = text;
  return found;
}

bool VORNKelInputPSInstanceImpl::GetGUID(VORNString& guid) const {
  return Validate() && vornkel::ReadGUID(*exporter_, *component_, guid);
}

bool VORNKelInputPSInstanceImpl::GetRGBColor(unsigned short& red, unsigned short& green,
                                             unsigned short& blue) const {
  const vornkel::SourceColor color = GetColor();
  if (!color.rgb && !color.alpha) return false;
  red = color.rgb ? (*color.rgb)[0] : vornkel::kUnsetChannel;
  green = color.rgb ? (*color.rgb)[1] : vornkel::kUnsetChannel;
  blue = color.rgb ? (*color.rgb)[2] : vornkel::kUnsetChannel;
  return true;
}

bool VORNKelInputPSInstanceImpl::GetAlphaColor(unsigned short& alpha) const {
  const vornkel::SourceColor color = GetColor();
  return color.alpha != vornkel::kUnsetChannel && vornkel::GetIfSet(color.alpha, alpha);
}

bool VORNKelInputPSInstanceImpl::GetHidden(bool& hidden) const {
  return Validate() && vornkel::ReadHidden(*exporter_, *component_, hidden);
}

bool VORNKelInputPSInstanceImpl::GetSuppressed(bool& suppressed) const {
  VORNAttributeExporter* attributes = Validate() ? vornkel::AttributesOf(*exporter_) : nullptr;
  return attributes && attributes->GetSuppressed(*component_, suppressed).IsCompleteSuccess();
}

void VORNKelInputPSInstanceImpl::GetInstancePositionMatrix(double rotation[3][3],
                                                           double translation[3]) const {
  vornkel::SetIdentity(rotation, translation);
  if (!Validate()) return;

  const vornkel::SourceTransform transform = vornkel::ReadTransform(*exporter_, *component_);
  if (transform.found) {
    const VORNUnit unit = structure_ ? structure_->GetModelerUnits() : vornkel::NativeModelerUnit();
    vornkel::CopyPlacement(transform, *exporter_, unit, rotation, translation);
  }
  WarnUnlessRigid(transform);
}

bool VORNKelInputPSInstanceImpl::GetMiscData(VORNKelPSInstanceMiscDataImpl& misc_data) const {
  if (!Validate()) return false;

  const auto read = [&](VORNAttributeExporter* attributes) {
    return vornkel::ReadUserProperties(attributes, *component_, kDefaultListName, misc_data);
  };
  const bool has_properties = read(vornkel::AttributesOf(*exporter_)) ||
                              (WantsBIMData() && read(vornkel::BIMAttributesOf(*exporter_)));

  VORNString name;
  const bool has_name = exporter_->GetConfigName(*component_, name).IsSuccess() && !name.empty();
  if (has_name) misc_data.SetConfigurationName(name);
  return has_properties || has_name;
}

VORNKelInputPSReferenceImpl* VORNKelInputPSInstanceImpl::GetReference() const {
  if (reference_ || !exporter_ || !component_ || !structure_) return reference_.get();

  VORNIdentifier definition;
  exporter_->GetDefinition(*component_, definition);
  reference_ = structure_->FindExistingReferenceFor(definition);
  if (!reference_) {
    reference_ = VORNMakeHolder<VORNKelInputPSReferenceImpl>(exporter_, definition, structure_);
  }
  return reference_.get();
}

bool VORNKelInputPSInstanceImpl::FindExistingInstanceFor(const VORNIdentifier& component,
                                                         VORNKelInputPSInstance& instance) const {
  return vornkel::InstanceWalk().Until(GetPSInstance(), [&](const VORNKelInputPSInstance& seen) {
    const bool found = seen.GetImpl()->component_ == component;
    if (found) instance = seen;
    return found;
  });
}

bool VORNKelInputPSInstanceImpl::Validate() const {
  const bool readable = exporter_ && component_;
  if (!readable || !structure_) vornkel::Report(VORNResult::NotInitialized);
  return readable;
}

vornkel::SourceColor VORNKelInputPSInstanceImpl::GetColor() const {
  return Validate() ? vornkel::ReadColor(*exporter_, *component_) : vornkel::SourceColor();
}
