#pragma once

#include <algorithm>
#include <string>

namespace studies::standin {

/// A path as messages show it, the same on every system: with "/" where a study joins with "\".
inline std::string ShownPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

/// A study's path as this system opens it.
inline std::string SystemPath(const std::string& path) {
#ifdef _WIN32
  return path;
#else
  return ShownPath(path);
#endif
}

}  // namespace studies::standin
