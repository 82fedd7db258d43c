#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale. Strings are UTF-8.
namespace engine {

/// The shortest form that reads back the same: "100", "11.25".
std::string ToText(float value);
/// The shortest form of the value rounded to at most `max_decimals` decimals: 36.399994 with 2 gives "36.4".
std::string ToText(float value, int max_decimals);
/// A fixed number of decimals, halves away from zero, padded with zeros to `min_digits` before the point:
/// the pattern "#0.00" is `ToFixed(x, 2)` and "00" is `ToFixed(x, 0, 2)`.
std::string ToFixed(float value, int decimals, int min_digits = 1);

/// The whole text, apart from surrounding blanks, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
/// Keeps empty pieces, so the answer is never empty. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
