#pragma once

#include <cstdint>

namespace studies {

/// Slots 0 to 2 of every study, chart and function alike.
class StudyRoot {
 public:
  virtual void ReservedA(std::int32_t /*unused*/) {}
  virtual void ReservedB(std::int32_t /*unused*/) {}
  virtual void ReservedC(std::uintptr_t /*unused*/) {}

 protected:
  ~StudyRoot() = default;
};

/// A chart study, as `Create` returns it: slots 3 to 9. The study does not check the calling order.
class StudyBase : public StudyRoot {
 public:
  virtual void ReservedBeforeBuild() {}
  /// Gives the called studies their arguments and the variables their initial-value expressions.
  /// Once, before any called study is prepared and before any initial value is loaded.
  virtual void Build() = 0;
  /// Binds the inputs and caches the series' views and the variables' current cells. Before the
  /// first `CalcBar`, and again whenever one of those has changed or moved.
  virtual void Prepare() = 0;
  /// Binds the functions of external libraries. Before the first `CalcBar`.
  virtual void Start() = 0;
  /// One calculation of the current bar. A bar may be calculated any number of times.
  virtual void CalcBar() = 0;
  /// Always 0. At any time.
  virtual std::uint8_t StudyFlag() = 0;
  virtual void ReservedAfterFlag() {}

 protected:
  ~StudyBase() = default;
};

}  // namespace studies
