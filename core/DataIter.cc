/*
 * Steps through the items of a source by index, passing over null ones. Next must answer true
 * before the current item is read, since reading without one throws.
 */
#include <VORNBase/Exception.h>
#include <VORNKel/DataIter.h>

VORNKelDataIterA::VORNKelDataIterA(const VORNKelDataIterA& other)
    : VORNUseCounted(other), count_(other.count_), source_(other.source_) {}

VORNKelDataIterA& VORNKelDataIterA::operator=(const VORNKelDataIterA& other) {
  if (this == &other) return *this;
  // The position is not taken over: the iterator starts again at the first item of its new source.
  index_ = 0;
  count_ = other.count_;
  current_ = nullptr;
  source_ = other.source_;
  return *this;
}

bool VORNKelDataIterA::Next() {
  current_ = nullptr;
  while (!current_ && index_ < count_) current_ = GetItemAt(index_++);
  return current_ != nullptr;
}

void* VORNKelDataIterA::GetCurrentItem() const {
  if (!current_) {
    throw VORNException("The iterator has no current item.",
                        "Current() was called before Next(), or after Next() answered false.",
                        "Call Current() only while Next() answers true.");
  }
  return current_;
}
