// qxoutput64: appends status records to their files.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "runtime/host/external_libraries.h"
#include "standin/libraries/study_path.h"

namespace studies {
namespace {

// One unbuffered write, so that a reader of the file never meets half a record.
bool Append(const std::string& path, const std::string& record) {
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return false;
  std::setbuf(file, nullptr);
  const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::int32_t outputfile(const char* path, const char* line) {
  if (!Append(standin::SystemPath(path), std::string(line) + '\n')) {
    const int error = errno;
    throw std::runtime_error("status file " + standin::ShownPath(path) +
                             ": cannot be written: " + std::strerror(error));
  }
  return 0;
}

}  // namespace studies
