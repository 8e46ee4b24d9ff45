#include <algorithm>
#include <memory>
#include <span>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/InputPSOccurrence.h>
#include <VORNVeltrax/AttributeExporter.h>

#include "core/Report.h"
#include "translation/assembly/SourceQueries.h"

using vornkel::kUnsetChannel;

namespace {

constexpr const char* kOwnerSeparator = "\u25C6";
constexpr const char* kInstanceSeparator = "\u25C7";

VORNKelPropertyResultType Classify(std::span<const unsigned short> channels) {
  const auto [least, most] = std::ranges::minmax(channels);
  if (most < kUnsetChannel) return VORNKelPropertyResultType::Value;
  if (least == kUnsetChannel && most == kUnsetChannel) return VORNKelPropertyResultType::Unset;
  return VORNKelPropertyResultType::NoValue;
}

std::unique_ptr<VORNKelInstancePIDIterImpl> ReadPathPIDs(VORNAssemblyExporter& exporter,
                                                         const VORNIdentifier& entity) {
  VORNIdentifier path = entity;
  if (entity.GetType() ==
      VORNAssemblyExporter::VORNAssemblyTypePartEntityWithComponentDefinitionPath) {
    exporter.GetComponentDefinitionPath(entity, path);
  }
  int length = 0;
  exporter.GetLength(path, length);
  if (length <= 0) return nullptr;

  auto pids = std::make_unique<VORNKelInstancePIDIterImpl>();
  for (int depth = 0; depth < length; ++depth) {
    VORNIdentifier component;
    VORNString pid;
    if (exporter.GetComponentInstance(path, depth, component).IsSuccess() && component.IsValid() &&
        vornkel::ReadPID(exporter, component, pid)) {
      pids->AddPID(pid);
    }
  }
  return pids;
}

}  // namespace

void VORNKelInputPSOccurrenceInfo::SetOwnerReferencePID(const VORNString& pid) {
  if (RequireUserCreated()) owner_pid_ = pid;
}

void VORNKelInputPSOccurrenceInfo::AddInstancePID(const VORNString& pid) {
  if (RequireUserCreated()) instance_pids_.push_back(pid);
}

void VORNKelInputPSOccurrenceInfo::SetPartEntityMechPID(const VORNString& pid) {
  if (RequireUserCreated()) part_entity_mech_pid_ = pid;
}

void VORNKelInputPSOccurrenceInfo::SetPartEntityVisuPID(const VORNString& pid) {
  if (RequireUserCreated()) part_entity_visu_pid_ = pid;
}

bool VORNKelInputPSOccurrenceInfo::GetOwnerReferencePID(VORNString& pid) const {
  VORNAssemblyExporter* exporter = GetExporter();
  if (!exporter) {
    if (user_created_) pid = owner_pid_;
    return user_created_;
  }
  VORNIdentifier owner;
  VORNString text;
  const bool found = exporter->GetOwnerComponentDefinition(path_, owner).IsSuccess() &&
                     owner.IsValid() && exporter->GetPID(owner, text).IsSuccess();
  if (found) pid = text;
  return found;
}

VORNKelInstancePIDIterImpl* VORNKelInputPSOccurrenceInfo::GetInstancePathPIDs() const {
  if (VORNAssemblyExporter* exporter = GetExporter()) {
    return ReadPathPIDs(*exporter, path_).release();
  }
  if (!user_created_) return nullptr;
  auto pids = std::make_unique<VORNKelInstancePIDIterImpl>();
  for (const VORNString& pid : instance_pids_) pids->AddPID(pid);
  return pids.release();
}

bool VORNKelInputPSOccurrenceInfo::GetPID(VORNString& pid) const {
  VORNString text;
  GetOwnerReferencePID(text);
  const std::unique_ptr<VORNKelInstancePIDIterImpl> instances(GetInstancePathPIDs());
  for (bool first = true; instances && instances->Next(); first = false) {
    text += first ? kOwnerSeparator : kInstanceSeparator;
    text += instances->Current();
  }
  if (!text.empty()) pid = text;
  return !text.empty();
}

