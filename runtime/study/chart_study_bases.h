#pragma once

#include <cstdint>

#include "runtime/context/study_context.h"
#include "runtime/host/study_base.h"

namespace studies {

/// What the two kinds of chart study have in common: the table that the host drives, and a context.
class ChartStudyBase : public StudyBase, public StudyContext {
 public:
  void Prepare() override { NotifyAll(true); }
  std::uint8_t StudyFlag() override { return studyflag; }

 protected:
  ChartStudyBase(StudyHost* host, DeclFlags flags) : StudyContext(host, flags) {}
  ~ChartStudyBase() = default;
};

/// A study that runs inside a strategy.
class StrategyStudyBase : public ChartStudyBase {
 protected:
  StrategyStudyBase(StudyHost* host, DeclFlags flags) : ChartStudyBase(host, flags) {}
  ~StrategyStudyBase() = default;
};

/// A study that runs as an indicator.
class IndicatorStudyBase : public ChartStudyBase {
 protected:
  IndicatorStudyBase(StudyHost* host, DeclFlags flags)
      : ChartStudyBase(host, flags), indicatorobject(host->IndicatorObject()) {}
  ~IndicatorStudyBase() = default;

  IndicatorObject* const indicatorobject;
};

}  // namespace studies
