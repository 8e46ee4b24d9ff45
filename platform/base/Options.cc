#include <algorithm>
#include <optional>
#include <string_view>

#include <VORNBase/Messages.h>
#include <VORNBase/Options.h>

namespace {

constexpr std::string_view kWildcard = "*";

// Removes the last dot-separated field from `name` and returns it.
std::string_view PopField(std::string_view& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::exchange(name, {});
  const std::string_view field = name.substr(dot + 1);
  name = name.substr(0, dot);
  return field;
}

// How many qualifying fields both names spell out, or nothing when the names do not match.
std::optional<int> MatchScore(std::string_view a, std::string_view b) {
  if (PopField(a) != PopField(b)) return std::nullopt;
  int score = 0;
  while (!a.empty() && !b.empty()) {
    const std::string_view field_a = PopField(a);
    const std::string_view field_b = PopField(b);
    if (field_a == kWildcard || field_b == kWildcard) continue;
    if (field_a != field_b) return std::nullopt;
    ++score;
  }
  return score;
}

}  // namespace

VORNResult VORNOptions::AddOption(const VORNOption& option) {
  if (!option.GetValue().IsValid()) return VORNResult::Failure;
  const auto same_name = std::find_if(options_.begin(), options_.end(), [&](const auto& held) {
    return held.GetName() == option.GetName();
  });
  if (same_name != options_.end()) {
    *same_name = option;
  } else {
    options_.push_back(option);
  }
  return VORNResult::Success;
}

VORNResult VORNOptions::AddOption(const VORNString& name, const VORNValue& value) {
  return AddOption(VORNOption(name, value));
}

void VORNOptions::AddOptions(const VORNOptions& options) {
  for (const VORNOption& option : options) AddOption(option);
}

const VORNOption* VORNOptions::FindOption(const VORNString& name) const {
  const VORNOption* best = nullptr;
  int best_score = 0;
  for (const VORNOption& option : options_) {
    if (option.GetName() == name) return &option;
    const std::optional<int> score = MatchScore(option.GetName().str(), name.str());
    if (score && *score >= best_score) {
      best = &option;
      best_score = *score;
    }
  }
  return best;
}

VORNResult VORNOptions::GetOption(const VORNString& name, const VORNOption*& option) const {
  option = FindOption(name);
  return VORNResult::Success;
}

void VORNOptions::Dump(const char* header, const char* format, const char* footer) const {
  VORNInfo::PrintfAsItIs(header);
  for (const VORNOption& option : options_) {
    VORNInfo::Printf(format, option.GetName().c_str(), option.GetValue().ToString().c_str());
  }
  VORNInfo::PrintfAsItIs(footer);
}
