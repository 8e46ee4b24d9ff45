/*
 * Implements two persistent IDs for assembly instances, each pairing an instance with a part-level
 * PID. The base kind knows the instance by its name, the derived kind by the live instance object,
 * and each has its own hash and comparison to match. The derived kind also passes the instance's
 * name to the base, so it can still answer by name.
 */
#include <utility>

#include <VORNKel/Hash.h>
#include <VORNKel/PersistentIDInstance.h>

VORNKelPersistentIDInstanceName::VORNKelPersistentIDInstanceName(VORNString name,
                                                                 VORNPersistentID pid)
    : VORNPersistentIDImpl(PIDType::Instance, "Asm Instance"),
      pid_(std::move(pid)),
      name_(std::move(name)) {}

unsigned VORNKelPersistentIDInstanceName::HashCode() const { return name_.hashCode(); }

// The name alone decides: two IDs named "Bolt:1" are the same even if their part-level PIDs
// differ.
bool VORNKelPersistentIDInstanceName::IsSameAs(const VORNPersistentIDImpl& other) const {
  const auto* named = dynamic_cast<const VORNKelPersistentIDInstanceName*>(&other);
  return named && named->name_ == name_;
}

bool VORNKelPersistentIDInstanceName::GetInstanceNamePID(VORNString& name,
                                                         VORNPersistentID& pid) const {
  name = name_;
  pid = pid_;
  return true;
}

VORNKelPersistentIDInstance::VORNKelPersistentIDInstance(const VORNKelInputPSInstance& instance,
                                                         VORNPersistentID pid)
    : VORNKelPersistentIDInstanceName(instance.GetInstanceName(), std::move(pid)),
      instance_(instance) {}

// Leaves out the part-level PID that IsSameAs compares. IDs on one instance with different PIDs
// share a hash but are still told apart.
unsigned VORNKelPersistentIDInstance::HashCode() const {
  return vornkel::HashAddress(instance_.GetImpl());
}

bool VORNKelPersistentIDInstance::IsSameAs(const VORNPersistentIDImpl& other) const {
  const auto* live = dynamic_cast<const VORNKelPersistentIDInstance*>(&other);
  return live && live->instance_.GetImpl() == instance_.GetImpl() &&
         live->GetPartLevelPID() == GetPartLevelPID();
}

// Hands out the address of a member, so the pointer must not be used after this ID is gone.
bool VORNKelPersistentIDInstance::GetInstancePID(void*& instance, VORNPersistentID& pid) const {
  instance = &instance_;
  pid = GetPartLevelPID();
  return true;
}
