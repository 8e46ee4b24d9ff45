#include <iterator>

#include <VORNBase/OutputStream.h>
#include <VORNVeltrax/ImporterSummary.h>

VORNImporterSummary::~VORNImporterSummary() = default;

void VORNImporterSummary::Describe(VORNStreamFormatter& out) const {
  out.Line("------------------------Representation Conversion Summary-----------------------");
  int items = 0;
  if (!GetNumberOfItems(items).IsCompleteSuccess()) return;
  for (int i = 0; i < items; ++i) {
    VORNString name;
    int count = 0;
    GetItemCount(i, count);
    if (!GetItemName(i, name).IsCompleteSuccess()) continue;
    out.Line(
        VORNStringFormat("No. of %-34s :    %d", VORNStringAsciiCharUtil(name).c_str(), count));
  }
  out.Ruler();
}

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
