// qxoutput64: appends status records to their files.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>

#include "runtime/host/external_libraries.h"
#include "standin/libraries/study_path.h"

namespace studies {
namespace {

// One unbuffered write, so that a reader does not meet half a record. What a full disk has cut
// short is taken back, or the next record would run on from it. Returns the error number, or 0.
int Append(const std::string& path, const std::string& record) {
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return errno;
  std::setbuf(file, nullptr);
  const auto sizebefore = lseek(fileno(file), 0, SEEK_END);

  int error = 0;
  if (std::fwrite(record.data(), 1, record.size(), file) != record.size()) {
    error = errno != 0 ? errno : EIO;
    std::ignore = ftruncate(fileno(file), sizebefore);
  }
  if (std::fclose(file) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::int32_t outputfile(const char* path, const char* line) {
  if (const int error = Append(standin::SystemPath(path), std::string(line) + '\n')) {
    throw std::runtime_error("status file " + standin::ShownPath(path) +
                             ": cannot be written: " + std::strerror(error));
  }
  return 0;
}

}  // namespace studies
