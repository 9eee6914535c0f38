#pragma once

#include <memory>
#include <string_view>

#include "runtime/host/function_interface.h"
#include "standin/host/bar_history.h"
#include "standin/host/calendar.h"

namespace studies::standin {

/// A new instance of the platform's own function study `name`; null if it has none of that name.
std::shared_ptr<FunctionCore> NewPlatformStudy(std::string_view name, const BarHistory& bars,
                                               Moment lastbar);

}  // namespace studies::standin
