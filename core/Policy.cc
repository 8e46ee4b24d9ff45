#include <span>

#include <VORNKel/Policy.h>

namespace {

using ListHolder = VORNUseCountedHolder<VORNKelOptions>;
using ListMap = VORNHashMap<VORNString, ListHolder>;

VORNResult DoAddOrUpdateOptions(ListMap& lists, const VORNString& key,
                                const VORNKelOptions* options) {
  if (!options) return VORNResult::Failure;
  if (ListHolder* stored = lists.FindValue(key)) {
    **stored = *options;
  } else {
    lists.Add(key, VORNMakeHolder<VORNKelOptions>(*options));
  }
  return VORNResult::Success;
}

VORNResult DoGetOptions(const ListMap& lists, const VORNString& key, VORNKelOptions*& options) {
  const ListHolder* stored = lists.FindValue(key);
  options = stored ? stored->get() : nullptr;
  return stored ? VORNResult::Success : VORNResult::Failure;
}

bool TransferList(const VORNKelOptions& list, VORIOptionsImpl& target) {
  return list.TransferOptions(target);
}

bool TransferList(const VORNKelOptions& list, VORNOptions& target) {
  return list.TransferOptions(target, true);
}

template <class Target>
VORNResult DoTransfer(const ListMap& lists, Target& target) {
  bool complete = true;
  for (const auto& [key, list] : lists) complete &= TransferList(*list, target);
  return complete ? VORNResult::Success : VORNResult::Failure;
}

template <class Target>
VORNResult DoTransferAll(std::span<const ListMap> categories, Target& target) {
  VORNResult result = VORNResult::Success;
  for (const ListMap& lists : categories) result &= DoTransfer(lists, target);
  return result;
}

// Going through a VORNOptions leaves the exchange records behind.
ListMap DeepCopy(const ListMap& lists) {
  ListMap copy(lists.Size());
  for (const auto& [key, list] : lists) {
    VORNOptions options;
    TransferList(*list, options);
    copy.Add(key, VORNMakeHolder<VORNKelOptions>(options));
  }
  return copy;
}

}  // namespace

VORNKelPolicy::VORNKelPolicy(const VORNKelPolicy& other)
    : VORNUseCounted(other),
      lists_{DeepCopy(other.lists_[kGeneral]),   DeepCopy(other.lists_[kImport]),
             DeepCopy(other.lists_[kExport]),    DeepCopy(other.lists_[kModeler]),
             DeepCopy(other.lists_[kGraphical]), DeepCopy(other.lists_[kMechanical])},
      name_(other.name_),
      modeler_name_(other.modeler_name_),
      modeler_unit_(other.modeler_unit_) {
  static_assert(kCategoryCount == 6, "every category is copied");
}

VORNKelPolicy& VORNKelPolicy::operator=(const VORNKelPolicy& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  modeler_name_ = other.modeler_name_;
  modeler_unit_ = other.modeler_unit_;
  for (int category = 0; category < kCategoryCount; ++category) {
    lists_[category] = DeepCopy(other.lists_[category]);
  }
  return *this;
}

VORNResult VORNKelPolicy::GetPolicyName(VORNString& name) const {
  name = name_;
  return VORNResult::Success;
}

VORNResult VORNKelPolicy::SetPolicyName(const VORNString& name) {
  name_ = name;
  return VORNResult::Success;
}

VORNResult VORNKelPolicy::AddOrUpdateGeneralOptions(const VORNString& key,
                                                    const VORNKelOptions* options) {
  return DoAddOrUpdateOptions(lists_[kGeneral], key, options);
}

VORNResult VORNKelPolicy::AddOrUpdateImportOptions(const VORNString& key,
                                                   const VORNKelOptions* options) {
  return DoAddOrUpdateOptions(lists_[kImport], key, options);
}

VORNResult VORNKelPolicy::AddOrUpdateExportOptions(const VORNString& key,
                                                   const VORNKelOptions* options) {
  return DoAddOrUpdateOptions(lists_[kExport], key, options);
}

VORNResult VORNKelPolicy::AddOrUpdateGraphicalOptions(const VORNString& key,
                                                      const VORNKelOptions* options) {
  return DoAddOrUpdateOptions(lists_[kGraphical], key, options);
}

VORNResult VORNKelPolicy::AddOrUpdateMechanicalOptions(const VORNString& key,
                                                       const VORNKelOptions* options) {
  return DoAddOrUpdateOptions(lists_[kMechanical], key, options);
}

