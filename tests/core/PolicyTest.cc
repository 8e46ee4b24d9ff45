/*
 * Checks option lists, the policy that groups them into categories, the policy's binary record and
 * the exchange records. Lists go into a policy by copy, and GetCurrent... hands out a pointer to
 * the stored list, through which a policy can be changed directly. Copying a policy copies its
 * lists, whereas copies of a policy exchange share their records. Most results are compared as
 * short texts made by the TextOf helpers, which transfer the options and print them in order.
 */
#include <string>

#include <VORNBase/Exception.h>
#include <VORNKel/Policy.h>
#include <VORNVeltrax/OptionsImpl.h>

#include <gtest/gtest.h>

#include "tests/support/Policies.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

// "name=value " for each option, in order.
std::string TextOf(const VORNOptions& options) {
  VORNString text;
  for (const VORNOption& option : options) {
    text += option.GetName() + "=" + option.GetValue().ToString() + " ";
  }
  return text.str();
}

std::string TextOf(const VORNKelOptions& list) {
  VORNOptions options;
  list.TransferOptions(options, true);
  return TextOf(options);
}

std::string TextOf(const VORNKelPolicy& policy) {
  VORNOptions options;
  policy.TransferAllOptionsTo(options);
  return TextOf(options);
}

VORNUnit ModelerUnit(const VORNKelPolicy& policy, const char* modeler) {
  // Starts from a unit that no test expects, so a look-up that left its output alone would show up
  // as Kilometer and not as Unknown.
  VORNUnit unit = VORNUnit::Kilometer;
  policy.GetModelerUnits(modeler, unit);
  return unit;
}

// Member pointers let one loop run the same checks on each category. The two transfer functions
// share a name, and the types of these fields pick the right overload.
struct Category {
  const char* name;
  VORNResult (VORNKelPolicy::*add)(const VORNString&, const VORNKelOptions*);
  VORNResult (VORNKelPolicy::*get)(const VORNString&, VORNKelOptions*&) const;
  VORNResult (VORNKelPolicy::*transfer)(VORNOptions&) const;
  VORNResult (VORNKelPolicy::*transfer_to_conversion)(VORIOptionsImpl&) const;
};

using P = VORNKelPolicy;
// The order is that in which TransferAllOptionsTo writes the categories;
// KeepsItsCategoriesApartAndInOrder relies on it.
const Category kCategories[] = {
    {"general", &P::AddOrUpdateGeneralOptions, &P::GetCurrentGeneralOptions,
     &P::TransferGeneralOptionsTo, &P::TransferGeneralOptionsTo},
    {"import", &P::AddOrUpdateImportOptions, &P::GetCurrentFormatImportOptions,
     &P::TransferImportOptionsTo, &P::TransferImportOptionsTo},
    {"export", &P::AddOrUpdateExportOptions, &P::GetCurrentFormatExportOptions,
     &P::TransferExportOptionsTo, &P::TransferExportOptionsTo},
    {"modeler", &P::AddOrUpdateModelerOptions, &P::GetCurrentModelerOptions,
     &P::TransferModelerOptionsTo, &P::TransferModelerOptionsTo},
    {"graphical", &P::AddOrUpdateGraphicalOptions, &P::GetCurrentGraphicalOptions,
     &P::TransferGraphicalOptionsTo, &P::TransferGraphicalOptionsTo},
    {"mechanical", &P::AddOrUpdateMechanicalOptions, &P::GetCurrentMechanicalOptions,
     &P::TransferMechanicalOptionsTo, &P::TransferMechanicalOptionsTo},
};

// Each category holds one option that bears its name.
VORNKelPolicy FullPolicy() {
  VORNKelPolicy policy;
  for (const Category& category : kCategories) {
    const VORNKelOptions list = ListOf({{category.name, 1}});
    (policy.*category.add)("*", &list);
  }
  return policy;
}

TEST(OptionList, ReplacesAnExactNameInPlaceWithoutTouchingItsCopies) {
  const VORNKelOptions original = ListOf({{"A", 1}, {"B", "two"}});
  VORNKelOptions list = original;
  list.AddOption({"A", 3});
  // Names are compared with regard to case, so "a" is added at the end, while the second "A" above
  // took over the place of the first.
  list.AddOption({"a", true});
  EXPECT_EQ(TextOf(list), "A=3 B=two a=true ");
  EXPECT_EQ(TextOf(original), "A=1 B=two ");
}

