#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>

#include <gtest/gtest.h>

namespace {

TEST(String, HoldsWideTextAsUtf8) {
  const VORNString text = L"a\u00e9\u20ac\U0001F527";
  EXPECT_EQ(text.str(), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA7");
  EXPECT_EQ(VORNStringAsciiCharUtil(text), "a___");
}

TEST(String, ComparesIgnoringTheCaseOfAsciiLettersOnly) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  for (const Case& each : {Case{"Ordo", "oRDO", 0}, Case{"abc", "ABD", -1}, Case{"b", "A", 1},
                           Case{"ab", "AB c", -1}, Case{"ab ", "AB", 1}, Case{"", "", 0},
                           Case{"\xC3\x84", "\xC3\xA4", -1}, Case{"_", "A", -1}}) {
    const int compared = VORNString(each.a).compareToIgnoreCase(each.b);
    EXPECT_EQ((compared > 0) - (compared < 0), each.sign) << each.a << " and " << each.b;
  }
}

TEST(String, ReadsOnlyWholeFiniteNumbers) {
  double value = 0;
  EXPECT_TRUE(VORNStringToDouble(" +1.5e1 ", value));
  for (const char* text : {"", "12 mm", "1,5", "inf", "+-1", "1e999"}) {
    EXPECT_FALSE(VORNStringToDouble(text, value)) << text;
  }
  EXPECT_EQ(value, 15.0);
}

TEST(Result, StepsKeepTheFirstFailure) {
  VORNResult result;
  result &= VORNResult::NothingToImport;
  result &= VORNResult::Success;
  EXPECT_TRUE(result.IsSuccess());
  EXPECT_FALSE(result.IsCompleteSuccess());

  result &= VORNResult(VORNResult::NotHandled, "first");
  result &= VORNResult::Failure;
  result &= VORNResult::Success;
  EXPECT_EQ(result, VORNResult::NotHandled);
  EXPECT_EQ(result.GetMessage(), "first");
  EXPECT_TRUE(result.IsDeterminedFailure());
}

TEST(Result, OneBadItemIsAPartialFailureUntilAStepFails) {
  VORNResult all_bad = VORNResult::NotHandled;
  all_bad |= VORNResult::Failure;
  EXPECT_TRUE(all_bad.IsDeterminedFailure());

  VORNResult result;
  result |= VORNResult::NotHandled;
  result |= VORNResult::Failure;
  EXPECT_EQ(result, VORNResult::NotHandled);
  EXPECT_TRUE(result.IsFailure());
  EXPECT_FALSE(result.IsDeterminedFailure());

  result &= VORNResult::NoDocument;
  EXPECT_EQ(result, VORNResult::NoDocument);
  EXPECT_TRUE(result.IsDeterminedFailure());
}

struct Probe : VORNUseCounted {
  explicit Probe(int& deaths) : deaths(&deaths) {}
  ~Probe() override { ++*deaths; }
  int* deaths;
};

TEST(UseCounted, DiesWithItsLastHolderAndCopiesStartUnheld) {
  int deaths = 0;
  auto first = VORNMakeHolder<Probe>(deaths);
  VORNUseCountedHolder<VORNUseCounted> second = first;
  const Probe copy = *first;
  EXPECT_EQ(copy.GetUseCount(), 0);

  first = nullptr;
  EXPECT_EQ(deaths, 0);
  second = nullptr;
  EXPECT_EQ(deaths, 1);
}

TEST(UseCounted, AnAdoptedObjectThatIsHeldAlreadyCountsBothHolders) {
  int deaths = 0;
  auto made = VORNMakeHolder<Probe>(deaths);
  EXPECT_EQ(made->GetUseCount(), 1);
  auto adopted = VORNUseCountedHolder<Probe>::Adopt(made.get());
  EXPECT_EQ(made->GetUseCount(), 2);

  made = nullptr;
  EXPECT_EQ(deaths, 0);
  adopted = nullptr;
  EXPECT_EQ(deaths, 1);
}

TEST(Unit, ScalesBetweenKnownUnitsOnly) {
  EXPECT_EQ(VORNUnitValue::GetScalingFactor(VORNUnit::Inch, VORNUnit::Millimeter), 25.4);
  EXPECT_EQ(VORNUnitValue::GetScalingFactor(VORNUnit::Millimeter, VORNUnit::Meter), 0.001);
  EXPECT_EQ(VORNUnitValue::GetScalingFactor(VORNUnit::Unknown, VORNUnit::Meter), 1.0);
}

}  // namespace
