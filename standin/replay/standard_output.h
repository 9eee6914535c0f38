#pragma once

#include <string_view>

namespace studies::standin {

/// Makes both standard streams write the same bytes on every system, and a closed pipe or a limit
/// on file sizes a failure to write like any other.
void SetUpStandardStreams();

// These two throw when standard output cannot be written.
void WriteOutput(std::string_view text);
void FlushOutput();

}  // namespace studies::standin
