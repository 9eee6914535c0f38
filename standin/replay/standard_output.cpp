/*
 * Writes to standard output through the C library's buffer and turns each failure into an
 * exception.
 */
#include "standin/replay/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

namespace studies::standin {
namespace {

[[noreturn]] void FailToWrite() {
  throw std::system_error(errno, std::generic_category(), "standard output: cannot be written");
}

}  // namespace

void SetUpStandardStreams() {
#ifdef _WIN32
  // Text mode would turn each "\n" into "\r\n".
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  // By default either signal would end the process; ignored, the write fails with an error number.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void WriteOutput(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) FailToWrite();
}

void FlushOutput() {
  // `ferror` also catches an earlier failed write.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) FailToWrite();
}

}  // namespace studies::standin
