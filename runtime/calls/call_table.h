#pragma once

#include <cstdint>
#include <tuple>

#include "runtime/calls/arguments.h"
#include "runtime/calls/call_operations.h"
#include "runtime/calls/call_site.h"
#include "runtime/context/study_context.h"

// A study states the arguments of its call sites once, in the order in which they are declared:
//
//   auto Calls() {
//     return CallTable(Call(f_highd, Literal(0)),
//                      Call(f_averagefc, Closure(&Study::DayHigh, f_highd), Literal(3)));
//   }
//
// Its constructor ends with `Calls().Link(this)`, and its `Build` starts with `Calls().Bind(this)`.

namespace studies {
namespace detail {

template <class Read>
concept OtherCall = requires(Read& read) {
  read.function;
};

template <class Tuple, class Visit>
void ForEach(const Tuple& items, Visit visit) {
  std::apply([&](auto&... item) { (visit(item), ...); }, items);
}

}  // namespace detail

/// One call site with its arguments.
template <class... Arguments>
class Call {
 public:
  template <class T>
  explicit Call(CallSite<T>& site, Arguments... arguments)
      : call(site.function), arguments(arguments...) {}

  void Link(StudyHost* host) const {
    ForEachRead([&]<class Read>(std::uint32_t /*index*/, Read& read) {
      if constexpr (detail::OtherCall<Read>) LinkCallPair(read.function, call, host);
    });
  }

  template <class Study>
  void StoreArguments(Study* study) const {
    ForEachArgument([&](std::uint32_t index, const auto& argument) {
      AnyValue** slot = call->ArgumentSlot(index);
      *slot = AsArgument(argument.make(study));
    });
  }

  void Settle([[maybe_unused]] StudyHost* host) const {
    if constexpr ((Arguments::kConstantFlag && ...)) {
      SetCallOption(call, kConstantCall, host);
      ForEachRead([&](std::uint32_t index, auto& read) {
        AddArgumentDependency(call, index, DescriptorOf(read.Source()));
      });
    }
    ForEachArgument([&](std::uint32_t index, const auto& argument) {
      SetArgumentConstantFlag(call, index, argument.kConstantFlag);
    });
    SetBarsBackConstantFlag(call, true);
    SetDataNumberConstantFlag(call, true);
  }

 private:
  template <class Visit>
  void ForEachArgument(Visit visit) const {
    std::uint32_t index = 0;
    detail::ForEach(arguments, [&](const auto& argument) { visit(index++, argument); });
  }

  template <class Visit>
  void ForEachRead(Visit visit) const {
    ForEachArgument([&](std::uint32_t index, const auto& argument) {
      detail::ForEach(argument.reads, [&](auto& read) { visit(index, read); });
    });
  }

  FunctionCore* call;
  std::tuple<Arguments...> arguments;
};

/// All call sites of one study.
template <class... Calls>
class CallTable {
 public:
  explicit CallTable(Calls... calls) : calls(calls...) {}

  /// Tells the host which calls read the value of another.
  void Link(StudyContext* study) const {
    detail::ForEach(calls, [&](const auto& call) { call.Link(study->host); });
  }

  /// Fills every slot before it settles any call: an empty slot has no descriptor.
  template <class Study>
  void Bind(Study* study) const {
    detail::ForEach(calls, [&](const auto& call) { call.StoreArguments(study); });
    detail::ForEach(calls, [&](const auto& call) { call.Settle(study->host); });
  }

 private:
  std::tuple<Calls...> calls;
};

}  // namespace studies