TEST(OptionList, FailedLookUpLeavesTheOutput) {
  const VORNKelOptions list = ListOf({{"*.*.*.A", 1}});
  VORNKelOption option("kept", 1);
  // The list has one entry, so -1 and 1 are the positions just outside it.
  EXPECT_EQ(list.GetOptionAt(-1, option), VORNResult::Failure);
  EXPECT_EQ(list.GetOptionAt(1, option), VORNResult::Failure);
  // The wildcards are plain characters here: a name that "*.*.*.A" might be thought to cover is
  // not found.
  EXPECT_EQ(list.GetOption("Format.*.*.A", option), VORNResult::Failure);
  EXPECT_EQ(TextOf(ListOf({option})), "kept=1 ");
}

TEST(OptionUtilities, CopyingTellsWhetherAnythingWasCopied) {
  VORNOptions from;
  VORNOptions to;
  to.AddOption("A", 1);
  // An empty source answers false and leaves the target as it is; a later copy adds to what the
  // target holds.
  EXPECT_FALSE(VORNKelOptionsUtils::CopyOptions(from, to));
  from.AddOption("B", 2);
  EXPECT_TRUE(VORNKelOptionsUtils::CopyOptions(from, to));
  EXPECT_EQ(TextOf(to), "A=1 B=2 ");
}

TEST(OptionUtilities, ConvertHexadecimalChannels) {
  using Color = VORNKelOptionBackgroundColorImpl;
  EXPECT_EQ(Color::GetHEXStringAsUShort("0x1F"), 31);
  EXPECT_EQ(Color::GetHEXStringAsUShort("zz"), 0);
  // The value is cut to 16 bits, so -1 becomes 65535. Text without hexadecimal digits gives 0.
  EXPECT_EQ(Color::GetHEXStringAsUShort("-1"), 65535);
  // Padded to at least two digits but not limited to them: 300 is 0x12C and keeps all three.
  EXPECT_EQ(Color::GetUShortAsHEXString(5), "0x05");
  EXPECT_EQ(Color::GetUShortAsHEXString(300), "0x12C");
}

TEST(Policy, KeepsItsCategoriesApartAndInOrder) {
  VORNKelPolicy policy = FullPolicy();
  EXPECT_EQ(TextOf(policy), "general=1 import=1 export=1 modeler=1 graphical=1 mechanical=1 ");
  for (const Category& category : kCategories) {
    const std::string expected = std::string(category.name) + "=1 ";
    EXPECT_EQ((policy.*category.add)("*", nullptr), VORNResult::Failure);

    VORNKelOptions* list = nullptr;
    ASSERT_EQ((policy.*category.get)("*", list), VORNResult::Success);
    EXPECT_EQ(TextOf(*list), expected);
    EXPECT_EQ((policy.*category.get)("other", list), VORNResult::Failure);
    // A failed look-up also clears the pointer, so the list found before cannot be used by
    // mistake.
    EXPECT_EQ(list, nullptr);

    VORNOptions options;
    EXPECT_EQ((policy.*category.transfer)(options), VORNResult::Success);
    EXPECT_EQ(TextOf(options), expected);

    VORIOptionsImpl conversion;
    EXPECT_EQ((policy.*category.transfer_to_conversion)(conversion), VORNResult::Success);
    EXPECT_EQ(TextOf(conversion.GetOptions()), expected);
  }
}

TEST(Policy, UpdateFillsTheStoredListEvenFromItself) {
  VORNKelPolicy policy = GeneralPolicy({{"A", 1}});
  VORNKelOptions* stored = nullptr;
  // This pointer has to stay valid across the updates below, since they refill the stored list and
  // do not replace it.
  policy.GetCurrentGeneralOptions("*", stored);

  VORNKelOptions update = ListOf({{"B", 2}});
  policy.AddOrUpdateGeneralOptions("*", &update);
  update.RemoveAll();
  EXPECT_EQ(TextOf(*stored), "B=2 ");

  // Here source and target are the same list. Emptying the target before reading the source would
  // lose B.
  EXPECT_EQ(policy.AddOrUpdateGeneralOptions("*", stored), VORNResult::Success);
  EXPECT_EQ(TextOf(policy), "B=2 ");
}

