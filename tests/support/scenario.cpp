#include "tests/support/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "standin/files/fields.h"
#include "standin/host/calendar.h"

namespace studies::test {
namespace {

std::string UsualInputs(const std::string& study) {
  std::string inputs = "bors=BS mddoff=100 rddon=50";
  if (study == kReport) return inputs;
  inputs +=
      " setrule=N strategyname=alpha groupname=core riskparitytype=1 riskparitydate=0"
      " riskparitycapital=10000 fixedrisk=1 evaluationtype=1 intrabartradingcount=0";
  return inputs + (study == kSignal ? " autotrading=N" : " maxcontracts=10.5");
}

}  // namespace

standin::LibraryFolder& Libraries() {
  static standin::LibraryFolder libraries(standin::ProgramFolder() / ".." / "bin");
  return libraries;
}

std::string FreshFolder() {
  static int count = 0;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string(test.test_suite_name()) + '.' + test.name() + std::to_string(++count);
  std::replace(name.begin(), name.end(), '/', '.');
  std::string folder = "scratch/" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void WriteFile(const std::string& path, std::string_view text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

Lines ReadLines(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + " cannot be opened");
  std::ostringstream text;
  text << file.rdbuf();
  return Split(text.str(), '\n');
}

std::vector<standin::ChartRow> Rows(const Steps& steps) {
  std::vector<standin::ChartRow> rows;
  double date = 20240102;
  std::int32_t minute = standin::MinuteOfDay(930);
  for (const Step& step : steps) {
    if (!rows.empty() && step.when == kNextMinute) ++minute;
    if (!rows.empty() && step.when == kNextDay) ++date;
    rows.push_back({.date = date,
                    .time = static_cast<double>(standin::TimeOfMinute(minute)),
                    .high = 1,
                    .close = step.close,
                    .position = step.position,
                    .entryprice = step.entry,
                    .closedprofit = step.closed});
  }
  return rows;
}

Scenario::Scenario(std::string name, std::string_view inputs)
    : study(std::move(name)), folder(FreshFolder()) {
  if (study != kReport) settings.inputs["strategydisk"] = folder;
  for (const std::string& word : Split(Words(UsualInputs(study), inputs), ' ')) {
    const std::size_t equals = word.find('=');
    settings.inputs[word.substr(0, equals)] = word.substr(equals + 1);
  }
  settings.symbol = "SYM";
  settings.now = {20240601, 1200};
  settings.print = [this](std::string_view line) {
    printed.emplace_back(line.substr(0, line.size() - 1));
  };
}

standin::HostSettings Scenario::Begin(const standin::ChartRow& last) {
  printed.clear();
  std::filesystem::remove(folder + "/alpha.txt");
  settings.lastbar = {last.date, last.time};
  return settings;
}

Lines Scenario::Output() const {
  if (study == kReport) return printed;
  const std::string records = folder + "/alpha.txt";
  return std::filesystem::exists(records) ? ReadLines(records) : Lines{};
}

void Scenario::Play(standin::Host& host, const std::vector<standin::ChartRow>& rows) const {
  host.Load(study);
  for (const standin::ChartRow& row : rows) host.Calculate(row);
}

Lines Scenario::Run(const Steps& steps) {
  const auto rows = Rows(steps);
  standin::Host host(Libraries(), Begin(rows.back()));
  Play(host, rows);
  return Output();
}

std::string Scenario::LastFields(const Steps& steps, const std::vector<int>& fields) {
  const Lines output = Run(steps);
  const Lines all = Split(output.at(output.size() - 1), ',');
  std::string picked;
  for (const int field : fields) {
    if (!picked.empty()) picked += ' ';
    picked += standin::Trimmed(all.at(field - 1));
  }
  return picked;
}

Lines Scenario::Trace(const Steps& steps, const std::vector<int>& fields) {
  Lines trace;
  Steps chart;
  for (const Step& step : steps) {
    chart.push_back(step);
    trace.push_back(LastFields(chart, fields));
  }
  return trace;
}

void Scenario::WriteRules(std::string_view text) const {
  WriteFile(folder + "/QXSetRule/alpha.txt", text);
}

}  // namespace studies::test
