#include "backend/format/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vornkel::format {
namespace {

namespace dom = simdjson::dom;
namespace ondemand = simdjson::ondemand;

using Node = std::array<std::uintptr_t, 2>;

static_assert(sizeof(dom::element) == sizeof(Node) && std::is_trivially_copyable_v<dom::element>);
static_assert(sizeof(dom::array::iterator) == sizeof(Node) &&
              std::is_trivially_copyable_v<dom::array::iterator>);

dom::element AsElement(Node node) { return std::bit_cast<dom::element>(node); }

Node AsNode(dom::element element) { return std::bit_cast<Node>(element); }

// An element of an array and the iterator at it hold the same place in the document.
Node AsNode(dom::array::iterator iterator) { return AsNode(*iterator); }

// So do a member of an object and the iterator at it, which is at the member's key.
static_assert(sizeof(dom::object::iterator) == sizeof(Node) &&
              std::is_trivially_copyable_v<dom::object::iterator>);

dom::object::iterator AsMember(Node node) { return std::bit_cast<dom::object::iterator>(node); }

// The type has been checked, so the casts cannot fail.
dom::array AsArray(dom::element element) { return element.get_array().value_unsafe(); }

dom::object AsObject(dom::element element) { return element.get_object().value_unsafe(); }

// A place is searched for when it is at fault, so that reading a sound file keeps no paths.
std::optional<std::string> PointerTo(Node wanted, dom::element element) {
  if (AsNode(element) == wanted) return "";
  if (element.is_array()) {
    std::size_t index = 0;
    for (const dom::element child : AsArray(element)) {
      if (auto rest = PointerTo(wanted, child)) return "/" + std::to_string(index) + *rest;
      ++index;
    }
  } else if (element.is_object()) {
    for (const dom::key_value_pair member : AsObject(element)) {
      if (auto rest = PointerTo(wanted, member.value)) {
        return "/" + std::string(member.key) + *rest;
      }
    }
  }
  return std::nullopt;
}

bool IsInt(dom::element element) {
  switch (element.type()) {
    case dom::element_type::INT64: {
      const int64_t value = element.get_int64().value_unsafe();
      return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    case dom::element_type::UINT64:
      return element.get_uint64().value_unsafe() <=
             static_cast<uint64_t>(std::numeric_limits<int>::max());
    default:
      return false;
  }
}

constexpr EnumName<simdjson::error_code> kParseFaults[] = {
    {simdjson::EMPTY, "expected a value"},
    {simdjson::TAPE_ERROR, "a comma, a colon, a bracket or a brace is missing or out of place"},
    {simdjson::NUMBER_ERROR, "a number is malformed, or overflows 64 bits"},
    {simdjson::STRING_ERROR, "a string has a malformed escape"},
    {simdjson::T_ATOM_ERROR, "expected true"},
    {simdjson::F_ATOM_ERROR, "expected false"},
    {simdjson::N_ATOM_ERROR, "expected null"},
    {simdjson::UTF8_ERROR, "is not UTF-8"},
    {simdjson::UNESCAPED_CHARS, "a string holds a control character"},
    {simdjson::UNCLOSED_STRING, "a string is not closed"},
    {simdjson::CAPACITY, "is too large"},
};

// Reads what follows `value`, as far as it is sound, down to the depth that a tree is read to:
// `depth` containers hold `value`. Deeper than that, the fault is not looked for, and the stack
// that a walk takes stays bounded however deep the text opens brackets.
simdjson::error_code Walk(ondemand::value value, int depth) {
  ondemand::json_type type{};
  if (const auto error = value.type().get(type)) return error;
  const bool is_container =
      type == ondemand::json_type::array || type == ondemand::json_type::object;
  if (is_container && depth >= JsonFile::kMaxDepth) return simdjson::DEPTH_ERROR;
  switch (type) {
    case ondemand::json_type::array: {
      ondemand::array array;
      if (const auto error = value.get_array().get(array)) return error;
      for (auto element : array) {
        ondemand::value child;
        if (const auto error = element.get(child)) return error;
        if (const auto error = Walk(child, depth + 1)) return error;
      }
      return simdjson::SUCCESS;
    }
    case ondemand::json_type::object: {
      ondemand::object object;
      if (const auto error = value.get_object().get(object)) return error;
      for (auto member : object) {
        ondemand::value child;
        if (const auto error = member.value().get(child)) return error;
        if (const auto error = Walk(child, depth + 1)) return error;
      }
      return simdjson::SUCCESS;
    }
    case ondemand::json_type::number:
      return value.get_number().error();
    case ondemand::json_type::string:
      return value.get_string().error();
    case ondemand::json_type::boolean:
      return value.get_bool().error();
    case ondemand::json_type::null:
      return value.is_null().error();
  }
  return simdjson::SUCCESS;
}

// Where in `text` a fault lies that the parser has found; unknown when it lies in a part that is
// read before the values are (broken UTF-8, say), or deeper than a tree is read. Called only on
// failure: the parser that finds the place keeps no record of it on the way.
std::optional<std::size_t> PlaceOfFault(const std::string& text, std::size_t size,
                                        simdjson::error_code fault) {
  if (fault == simdjson::EMPTY) return size;
  ondemand::parser parser;
  // A level for the document itself, above the containers that the walk may enter.
  if (parser.allocate(size, JsonFile::kMaxDepth + 1)) throw std::bad_alloc();
  ondemand::document document;
  if (parser.iterate(simdjson::padded_string_view(text.data(), size, text.size())).get(document)) {
    return std::nullopt;
  }
  if (ondemand::value root; document.get_value().get(root) == simdjson::SUCCESS &&
                            Walk(root, 0) == simdjson::DEPTH_ERROR) {
    return std::nullopt;
  }
  const char* place = nullptr;
  if (document.current_location().get(place)) return size;
  return static_cast<std::size_t>(place - text.data());
}

// "line 2, column 13", counting bytes.
std::string LineAndColumn(std::string_view text) {
  const std::size_t line = std::count(text.begin(), text.end(), '\n') + 1;
  const std::size_t line_start = text.rfind('\n') + 1;  // 0 when there is none.
  return "line " + std::to_string(line) + ", column " +
         std::to_string(text.size() - line_start + 1);
}

[[noreturn]] void FailToParse(const std::string& name, const std::string& text, std::size_t size,
                              simdjson::error_code fault) {
  if (fault == simdjson::MEMALLOC) throw std::bad_alloc();
  if (fault == simdjson::DEPTH_ERROR) throw FormatError(name + ": nests too deeply");
  const std::string problem = NameOf(kParseFaults, fault, simdjson::error_message(fault));
  const std::optional<std::size_t> place = PlaceOfFault(text, size, fault);
  if (!place) throw FormatError(name + ": " + problem);
  throw FormatError(name + ": at " + LineAndColumn(std::string_view(text).substr(0, *place)) +
                    ": " + problem);
}

}  // namespace

struct JsonFile::Tree {
  dom::document document;
};

JsonFile::JsonFile(VORNFilePath path) : path_(std::move(path)) {
  const std::string name = path_.GetPath().str();
  std::optional<std::string> text = path_.ReadFile(simdjson::SIMDJSON_PADDING);
  if (!text) {
    throw FormatError(name + (path_.DoesFileExist() ? ": cannot be read" : ": no such file"));
  }
  // The parser reads a little past the end.
  const std::size_t size = text->size();
  text->resize(size + simdjson::SIMDJSON_PADDING);

  auto tree = std::make_unique<Tree>();
  // The parser's own buffers go with it; the document keeps copies of the strings.
  dom::parser parser;
  simdjson::error_code fault = parser.allocate(size, kMaxDepth);
  if (!fault) fault = parser.parse_into_document(tree->document, text->data(), size, false).error();
  if (fault) FailToParse(name, *text, size, fault);
  tree_ = std::move(tree);
}

JsonFile::~JsonFile() = default;

Json JsonFile::Root() const { return Json(this, AsNode(tree_->document.root())); }

bool Json::IsString() const { return *this && AsElement(node_).is_string(); }

bool Json::IsNumber() const { return *this && AsElement(node_).is_number(); }

bool Json::IsArray() const { return *this && AsElement(node_).is_array(); }

bool Json::IsObject() const { return *this && AsElement(node_).is_object(); }

Json Json::operator[](const char* key) const {
  if (!*this) return *this;
  dom::object object;
  if (AsElement(node_).get_object().get(object)) Fail("expected an object");
  dom::element member;
  if (object.at_key(key).get(member)) return Json(file_, node_, key);
  return Json(file_, AsNode(member));
}

std::vector<Json> Json::Elements() const {
  if (!*this) return {};
  std::vector<Json> elements;
  elements.reserve(ElementCount());
  ForEachElement([&elements](Json element) { elements.push_back(element); });
  return elements;
}

std::pair<Json::Node, Json::Node> Json::MemberSpan() const {
  Expect(IsObject(), "an object");
  const dom::object object = AsObject(AsElement(node_));
  return {std::bit_cast<Node>(object.begin()), std::bit_cast<Node>(object.end())};
}

Json::Node Json::NextMember(Node node) {
  auto iterator = AsMember(node);
  return std::bit_cast<Node>(++iterator);
}

std::string_view Json::KeyOf(Node node) { return AsMember(node).key(); }

Json::Node Json::ValueOf(Node node) { return AsNode(AsMember(node).value()); }

std::size_t Json::ElementCount() const {
  Expect(IsArray(), "an array");
  const dom::array array = AsArray(AsElement(node_));
  // The count that the document keeps stops at 0xFFFFFF.
  constexpr std::size_t kMostCounted = 0xFFFFFF;
  const std::size_t count = array.size();
  return count < kMostCounted ? count : std::distance(array.begin(), array.end());
}

void Json::ReadNumbers(double* values, std::size_t count) const {
  if (Required().ElementCount() != count) {
    Fail("expected " + VORNStringFromULong(count) + " elements");
  }
  for (const dom::element element : AsArray(AsElement(node_))) {
    if (element.get_double().get(*values++)) Json(file_, AsNode(element)).Fail("expected a number");
  }
}

std::pair<Json::Node, Json::Node> Json::ElementSpan() const {
  Expect(IsArray(), "an array");
  const dom::array array = AsArray(AsElement(node_));
  return {AsNode(array.begin()), AsNode(array.end())};
}

Json::Node Json::NextElement(Node node) {
  auto iterator = std::bit_cast<dom::array::iterator>(node);
  return AsNode(++iterator);
}

const Json& Json::Required() const {
  if (!*this) Fail("is missing");
  return *this;
}

void Json::Fail(const VORNString& problem) const {
  if (!file_) throw FormatError(problem.str());
  std::string place = PointerTo(node_, AsElement(file_->Root().node_)).value_or("");
  if (missing_key_) place.append("/").append(missing_key_);
  if (place.empty()) place = "the top";
  throw FormatError(file_->Path().GetPath().str() + ": at " + place + ": " + problem.str());
}

void Json::Expect(bool satisfied, const char* kind) const {
  Required();
  if (!satisfied) Fail(VORNString("expected ") + kind);
}

// Each reader tries first and explains after, since a sound file is the common case.

void Json::Read(bool& value) const {
  if (*this && AsElement(node_).get_bool().get(value) == simdjson::SUCCESS) return;
  Expect(false, "true or false");
}

void Json::Read(int& value) const {
  Expect(*this && IsInt(AsElement(node_)), "a whole number of 32 bits");
  value = static_cast<int>(AsElement(node_).get_int64().value_unsafe());
}

void Json::Read(float& value) const {
  const auto wide = Get<double>();
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a number of single precision");
  value = static_cast<float>(wide);
}

void Json::Read(double& value) const {
  if (*this && AsElement(node_).get_double().get(value) == simdjson::SUCCESS) return;
  Expect(false, "a number");
}

void Json::Read(VORNString& value) const {
  std::string_view text;
  if (*this && AsElement(node_).get_string().get(text) == simdjson::SUCCESS) {
    value = VORNString(text);
    return;
  }
  Expect(false, "a string");
}

void Json::Read(VORNValue& value) const {
  const dom::element element = AsElement(Required().node_);
  Expect(element.is_string() || element.is_bool() || element.is_number(),
         "a string, a number, true or false");
  if (element.is_string()) {
    value = Get<VORNString>();
  } else if (element.is_bool()) {
    value = Get<bool>();
  } else if (IsInt(element)) {
    value = Get<int>();
  } else {
    value = Get<double>();
  }
}

void Json::Read(VORNPoint3D& value) const {
  const auto [x, y, z] = Get<std::array<double, 3>>();
  value = {x, y, z};
}

}  // namespace vornkel::format
