// A policy exchange as an XML document; docs/format/policy-exchange.md shows the layout.

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <VORNBase/FilePath.h>
#include <VORNKel/PolicyExchange.h>

#include <rapidxml/rapidxml.hpp>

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

using Element = rapidxml::xml_node<char>;

// Bounds the recursion over a hostile file, or over records that were made to contain each other.
constexpr int kMaxDepth = 100;

void CheckDepth(int depth) {
  if (depth > kMaxDepth) throw std::length_error("records are nested too deeply");
}

// An attribute's value, in double quotes. The parser reads every character back as it was: the
// markup characters and the control characters go as references.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "&#";
          out += static_cast<char>('0' + c / 10);
          out += static_cast<char>('0' + c % 10);
          out += ';';
        } else {
          out += c;
        }
    }
  }
}

void Store(std::string& out, int number) { out += std::to_string(number); }
// A text ends at its first NUL, which XML cannot hold.
void Store(std::string& out, const VORNString& text) { AppendEscaped(out, text.c_str()); }

void Parse(std::string_view text, VORNString& value) { value = VORNString(text); }
void Parse(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) throw std::invalid_argument("not an integer");
}

// Past the document type that starts at `from`, stepped over as the parser does: up to the first
// '>' outside brackets, which nest.
std::size_t SkipDocumentType(std::string_view text, std::size_t from) {
  int brackets = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text[at] == '[') {
      ++brackets;
    } else if (text[at] == ']' && brackets > 0) {
      --brackets;
    } else if (text[at] == '>' && brackets == 0) {
      return at + 1;
    }
  }
  return text.size();
}

// Whether no element lies more than `limit` levels deep. The parser descends its stack once for
// each level, so a deeper file must be refused before it is parsed. Only the tags are looked at:
// comments, character data, instructions, document types and quoted values are stepped over
// where the parser steps over them, so that no tag that it reads is missed here.
bool NestsAtMost(std::string_view text, int limit) {
  const auto skip_to = [&](std::size_t from, std::string_view end) {
    const std::size_t found = text.find(end, from);
    return found == std::string_view::npos ? text.size() : found + end.size();
  };
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  int depth = 0;
  for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
    const std::string_view tag = text.substr(at);
    if (tag.starts_with("<!--")) {
      at = skip_to(at, "-->");
    } else if (tag.starts_with("<![CDATA[")) {
      at = skip_to(at, "]]>");
    } else if (tag.starts_with("<?")) {
      at = skip_to(at + 2, "?>");
    } else if (tag.starts_with("<!DOCTYPE") && tag.size() > 9 && is_space(tag[9])) {
      at = SkipDocumentType(text, at + 10);
    } else if (tag.starts_with("<!")) {
      at = skip_to(at, ">");
    } else {
      std::size_t end = at + 1;
      for (char quote = 0; end < text.size() && (quote || text[end] != '>'); ++end) {
        if (quote == 0 && (text[end] == '"' || text[end] == '\'')) {
          quote = text[end];
        } else if (text[end] == quote) {
          quote = 0;
        }
      }
      if (tag.starts_with("</")) {
        if (--depth < 0) return false;
      } else if (text[end - 1] != '/' && ++depth > limit) {
        return false;
      }
      at = end;
    }
  }
  return true;
}

template <class Record>
void Write(const Record& record, const char* name, int depth, std::string& out);
template <class Record>
Record Read(const Element* element, int depth);

template <class Record>
struct Writer {
  template <class Value>
  void Attribute(const char* name, Getter<Record, Value> get, auto) {
    attributes += ' ';
    attributes += name;
    attributes += "=\"";
    Store(attributes, Get(get));
    attributes += '"';
  }
  template <class Item>
  void Child(const char* name, Getter<Record, Item> get, auto) {
    Write(Get(get), name, depth + 1, children);
  }
  template <class Item>
  void Children(const char* name, ListGetter<Record, Item> list, auto) {
    for (const Item& item : (record.*list)()) Write(item, name, depth + 1, children);
  }

  template <class Value>
  Value Get(Getter<Record, Value> get) const {
    Value value{};
    (record.*get)(value);
    return value;
  }

  const Record& record;
  int depth;
  std::string attributes;
  std::string children;  // Whole elements.
};

// What the element lacks keeps its default; so does everything when there is no element.
template <class Record>
struct Reader {
  template <class Value>
  void Attribute(const char* name, Getter<Record, Value>, auto set) {
    const rapidxml::xml_attribute<char>* attribute =
        element ? element->first_attribute(name) : nullptr;
    if (!attribute) return;
    Value value{};
    Parse(std::string_view(attribute->value(), attribute->value_size()), value);
    (record.*set)(value);
  }
  template <class Item>
  void Child(const char* name, Getter<Record, Item>, auto set) {
    (record.*set)(Read<Item>(element ? element->first_node(name) : nullptr, depth + 1));
  }
  template <class Item>
  void Children(const char* name, ListGetter<Record, Item>, auto add) {
    for (const Element* child = element ? element->first_node(name) : nullptr; child;
         child = child->next_sibling(name)) {
      (record.*add)(Read<Item>(child, depth + 1));
    }
  }

  Record& record;
  const Element* element;
  int depth;
};

// Appends the element, indented by its depth.
template <class Record>
void Write(const Record& record, const char* name, int depth, std::string& out) {
  CheckDepth(depth);
  Writer<Record> writer{record, depth, {}, {}};
  Describe(writer, record);
  const std::string indent(2 * static_cast<std::size_t>(depth), ' ');
  out += indent + '<' + name + writer.attributes;
  if (writer.children.empty()) {
    out += " />\n";
  } else {
    out += ">\n" + writer.children + indent + "</" + name + ">\n";
  }
}

template <class Record>
Record Read(const Element* element, int depth) {
  CheckDepth(depth);
  Record record;
  Reader<Record> reader{record, element, depth};
  Describe(reader, record);
  return record;
}

}  // namespace

VORN_ENTRY_POINT bool VORNKelQMXPolicyExchangeToXmlDoc_Fct(const VORNKelPolicyExchange& exchange,
                                                           const VORNString& path) try {
  std::string text = "<?xml version=\"1.0\"?>\n";
  Write(exchange, kRootElement, 0, text);
  return VORNFilePath(path).WriteFile("w", text);
} catch (const std::exception&) {
  return false;
}

// Replaces the whole of `exchange`, or leaves it untouched.
VORN_ENTRY_POINT bool VORNKelQMXPolicyExchangeFromXmlDoc_Fct(const VORNString& path,
                                                             VORNKelPolicyExchange& exchange) try {
  std::optional<std::string> text = VORNFilePath(path).ReadFile();
  // The parser reads up to a NUL, which it needs at the end and which XML cannot hold elsewhere.
  if (!text || text->find('\0') != std::string::npos || !NestsAtMost(*text, kMaxDepth + 1)) {
    return false;
  }
  text->push_back('\0');
  rapidxml::xml_document<char> document;
  document.parse<rapidxml::parse_validate_closing_tags>(text->data());
  const Element* root = document.first_node(kRootElement);
  if (!root) return false;
  exchange = Read<Policy>(root, 0);
  return true;
} catch (const std::exception&) {
  return false;
}
