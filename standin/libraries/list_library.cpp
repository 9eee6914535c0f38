// elcollections_x64: lists of numbers, read from rule files.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/host/external_libraries.h"
#include "standin/files/fields.h"
#include "standin/files/line_reader.h"
#include "standin/libraries/study_path.h"

namespace studies {
namespace {

// The title opens the error messages about the list. A default one is what both a new and a
// cleared list hold.
struct List {
  std::string title = "an empty list";
  std::vector<double> numbers;
};

// A list's id is its place here, counted from 1.
std::vector<List> lists;

// The range is tested on the double, before the cast, so a NaN or a negative id throws. A fraction
// is cut off: 1.5 finds list 1, at `lists[0]`.
List& ListOf(double id) {
  if (id >= 1 && id <= static_cast<double>(lists.size())) {
    return lists[static_cast<std::size_t>(id) - 1];
  }
  throw std::out_of_range("the list library has no list " + std::to_string(id));
}

}  // namespace

// No list is ever removed, so an id stays good.
double ListN_New(ExternalContext* /*context*/) {
  lists.emplace_back();
  return static_cast<double>(lists.size());
}

// Fills a local list first, so a bad line leaves the old numbers untouched.
std::int32_t ListN_ReadFile(ExternalContext* /*context*/, double id, const char* path) {
  List list{"rule file " + standin::ShownPath(path), {}};
  standin::LineReader<std::runtime_error> file(standin::SystemPath(path), list.title);
  while (const auto line = file.Next()) {
    const auto number = standin::ParseNumber(*line);
    if (!number) file.FailOnLine(standin::NotANumber(*line));
    list.numbers.push_back(*number);
  }
  ListOf(id) = std::move(list);
  return 0;
}

// Elements count from 1: of three numbers, 3 reads `numbers[2]` and 4 throws.
double ListN_Get(ExternalContext* /*context*/, double id, std::int32_t element) {
  const List& list = ListOf(id);
  if (element < 1 || std::cmp_greater(element, list.numbers.size())) {
    throw std::runtime_error(list.title + ": too short: element " + std::to_string(element) +
                             " is wanted and it holds " + std::to_string(list.numbers.size()));
  }
  return list.numbers[element - 1];
}

// Empties the list but keeps its place, so other ids do not shift.
std::int32_t ListN_Clear(ExternalContext* /*context*/, double id) {
  ListOf(id) = List();
  return 0;
}

}  // namespace studies
