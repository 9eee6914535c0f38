#include "supervisor/drawdown/print_spec_list.h"

#include <cstdarg>

namespace studies {

PrintSpecList::PrintSpecList(std::uint64_t count, ...) {
  specs.Reserve(count);  // Nothing can fail after this.
  std::va_list addresses;
  va_start(addresses, count);
  while (specs.Count() < count) specs.Append(*va_arg(addresses, const PrintSpec*));
  va_end(addresses);
}

std::int32_t PrintFormatted(StudyHost* host, std::int32_t mode, PrintSpecSource* list, ...) {
  std::va_list values;
  va_start(values, list);
  const std::int32_t result = host->Print(mode, list, &values);
  va_end(values);  // No guard may do this: it must stand in the function of its va_start.
  return result;
}

}  // namespace studies
