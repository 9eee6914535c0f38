#pragma once

#include "standin/host/library_folder.h"
#include "standin/host/line_printer.h"
#include "standin/replay/command_line.h"

namespace studies::standin {

/// Runs the study over the chart. Chart and inputs are checked in full before the first bar.
void Replay(const Request& request, LibraryFolder& libraries, const LineSink& print);

}  // namespace studies::standin
