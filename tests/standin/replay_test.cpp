// What the replay program accepts and refuses.

#include "standin/replay/replay.h"

#include <gmock/gmock.h>

#include <ctime>
#include <iomanip>

#include "standin/host/bad_input.h"
#include "tests/support/scenario.h"

namespace studies::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The columns here match kRow cell for cell, and the charts below are built by joining the two, so
// a change to one needs the same change in the other.
const std::string kHeader = "date,time,open,high,low,close,position,entry_price,closed_profit\n";
const std::string kRow = "2024-01-02,09:30,4000,4002.25,3998,4001.5,-2,4003.75,1250\n";
const std::string kUsage = "drawdown_report @chart.csv bors=BS mddoff=1 rddon=1";

/// A date by the local clock, as a chart writes it.
std::string DaysAgo(int days) {
  const std::time_t now = std::time(nullptr);
  // localtime returns storage that a later call may overwrite, so the result is copied.
  std::tm date = *std::localtime(&now);
  // The day may drop to 0 or below; mktime then carries it into the month before. The 3rd of March
  // less 5 is day -2, which becomes the 26th of February in a common year.
  date.tm_mday -= days;
  date.tm_hour = 12;  // Far from midnight, whatever summer time does.
  std::mktime(&date);
  return Words(std::put_time(&date, "%Y-%m-%d"));
}

struct Replay : testing::Test {
  /// "@" in a word stands for the test's folder.
  void Run(const std::string& command, const std::string& chart) {
    WriteFile(folder + "chart.csv", chart);
    Lines words = Split(command, ' ');
    for (std::string& word : words) {
      // Just the first "@" of a word is replaced.
      if (const auto at = word.find('@'); at != std::string::npos) word.replace(at, 1, folder);
    }
    // The lines are appended to printed, and a BadInput passes through to the caller.
    standin::Replay(standin::ParseCommandLine(words), Libraries(),
                    [this](std::string_view line) { printed += line; });
  }

  void ExpectRefusal(const std::string& command, const std::string& chart, const char* message) {
    // The message only has to contain the given part. That printed is still empty shows that the
    // refusal came before any output.
    EXPECT_THAT([&] { Run(command, chart); }, ThrowsMessage<standin::BadInput>(HasSubstr(message)));
    EXPECT_EQ(printed, "");
  }

  std::string folder = FreshFolder() + '/';
  std::string printed;
};

TEST_F(Replay, TakesChartsAndInputsAsOtherProgramsWriteThem) {
  // The "# bors=S" line has to be skipped despite the byte order mark before it, and the blank
  // line and the spaces around "=" do no harm. The unusable rddon=oops is not refused, because the
  // command line gives rddon itself.
  WriteFile(folder + "inputs", "\xEF\xBB\xBF# bors=S\r\n\r\nbors = B\r\nmddoff=1\r\nrddon=oops");
  // The byte order mark is a literal of its own, since the "c" of closed_profit would otherwise be
  // read as one more hexadecimal digit.
  Run("rddon=2 --point-value 50 drawdown_report --inputs @inputs @chart.csv",
      "\xEF\xBB\xBF"
      "closed_profit,note,time,\"date\",open,high,low,close,position,entry_price\r\n\r\n"
      "0,the next row repeats this bar,09:30,2024-02-29,1,2,1,4002,0.5,4000\r\n"
      "0, \"a, \"\"b\"\", c\",09:30:00,2024-02-29,1,2,1, 4001.5 ,+0.5,\"4e3\",");
  // (4002 - 4000) * 0.5 * 50 is 50.00. The second row repeats the bar at 4001.5, which makes
  // 37.50, yet the high of 50.00 stands and the drawdown is 37.50 - 50.00 = -12.50.
  EXPECT_EQ(printed,
            "20240229.00  930.00,HighProfit,  50.00,OpenProfit,  50.00,DD,   0.00,MDD,   0.00,"
            "RDD,   0.00,MP,   0.50\n"
            "20240229.00  930.00,HighProfit,  50.00,OpenProfit,  37.50,DD, -12.50,MDD, -12.50,"
            "RDD,   0.00,MP,   0.50\n");
}

// A record has the size of the chart's first bar. At a range of 4.25 that is 2352 from the starting
// capital, and 2647 with the 1250 closed, which count if the bar is less than 360 days old.
struct ReplayOfAYear : Replay {
  void RunDays(const std::string& first, const std::string& second, const char* options = "") {
    std::string command = "supervisor_signal @chart.csv";
    for (const auto& [name, text] : scenario.settings.inputs) command += ' ' + name + '=' + text;
    // This is kRow from its first comma on, so both rows differ only in their date.
    const std::string figures = kRow.substr(kRow.find(','));
    Run(Words(command, options), kHeader + first + figures + second + figures);
  }

  Scenario scenario{kSignal, "riskparitytype=2"};
};

TEST_F(ReplayOfAYear, TakesTheSymbolFromTheChartsNameAndTodayFromTheOption) {
  RunDays("2024-01-02", "2024-01-03");
  RunDays("2024-01-02", "2024-01-03", "--today 2024-06-01 --symbol ES");
  // The first run goes by the clock, for which the chart is long past, so the closed profit does
  // not count. In the second run the first bar is 151 days old and it does. Both runs write to the
  // same output.
  EXPECT_THAT(scenario.Output(), ElementsAre(StartsWith("chart,alpha,core,0.00,0.00,2352.00,"),
                                             StartsWith("ES,alpha,core,0.00,0.00,2647.00,")));
}

