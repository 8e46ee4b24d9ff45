// A policy exchange as an XML document; docs/format/policy-exchange.md shows the layout.

#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <VORNBase/FilePath.h>
#include <VORNKel/PolicyExchange.h>

#include <pugixml.hpp>

namespace {

using Function = VORNKelFunctionExchange;
using Option = VORNKelOptionExchange;
using Parameter = VORNKelParameterExchange;
using Policy = VORNKelPolicyExchange;
using Status = VORNKelStatusExchange;

constexpr const char* kRootElement = "PolicyExchange";

// One description of each record serves both the Writer and the Reader below.

void Describe(auto& xml, const Status&) {
  xml.Attribute("versionIntroduced", &Status::GetVersionIntroduced, &Status::SetVersionIntroduced);
  xml.Attribute("versionDeprecated", &Status::GetVersionDeprecated, &Status::SetVersionDeprecated);
  xml.Attribute("removalVersion", &Status::GetRemovalVersion, &Status::SetRemovalVersion);
}

template <class Record>
void DescribeTypedValue(auto& xml) {
  xml.Attribute("type", &Record::GetType, &Record::SetType);
  xml.Attribute("typeName", &Record::GetTypeName, &Record::SetTypeName);
  xml.Attribute("value", &Record::GetValue, &Record::SetValue);
}

void Describe(auto& xml, const Function&) {
  DescribeTypedValue<Function>(xml);
  xml.Children("Parameter", &Function::GetFunctionParameterExchangeIterator,
               &Function::AddFunctionParameterExchange);
}

void Describe(auto& xml, const Parameter&) {
  xml.Attribute("ordinality", &Parameter::GetOrdinality, &Parameter::SetOrdinality);
  DescribeTypedValue<Parameter>(xml);
  xml.Children("Parameter", &Parameter::GetClassParameterExchangeIterator,
               &Parameter::AddClassParameterExchange);
  xml.Children("Function", &Parameter::GetClassFunctionExchangeIterator,
               &Parameter::AddClassFunctionExchange);
}

void Describe(auto& xml, const Option&) {
  xml.Attribute("groupType", &Option::GetGroupType, &Option::SetGroupType);
  xml.Attribute("formatType", &Option::GetFormatType, &Option::SetFormatType);
  xml.Attribute("functionName", &Option::GetFunctionName, &Option::SetFunctionName);
  xml.Child("Status", &Option::GetStatus, &Option::SetStatus);
  xml.Children("Parameter", &Option::GetOptionParameterExchangeIterator,
               &Option::AddOptionParameterExchange);
}

void Describe(auto& xml, const Policy&) {
  xml.Attribute("policyName", &Policy::GetPolicyName, &Policy::SetPolicyName);
  xml.Attribute("productVersion", &Policy::GetProductVersion, &Policy::SetProductVersion);
  xml.Children("Option", &Policy::GetOptionExchangeIterator, &Policy::AddOptionExchange);
}

template <class Record, class Value>
using Getter = VORNResult (Record::*)(Value&) const;
template <class Record, class Item>
using ListGetter = vornkel::DataIter<Item> (Record::*)() const;

// Bounds the recursion over a hostile file, or over records that were made to contain each other.
void CheckDepth(int depth) {
  constexpr int kMaxDepth = 100;
  if (depth > kMaxDepth) throw std::length_error("records are nested too deeply");
}

void Store(pugi::xml_attribute attribute, int number) { attribute.set_value(number); }
void Store(pugi::xml_attribute attribute, const VORNString& text) {
  attribute.set_value(text.c_str());
}

void Parse(std::string_view text, VORNString& value) { value = VORNString(text); }
void Parse(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) throw std::invalid_argument("not an integer");
}

template <class Record>
void Write(const Record& record, pugi::xml_node element, int depth);
template <class Record>
Record Read(pugi::xml_node element, int depth);

template <class Record>
struct Writer {
  template <class Value>
  void Attribute(const char* name, Getter<Record, Value> get, auto) {
    Store(element.append_attribute(name), Get(get));
  }
  template <class Item>
  void Child(const char* name, Getter<Record, Item> get, auto) {
    Write(Get(get), element.append_child(name), depth + 1);
  }
  template <class Item>
  void Children(const char* name, ListGetter<Record, Item> list, auto) {
    for (const Item& item : (record.*list)()) Write(item, element.append_child(name), depth + 1);
  }

  template <class Value>
  Value Get(Getter<Record, Value> get) const {
    Value value{};
    (record.*get)(value);
    return value;
  }

  const Record& record;
  pugi::xml_node element;
  int depth;
};

// What the element lacks keeps its default.
template <class Record>
struct Reader {
  template <class Value>
  void Attribute(const char* name, Getter<Record, Value>, auto set) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return;
    Value value{};
    Parse(attribute.value(), value);
    (record.*set)(value);
  }
  template <class Item>
  void Child(const char* name, Getter<Record, Item>, auto set) {
    (record.*set)(Read<Item>(element.child(name), depth + 1));
  }
  template <class Item>
  void Children(const char* name, ListGetter<Record, Item>, auto add) {
    for (pugi::xml_node child : element.children(name)) (record.*add)(Read<Item>(child, depth + 1));
  }

  Record& record;
  pugi::xml_node element;
  int depth;
};

template <class Record>
void Write(const Record& record, pugi::xml_node element, int depth) {
  CheckDepth(depth);
  Writer<Record> writer{record, element, depth};
  Describe(writer, record);
}

template <class Record>
Record Read(pugi::xml_node element, int depth) {
  CheckDepth(depth);
  Record record;
  Reader<Record> reader{record, element, depth};
  Describe(reader, record);
  return record;
}

}  // namespace

VORN_ENTRY_POINT bool VORNKelQMXPolicyExchangeToXmlDoc_Fct(const VORNKelPolicyExchange& exchange,
                                                           const VORNString& path) try {
  pugi::xml_document document;
  Write(exchange, document.append_child(kRootElement), 0);
  std::ostringstream text;
  document.save(text, "  ");
  return VORNFilePath(path).WriteFile("w", text.str());
} catch (const std::exception&) {
  return false;
}

// Replaces the whole of `exchange`, or leaves it untouched.
VORN_ENTRY_POINT bool VORNKelQMXPolicyExchangeFromXmlDoc_Fct(const VORNString& path,
                                                             VORNKelPolicyExchange& exchange) try {
  const std::optional<std::string> text = VORNFilePath(path).ReadFile();
  pugi::xml_document document;
  if (!text || !document.load_buffer(text->data(), text->size())) return false;
  const pugi::xml_node root = document.child(kRootElement);
  if (!root) return false;
  exchange = Read<Policy>(root, 0);
  return true;
} catch (const std::exception&) {
  return false;
}
