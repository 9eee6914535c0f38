#pragma once

#include "runtime/context/comparisons.h"

namespace studies {

// A position times one of these is above 0 on that side and below 0 on the other.
inline constexpr double kLongSide = 1;
inline constexpr double kShortSide = -1;

bool WatchesBothSides(auto& s) { return TextEqual(s, s.bors(), "BS"); }

/// What became of the position since the bar before, as seen from one side.
void WatchOneSide(auto& s, double side) {
  const double now = side * s.mp();
  const double before = side * s.mp[1];
  const bool held = GreaterThan(s, now, 0);
  const bool washeld = GreaterThan(s, before, 0);

  s.condition1() = held && EqualTo(s, before, 0);                      // Entered from flat.
  s.condition2() = held && washeld && GreaterOrEqual(s, now, before);  // Kept or added to.
  s.condition3() = held && washeld && LessThan(s, now, before);        // Reduced.
  s.condition4() = EqualTo(s, now, 0) && washeld;                      // Closed to flat.
  s.condition5() = held && LessThan(s, before, 0);                     // Reversed into the side.
  s.chengeorderini() = LessThan(s, now, 0) && washeld;                 // Reversed out of it.
}

/// Decides whether this bar concerns the side that `bors` names. Any other text is no error, and
/// leaves the five conditions as they are.
void SetSideConditions(auto& s) {
  s.chengeorderini() = false;
  if (TextEqual(s, s.bors(), "B")) {
    WatchOneSide(s, kLongSide);
  } else if (TextEqual(s, s.bors(), "S")) {
    WatchOneSide(s, kShortSide);
  } else if (WatchesBothSides(s)) {
    s.condition1() = s.condition2() = s.condition3() = s.condition4() = true;
    s.condition5() = false;
  }
  s.condition6() = s.condition1() || s.condition2() || s.condition3() || s.condition4() ||
                   s.condition5() || s.chengeorderini();
}

bool IsWatchedBar(auto& s) { return BoolEqual(s, s.condition6(), true); }

}  // namespace studies