TEST(Policy, RemembersTheLastModelerThatCameWithAUnit) {
  VORNKelPolicy policy;
  // The list names three modelers, but an update looks up the unit only for the modeler it is
  // called with. Parasolid's unit is text, so that call leaves Ordo as the one remembered.
  const VORNKelOptions list = ListOf({{"Ordo.*.Modeler.Units", 7},
                                      {"QMX.*.Modeler.Units", 4},
                                      {"Parasolid.*.Modeler.Units", "no int"}});
  policy.AddOrUpdateModelerOptions("Ordo", &list);
  policy.AddOrUpdateModelerOptions("Parasolid", &list);
  // The modeler's name matches without regard to case, and the value 7 is read as Meter.
  EXPECT_EQ(ModelerUnit(policy, "ORDO"), VORNUnit::Meter);
  EXPECT_EQ(ModelerUnit(policy, "Parasolid"), VORNUnit::Unknown);

  policy.AddOrUpdateModelerOptions("QMX", &list);
  // Asking a copy shows that the remembered modeler and unit travel with the policy. QMX has
  // replaced Ordo, which is unknown from here on.
  EXPECT_EQ(ModelerUnit(VORNKelPolicy(policy), "QMX"), VORNUnit::Millimeter);
  EXPECT_EQ(ModelerUnit(policy, "Ordo"), VORNUnit::Unknown);
}

TEST(Policy, CopyIsDeepAndDropsExchangeRecords) {
  VORNKelOption option("A", 1);
  option.SetExchange({});
  const VORNKelPolicy original = GeneralPolicy({option});
  // Starts out full, so the final text also shows that the assignment discards the options the
  // target had before.
  VORNKelPolicy copy = FullPolicy();
  copy = original;

  const auto has_exchange = [](const VORNKelPolicy& policy) {
    VORNKelOptions* list = nullptr;
    VORNKelOption stored;
    VORNKelOptionExchange exchange;
    policy.GetCurrentGeneralOptions("*", list);
    list->GetOption("A", stored);
    return stored.GetExchange(exchange).IsSuccess();
  };
  EXPECT_TRUE(has_exchange(original));
  EXPECT_FALSE(has_exchange(copy));

  VORNKelOptions* list = nullptr;
  copy.GetCurrentGeneralOptions("*", list);
  // A change through the copy's stored list must not reach the original.
  list->AddOption({"B", 2});
  EXPECT_EQ(TextOf(copy), "A=1 B=2 ");
  EXPECT_EQ(TextOf(original), "A=1 ");
}

TEST(Policy, TransferGoesOnAfterAFailure) {
  VORNKelPolicy policy = FullPolicy();
  // The default option has no name and cannot be transferred. It makes the result a failure, but A
  // and the options of the other five categories still arrive, 6 in all.
  const VORNKelOptions list = ListOf({VORNKelOption(), {"A", 1}});
  policy.AddOrUpdateGeneralOptions("*", &list);
  VORNOptions options;
  EXPECT_EQ(policy.TransferAllOptionsTo(options), VORNResult::Failure);
  EXPECT_EQ(options.Size(), 6);
}

TEST(PolicyRecord, HasThisFieldOrder) {
  VORNKelPolicy policy;
  policy.SetPolicyName("Drafts");
  const VORNKelOptions list = ListOf({VORNOption("d", 0.5, true),
                                      {"Ordo.*.Modeler.Units", 7},
                                      {"b", true},
                                      {"s", "text"},
                                      {"none", VORNValue()}});
  policy.AddOrUpdateModelerOptions("Ordo", &list);
  // Name, modeler and unit come first, then the number of lists in each category: three zeros, one
  // modeler list with its key and 5 options, and two more zeros. An option is written as name,
  // type, value and flag, with type 1 for a double, 2 for an integer, 3 for a bool and 4 for text.
  // An empty value is written as the integer 0.
  EXPECT_EQ(BytesOf(policy), BytesOf("Drafts", "Ordo", 7, 0, 0, 0,         //
                                     1, "Ordo", 5,                         //
                                     "d", 1, 0.5, true,                    //
                                     "Ordo.*.Modeler.Units", 2, 7, false,  //
                                     "b", 3, true, false,                  //
                                     "s", 4, "text", false,                //
                                     "none", 2, 0, false,                  //
                                     0, 0));

  VORNKelPolicy received = FullPolicy();
  // The receiver starts full, so equal bytes afterwards mean that reading replaced its old lists.
  RoundTrip(policy, received);
  EXPECT_EQ(BytesOf(received), BytesOf(policy));
}

