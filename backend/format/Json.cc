#include "backend/format/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace vornkel::format {
namespace {

using Node = nlohmann::json;

const Node& AsNode(const void* node) { return *static_cast<const Node*>(node); }

bool NestsDeeperThan(const Node& node, int depth) {
  if (!node.is_structured()) return false;
  return depth == 0 || std::any_of(node.begin(), node.end(), [depth](const Node& child) {
           return NestsDeeperThan(child, depth - 1);
         });
}

// A place is searched for when it is at fault, so that reading a sound file keeps no paths.
std::optional<std::string> PointerTo(const Node& wanted, const Node& node) {
  if (&node == &wanted) return "";
  if (!node.is_structured()) return std::nullopt;
  for (const auto& child : node.items()) {
    if (const auto rest = PointerTo(wanted, child.value())) return "/" + child.key() + *rest;
  }
  return std::nullopt;
}

bool IsInt(const Node& node) {
  return node.is_number_integer() && node.get<double>() >= std::numeric_limits<int>::min() &&
         node.get<double>() <= std::numeric_limits<int>::max();
}

Node Parse(const VORNFilePath& path) {
  const std::string name = path.GetPath().str();
  const std::optional<std::string> text = path.ReadFile();
  if (!text) {
    throw FormatError(name + (path.DoesFileExist() ? ": cannot be read" : ": no such file"));
  }
  try {
    Node root = Node::parse(*text);
    if (NestsDeeperThan(root, JsonFile::kMaxDepth)) throw FormatError(name + ": nests too deeply");
    return root;
  } catch (const Node::exception& error) {
    // The parser's text begins with its own name for the error, in brackets.
    const std::string what = error.what();
    throw FormatError(name + ":" + what.substr(what.find(']') + 1));
  }
}

}  // namespace

struct JsonFile::Tree {
  Node root;
};

JsonFile::JsonFile(VORNFilePath path) : path_(std::move(path)), tree_(new Tree{Parse(path_)}) {}

JsonFile::~JsonFile() = default;

Json JsonFile::Root() const { return Json(this, &tree_->root); }

bool Json::IsString() const { return *this && AsNode(node_).is_string(); }

bool Json::IsNumber() const { return *this && AsNode(node_).is_number(); }

bool Json::IsArray() const { return *this && AsNode(node_).is_array(); }

bool Json::IsObject() const { return *this && AsNode(node_).is_object(); }

Json Json::operator[](const char* key) const {
  if (!*this) return *this;
  Expect(IsObject(), "an object");
  const Node& object = AsNode(node_);
  const auto member = object.find(key);
  return member == object.end() ? Json(file_, node_, key) : Json(file_, &*member);
}

std::vector<Json> Json::Elements() const {
  if (!*this) return {};
  Expect(IsArray(), "an array");
  std::vector<Json> elements;
  elements.reserve(AsNode(node_).size());
  for (const Node& element : AsNode(node_)) elements.push_back(Json(file_, &element));
  return elements;
}

const Json& Json::Required() const {
  if (!*this) Fail("is missing");
  return *this;
}

void Json::Fail(const VORNString& problem) const {
  if (!file_) throw FormatError(problem.str());
  std::string place = PointerTo(AsNode(node_), AsNode(file_->Root().node_)).value_or("");
  if (missing_key_) place.append("/").append(missing_key_);
  if (place.empty()) place = "the top";
  throw FormatError(file_->Path().GetPath().str() + ": at " + place + ": " + problem.str());
}

void Json::Expect(bool satisfied, const char* kind) const {
  Required();
  if (!satisfied) Fail(VORNString("expected ") + kind);
}

void Json::Read(bool& value) const {
  Expect(*this && AsNode(node_).is_boolean(), "true or false");
  value = AsNode(node_).get<bool>();
}

void Json::Read(int& value) const {
  Expect(*this && IsInt(AsNode(node_)), "a whole number of 32 bits");
  value = AsNode(node_).get<int>();
}

void Json::Read(float& value) const {
  const auto wide = Get<double>();
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a number of single precision");
  value = static_cast<float>(wide);
}

void Json::Read(double& value) const {
  Expect(IsNumber(), "a number");
  value = AsNode(node_).get<double>();
}

void Json::Read(VORNString& value) const {
  Expect(IsString(), "a string");
  value = AsNode(node_).get<std::string>();
}

void Json::Read(VORNValue& value) const {
  const Node& node = AsNode(Required().node_);
  Expect(node.is_primitive() && !node.is_null(), "a string, a number, true or false");
  if (node.is_string()) {
    value = Get<VORNString>();
  } else if (node.is_boolean()) {
    value = Get<bool>();
  } else if (IsInt(node)) {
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
