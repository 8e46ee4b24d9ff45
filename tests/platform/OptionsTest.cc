/*
 * Checks option values, which keep their type, the set of options with its wildcard names, and the
 * text form of colours. A lookup that fails leaves the caller's variable as it was, and the tests
 * use that to recognise failure.
 */
#include <VORNBase/Options.h>
#include <VORNBase/RGBColor.h>

#include <gtest/gtest.h>

#include "tests/support/EventCapture.h"

namespace vornkel::test {
namespace {

using ValueType = VORNValue::VORNValueType;

// A literal decays to a pointer, and C++ prefers turning a pointer into bool over a conversion to
// a string class, so this choice is easily lost when constructors change.
TEST(Value, TakesALiteralAsAString) {
  EXPECT_EQ(VORNValue("text").GetValueType(), ValueType::String);
  EXPECT_EQ(VORNValue(L"text"), VORNValue("text"));
  EXPECT_EQ(VORNOption("name", "text").GetValueType(), ValueType::String);
}

TEST(Value, ConvertsNothing) {
  double number = 0.5;
  bool flag = false;
  EXPECT_EQ(VORNValue(1).GetValue(number), VORNResult::Failure);
  EXPECT_EQ(VORNValue(1).GetValue(flag), VORNResult::Failure);
  EXPECT_EQ(VORNValue().GetValue(number), VORNResult::Failure);
  EXPECT_EQ(number, 0.5);
  EXPECT_FALSE(flag);
}

TEST(Options, ReplaceAnEqualNameInPlaceAndDumpInOrder) {
  VORNOptions options;
  options.AddOption("*.*.*.A", 1);
  options.AddOption("Alpha.*.*.A", 0.1);
  options.AddOption("B", "100%s");
  // Replaces the value and its type but keeps the first place in the dump.
  options.AddOption("*.*.*.A", true);
  EXPECT_EQ(options.AddOption(VORNOption()), VORNResult::Failure);

  EventCapture log;
  // The format receives name and value. The "%s" inside the value of B must come out unchanged.
  options.Dump("begin", "%s=%s", "end");
  EXPECT_EQ(log.Text(), "begin\n*.*.*.A=true\nAlpha.*.*.A=0.1\nB=100%s\nend\n");
}

TEST(Options, LookUpTheMostSpecificMatch) {
  VORNOptions options;
  options.AddOption("Alpha.*.Reader.Mode", "alpha reader");
  options.AddOption("*.*.Reader.Mode", "any reader");
  options.AddOption("Mode", "bare");
  options.AddOption("Alpha.*.Writer.Units", "alpha units");
  options.AddOption("Beta.*.Writer.Units", "beta units");

  const struct {
    const char* name;
    const char* found;
  } cases[] = {
      {"Alpha.Part.Reader.Mode", "alpha reader"},
      {"Beta.*.Reader.Mode", "any reader"},
      {"Alpha.*.Writer.Mode", "bare"},
      {"Mode", "bare"},
      {"*.Writer.Units", "beta units"},
      {"Gamma.*.Writer.Units", "none"},
      {"Alpha.*.Writer.units", "none"},
      {"Alpha.*.Writer.*", "none"},
  };
  // Options with fewer parts or with wildcards fit longer names, but the more specific one wins.
  // Where both Writer.Units options fit "*.Writer.Units", the one added last is found. Case
  // counts, and a wildcard as the last part finds nothing here.
  for (const auto& [name, found] : cases) {
    VORNString value = "none";
    options.GetValue(name, value);
    EXPECT_EQ(value, found) << name;
  }
}

TEST(RGBColor, ReadsWhatItWritesAndNothingElse) {
  unsigned short red = 1, green = 2, blue = 3;
  // 0x10000 is 65536, one more than a 16-bit component holds; a trailing blank is refused as well.
  for (const char* text : {"", "0x01 0x02", "0x01 0x02 0x10000", "0x01 0x02 0x03 ", "red"}) {
    EXPECT_FALSE(VORNRGBColor::ConvertRGBToShort(text, red, green, blue)) << text;
  }
  EXPECT_EQ(VORNRGBColor(red, green, blue, 0), VORNRGBColor(1, 2, 3, 0));

  const VORNString text = VORNRGBColor::ConvertToHexString(0, 256, 65535);
  EXPECT_TRUE(VORNRGBColor::ConvertRGBToShort(text, red, green, blue));
  EXPECT_EQ(VORNRGBColor(red, green, blue, 0), VORNRGBColor(0, 256, 65535, 0));
}

}  // namespace
}  // namespace vornkel::test
