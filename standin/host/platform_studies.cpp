/*
 * Makes the functions that the host calculates itself, each a formula wrapped in a
 * PlatformFunction. The host asks here first, and a null result sends it to the library folder
 * instead. Every call makes a new object, because each caller stores its own arguments in it.
 */
#include "standin/host/platform_studies.h"

#include <stdexcept>

#include "runtime/host/study_text.h"
#include "standin/host/platform_function.h"

namespace studies::standin {
namespace {

template <class T, class... Parameters>
std::shared_ptr<FunctionCore> Function(auto formula) {
  return std::make_shared<PlatformFunction<T, Parameters...>>(formula);
}

// Only the chosen argument is read, so the other one is not evaluated and cannot fail.
template <class T>
auto Choice() {
  return Function<T, bool, T, T>([](double x, auto& condition, auto& then, auto& otherwise) {
    return *(*condition.ValueAt(x) ? then : otherwise).ValueAt(x);
  });
}

auto Fixed(double value) {
  return Function<double>([value](double /*x*/) { return value; });
}

// The formula keeps a reference to the bars, which must outlive it. Read some bars back, it gives
// the day's figure as it stood at that bar, not the day's final one.
auto DayFigure(const BarHistory& bars, const double Bar::*figure) {
  return Function<double, double>([&bars, figure](double x, auto& daysback) {
    if (*daysback.ValueAt(x) != 0) {
      throw std::out_of_range("a study asked for an earlier day's range, which the host lacks");
    }
    return bars.At(x).*figure;
  });
}

// The length is read once, at the bar asked for. With length 3 at 2 bars back, the values 2, 3 and
// 4 bars back are summed and divided by 3. Summing afresh keeps no state, so a bar can be
// calculated again without undoing anything.
auto Average() {
  return Function<double, double, double>([](double x, auto& value, auto& length) {
    const double count = *length.ValueAt(x);
    double sum = 0;
    for (int back = 0; back < count; ++back) sum += *value.ValueAt(x + back);
    return sum / count;
  });
}

}  // namespace

std::shared_ptr<FunctionCore> NewPlatformStudy(std::string_view name, const BarHistory& bars,
                                               Moment lastbar) {
  if (name == "f_iff") return Choice<double>();
  if (name == "f_iffstring") return Choice<StudyText>();
  if (name == "f_ifflogic") return Choice<bool>();
  if (name == "f_lastcalcdate") return Fixed(lastbar.date);
  if (name == "f_lastcalctime") return Fixed(lastbar.time);
  if (name == "f_highd") return DayFigure(bars, &Bar::dayhigh);
  if (name == "f_lowd") return DayFigure(bars, &Bar::daylow);
  if (name == "f_averagefc") return Average();
  return nullptr;
}

}  // namespace studies::standin
