#include <string>

#include <VORNBase/FileHeader.h>

VORNString VORNFileHeader::ConfigurationNameKey(int index) {
  return VORNString(CONFIGURATION_NAME + std::to_string(index));
}

void VORNFileHeader::SetValue(const VORNString& key, const VORNValue& value) {
  values_.insert_or_assign(key, value);
}

VORNResult VORNFileHeader::GetValue(const VORNString& key, VORNValue& value) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return VORNResult::Failure;
  value = found->second;
  return VORNResult::Success;
}
