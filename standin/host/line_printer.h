#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/host/print_spec.h"
#include "standin/host/number_text.h"

namespace studies::standin {

/// Takes each printed line, with its "\n". It throws when the line cannot be written.
using LineSink = std::function<void(std::string_view line)>;

/// Lays a study's values out in a line: numbers right-aligned to their width, texts as they are.
class LinePrinter {
 public:
  explicit LinePrinter(LineSink sink) : sink(std::move(sink)) {}

  void Print(PrintSpecSource& specs, std::va_list& values);

 private:
  LineSink sink;
  NumberWriter numbers;
  std::string line;
};

}  // namespace studies::standin
