#include <VORNKel/PolicyExchange.h>

namespace {

template <class T>
VORNResult Assign(T& target, const T& value) {
  target = value;
  return VORNResult::Success;
}

template <class Record>
VORNResult AppendCopy(std::vector<VORNUseCountedHolder<Record>>& list, const Record& record) {
  list.push_back(VORNMakeHolder<Record>(record));
  return VORNResult::Success;
}

}  // namespace

VORNResult VORNKelStatusExchange::GetVersionIntroduced(VORNString& version_introduced) const {
  return Assign(version_introduced, version_introduced_);
}

VORNResult VORNKelStatusExchange::SetVersionIntroduced(const VORNString& version_introduced) {
  return Assign(version_introduced_, version_introduced);
}

VORNResult VORNKelStatusExchange::GetVersionDeprecated(VORNString& version_deprecated) const {
  return Assign(version_deprecated, version_deprecated_);
}

VORNResult VORNKelStatusExchange::SetVersionDeprecated(const VORNString& version_deprecated) {
  return Assign(version_deprecated_, version_deprecated);
}

VORNResult VORNKelStatusExchange::GetRemovalVersion(VORNString& removal_version) const {
  return Assign(removal_version, removal_version_);
}

VORNResult VORNKelStatusExchange::SetRemovalVersion(const VORNString& removal_version) {
  return Assign(removal_version_, removal_version);
}

VORNKelFunctionExchange& VORNKelFunctionExchange::operator=(const VORNKelFunctionExchange& other) {
  const VORNKelFunctionExchange previous = *this;  // Keeps a nested `other` alive.
  type_ = other.type_;
  type_name_ = other.type_name_;
  value_ = other.value_;
  parameters_ = other.parameters_;
  return *this;
}

VORNResult VORNKelFunctionExchange::GetType(VORNString& type) const { return Assign(type, type_); }

VORNResult VORNKelFunctionExchange::SetType(const VORNString& type) { return Assign(type_, type); }

VORNResult VORNKelFunctionExchange::GetTypeName(VORNString& type_name) const {
  return Assign(type_name, type_name_);
}

VORNResult VORNKelFunctionExchange::SetTypeName(const VORNString& type_name) {
  return Assign(type_name_, type_name);
}

VORNResult VORNKelFunctionExchange::GetValue(VORNString& value) const {
  return Assign(value, value_);
}

VORNResult VORNKelFunctionExchange::SetValue(const VORNString& value) {
  return Assign(value_, value);
}

VORNResult VORNKelFunctionExchange::AddFunctionParameterExchange(
    const VORNKelParameterExchange& parameter) {
  return AppendCopy(parameters_, parameter);
}

VORNKelParameterExchangeIter VORNKelFunctionExchange::GetFunctionParameterExchangeIterator() const {
  return VORNKelParameterExchangeIter(parameters_);
}

VORNKelParameterExchange& VORNKelParameterExchange::operator=(
    const VORNKelParameterExchange& other) {
  const VORNKelParameterExchange previous = *this;  // Keeps a nested `other` alive.
  ordinality_ = other.ordinality_;
  type_ = other.type_;
  type_name_ = other.type_name_;
  value_ = other.value_;
  parameters_ = other.parameters_;
  functions_ = other.functions_;
  return *this;
}

VORNResult VORNKelParameterExchange::GetOrdinality(int& ordinality) const {
  return Assign(ordinality, ordinality_);
}

VORNResult VORNKelParameterExchange::SetOrdinality(int ordinality) {
  return Assign(ordinality_, ordinality);
}

VORNResult VORNKelParameterExchange::GetType(VORNString& type) const { return Assign(type, type_); }

VORNResult VORNKelParameterExchange::SetType(const VORNString& type) { return Assign(type_, type); }

VORNResult VORNKelParameterExchange::GetTypeName(VORNString& type_name) const {
  return Assign(type_name, type_name_);
}

VORNResult VORNKelParameterExchange::SetTypeName(const VORNString& type_name) {
  return Assign(type_name_, type_name);
}

VORNResult VORNKelParameterExchange::GetValue(VORNString& value) const {
  return Assign(value, value_);
}

VORNResult VORNKelParameterExchange::SetValue(const VORNString& value) {
  return Assign(value_, value);
}

VORNResult VORNKelParameterExchange::AddClassParameterExchange(
    const VORNKelParameterExchange& parameter) {
  return AppendCopy(parameters_, parameter);
}

VORNKelParameterExchangeIter VORNKelParameterExchange::GetClassParameterExchangeIterator() const {
  return VORNKelParameterExchangeIter(parameters_);
}

VORNResult VORNKelParameterExchange::AddClassFunctionExchange(
    const VORNKelFunctionExchange& function) {
  return AppendCopy(functions_, function);
}

VORNKelFunctionExchangeIter VORNKelParameterExchange::GetClassFunctionExchangeIterator() const {
  return VORNKelFunctionExchangeIter(functions_);
}

VORNResult VORNKelOptionExchange::GetGroupType(VORNString& group_type) const {
  return Assign(group_type, group_type_);
}

VORNResult VORNKelOptionExchange::SetGroupType(const VORNString& group_type) {
  return Assign(group_type_, group_type);
}

VORNResult VORNKelOptionExchange::GetFormatType(VORNString& format_type) const {
  return Assign(format_type, format_type_);
}

VORNResult VORNKelOptionExchange::SetFormatType(const VORNString& format_type) {
  return Assign(format_type_, format_type);
}

VORNResult VORNKelOptionExchange::GetFunctionName(VORNString& function_name) const {
  return Assign(function_name, function_name_);
}

VORNResult VORNKelOptionExchange::SetFunctionName(const VORNString& function_name) {
  return Assign(function_name_, function_name);
}

VORNResult VORNKelOptionExchange::GetStatus(VORNKelStatusExchange& status) const {
  return Assign(status, status_);
}

VORNResult VORNKelOptionExchange::SetStatus(const VORNKelStatusExchange& status) {
  return Assign(status_, status);
}

VORNResult VORNKelOptionExchange::AddOptionParameterExchange(
    const VORNKelParameterExchange& parameter) {
  return AppendCopy(parameters_, parameter);
}

VORNKelParameterExchangeIter VORNKelOptionExchange::GetOptionParameterExchangeIterator() const {
  return VORNKelParameterExchangeIter(parameters_);
}

VORNResult VORNKelPolicyExchange::GetPolicyName(VORNString& policy_name) const {
  return Assign(policy_name, policy_name_);
}

VORNResult VORNKelPolicyExchange::SetPolicyName(const VORNString& policy_name) {
  return Assign(policy_name_, policy_name);
}

VORNResult VORNKelPolicyExchange::GetProductVersion(VORNString& product_version) const {
  return Assign(product_version, product_version_);
}

VORNResult VORNKelPolicyExchange::SetProductVersion(const VORNString& product_version) {
  return Assign(product_version_, product_version);
}

VORNResult VORNKelPolicyExchange::AddOptionExchange(const VORNKelOptionExchange& option) {
  return AppendCopy(options_, option);
}

VORNKelOptionExchangeIter VORNKelPolicyExchange::GetOptionExchangeIterator() const {
  return VORNKelOptionExchangeIter(options_);
}
