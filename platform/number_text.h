#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, with a decimal point in every locale.
//
// The readers skip leading blanks and tabs and accept either sign. An integer out of range saturates. A real may come
// out infinite or NaN ("1e999", "nan"): whoever computes with it checks.
namespace kv {

/// Reads the number at the start of `text` and moves `text` behind it. Without a number `text` stays as it is.
std::optional<int> TakeInt(std::string_view& text);
std::optional<double> TakeDouble(std::string_view& text);

/// The number at the start of the text, whatever follows it; 0 when there is none.
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);

/// The number that is the whole text, blanks around it aside. An integer out of range is no number here.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text without an exponent that reads back as the same float: "50", "145.5".
std::string ShortestText(float value);

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

} // namespace kv
