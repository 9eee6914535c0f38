#pragma once

#include <string_view>

#include "runtime/context/study_context.h"

// Two numbers are equal when they differ by no more than the study's tolerance. A NaN, and so also
// the difference of two equal infinities, fails every test but the two negations.

namespace studies {

inline double AbsDifference(double a, double b) { return a > b ? a - b : b - a; }

inline bool EqualTo(const StudyContext& context, double a, double b) {
  return AbsDifference(a, b) <= context.tolerance;
}

inline bool NotEqual(const StudyContext& context, double a, double b) {
  return !EqualTo(context, a, b);
}

inline bool LessThan(const StudyContext& context, double a, double b) {
  return a < b && AbsDifference(a, b) > context.tolerance;
}

inline bool GreaterThan(const StudyContext& context, double a, double b) {
  return LessThan(context, b, a);
}

inline bool LessOrEqual(const StudyContext& context, double a, double b) {
  return LessThan(context, a, b) || EqualTo(context, a, b);
}

inline bool GreaterOrEqual(const StudyContext& context, double a, double b) {
  return GreaterThan(context, a, b) || EqualTo(context, a, b);
}

inline bool TextEqual(const StudyContext& /*context*/, std::string_view a, std::string_view b) {
  return a == b;
}

inline bool BoolEqual(const StudyContext& /*context*/, bool a, bool b) { return a == b; }

/// Equality within a fixed tolerance, for where there is no context.
inline bool NearlyEqual(double a, double b) {
  constexpr double kFixedTolerance = 1e-12;
  return AbsDifference(a, b) <= kFixedTolerance;
}

inline bool NotNearlyEqual(double a, double b) { return !NearlyEqual(a, b); }

}  // namespace studies