TEST(PolicyRecord, PassesOverAnUnknownTypeAndRefusesAShortRecord) {
  // The option "odd" has type 9, which is not known, and nothing after that type belongs to it:
  // the next field is already the name "A". The record ends with a zero for each of the other five
  // categories.
  Bytes bytes = BytesOf("", "", 0, 1, "*", 2, "odd", 9, "A", 2, 1, false, 0, 0, 0, 0, 0);
  VORNKelPolicy policy;
  ReadInto(bytes, policy);
  EXPECT_EQ(TextOf(policy), "A=1 ");

  bytes.pop_back();
  EXPECT_THROW(ReadInto(bytes, policy), VORNException);
}

TEST(PolicyExchange, CopiesWhatIsAddedAndSharesItWithItsOwnCopies) {
  VORNKelOptionExchange option;
  VORNKelPolicyExchange exchange;
  exchange.AddOptionExchange(option);
  // Comes after the add, so the exchange must still show the default group, "N/A".
  option.SetGroupType("changed later");

  const VORNKelPolicyExchange copy = exchange;
  for (VORNKelOptionExchange& shared : copy.GetOptionExchangeIterator()) {
    // Goes through the copy, and the count of 1 read from the original shows that both hold the
    // same records.
    shared.AddOptionParameterExchange({});
  }

  VORNKelOptionExchangeIter options = exchange.GetOptionExchangeIterator();
  ASSERT_TRUE(options.Next());
  VORNString group;
  options.Current().GetGroupType(group);
  EXPECT_EQ(group, "N/A");
  EXPECT_EQ(options.Current().GetOptionParameterExchangeIterator().GetCount(), 1);
}

TEST(PolicyExchange, ARecordCanBecomeOneThatOnlyItHolds) {
  // The reference stays good after the iterator is gone, because the record belongs to the list it
  // came from.
  const auto first = [](auto iterator) -> auto& {
    iterator.Next();
    return iterator.Current();
  };
  // A function with one parameter, which has a function with three parameters.
  const auto tree = [] {
    VORNKelFunctionExchange inner;
    for (int i = 0; i < 3; ++i) inner.AddFunctionParameterExchange({});
    VORNKelParameterExchange parameter;
    parameter.AddClassFunctionExchange(inner);
    VORNKelFunctionExchange outer;
    outer.AddFunctionParameterExchange(parameter);
    for (int i = 0; i < 3; ++i) outer.AddFunctionParameterExchange({});
    return outer;
  };

  VORNKelFunctionExchange function = tree();
  // The source of this assignment is held only by the tree that the target is about to let go, so
  // it must be kept alive until it has been taken over. The outer function has 4 parameters and
  // the inner one 3, which tells the two apart.
  function = first(
      first(function.GetFunctionParameterExchangeIterator()).GetClassFunctionExchangeIterator());
  EXPECT_EQ(function.GetFunctionParameterExchangeIterator().GetCount(), 3);

  VORNKelParameterExchange parameter;
  // The temporary tree ends with this statement, so `parameter` must keep what it was given.
  // Below, the parameter in turn becomes its own child, the one with a class function.
  parameter.AddClassParameterExchange(first(tree().GetFunctionParameterExchangeIterator()));
  parameter = first(parameter.GetClassParameterExchangeIterator());
  EXPECT_EQ(parameter.GetClassFunctionExchangeIterator().GetCount(), 1);
}

}  // namespace
}  // namespace vornkel::test