TEST_F(ReplayOfAYear, OtherwiseCountsBackFromTheClock) {
  std::string today;
  while (today != DaysAgo(0)) {  // Afresh if midnight has passed meanwhile.
    today = DaysAgo(0);
    scenario.Begin({});
    // 360 days is the first age that no longer counts and 359 the last that does, so the two runs
    // stand on either side of the limit. Begin comes first in each pass, or the lines of an
    // abandoned pass would be compared too.
    RunDays(DaysAgo(360), today);
    RunDays(DaysAgo(359), today);
  }
  EXPECT_THAT(scenario.Output(), ElementsAre(HasSubstr(",2352.00,"), HasSubstr(",2647.00,")));
}

TEST_F(Replay, RefusesBadUsageAndInputs) {
  WriteFile(folder + "inputs", "bors=B\nmddoff 3\n");
  // The problems with the inputs are gathered into one message, as the misspelt mdoff shows: two
  // inputs are missing and one is unknown.
  const std::pair<std::string, const char*> cases[] = {
      {"drawdown_report", "a study and a chart are needed"},
      {"f__expectancy @chart.csv", R"("f__expectancy" is not a chart study)"},
      {kUsage + " stray", R"("stray" is neither)"},
      {kUsage + " --fast", "no option --fast"},
      {kUsage + " --symbol", "--symbol needs a value"},
      {kUsage + " --point-value inf", R"(--point-value: "inf")"},
      {kUsage + " --point-value 0", R"(--point-value: "0" is not above 0)"},
      {kUsage + " --point-value -5", R"(--point-value: "-5" is not above 0)"},
      {kUsage + " --today 2023-02-29", R"(--today: "2023-02-29")"},
      {kUsage + " --inputs @none", "none: cannot be read"},
      {kUsage + " --inputs @inputs", "inputs: line 2"},
      {kUsage + " mddoff=nan", R"(input mddoff: "nan" is not a finite number)"},
      {kUsage + " mddoff=", R"(input mddoff: "" is not)"},
      {"drawdown_report @chart.csv mdoff=1 rddon=1",
       "input bors: missing; input mddoff: missing; input mdoff: unknown"},
      {"drawdown_report @none.csv", "none.csv: cannot be read"},
  };
  // The chart handed over here is a good one, so the refusal has to come from the command or the
  // files it names.
  for (const auto& [command, message] : cases) ExpectRefusal(command, kHeader + kRow, message);
}

TEST_F(Replay, RefusesABadChartBeforeItsFirstBar) {
  const std::string good = kHeader + kRow + '\n';
  // Seconds are refused unless they are zero, the comma in 1,250 makes a tenth cell, and 1e999 is
  // beyond the range of a double. A row may repeat the time of the one before but not go back from
  // it.
  const std::pair<std::string, const char*> cases[] = {
      {"", "chart.csv: has no rows"},
      {kHeader, "chart.csv: has no rows"},
      {"date,time,open,high,close\n", "chart.csv: line 1: column low: is not in the header"},
      {"close," + kHeader, "line 1: column close: is in the header twice"},
      {good + "2024-01-02,09:31,1,1,1,1,0", "line 4: column entry_price: the row ends"},
      {good + "2024-01-02,09:31,1,1,1,1,0,0,1,250", "line 4: column 10"},
      {good + "2024-01-02,09:31,1,1,1,\"1,0,0,0", "line 4: column close: a quote is not closed"},
      {good + '\0', "line 4: holds a zero byte"},
      {good + "2024-02-30,09:31,1,1,1,1,0,0,0", "line 4: column date"},
      {good + "2024-1-3,09:31,1,1,1,1,0,0,0", "line 4: column date"},
      {good + "2024-01-02,24:00,1,1,1,1,0,0,0", "line 4: column time"},
      {good + "2024-01-02,09:60,1,1,1,1,0,0,0", "line 4: column time"},
      {good + "2024-01-02,09:31:05,1,1,1,1,0,0,0", "line 4: column time"},
      {good + "2024-01-02,09:29,1,1,1,1,0,0,0", "line 4: column time: runs backwards"},
      {good + "2024-01-01,09:31,1,1,1,1,0,0,0", "line 4: column date: runs backwards"},
      {good + "2024-01-02,09:31,1,1,2,1,0,0,0", "line 4: column low: is above the high"},
      {good + "2024-01-02,09:31,1,1,1,1x,0,0,0", R"(line 4: column close: "1x")"},
      {good + "2024-01-02,09:31,1,1,1,1,+-1,0,0", "line 4: column position"},
      {good + "2024-01-02,09:31,1,1,1,1,0,,0", "line 4: column entry_price"},
      {good + "2024-01-02,09:31,1,1,1,1,0,0,1e999", "line 4: column closed_profit"},
  };
  for (const auto& [chart, message] : cases) ExpectRefusal(kUsage, chart, message);
}

}  // namespace
}  // namespace studies::test
