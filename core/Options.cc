#include <algorithm>
#include <cstdlib>

#include <VORNBase/RGBColor.h>
#include <VORNKel/Options.h>
#include <VORNVeltrax/OptionsImpl.h>

VORNResult VORNKelOption::GetName(VORNString& name) const {
  name = option_.GetName();
  return VORNResult::Success;
}

VORNResult VORNKelOption::GetOption(VORNOption& option) const {
  option = option_;
  return VORNResult::Success;
}

VORNResult VORNKelOption::GetExchange(VORNKelOptionExchange& exchange) const {
  if (!exchange_) return VORNResult::Failure;
  exchange = *exchange_;
  return VORNResult::Success;
}

VORNResult VORNKelOption::SetExchange(const VORNKelOptionExchange& exchange) {
  exchange_ = exchange;
  return VORNResult::Success;
}

VORNKelOptions::VORNKelOptions(const VORNOptions& options)
    : options_(options.begin(), options.end()) {}

VORNResult VORNKelOptions::AddOption(const VORNKelOption& option) {
  const std::size_t index = IndexOf(option.option_.GetName());
  if (index < options_.size()) {
    options_[index] = option;
  } else {
    options_.push_back(option);
  }
  return VORNResult::Success;
}

VORNResult VORNKelOptions::RemoveAll() {
  options_.clear();
  return VORNResult::Success;
}

VORNResult VORNKelOptions::GetOption(const VORNString& name, VORNKelOption& option) const {
  return GetOptionAt(static_cast<int>(IndexOf(name)), option);
}

VORNResult VORNKelOptions::GetOptionAt(int index, VORNKelOption& option) const {
  if (index < 0 || index >= std::ssize(options_)) return VORNResult::Failure;
  option = options_[index];
  return VORNResult::Success;
}

VORNResult VORNKelOptions::GetOptionCount(int& count) const {
  count = static_cast<int>(options_.size());
  return VORNResult::Success;
}

bool VORNKelOptions::TransferOptions(VORIOptionsImpl& target) const {
  VORNResult result = VORNResult::Success;
  for (const VORNKelOption& held : options_) {
    const VORNOption& option = held.option_;
    if (!option.GetValue().IsValid()) continue;
    result |= target.Add(VORINameImpl(option.GetName()), VORIValueImpl(option.GetValue()));
  }
  return result.IsSuccess();
}

bool VORNKelOptions::TransferOptions(VORNOptions& target, bool) const {
  VORNResult result = VORNResult::Success;
  for (const VORNKelOption& held : options_) result |= target.AddOption(held.option_);
  return result.IsSuccess();
}

std::size_t VORNKelOptions::IndexOf(const VORNString& name) const {
  const auto found = std::find_if(options_.begin(), options_.end(),
                                  [&](const auto& held) { return held.option_.GetName() == name; });
  return found - options_.begin();
}

bool VORNKelOptionsUtils::CopyOptions(const VORNOptions& from, VORNOptions& to) {
  to.AddOptions(from);
  return from.Size() > 0;
}

VORNString VORNKelOptionBackgroundColorImpl::GetColorString(unsigned short red,
                                                            unsigned short green,
                                                            unsigned short blue) {
  return VORNRGBColor::ConvertToHexString(red, green, blue);
}

void VORNKelOptionBackgroundColorImpl::GetColorUnsignedShort(const VORNString& text,
                                                             unsigned short& red,
                                                             unsigned short& green,
                                                             unsigned short& blue) {
  VORNRGBColor::ConvertRGBToShort(text, red, green, blue);
}

unsigned short VORNKelOptionBackgroundColorImpl::GetHEXStringAsUShort(const VORNString& text) {
  return static_cast<unsigned short>(std::strtol(text.c_str(), nullptr, 16));
}

VORNString VORNKelOptionBackgroundColorImpl::GetUShortAsHEXString(unsigned short value) {
  return VORNStringFormat("0x%02X", value);
}