bool VORNKelInputPSOccurrenceInfo::GetHidden(bool& hidden) const {
  hidden = false;
  VORNAssemblyExporter* exporter = GetExporter();
  return exporter && vornkel::ReadHidden(*exporter, path_, hidden);
}

bool VORNKelInputPSOccurrenceInfo::GetPickable(bool& pickable) const {
  pickable = true;
  VORNAssemblyExporter* exporter = GetExporter();
  VORNAttributeExporter* attributes = exporter ? vornkel::AttributesOf(*exporter) : nullptr;
  return attributes && attributes->GetPick(path_, pickable).IsSuccess();
}

bool VORNKelInputPSOccurrenceInfo::GetPositionMatrix(double rotation[3][3],
                                                     double translation[3]) const {
  vornkel::SetIdentity(rotation, translation);
  VORNAssemblyExporter* exporter = GetExporter();
  if (!exporter) return false;

  const vornkel::SourceTransform transform = vornkel::ReadTransform(*exporter, path_);
  if (transform.found) {
    vornkel::CopyPlacement(transform, *exporter, GetSystemTargetUnit(), rotation, translation);
  }
  return transform.found;
}

VORNKelPropertyResultType VORNKelInputPSOccurrenceInfo::GetRGBColor(unsigned short& red,
                                                                    unsigned short& green,
                                                                    unsigned short& blue) const {
  red = green = blue = kUnsetChannel;
  VORNAssemblyExporter* exporter = GetExporter();
  const auto rgb = exporter ? vornkel::ReadColor(*exporter, path_).rgb : std::nullopt;
  if (!rgb) return VORNKelPropertyResultType::NoValue;

  const VORNKelPropertyResultType result = Classify(*rgb);
  if (result == VORNKelPropertyResultType::Value) {
    red = (*rgb)[0];
    green = (*rgb)[1];
    blue = (*rgb)[2];
  }
  return result;
}

VORNKelPropertyResultType VORNKelInputPSOccurrenceInfo::GetAlphaColor(unsigned short& alpha) const {
  alpha = kUnsetChannel;
  VORNAssemblyExporter* exporter = GetExporter();
  const auto channel = exporter ? vornkel::ReadColor(*exporter, path_).alpha : std::nullopt;
  if (!channel) return VORNKelPropertyResultType::NoValue;

  const VORNKelPropertyResultType result = Classify({&*channel, 1});
  if (result == VORNKelPropertyResultType::Value) alpha = *channel;
  return result;
}

bool VORNKelInputPSOccurrenceInfo::GetSuppressed(bool& suppressed) const {
  suppressed = false;
  return false;
}

bool VORNKelInputPSOccurrenceInfo::GetPartEntityMechPID(VORNString&) const { return false; }

bool VORNKelInputPSOccurrenceInfo::GetPartEntityVisuPID(VORNString&) const { return false; }

VORNAssemblyExporter* VORNKelInputPSOccurrenceInfo::GetExporter() const {
  if (!path_.IsValid() || source_.IsCut()) return nullptr;
  return dynamic_cast<VORNAssemblyExporter*>(path_.GetRepresentation());
}

VORNUnit VORNKelInputPSOccurrenceInfo::GetSystemTargetUnit() const {
  // Only Ordo lets the policy choose its unit.
  const bool chosen =
      VORNQ9System::GetSystemType() == VORNSystemType::Ordo && modeler_units_ != VORNUnit::Unknown;
  return chosen ? modeler_units_ : vornkel::NativeModelerUnit();
}

bool VORNKelInputPSOccurrenceInfo::RequireUserCreated() const {
  if (!user_created_) vornkel::Report(VORNResult::NoDocument);
  return user_created_;
}
