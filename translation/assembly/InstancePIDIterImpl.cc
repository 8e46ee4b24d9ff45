#include <VORNKel/InstancePIDIterImpl.h>

int VORNKelInstancePIDIterImpl::GetCount() const { return static_cast<int>(pids_.size()); }

VORNString VORNKelInstancePIDIterImpl::Current() {
  const int index = index_++;
  return index < static_cast<int>(pids_.size()) ? pids_[index] : VORNString();
}
