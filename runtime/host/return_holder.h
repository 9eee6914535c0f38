#pragma once

#include <cstdint>

#include "runtime/host/context_interface.h"

namespace studies {

/// The host's store for the value of one function study.
class ReturnHolder {
 public:
  /// The return cell; only the current bar's is asked for, and it is not kept past the evaluation.
  /// A calculation may leave it unwritten: the caller then gets whatever it holds.
  virtual double* At(double barsback) = 0;
  /// Before each calculation: the call's data number less 1, or else the host's default.
  virtual void SelectDataNumber(std::int32_t index) = 0;

  // What the host gave to the function's `ForwardInteger` and `ForwardFlag`.
  virtual void TakeInteger(std::uint32_t value) = 0;
  virtual void TakeFlag(bool flag) = 0;

  /// During `Prepare`, before they bind: the inputs in position order, if there are any. The array
  /// and the inputs are the study's.
  virtual void PrepareInputs(InputBase* const* inputs, std::uint64_t count) = 0;
  /// Whether the function's value never changes.
  virtual bool IsConstant() = 0;

 protected:
  ~ReturnHolder() = default;
};

}  // namespace studies
