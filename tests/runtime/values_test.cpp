// Texts, lists, comparisons and conversions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/context/comparisons.h"
#include "runtime/context/epsilon_step.h"
#include "runtime/context/text_builtins.h"
#include "runtime/support/runner_list.h"
#include "runtime/support/to_int32.h"
#include "supervisor/drawdown/print_spec_list.h"
#include "tests/support/counting_heap.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

// Checks the value types and helpers that studies build on: texts, lists, comparisons within a
// tolerance, conversions and print specifications. The text tests read the object's bytes directly
// and use the counting heap to see when a block is taken, refused or given back. The comparison
// and text helpers get a StudyContext over a RecordingHost, and the print test compares the lines
// which that host took down.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

template <class Field>
Field FieldAt(const StudyText& text, std::size_t offset) {
  Field field;
  // Copying the bytes avoids reading them through a pointer of the wrong type; Field has to be
  // trivially copyable for this.
  std::memcpy(&field, reinterpret_cast<const char*>(&text) + offset, sizeof field);
  return field;
}

TEST(StudyText, HasTheLayoutThatTheHostShares) {
  const std::int64_t before = TestHeap()->live;
  {
    StudyText text("fifteen letters");
    EXPECT_STREQ((FieldAt<std::array<char, 16>>(text, 8).data()), "fifteen letters");
    EXPECT_EQ(FieldAt<std::uint64_t>(text, 24), 15);
    EXPECT_EQ(FieldAt<std::uint64_t>(text, 32), 15);
    EXPECT_EQ(TestHeap()->live, before);

    // Fifteen characters and the closing zero fill the 16 bytes at offset 8. The sixteenth
    // character moves the text to a block, and the same bytes then hold a pointer to it.
    text += "!";
    EXPECT_STREQ(FieldAt<const char*>(text, 8), "fifteen letters!");
    EXPECT_EQ(FieldAt<std::uint64_t>(text, 24), 16);
    EXPECT_GE(FieldAt<std::uint64_t>(text, 32), 16);
    EXPECT_EQ(TestHeap()->live, before + 1);
  }
  EXPECT_EQ(TestHeap()->live, before);
}

TEST(StudyText, SurvivesBeingAddedToItselfAndAFailedGrowth) {
  StudyText text("0123456789abcdef");
  // The source lies in the very storage that growing replaces, so it has to be copied before the
  // old block is released.
  text += text;
  const StudyText& same = text;
  text = same;
  // 32 characters plus 100 need a larger block. It has to be obtained before the old one is given
  // up, or the failure would lose the text.
  TestHeap()->FailRequest(1);
  EXPECT_THROW(text += std::string(100, 'x'), std::bad_alloc);
  EXPECT_STREQ(text.Characters(), "0123456789abcdef0123456789abcdef");
}

TEST(Containers, LeaveTheirErrorsToTheRunner) {
  RunnerList<int> list;
  list.Append(1);
  EXPECT_THROW(list.At(1), std::out_of_range);
  // So many ints take more bytes than a size can express, so the limit must be tested before
  // multiplying.
  EXPECT_THROW(list.Reserve(SIZE_MAX / 2), std::length_error);
  EXPECT_THROW(StudyText().Reserve(UINT64_MAX), std::length_error);
}

TEST(Comparisons, AreTolerant) {
  RecordingHost host;
  const StudyContext context(&host, 0);
  constexpr double kTolerance = 2.220446049250313e-12;
  // The field holding names the operators that are true, in the order the loop tries them. A
  // difference of exactly the tolerance is still equal. Infinity less itself is NaN, so two
  // infinities are merely unequal.
  const struct {
    double a, b;
    const char* holding;
  } cases[] = {
      {0, kTolerance, "<= = >="},   {0, std::nextafter(kTolerance, 1), "< <= !="},
      {1 + 2e-12, 1, "<= = >="},    {1 + 3e-12, 1, "!= >= >"},
      {kNan, kNan, "!="},           {1, kNan, "!="},
      {kInfinity, kInfinity, "!="}, {kInfinity, 1, "!= >= >"},
  };
  for (const auto& [a, b, holding] : cases) {
    std::string found;
    if (LessThan(context, a, b)) found += " <";
    if (LessOrEqual(context, a, b)) found += " <=";
    if (EqualTo(context, a, b)) found += " =";
    if (NotEqual(context, a, b)) found += " !=";
    if (GreaterOrEqual(context, a, b)) found += " >=";
    if (GreaterThan(context, a, b)) found += " >";
    EXPECT_EQ(found.substr(1), holding) << a << " against " << b;
  }
  // These two are stricter than the context's tolerance, by which 0 and 2e-12 would be equal.
  EXPECT_TRUE(NearlyEqual(0, 1e-12));
  EXPECT_TRUE(NotNearlyEqual(0, 2e-12));
  EXPECT_FALSE(TextEqual(context, "B", "BS"));
  EXPECT_FALSE(TextEqual(context, "B", "b"));
  EXPECT_EQ(EpsilonStep(8), kTolerance);
  EXPECT_EQ(EpsilonStep(UINT32_MAX), 2.220446049250313e-14);
}

TEST(ToInt32, TruncatesAndIsNeverUndefined) {
  // The limits apply after truncation: 2147483647.9 still fits, while 2147483648.0 gives
  // INT32_MIN, as NaN does. A bare cast would be undefined for these.
  const std::pair<double, std::int32_t> cases[] = {
      {2.9, 2},          {-1.5, -1},        {2147483647.9, INT32_MAX}, {2147483648.0, INT32_MIN},
      {-3e9, INT32_MIN}, {kNan, INT32_MIN}, {kInfinity, INT32_MIN}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(ToInt32(value), whole) << value;
}

TEST(TextBuiltins, RoundTheDecimalsAndCopyTheAnswer) {
  RecordingHost host;
  const StudyContext context(&host, 0);
  // The answers are read after the last call, so one that merely pointed into a buffer the host
  // reuses would show a later text. Decimals of 2.4 become 2, 2.5 become 3, and -1 counts as 0.
  const std::array texts{NumberToText(context, 1, -1),  NumberToText(context, 2, 1.5),
                         NumberToText(context, 3, 2.4), NumberToText(context, 4, 2.5),
                         LeftText(context, "abc", 2),   LeftText(context, "d", 8)};
  Lines copies;
  for (const StudyText& text : texts) copies.emplace_back(text.Characters());
  EXPECT_EQ(copies, (Lines{"1", "2.00", "3.00", "4.000", "ab", "d"}));
}

TEST(PrintSpecList, CarriesCopiesOfItsSpecificationsToTheHost) {
  PrintSpec number{PrintKind::Number, 7, 2};
  const PrintSpec text{PrintKind::Text, 5, 1};
  PrintSpecList list(3, &number, &text, &number);
  // The change comes after the list is built, so the width of 7 printed below proves a copy.
  number.width = 0;

  RecordingHost host;
  PrintFormatted(&host, 2, &list, 1.5, "and", -4.0);
  EXPECT_EQ(host.Take(), (Lines{"Print 2", "item 0 7 2 1.5", "item 3 5 1 and", "item 0 7 2 -4"}));
  EXPECT_EQ(PrintSpecList(0).Count(), 0);
}

}  // namespace
}  // namespace studies::test
