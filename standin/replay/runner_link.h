#pragma once

#include "standin/host/library_folder.h"

namespace studies::standin {

/// Loads StudyRunner and sends the program's own `_EL_` calls there; call it before any host is
/// made. Left to the system's loader, the runner could come from a search path, and a missing one
/// would stop the program before it could say so.
void LinkRunner(LibraryFolder& libraries);

}  // namespace studies::standin
