#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "standin/files/fields.h"

namespace studies::standin {

/// Reads a text file line by line, passing over a UTF-8 mark, blank lines and blanks at either end
/// of a line. Whatever goes wrong is thrown as a `Failure` that names the file.
template <class Failure>
class LineReader {
 public:
  /// `title` is what messages call the file.
  LineReader(const std::string& path, std::string title)
      : title(std::move(title)), file(path, std::ios::binary) {
    if (!file) FailToRead();
  }

  /// Valid until the next call; nothing at the end of the file.
  std::optional<std::string_view> Next() {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    while (std::getline(file, line)) {
      if (++number == 1 && line.starts_with(kUtf8Mark)) line.erase(0, kUtf8Mark.size());
      if (line.find('\0') != std::string::npos) FailOnLine("holds a zero byte; is it UTF-16?");
      const std::string_view text = Trimmed(line);
      if (!text.empty()) return text;
    }
    if (file.bad()) FailToRead();
    return std::nullopt;
  }

  [[noreturn]] void Fail(const std::string& cause) const { throw Failure(title + ": " + cause); }

  [[noreturn]] void FailOnLine(const std::string& cause) const {
    Fail("line " + std::to_string(number) + ": " + cause);
  }

 private:
  [[noreturn]] void FailToRead() const {
    const int error = errno;
    Fail(std::string("cannot be read: ") + std::strerror(error));
  }

  std::string title;
  std::ifstream file;
  std::string line;
  std::size_t number = 0;
};

}  // namespace studies::standin
