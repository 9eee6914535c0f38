#pragma once

#include <cstdint>

namespace studies {

/// How the host is to take a value from the argument list of `StudyHost::Print`.
enum class PrintKind : std::int32_t {
  Number = 0,  ///< A `double`.
  Text = 3,    ///< A `const char*`.
};

struct PrintSpec {
  PrintKind kind;
  std::int32_t width;
  std::int32_t decimals;
};

static_assert(sizeof(PrintSpec) == 12);

/// The layout of one printed line. It is the study's, and valid only during `StudyHost::Print`.
class PrintSpecSource {
 public:
  /// `index` must be below `Count`.
  virtual const PrintSpec* At(std::uint64_t index) = 0;
  virtual std::uint64_t Count() = 0;

 protected:
  ~PrintSpecSource() = default;
};

}  // namespace studies
