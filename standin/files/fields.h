#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

// Small pieces of text, as users write them and as messages quote them.

namespace studies::standin {

inline std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

/// The whole of `text` as a finite decimal number, with or without a sign, in no locale.
inline std::optional<double> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

inline std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

inline std::string NotANumber(std::string_view text) {
  return Quoted(text) + " is not a finite number";
}

}  // namespace studies::standin
