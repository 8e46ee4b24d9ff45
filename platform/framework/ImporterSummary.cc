#include <iterator>

#include <VORNVeltrax/ImporterSummary.h>

VORNImporterSummary::~VORNImporterSummary() = default;

void VORNDefaultImporterSummary::AddItem(const VORNString& name, int count) {
  for (Item& item : items_) {
    if (item.name == name) {
      item.count = count;
      return;
    }
  }
  items_.push_back({name, count});
}

VORNResult VORNDefaultImporterSummary::GetNumberOfItems(int& count) const {
  count = static_cast<int>(items_.size());
  return VORNResult::Success;
}

VORNResult VORNDefaultImporterSummary::GetItemName(int index, VORNString& name) const {
  if (index < 0 || index >= std::ssize(items_)) return VORNResult::Failure;
  name = items_[index].name;
  return VORNResult::Success;
}

VORNResult VORNDefaultImporterSummary::GetItemCount(int index, int& count) const {
  if (index < 0 || index >= std::ssize(items_)) return VORNResult::Failure;
  count = items_[index].count;
  return VORNResult::Success;
}
