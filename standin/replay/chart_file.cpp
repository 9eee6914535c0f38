/*
 * Turns a comma-separated chart into rows of numbers and stops at the first fault with a message
 * that names the column. The header comes first and settles where each wanted column stands; each
 * later line is split, checked for length, parsed through the column table and compared with the
 * row before. The split fields are views of the current line, so they must not be used once the
 * next one is read.
 */
#include "standin/replay/chart_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "standin/files/fields.h"
#include "standin/files/line_reader.h"
#include "standin/host/bad_input.h"
#include "standin/replay/date_fields.h"

namespace studies::standin {
namespace {

// `parse` returns nothing for text it refuses, and `complain` then words the error. The defaults
// suit a plain number.
struct Column {
  std::string_view name;
  double ChartRow::*field;
  std::optional<double> (*parse)(std::string_view) = ParseNumber;
  std::string (*complain)(std::string_view) = NotANumber;
};

// Each entry is required in the header. Fields are parsed in this order, so of two bad ones in a
// row the earlier here is reported.
constexpr std::array kColumns{
    Column{"date", &ChartRow::date, ParseDate, NotADate},
    Column{"time", &ChartRow::time, ParseTime, NotATime},
    Column{"open", &ChartRow::open},
    Column{"high", &ChartRow::high},
    Column{"low", &ChartRow::low},
    Column{"close", &ChartRow::close},
    Column{"position", &ChartRow::position},
    Column{"entry_price", &ChartRow::entryprice},
    Column{"closed_profit", &ChartRow::closedprofit},
};

class ChartReader {
 public:
  explicit ChartReader(const std::string& path) : file(path, "chart " + path) {}

  // A file without lines skips `FindColumns` and fails below, as does one with a header alone.
  Chart Read() {
    Chart chart;
    if (NextFields()) FindColumns();
    while (NextFields()) {
      CheckLength();
      const ChartRow row = ParseRow();
      if (!chart.empty()) CheckOrder(chart.back(), row);
      chart.push_back(row);
    }
    if (chart.empty()) file.Fail("has no rows");
    return chart;
  }

 private:
  bool NextFields() {
    const auto line = file.Next();
    if (!line) return false;
    fields.clear();
    // A comma at the end leaves one more, empty field: "a," gives "a" and "". Trimming after each
    // comma lets a quote that follows a space still open its field.
    for (std::string_view rest = *line;;) {
      const std::size_t end = FieldLength(rest);
      fields.push_back(Unquoted(Trimmed(rest.substr(0, end))));
      if (end == rest.size()) return true;
      rest = Trimmed(rest.substr(end + 1));
    }
  }

  // A field that opens with a quote may hold commas, and doubled quotes.
  std::size_t FieldLength(std::string_view text) const {
    // Each turn jumps over one quoted stretch, and a doubled quote simply starts the next. For
    // "4,000",5 with its quotes, the closing quote is at 6 and the length is 7.
    std::size_t end = 0;
    while (end < text.size() && text[end] == '"') {
      end = text.find('"', end + 1);
      // The field is not stored yet, so the count of fields is its own place.
      if (end == std::string_view::npos) FailAt(fields.size(), "a quote is not closed");
      ++end;
    }
    while (end < text.size() && text[end] != ',') ++end;
    return end;
  }

  // Only the outer quotes go; doubled ones inside stay doubled.
  static std::string_view Unquoted(std::string_view field) {
    const bool quoted = field.starts_with('"') && field.ends_with('"');
    return quoted ? field.substr(1, field.size() - 2) : field;
  }

  void FindColumns() {
    // Copied into strings, because the views end with the header line.
    header.assign(fields.begin(), fields.end());
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      const std::string_view name = kColumns[i].name;
      const auto count = std::count(header.begin(), header.end(), name);
      if (count != 1) Fail(name, count == 0 ? "is not in the header" : "is in the header twice");
      places[i] = std::find(header.begin(), header.end(), name) - header.begin();
    }
  }

  // A surplus field is refused too: it means a stray comma, which has moved figures to the right.
  void CheckLength() const {
    if (fields.size() < header.size()) FailAt(fields.size(), "the row ends before it");
    // Empty surplus fields pass, such as those that commas at the end of a row leave.
    for (std::size_t i = header.size(); i < fields.size(); ++i) {
      if (!fields[i].empty()) FailAt(i, "the header ends before it");
    }
  }

  // Needs `CheckLength` first, since `places` indexes the fields unchecked.
  ChartRow ParseRow() const {
    ChartRow row;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      const Column& column = kColumns[i];
      const std::string_view text = fields[places[i]];
      const std::optional<double> value = column.parse(text);
      if (!value) Fail(column.name, column.complain(text));
      row.*column.field = *value;
    }
    if (row.low > row.high) Fail("low", "is above the high");
    return row;
  }

  // Rows of the same date and time pass. Time counts only within one date, so 23:59 may be
  // followed by 00:00 of the next day.
  void CheckOrder(const ChartRow& before, const ChartRow& row) const {
    if (row.date < before.date) Fail("date", "runs backwards");
    if (row.date == before.date && row.time < before.time) Fail("time", "runs backwards");
  }

  [[noreturn]] void Fail(std::string_view column, const std::string& cause) const {
    file.FailOnLine("column " + std::string(column) + ": " + cause);
  }

  // A column without a name is given by its number from 1. That also serves the header line
  // itself, while `header` is still empty.
  [[noreturn]] void FailAt(std::size_t place, const std::string& cause) const {
    const bool named = place < header.size() && !header[place].empty();
    Fail(named ? header[place] : std::to_string(place + 1), cause);
  }

  LineReader<BadInput> file;
  std::vector<std::string> header;
  // The place in a line of the column at the same index of `kColumns`.
  std::array<std::size_t, kColumns.size()> places{};
  std::vector<std::string_view> fields;
};

}  // namespace

Chart ReadChart(const std::string& path) { return ChartReader(path).Read(); }

}  // namespace studies::standin
