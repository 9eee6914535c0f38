#pragma once

#include <cstdint>

namespace studies {

class ExternalContext;

// The two libraries that the studies bind through `DllBinder`, and their exports. The studies test
// no result, so a library reports a failure by throwing. Texts end when the call returns.

inline constexpr const char* kOutputLibrary = R"(c:\quorvane\autotrading\qxoutput64.dll)";
inline constexpr const char* kListLibrary = R"(c:\quorvane\autotrading\elcollections_x64.dll)";

extern "C" {

/// Of the output library: writes one status record, which has no line end, to the file at `path`.
std::int32_t outputfile(const char* path, const char* line);

/// Of the list library, as are the next three: a new, empty list's id. No list is ever released.
double ListN_New(ExternalContext* context);
/// Loads the numbers of the file at `path` into the list.
std::int32_t ListN_ReadFile(ExternalContext* context, double id, const char* path);
/// One number of the list; the first is element 1.
double ListN_Get(ExternalContext* context, double id, std::int32_t element);
/// Empties the list.
std::int32_t ListN_Clear(ExternalContext* context, double id);
}

}  // namespace studies
