// The record's fields, its gates, the rule file and the paths.

#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace studies::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Numbered from 1; Field subtracts one to index the split record.
constexpr int kEntryDate = 9, kPrice = 10, kClose = 16;

// At 2 for a point: a win of 300, a loss of 100, and a short that was 105 down and is now 63 down.
const Steps kTrades{{4, 100, 100, 0},
                    {0, 0, 137.5, 300},
                    {0, 0, 120, 200},
                    {-3, 120.25, 137.75, 200, kNextDay},
                    {-3, 120.25, 130.75, 200, kNextDay}};

Lines Field(const Lines& records, int field) {
  Lines column;
  for (const std::string& record : records) column.push_back(Split(record, ',').at(field - 1));
  return column;
}

TEST(StatusRecord, BothKindsFieldByField) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kSignal, "setrule=N",
       "SYM,alpha,core,1.33,0.33,5.00,6.65,0,20240103,120.25,-3,-63,-163,-205,1,130.75,2.00,4"},
      {kSignal, "setrule=Y",
       "SYM,alpha,core,1.50,-0.25,7.00,0.12,0,20240103,120.25,-3,-63,-163,-205,1,130.75,2.00,4"},
      {kIndicator, "setrule=N",
       "SYM,alpha,core,1.33,0.33,5.00,6.65,0,20240103,120.25,-3,-63,-163,-205,1,130.75,2.00,10.5"},
      {kIndicator, "setrule=Y",
       "SYM,alpha,core,1.50,-0.25,7.00,0.12,0,20240103,120.25,-3,-63,-163,-205,1,130.75,2.00,10."
       "5"}};
  for (const auto& [study, rule, record] : cases) {
    Scenario scenario(study, Words(rule, "fixedrisk=0.001"));
    scenario.settings.pointvalue = 2;
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // after it, so the 1 of 1.5 would become part of the last escape. The blank line is skipped,
    // the four figures fill fields 4 to 7, and the 99 after them is not used. 0.125 is printed as
    // 0.12.
    scenario.WriteRules(
        "\xEF\xBB\xBF"
        "1.5\r\n\r\n-0.25\r\n7\r\n0.125\r\n99");
    EXPECT_EQ(scenario.Run(kTrades), Lines{record});
  }
}

TEST(StatusRecord, WhileFlatOnlyTheSignalReportsAPrice) {
  // The entry date moves when the position grows from 1 to 2 and stays put on the next day, when
  // nothing changes. Going flat sets it to 0 in both studies, but the signal keeps the last price
  // of 101.
  const Steps steps{{1, 100}, {2, 101, 0, 0, kNextDay}, {2, 101, 0, 0, kNextDay}, {0, 0}};
  for (const char* rule : {"setrule=N", "setrule=Y"}) {
    for (const auto& [study, flat] : {std::pair{kSignal, "0 101.00"}, {kIndicator, "0 0.00"}}) {
      Scenario scenario(study, rule);
      scenario.WriteRules("1\n2\n3\n4\n");
      EXPECT_EQ(scenario.Trace(steps, {kEntryDate, kPrice}),
                (Lines{"20240102 100.00", "20240103 101.00", "20240103 101.00", flat}));
    }
  }
}

TEST(StatusRecord, EachStudyHasItsOwnGate) {
  // The last three steps are calculations of one bar. The indicator writes for these alone, while
  // the signal also writes for earlier bars. A lower-case y or an empty setrule matches neither
  // gate, so nothing is written.
  const Steps steps{{0, 0, 1}, {0, 0, 1, 0, kNextDay}, {0, 0, 2},
                    {0, 0, 3}, {0, 0, 3, 0, kSameBar}, {0, 0, 4, 0, kSameBar}};
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kSignal, "autotrading=N", "1.00 2.00 3.00 3.00 4.00"},
      {kSignal, "autotrading=Y", "2.00 3.00 4.00"},
      {kIndicator, "setrule=N", "3.00 3.00 4.00"},
      {kSignal, "setrule=y", ""},
      {kIndicator, "setrule=", ""}};
  for (const auto& [study, inputs, closes] : cases) {
    Scenario scenario(study, inputs);
    for (const double clock : {800, 1200}) {  // Before the first bar's time of day, and after it.
      scenario.settings.now.time = clock;
      EXPECT_EQ(Field(scenario.Run(steps), kClose), Split(closes, ' ')) << Words(inputs, clock);
    }
  }
}

TEST(StatusRecord, NoneIsWrittenAfterTheLastTime) {
  const auto rows = Rows({{0, 0, 1}, {0, 0, 2}});
  for (const char* study : {kSignal, kIndicator}) {
    Scenario scenario(study);
    // The first row is passed as the last one expected, so the second bar falls after the end and
    // must leave no record.
    standin::Host host(Libraries(), scenario.Begin(rows.front()));
    scenario.Play(host, rows);
    EXPECT_EQ(Field(scenario.Output(), kClose), Lines{"1.00"});
  }
}

TEST(RuleFile, ReplacesTheFiguresOfTheLastBarOnly) {
  Scenario scenario(kSignal, "setrule=Y");
  scenario.WriteRules("1\n2\n3\n4\n");
  // Field 6 is the size: the first bar keeps the calculated 10000.00, and the last takes the third
  // line of the file.
  EXPECT_EQ(Field(scenario.Run({{}, {}}), 6), (Lines{"10000.00", "3.00"}));
}

struct Files : testing::TestWithParam<const char*> {};

TEST_P(Files, ABadRuleFileStopsTheRecord) {
  Scenario scenario(GetParam(), "setrule=Y");
  // The case without a file has to come first, since the later ones write to the same folder and
  // the file stays there. The fifth line is beyond the four figures in use, yet it is still
  // checked.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "cannot be read: No such file"},
      {"1\n2\n3\n", "too short: element 4"},
      {"1\n2\n3,5\n4\n", R"(line 3: "3,5" is not a finite number)"},
      {"1\n2\n3\n4\ninf\n", "line 5"}};
  for (const auto& [rules, cause] : cases) {
    if (rules != nullptr) scenario.WriteRules(rules);
    EXPECT_THAT([&] { scenario.Run({{}}); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr(scenario.folder + "/QXSetRule/alpha.txt: " + cause)));
    EXPECT_EQ(scenario.Output(), Lines{});
  }
}

TEST_P(Files, TheFolderLastsThroughARecalculationOfTheFirstBar) {
  // Both calculations must write, so a path worked out on the first one has to survive into the
  // second.
  EXPECT_EQ(Scenario(GetParam()).Run({{}, {0, 0, 0, 0, kSameBar}}).size(), 2);
}

TEST_P(Files, AHouseDiskHasAFolderOfItsOwnAndNoFolderIsMade) {
  // The missing folder makes the write fail, and the message then shows which path was chosen. The
  // extra folder depends on the capital letter, and a trailing 2 does not prevent it.
  const std::pair<const char*, const char*> cases[] = {
      {"Quorvane", "Quorvane/Quorvanes/alpha.txt"},
      {"Quorvane2", "Quorvane2/Quorvanes/alpha.txt"},
      {"quorvane", "quorvane/alpha.txt"}};
  for (const auto& [disk, path] : cases) {
    Scenario scenario(GetParam(), std::string("strategydisk=") + disk);
    EXPECT_THAT([&] { scenario.Run({{}}); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr(Words("status file", path + std::string(": cannot be written")))));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, Files, testing::Values(kSignal, kIndicator));

}  // namespace
}  // namespace studies::test
