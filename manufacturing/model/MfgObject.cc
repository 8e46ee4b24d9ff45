#include <VORNKel/MfgObject.h>

bool VORNKelMfgObject::AppendLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
  for (const VORNPersistentID& id : ids) data().linked_elements_.Add(id);
  return true;
}
