#include <atomic>

#include <VORNKel/MfgObject.h>

namespace vornkel {
namespace {

std::atomic<unsigned> container_changes{0};

}  // namespace

unsigned MfgLinkedData::GetContainerChanges() {
  return container_changes.load(std::memory_order_relaxed);
}

void MfgLinkedData::SetContainer(VORNKelBRepContainer* container) {
  if (container == container_.get()) return;
  container_ = container;
  container_changes.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vornkel

bool VORNKelMfgObject::AppendLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
  for (const VORNPersistentID& id : ids) data().linked_elements_.Add(id);
  return true;
}
