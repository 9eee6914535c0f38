#pragma once

#include <cstdint>

#include "runtime/context/study_context.h"
#include "runtime/host/study_text.h"
#include "runtime/support/to_int32.h"

// The host's text built-ins, with their short-lived answers copied into texts of the study's own.

namespace studies {

inline StudyText NumberToText(const StudyContext& context, double value, double decimals) {
  const std::int32_t places = decimals < 0 ? 0 : ToInt32(decimals + 0.5);
  return StudyText(context.builtins->NumToText(value, places));
}

inline StudyText LeftText(const StudyContext& context, const char* text, std::int32_t count) {
  return StudyText(context.builtins->LeftText(text, count));
}

}  // namespace studies
