#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/host/host.h"
#include "tests/support/journal.h"

// Runs the real study libraries on the stand-in host.

namespace studies::test {

inline constexpr const char* kSignal = "supervisor_signal";
inline constexpr const char* kIndicator = "supervisor_indicator";
inline constexpr const char* kReport = "drawdown_report";

/// Those in bin/, loaded until the program ends.
standin::LibraryFolder& Libraries();

/// A new, empty folder, named after the running test.
std::string FreshFolder();
void WriteFile(const std::string& path, std::string_view text);
/// Throws for a file that cannot be opened.
Lines ReadLines(const std::string& path);

enum When { kNextMinute, kSameBar, kNextDay };

/// One row. The first is at 09:30 on 2 January 2024. Every bar's range is one point, so with the
/// usual inputs a size equals its capital.
struct Step {
  double position = 0;
  double entry = 0;
  double close = 0;
  double closed = 0;
  When when = kNextMinute;
};
using Steps = std::vector<Step>;

std::vector<standin::ChartRow> Rows(const Steps& steps);

/// A chart study with its settings, in a folder of its own. It can be run any number of times.
class Scenario {
 public:
  /// `inputs` holds name=value words that replace the usual ones.
  explicit Scenario(std::string study, std::string_view inputs = "");
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  /// Forgets earlier output, and gives the settings for a chart that ends with `last`.
  standin::HostSettings Begin(const standin::ChartRow& last);
  /// The lines that the study has printed, or the records that it has written.
  Lines Output() const;

  /// Loads the study into a host made from `Begin`, and calculates the rows.
  void Play(standin::Host& host, const std::vector<standin::ChartRow>& rows) const;
  Lines Run(const Steps& steps);
  /// The given fields, counted from 1, of the last line that the chart gives.
  std::string LastFields(const Steps& steps, const std::vector<int>& fields);
  /// For each step, the `LastFields` of a chart that ends there.
  Lines Trace(const Steps& steps, const std::vector<int>& fields);

  void WriteRules(std::string_view text) const;

  const std::string study;
  const std::string folder;
  standin::HostSettings settings;

 private:
  Lines printed;
};

}  // namespace studies::test
