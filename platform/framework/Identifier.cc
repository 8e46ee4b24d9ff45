#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/Representation.h>

bool VORNIdentifier::GetPersistentID(VORNPersistentID& id) const {
  return representation_ && representation_->GetPersistentID(*this, id);
}