VORNResult VORNKelPolicy::AddOrUpdateModelerOptions(const VORNString& key,
                                                    const VORNKelOptions* options) {
  const VORNResult result = DoAddOrUpdateOptions(lists_[kModeler], key, options);
  if (result.IsFailure()) return result;

  VORNKelOption option;
  int unit = 0;
  if (options->GetOption(key + ".*.Modeler." + VORNOptionName::Units, option).IsSuccess() &&
      option.GetValue(unit).IsSuccess()) {
    modeler_name_ = key;
    modeler_unit_ = static_cast<VORNUnit>(unit);
  }
  return result;
}

VORNResult VORNKelPolicy::GetCurrentGeneralOptions(const VORNString& key,
                                                   VORNKelOptions*& options) const {
  return DoGetOptions(lists_[kGeneral], key, options);
}

VORNResult VORNKelPolicy::GetCurrentFormatImportOptions(const VORNString& key,
                                                        VORNKelOptions*& options) const {
  return DoGetOptions(lists_[kImport], key, options);
}

VORNResult VORNKelPolicy::GetCurrentFormatExportOptions(const VORNString& key,
                                                        VORNKelOptions*& options) const {
  return DoGetOptions(lists_[kExport], key, options);
}

VORNResult VORNKelPolicy::GetCurrentModelerOptions(const VORNString& key,
                                                   VORNKelOptions*& options) const {
  return DoGetOptions(lists_[kModeler], key, options);
}

VORNResult VORNKelPolicy::GetCurrentGraphicalOptions(const VORNString& key,
                                                     VORNKelOptions*& options) const {
  return DoGetOptions(lists_[kGraphical], key, options);
}

VORNResult VORNKelPolicy::GetCurrentMechanicalOptions(const VORNString& key,
                                                      VORNKelOptions*& options) const {
  return DoGetOptions(lists_[kMechanical], key, options);
}

void VORNKelPolicy::GetModelerUnits(const VORNString& modeler, VORNUnit& unit) const {
  unit = modeler.compareToIgnoreCase(modeler_name_) == 0 ? modeler_unit_ : VORNUnit::Unknown;
}

VORNResult VORNKelPolicy::TransferGeneralOptionsTo(VORIOptionsImpl& target) const {
  return DoTransfer(lists_[kGeneral], target);
}

VORNResult VORNKelPolicy::TransferGeneralOptionsTo(VORNOptions& target) const {
  return DoTransfer(lists_[kGeneral], target);
}

VORNResult VORNKelPolicy::TransferImportOptionsTo(VORIOptionsImpl& target) const {
  return DoTransfer(lists_[kImport], target);
}

VORNResult VORNKelPolicy::TransferImportOptionsTo(VORNOptions& target) const {
  return DoTransfer(lists_[kImport], target);
}

VORNResult VORNKelPolicy::TransferExportOptionsTo(VORIOptionsImpl& target) const {
  return DoTransfer(lists_[kExport], target);
}

VORNResult VORNKelPolicy::TransferExportOptionsTo(VORNOptions& target) const {
  return DoTransfer(lists_[kExport], target);
}

VORNResult VORNKelPolicy::TransferModelerOptionsTo(VORIOptionsImpl& target) const {
  return DoTransfer(lists_[kModeler], target);
}

VORNResult VORNKelPolicy::TransferModelerOptionsTo(VORNOptions& target) const {
  return DoTransfer(lists_[kModeler], target);
}

VORNResult VORNKelPolicy::TransferGraphicalOptionsTo(VORIOptionsImpl& target) const {
  return DoTransfer(lists_[kGraphical], target);
}

VORNResult VORNKelPolicy::TransferGraphicalOptionsTo(VORNOptions& target) const {
  return DoTransfer(lists_[kGraphical], target);
}

VORNResult VORNKelPolicy::TransferMechanicalOptionsTo(VORIOptionsImpl& target) const {
  return DoTransfer(lists_[kMechanical], target);
}

VORNResult VORNKelPolicy::TransferMechanicalOptionsTo(VORNOptions& target) const {
  return DoTransfer(lists_[kMechanical], target);
}

VORNResult VORNKelPolicy::TransferAllOptionsTo(VORIOptionsImpl& target) const {
  return DoTransferAll(lists_, target);
}

VORNResult VORNKelPolicy::TransferAllOptionsTo(VORNOptions& target) const {
  return DoTransferAll(lists_, target);
}
