#include <VORNKel/Policy.h>
#include <VORNMultiProc/Streams.h>

#include "core/Wire.h"

namespace {

using vornkel::ReadRecord;
using ValueType = VORNValue::VORNValueType;

template <class T>
void WriteValue(VORNIPCOutStream& out, ValueType type, const VORNOption& option) {
  T value{};
  option.GetValue(value);
  out << static_cast<int>(type) << value;
}

void WriteOption(VORNIPCOutStream& out, const VORNOption& option) {
  out << option.GetName();
  switch (option.GetValueType()) {
    case ValueType::Double:
      WriteValue<double>(out, ValueType::Double, option);
      break;
    case ValueType::Bool:
      WriteValue<bool>(out, ValueType::Bool, option);
      break;
    case ValueType::String:
      WriteValue<VORNString>(out, ValueType::String, option);
      break;
    case ValueType::Int:
    case ValueType::None:  // Travels as the int 0.
      WriteValue<int>(out, ValueType::Int, option);
      break;
  }
  out << option.IsPrivate();
}

void WriteList(VORNIPCOutStream& out, const VORNKelOptions& list) {
  int count = 0;
  list.GetOptionCount(count);
  out << count;
  for (int i = 0; i < count; ++i) {
    VORNKelOption held;
    VORNOption option;
    list.GetOptionAt(i, held);
    held.GetOption(option);
    WriteOption(out, option);
  }
}

// No value follows an unknown type tag.
VORNValue ReadValue(VORNIPCInStream& in) {
  switch (ReadRecord<ValueType>(in)) {
    case ValueType::Double:
      return ReadRecord<double>(in);
    case ValueType::Int:
      return ReadRecord<int>(in);
    case ValueType::Bool:
      return ReadRecord<bool>(in);
    case ValueType::String:
      return ReadRecord<VORNString>(in);
    default:
      return {};
  }
}

VORNUseCountedHolder<VORNKelOptions> ReadList(VORNIPCInStream& in) {
  auto list = VORNMakeHolder<VORNKelOptions>();
  for (int left = in.ReadCount(); left > 0; --left) {
    const auto name = ReadRecord<VORNString>(in);
    const VORNValue value = ReadValue(in);
    if (value.IsValid()) list->AddOption(VORNOption(name, value, ReadRecord<bool>(in)));
  }
  return list;
}

}  // namespace

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelPolicy& policy) {
  out << policy.name_ << policy.modeler_name_ << static_cast<int>(policy.modeler_unit_);
  for (const auto& lists : policy.lists_) {
    out << lists.Size();
    for (const auto& [key, list] : lists) {
      out << key;
      WriteList(out, *list);
    }
  }
  return out;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelPolicy& policy) {
  in >> policy.name_ >> policy.modeler_name_;
  policy.modeler_unit_ = ReadRecord<VORNUnit>(in);
  for (auto& lists : policy.lists_) {
    lists.Clear();
    for (int left = in.ReadCount(); left > 0; --left) {
      const auto key = ReadRecord<VORNString>(in);
      lists.Add(key, ReadList(in));
    }
  }
  return in;
}
