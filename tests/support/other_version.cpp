#include "runtime/host/study_exports.h"

std::int32_t studies::Version() { return kInterfaceVersion - 1; }
