#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace studies::test {

using Lines = std::vector<std::string>;

/// The words with blanks between them.
template <class... Rest>
std::string Words(const auto& first, const Rest&... rest) {
  std::ostringstream line;
  line << first;
  ((line << ' ' << rest), ...);
  return line.str();
}

inline Lines Split(std::string_view text, char separator) {
  Lines pieces;
  std::istringstream stream{std::string(text)};
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

/// The failure that a test host raises. No `std::exception`, so nothing can pass for it.
struct Injected {};

/// What a study has asked of a host, one line for each call.
class Journal {
 public:
  void Note(const auto&... words) {
    lines.push_back(Words(words...));
    if (!failon.empty() && lines.back().starts_with(failon)) throw Injected();
  }

  /// The lines since the last call.
  Lines Take() { return std::exchange(lines, {}); }

  /// The same, without those that start with one of `noise`.
  Lines TakeWithout(const Lines& noise) {
    for (const std::string& start : noise) {
      std::erase_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    }
    return Take();
  }

  std::string failon;  ///< A call whose line starts with this fails.

 private:
  Lines lines;
};

}  // namespace studies::test
