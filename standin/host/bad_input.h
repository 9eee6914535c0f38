#pragma once

#include <stdexcept>

namespace studies::standin {

/// Something that the user gave is wrong. Always found before the first bar is calculated.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace studies::standin
