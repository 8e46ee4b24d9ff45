#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNVeltrax/PersistentID.h>

// A part may be placed many times, so above the part the ID of one of its entities must say through
// which instance it is seen. These two kinds of ID do that, and nest for deeper paths:
//
//     auto seen = VORNPersistentID::Make<VORNKelPersistentIDInstance>(instance, face_id);

/// A part-level ID, qualified by the name of an instance.
class VORNKEL_API VORNKelPersistentIDInstanceName : public VORNPersistentIDImpl {
 public:
  VORNKelPersistentIDInstanceName(VORNString name, VORNPersistentID pid);

  unsigned HashCode() const override;
  /// True for either kind of this header with the same name. The part-level IDs do not count.
  bool IsSameAs(const VORNPersistentIDImpl& other) const override;
  EntityType GetPIDEntityType() const override { return EntityType::Instance; }
  bool GetInstanceNamePID(VORNString& name, VORNPersistentID& pid) const override;

 protected:
  const VORNPersistentID& GetPartLevelPID() const { return pid_; }

 private:
  VORNPersistentID pid_;
  VORNString name_;
};

/// A part-level ID, qualified by a live input instance.
class VORNKEL_API VORNKelPersistentIDInstance : public VORNKelPersistentIDInstanceName {
 public:
  VORNKelPersistentIDInstance(const VORNKelInputPSInstance& instance, VORNPersistentID pid);

  /// The same for every ID under one instance handle.
  unsigned HashCode() const override;
  /// True for an equal part-level ID under a copy of the same handle. Handles that were fetched
  /// apart differ, even for one placement.
  bool IsSameAs(const VORNPersistentIDImpl& other) const override;
  /// `instance` points to a `VORNKelInputPSInstance` that lives as long as this ID.
  bool GetInstancePID(void*& instance, VORNPersistentID& pid) const override;

 private:
  mutable VORNKelInputPSInstance instance_;  // Handed out through a `void*`.
};
