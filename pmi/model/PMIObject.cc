#include <VORNKel/PMIObject.h>

VORNKelPMIObjectData::~VORNKelPMIObjectData() = default;

void VORNKelPMIAttributes::SetID(const VORNString& id) { object_->id_ = id; }

void VORNKelPMIAttributes::SetName(const VORNString& name, const VORNString& root_name) {
  object_->name_ = name;
  object_->root_name_ = root_name;
}

void VORNKelPMIAttributes::SetHiddenFlag(bool hidden) { object_->hidden_ = hidden; }
