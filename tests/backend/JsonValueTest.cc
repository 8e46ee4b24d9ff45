// The writer's JSON tree, printed as nlohmann-json prints the same data, and built while the
// allocator fails.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/format/JsonValue.h"
#include "tests/backend/FailingAllocator.h"

namespace vornkel::test {
namespace {

using format::JsonValue;
using Reference = nlohmann::ordered_json;

std::string ReferenceText(const Reference& json) {
  return json.dump(-1, ' ', false, Reference::error_handler_t::replace);
}

TEST(JsonValueTest, ScalarsPrintAsTheReferenceWriterPrintsThem) {
  for (const double number :
       {1.0, 0.1, -0.0, 0.0, 1e20, 1e-5, 1e-4, 123456789012345.0, 1234567890123456.0, 1e16,
        0.30000000000000004, 1.0 / 3, -2.5e-300, 5e-324, std::numeric_limits<double>::max(),
        static_cast<double>(0.1f), static_cast<double>(3.4028235e38f), 0.00012345}) {
    EXPECT_EQ(JsonValue(number).dump(), ReferenceText(Reference(number))) << number;
  }
  for (const long long integer : {0LL, -1LL, 255LL, std::numeric_limits<long long>::min(),
                                  std::numeric_limits<long long>::max()}) {
    EXPECT_EQ(JsonValue(integer).dump(), ReferenceText(Reference(integer)));
  }
  const auto largest = std::numeric_limits<unsigned long long>::max();
  EXPECT_EQ(JsonValue(largest).dump(), ReferenceText(Reference(largest)));
  EXPECT_EQ(JsonValue(std::nan("")).dump(), "null");
  EXPECT_EQ(JsonValue(true).dump(), "true");
  EXPECT_EQ(JsonValue().dump(), "null");

  for (const std::string& text : std::vector<std::string>{
           "", "plain", "quote \" and \\ backslash", "\b\f\n\r\t\x01\x1f\x7f", std::string(1, '\0'),
           "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
           "bad \xff"
           " byte",
           "cut \xe2\x82", "overlong \xc0\xaf", "surrogate \xed\xa0\x80", "lead \xc3 then ascii",
           "\xe2\x82\xe2\x82\xac", "end \xf0\x9f\x98"}) {
    EXPECT_EQ(JsonValue(text).dump(), ReferenceText(Reference(text))) << text;
  }
}

TEST(JsonValueTest, TreesPrintAsTheReferenceWriterPrintsThem) {
  const std::vector<int> triangles{0, 1, 2};
  const auto build = [&]<class Json>() {
    Json points = Json::array();
    for (const double coordinate : {0.0, 1.5, -2.0}) points.push_back(coordinate);
    Json json = {{"id", "e1"}, {"name", "n\xc3\xa4me\n"}};
    json["facets"] = {{"points", std::move(points)}, {"triangles", triangles}};
    json["axes"] = {Json{1.0, 0.0, 0.0}, Json{0.0, 1.0, 0.0}};
    json["words"] = {"two strings", "are an array"};
    json["pairs"] = {Json{"arrays of a key", 1}, Json{"and a value", 2}};  // are an object
    json["userProperties"].push_back(Json{{"name", "a"}, {"value", "b"}});
    json["userProperties"].push_back(Json::object());
    json["empty"] = Json::array();
    json["id"] = "e2";  // replaces, and keeps its place
    json["hidden"] = true;
    json["list"] = std::vector<int>{};
    Json list = Json::array();
    list.emplace_back(Json::object())["definition"] = "d1";
    list.push_back(nullptr);
    json["scenes"] = std::move(list);
    Json file = {{"vkel", 1}, {"unit", "mm"}};
    for (auto& [key, value] : json.items()) file[key] = std::move(value);
    return file;
  };
  const JsonValue tree = build.operator()<JsonValue>();
  EXPECT_EQ(tree.dump(), ReferenceText(build.operator()<Reference>()));
  EXPECT_EQ(tree.size(), build.operator()<Reference>().size());
}

TEST(JsonValueTest, LooksUpMembersAndCountsElements) {
  JsonValue json = {{"name", "part"}, {"count", 3}, {"name", "second"}};
  EXPECT_EQ(json.dump(), R"({"name":"part","count":3})") << "the first of a key holds";
  EXPECT_EQ(json.value("name", "fallback"), "part");
  EXPECT_EQ(json.value("count", "fallback"), "fallback");
  EXPECT_EQ(json.value("missing", "fallback"), "fallback");
  EXPECT_TRUE(JsonValue().empty());
  EXPECT_TRUE(JsonValue::array().empty());
  EXPECT_EQ(JsonValue(std::vector<int>{1, 2}).size(), 2U);
  EXPECT_EQ(JsonValue("text").size(), 1U);
  EXPECT_TRUE(JsonValue().items().empty());
  EXPECT_THROW(JsonValue(1)["key"], std::logic_error);
  EXPECT_THROW(JsonValue::object().push_back(1), std::logic_error);
}

/// A tree like a written part's, printed.
std::string BuildAndPrint() {
  JsonValue bodies = JsonValue::array();
  for (int body = 0; body < 3; ++body) {
    JsonValue json = {
        {"id", "body with a name too long to be kept in place " + std::to_string(body)}};
    JsonValue points = JsonValue::array();
    for (int i = 0; i < 40; ++i) points.push_back(i * 0.25);
    json["facets"] = {{"points", std::move(points)}, {"triangles", std::vector<int>(30, body)}};
    json["axes"] = {JsonValue{1.0, 0.0, 0.0}, JsonValue{0.0, 1.0, 0.0}};
    json["userProperties"].push_back({{"name", "a \x01 escaped name"}, {"value", "b"}});
    bodies.push_back(std::move(json));
  }
  JsonValue file = {{"vkel", 1}};
  file["bodies"] = std::move(bodies);
  return file.dump();
}

TEST(JsonValueTest, AFailedAllocationReachesTheCallerAndTheTreeUnwinds) {
  const std::string expected = BuildAndPrint();
  for (const bool persistently : {false, true}) {
    long n = 0;
    for (;; ++n) {
      FailingAllocator::Plan(n, persistently);
      std::string text;
      try {
        text = BuildAndPrint();
      } catch (const std::bad_alloc&) {
      }
      if (!FailingAllocator::Stop()) {
        EXPECT_EQ(text, expected) << "nothing failed from allocation " << n << " on";
        break;
      }
    }
    EXPECT_GT(n, 100) << "the tree was built with too few allocations to try";
  }
}

}  // namespace
}  // namespace vornkel::test
