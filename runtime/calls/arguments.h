#pragma once

#include <concepts>
#include <tuple>

#include "runtime/calls/call_site.h"
#include "runtime/context/owned_node.h"
#include "runtime/data/variable_table.h"
#include "runtime/nodes/closure_node.h"
#include "runtime/nodes/constant_node.h"
#include "runtime/nodes/series_ref_node.h"

// The four forms in which a study passes an argument.

namespace studies {

/// How to make an argument's value for a study, and the variables, inputs and call sites that its
/// expression reads. Constant flags, dependencies and links all follow from the reads.
template <class Make, class... Reads>
struct Argument {
  /// An argument counts as constant when it reads no variable, whatever else it reads.
  static constexpr bool kConstantFlag = !(std::derived_from<Reads, DeclaredVariable> || ...);

  explicit Argument(Make make, Reads&... reads) : make(make), reads(reads...) {}

  Make make;
  std::tuple<Reads&...> reads;
};

/// A number, truth value or text.
template <class T>
auto Literal(T literal) {
  return Argument([literal](auto* study) { return KeepConstant(study->ownednodes, literal); });
}

/// A variable or an input, passed as it is.
template <class Read>
auto Ref(Read& read) {
  const auto make = [&read](auto* study) {
    return KeepNode(study->ownednodes, MakeSeriesRef(study->host, read.Source(), 0.0));
  };
  return Argument(make, read);
}

/// An expression that `member` computes. `reads` must name every variable, input and call site that
/// the member reads, in its order.
template <class T, class Study, class... Reads>
auto Closure(T (Study::*member)(double), Reads&... reads) {
  const auto make = [member](Study* study) {
    return KeepNode(study->ownednodes, MakeClosureValue(study->host, study, member));
  };
  return Argument(make, reads...);
}

/// Another call's value, passed as it is.
template <class T>
auto ValueOf(CallSite<T>& call) {
  return Argument([&call](auto* /*study*/) { return call.Source(); }, call);
}

}  // namespace studies
