#pragma once

#include "runtime/context/comparisons.h"
#include "runtime/context/study_context.h"
#include "runtime/host/study_host.h"

namespace studies {

/// What follows from one of the host's two sets of position figures.
template <class Figures>
struct Position {
  /// Above 0 long, below 0 short.
  static double SignedSize(const StudyContext& s) {
    const double direction = Figures::Direction(*s.host);
    return direction * Figures::Quantity(*s.host);
  }

  /// The open profit of one unit held long, in points.
  static double LongGain(const StudyContext& s) {
    const double close = s.Close();
    return close - Figures::EntryPrice(*s.host);
  }

  /// The same of one unit held short.
  static double ShortGain(const StudyContext& s) {
    const double entry = Figures::EntryPrice(*s.host);
    return entry - s.Close();
  }

  /// Points for each unit, as money for the whole position.
  static double InMoney(const StudyContext& s, double gain) {
    const double quantity = Figures::Quantity(*s.host);
    return (s.host->PointValue(kOwnData) * quantity) * gain;
  }
};

struct GeneralPosition : Position<GeneralPosition> {
  static double Direction(StudyHost& host) { return host.PositionDirection(); }
  static double Quantity(StudyHost& host) { return host.PositionQuantity(); }
  static double EntryPrice(StudyHost& host) { return host.PositionEntryPrice(); }
};

struct StrategyPosition : Position<StrategyPosition> {
  static double Direction(StudyHost& host) { return host.StrategyDirection(kOpenPosition); }
  static double Quantity(StudyHost& host) { return host.StrategyQuantity(); }
  static double EntryPrice(StudyHost& host) { return host.StrategyEntryPrice(); }
};

template <class Figures>
void TakePosition(auto& s) {
  s.mp() = Figures::SignedSize(s);
  s.cp() = Figures::SignedSize(s);
}

bool IsLong(auto& s) { return GreaterThan(s, s.mp(), 0); }
bool IsFlat(auto& s) { return EqualTo(s, s.mp(), 0); }

}  // namespace studies
