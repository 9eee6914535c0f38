#pragma once

#include <cstdint>

#include "runtime/host/print_spec.h"
#include "runtime/host/study_host.h"
#include "runtime/support/runner_list.h"

namespace studies {

/// The layout of one line, as the host reads it.
class PrintSpecList final : public PrintSpecSource {
 public:
  /// Copies the specifications behind the `count` further arguments, each a `const PrintSpec*`.
  explicit PrintSpecList(std::uint64_t count, ...);

  const PrintSpec* At(std::uint64_t index) override { return specs.begin() + index; }
  std::uint64_t Count() override { return specs.Count(); }

 private:
  RunnerList<PrintSpec> specs;
};

/// Has the host print one line. After `list` comes one `double` or `const char*` for each of its
/// specifications.
std::int32_t PrintFormatted(StudyHost* host, std::int32_t mode, PrintSpecSource* list, ...);

}  // namespace studies
