#include "translation/assembly/InstanceWalk.h"

#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>

namespace vornkel {

void InstanceWalk::Enter(const VORNKelInputPSInstance& instance) {
  const VORNKelInputPSReferenceImpl* reference = instance.GetImpl()->GetReference();
  if (!reference) return;
  const int count = reference->GetInstancesCount();
  if (count > 0 && entered_.insert(reference).second) levels_.push_back({reference, 0, count});
}

bool InstanceWalk::Advance(VORNKelInputPSInstance& instance) {
  while (!levels_.empty() && levels_.back().next == levels_.back().count) levels_.pop_back();
  if (levels_.empty()) return false;
  Level& level = levels_.back();
  instance = level.reference->GetInstance(level.next++);
  return true;
}

}  // namespace vornkel
