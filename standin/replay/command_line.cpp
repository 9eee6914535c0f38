/*
 * Turns the program's words into a `Request`, or throws `BadInput`. One pass sorts them into
 * options, name=value inputs and plain names, of which there must be two: study, then chart. An
 * inputs file is read as soon as its option is met, while inputs given as words wait in a map of
 * their own and are laid over the file's at the end, so they win wherever they stand.
 */
#include "standin/replay/command_line.h"

#include <algorithm>
#include <array>
#include <vector>

#include "standin/files/fields.h"
#include "standin/files/line_reader.h"
#include "standin/host/bad_input.h"
#include "standin/replay/date_fields.h"

namespace studies::standin {
namespace {

// `HelpText` repeats these names; change both together.
constexpr std::array<std::string_view, 3> kChartStudies{"supervisor_signal", "supervisor_indicator",
                                                        "drawdown_report"};

[[noreturn]] void FailUsage(const std::string& cause) {
  throw BadInput(cause + " (see study_replay --help)");
}

// `value` is a view of the parsed text and must not outlive it; `name` is a copy.
struct Assignment {
  std::string name;
  std::string_view value;
};

// Nothing unless `text` is name=value. A path with "=" in it is not.
std::optional<Assignment> ParseAssignment(std::string_view text) {
  // The first "=" splits, so "a=b=c" is the name "a" with the value "b=c".
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string name(Trimmed(text.substr(0, equals)));
  // A slash before the "=" marks a path: "out/run=1.csv" is none, but "run=1.csv" is an input
  // named "run".
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) return std::nullopt;
  return Assignment{name, text.substr(equals + 1)};
}

// A later line replaces an earlier one of the same name, and a second inputs file adds to the
// first in the same way.
void ReadInputsFile(const std::string& path, InputTexts& inputs) {
  LineReader<BadInput> file(path, "inputs file " + path);
  while (const auto line = file.Next()) {
    // Only at the start of a line; a "#" further on belongs to the value.
    if (line->starts_with('#')) continue;
    const auto input = ParseAssignment(*line);
    if (!input) file.FailOnLine(Quoted(*line) + " is not name=value");
    inputs[input->name] = Trimmed(input->value);
  }
}

// `next` gives the word after the option.
void TakeOption(const std::string& option, auto next, Request& request) {
  if (option == "--inputs") {
    ReadInputsFile(next(), request.inputs);
  } else if (option == "--symbol") {
    request.symbol = next();
  } else if (option == "--point-value") {
    const std::string& text = next();
    const auto number = ParseNumber(text);
    if (!number) FailUsage(option + ": " + NotANumber(text));
    if (*number <= 0) FailUsage(option + ": " + Quoted(text) + " is not above 0");
    request.pointvalue = *number;
  } else if (option == "--today") {
    const std::string& text = next();
    // Stored before it is tested, which does no harm: the failure throws and the request is
    // dropped.
    request.today = ParseDate(text);
    if (!request.today) FailUsage(option + ": " + NotADate(text));
  } else {
    FailUsage("there is no option " + option);
  }
}

}  // namespace

Request ParseCommandLine(std::span<const std::string> words) {
  Request request;
  // Looked for before all else, so no other word is checked and no file is read when help is asked
  // for, even if "--help" stands where an option's value would.
  request.help = std::find(words.begin(), words.end(), "--help") != words.end();
  if (request.help) return request;

  InputTexts overrides;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Moves the loop's own `i`, so the value is not met again as a word; `word` still names the
    // option. The value may itself start with "-".
    const auto next = [&]() -> const std::string& {
      if (++i == words.size()) FailUsage(word + " needs a value");
      return words[i];
    };
    // Tested before name=value, so "--symbol=A" is looked up whole as an option and refused.
    if (word.starts_with('-')) {
      TakeOption(word, next, request);
    } else if (const auto input = ParseAssignment(word)) {
      // Kept as typed, where a value from the inputs file is trimmed.
      overrides[input->name] = input->value;
    } else {
      names.push_back(word);
    }
  }
  for (const auto& [name, text] : overrides) request.inputs[name] = text;

  if (names.size() < 2) FailUsage("a study and a chart are needed");
  if (names.size() > 2) FailUsage(Quoted(names[2]) + " is neither an option nor name=value");
  request.study = names[0];
  request.chart = names[1];
  if (std::find(kChartStudies.begin(), kChartStudies.end(), request.study) == kChartStudies.end()) {
    FailUsage(Quoted(request.study) + " is not a chart study");
  }
  return request;
}

// Repeats the default of `pointvalue` and the exit statuses of `main`, which must stay in step.
std::string_view HelpText() {
  return R"(Usage: study_replay STUDY CHART.csv [--inputs FILE] [--point-value N] [--symbol TEXT]
                    [--today YYYY-MM-DD] [name=value ...]

Runs a study over a chart, one calculation for each row.

  STUDY               supervisor_signal, supervisor_indicator or drawdown_report
  CHART.csv           a header, then rows with these columns in any order:
                      date,time,open,high,low,close,position,entry_price,closed_profit
                      2024-01-02,09:30,4000,4002.25,3998,4001.5,-2,4003.75,1250
  name=value          an input of the study; all are needed, none has a default
  --inputs FILE       name=value lines, which the words override; # starts a comment line
  --point-value N     the money that one price point is worth, above 0 (default: 1)
  --symbol TEXT       the first field of a status record (default: the chart file's stem)
  --today YYYY-MM-DD  the date that risk-parity type 2 counts back from (default: the clock's)
  --help              this text

Options and name=value words may come in any order.
Exit status: 0 done; 1 a library, a file or the output failed; 2 bad usage, inputs or chart.
)";
}

}  // namespace studies::standin
