/*
 * Converts numbers to and from text and does small string jobs. Rounding goes by the shortest
 * decimal text: `ToFixed` reads back what `ToText` writes and rounds that as a double, and the
 * `ToText` with a decimal limit shortens the result of `ToFixed` again.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // `from_chars` itself accepts neither leading blanks nor a plus sign.
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12px" fails because parsing stops before the end; empty text and numbers out of range give an
  // error.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

// Negative zero also equals 0, so it is written "0" and not "-0".
std::string ToText(float value) { return fmt::format("{}", value == 0 ? 0.0F : value); }

std::string ToText(float value, int max_decimals) {
  // 36.399994 with 2 decimals becomes "36.40", is read back as 36.4 and written as "36.4".
  return ToText(static_cast<float>(ParseNumber<double>(ToFixed(value, max_decimals)).value_or(value)));
}

std::string ToFixed(float value, int decimals, int min_digits) {
  // Rounds the number as it is written, so that 0.35 gives "0.4" although the float lies just below.
  const double written = ParseNumber<double>(ToText(value)).value_or(value);
  const double scale = std::pow(10.0, decimals);
  // 1.005 times 100 lands just below 100.5 as a double; the 1e-9 lifts it over, so the result is
  // 1.01.
  const double rounded = std::floor(std::abs(written) * scale + 0.5 + 1e-9) / scale;
  // The width includes the point and the decimals: 3.5 with 2 decimals and 2 digits has width 5
  // and gives "03.50".
  const int width = min_digits + (decimals > 0 ? decimals + 1 : 0);
  // The sign stands outside the padding and is dropped when the number rounds to zero: -0.04 with
  // 1 decimal gives "0.0".
  return fmt::format("{}{:0{}.{}f}", value < 0 && rounded > 0 ? "-" : "", rounded, width, decimals);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  // `substr` would throw on a text of blanks only.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator, which may be empty: "a,,b," gives "a", "", "b" and "".
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever without shortening the text, so it replaces nothing.
  // Inserted text is not searched again.
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace engine
