#pragma once

#include <array>
#include <deque>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/host/decl_flags.h"
#include "runtime/host/study_text.h"
#include "runtime/host/variable_handle.h"
#include "standin/host/bar_history.h"

namespace studies::standin {

/// A host-stored variable. Its current cell never moves, which is also how a value carries over
/// into a new bar; what each calculation leaves there is copied into a ring.
template <class T>
class StoredVariable final : public VariableHandle<T>, public ValueBase<T> {
 public:
  StoredVariable(const BarHistory& bars, DeclFlags flags) : bars(bars), flags(flags) {}

  void SetInitial(Value<T>* initialvalue) override { expression = initialvalue; }
  Value<T>* ValueObject() override { return this; }

  T* At(double barsback) override {
    const std::int64_t bar = bars.NumberAt(barsback);
    return bar == bars.Count() ? &current : &EndOf(bar);
  }

  const T* ValueAt(double barsback) override { return At(barsback); }
  bool IsConstant() override { return false; }
  ArgumentKind Kind() override { return ArgumentKind::Reference; }

  void LoadInitial() {
    if (expression != nullptr) initial = *expression->ValueAt(0);
    current = initial;
  }

  void RestartBar() {
    if ((flags & DeclIntrabar) == 0) current = EndOf(bars.Count() - 1);
  }

  void Keep() {
    T& cell = past[PlaceOf(bars.Count())];
    if constexpr (std::is_same_v<T, StudyText>) {
      // Room in the whole ring at once, so that the bars that follow allocate nothing.
      if (cell.Capacity() < current.Length()) {
        for (StudyText& text : past) text.Reserve(current.Length());
      }
    }
    cell = current;
  }

 private:
  T& EndOf(std::int64_t bar) { return bar < 1 ? initial : past[PlaceOf(bar)]; }

  const BarHistory& bars;
  DeclFlags flags;
  Value<T>* expression = nullptr;
  T initial{};
  T current{};
  std::array<T, kHeldBars> past{};
};

/// The variables of a chart study and of all the functions that it calls.
class VariableStore {
 public:
  explicit VariableStore(const BarHistory& bars) : bars(bars) {}

  template <class T>
  VariableHandle<T>* NewVariable(DeclFlags flags) {
    StoredVariable<T>& variable = std::get<Variables<T>>(stored).emplace_back(bars, flags);
    loaders.emplace_back([&variable] { variable.LoadInitial(); });
    return &variable;
  }

  template <class T>
  void Register(HostLink<T>* link) {
    loaders.emplace_back([link] { link->LoadInitial(); });
  }

  /// Of host-stored and study-stored variables alike, in the order of their declaration.
  void LoadInitialValues() {
    for (const auto& load : loaders) load();
  }

  /// Before a bar is calculated again.
  void RestartBar() {
    ForEachStored([](auto& variable) { variable.RestartBar(); });
  }

  /// After every calculation.
  void Keep() {
    ForEachStored([](auto& variable) { variable.Keep(); });
  }

 private:
  template <class T>
  using Variables = std::deque<StoredVariable<T>>;

  void ForEachStored(auto visit) {
    const auto visitall = [&](auto& variables) {
      for (auto& variable : variables) visit(variable);
    };
    std::apply([&](auto&... variables) { (visitall(variables), ...); }, stored);
  }

  const BarHistory& bars;
  std::tuple<Variables<StudyText>, Variables<bool>, Variables<double>> stored;
  std::vector<std::function<void()>> loaders;
};

}  // namespace studies::standin
