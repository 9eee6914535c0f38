#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "standin/host/named_inputs.h"

namespace studies::standin {

/// What the user asked for.
struct Request {
  bool help = false;  ///< When set, nothing else is.
  std::string study;
  std::string chart;
  InputTexts inputs;  ///< Those of the inputs file and of the command line, merged.
  double pointvalue = 1;
  std::optional<std::string> symbol;
  std::optional<double> today;
};

/// Takes the words after the program's name, and reads the inputs file. Throws `BadInput`.
Request ParseCommandLine(std::span<const std::string> words);

std::string_view HelpText();

}  // namespace studies::standin
