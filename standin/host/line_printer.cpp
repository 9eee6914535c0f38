/*
 * Builds one line from a study's print specs and the variadic values that go with them, then hands
 * it to the sink.
 */
#include "standin/host/line_printer.h"

#include <cstdint>

namespace studies::standin {

void LinePrinter::Print(PrintSpecSource& specs, std::va_list& values) {
  line.clear();
  for (std::uint64_t i = 0, count = specs.Count(); i < count; ++i) {
    const PrintSpec& spec = *specs.At(i);
    if (spec.kind == PrintKind::Text) {
      // Values must be taken in spec order and with the right type, since each va_arg moves the
      // list on to the next.
      line += va_arg(values, const char*);
    } else {
      const std::string_view number = numbers.Write(va_arg(values, double), spec.decimals);
      // A width of 8 puts three spaces before "12.50"; a longer number is not cut.
      if (std::cmp_less(number.size(), spec.width)) line.append(spec.width - number.size(), ' ');
      line += number;
    }
  }
  line += '\n';
  sink(line);
}

}  // namespace studies::standin
