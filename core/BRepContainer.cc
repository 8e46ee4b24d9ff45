/*
 * Pairs a kind number with a data pointer and, on destruction, passes the data to the delete
 * callback if there is one.
 */
#include <VORNKel/BRepContainer.h>

VORNKelBRepContainer::VORNKelBRepContainer(int kind, void* data, DeleteCallBack delete_callback)
    : kind_(kind), data_(data), delete_callback_(delete_callback) {}

VORNKelBRepContainer::~VORNKelBRepContainer() {
  if (delete_callback_) delete_callback_(data_);
}

bool VORNKelBRepContainer::GetBRepContainerData(int& kind, void*& data) const {
  kind = kind_;
  data = data_;
  // Both outputs are filled even when the answer is false.
  return kind_ >= 1 && data_ != nullptr;
}
