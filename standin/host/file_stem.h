#pragma once

#include <string>
#include <string_view>

namespace studies::standin {

/// A file's name without folder or extension. Both kinds of slash end a folder, on every system.
inline std::string FileStem(std::string_view path) {
  const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
  const std::size_t dot = name.rfind('.');
  return std::string(dot == 0 ? name : name.substr(0, dot));
}

}  // namespace studies::standin
