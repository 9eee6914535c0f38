#pragma once

#include "runtime/host/host_services.h"

namespace studies {

/// The two operations of `HostServices` that declare a variable of type T.
template <class T>
struct VariableServices;

template <>
struct VariableServices<StudyText> {
  static constexpr auto kNew = &HostServices::NewTextVariable;
  static constexpr auto kRegister = &HostServices::RegisterTextVariable;
};

template <>
struct VariableServices<bool> {
  static constexpr auto kNew = &HostServices::NewBoolVariable;
  static constexpr auto kRegister = &HostServices::RegisterBoolVariable;
};

template <>
struct VariableServices<double> {
  static constexpr auto kNew = &HostServices::NewNumberVariable;
  static constexpr auto kRegister = &HostServices::RegisterNumberVariable;
};

}  // namespace studies
