#include <VORNKel/MfgPattern.h>

void VORNKelMfgPattern::SetImportedBrepContainer(VORNKelBRepContainer* container) {
  VORNKelMfgPatternData& pattern = data();
  const unsigned changes = vornkel::MfgLinkedData::GetContainerChanges();
  const bool unchanged =
      container == pattern.GetImportedBrepContainer() && changes == pattern.attached_changes_;
  AttachContainer(pattern, container);
  if (!container) return;

  if (unchanged) {
    for (VORNKelMfgPatternInstanceData* instance : pattern.unattached_) {
      AttachContainer(*instance, container);
    }
  } else {
    pattern.SetImportedBrepContainerA();
  }
  pattern.unattached_.clear();
  pattern.attached_changes_ = changes;
}

VORNKelMfgPatternType VORNKelMfgPatternRectangularData::GetPatternType() const {
  return VORNKelMfgPatternType::Rectangular;
}

VORNKelMfgPatternType VORNKelMfgPatternCircularData::GetPatternType() const {
  return VORNKelMfgPatternType::Circular;
}

VORNKelMfgPatternType VORNKelMfgPatternUserDefinedData::GetPatternType() const {
  return VORNKelMfgPatternType::UserDefined;
}

bool VORNKelMfgPatternUserDefinedData::GetOriginalInstancePosition(
    VORNKelMfgPatternInstancePositionData& original) const {
  if (original_) original = *original_;
  return original_ != nullptr;
}

VORNKelMfgPatternInstancePositionDataIter
VORNKelMfgPatternUserDefinedData::GetMfgPatternInstancePositionIterator() const {
  return VORNKelMfgPatternInstancePositionDataIter(all_.GetPatternInstances());
}

VORNKelMfgPatternInstancePositionDataIter
VORNKelMfgPatternUserDefinedData::GetMfgPatternInstancePositionDeactivatedIterator() const {
  return VORNKelMfgPatternInstancePositionDataIter(deactivated_.GetPatternInstances());
}

void VORNKelMfgPatternUserDefinedData::SetImportedBrepContainerA() {
  SetBRepInstances(all_);
  SetBRepInstances(deactivated_);
}

VORNKelMfgPatternInstancePositionData& VORNKelMfgPatternUserDefined::AddInstancePosition(
    int number, const double* position) {
  bool added = false;
  return AddInstanceToMap(number, position, data().all_, added);
}

VORNKelMfgPatternInstancePositionData& VORNKelMfgPatternUserDefined::AddInstancePositionDeactivated(
    int number, const double* position) {
  bool added = false;
  return AddInstanceToMap(number, position, data().deactivated_, added);
}

bool VORNKelMfgPatternUserDefined::SetOriginalInstancePosition(int number, const double* position) {
  Instance& original = AddInstancePosition(number, position);
  VORNKelMfgPatternInstance(original).SetIsOriginalInstance(true);
  return Set(data().original_, &original);
}

VORNKelMfgPatternInstancePositionData& VORNKelMfgPatternUserDefined::AddInstanceToMap(
    int number, const double* position, VORNKelMfgPatternInstancePositionHashMap& map,
    bool& added) {
  if (Instance* present = map.Find(number)) return *present;
  const auto instance = VORNMakeHolder<Instance>();
  if (position) VORNKelMfgPatternInstancePosition(*instance).SetPosition(position);
  data().MakeRoomForNewInstance();
  map.Add(number, instance);
  data().NoteNewInstance(*instance);
  added = true;
  return *instance;
}
