#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lists of numbers separated by commas.
namespace kv {

/// Fills all of `values`. Surplus items are ignored; places without an item get a copy of values[0].
void ParseIntList(std::string_view text, std::span<int> values);
void ParseDoubleList(std::string_view text, std::span<double> values);
void ParseFloatList(std::string_view text, std::span<float> values);

/// ParseFloatList into `count` zeros.
std::vector<float> ParseFloatArray(std::string_view text, int count);

/// 0, max / count, 2 * max / count ... without max itself.
std::vector<float> LinearRamp(float max, int count);

/// A number with as many decimals as the picture ("0", "###0", "0.0") has, rounded half away from zero.
std::string FormatPicture(std::string_view picture, double value);

std::string FormatDoubleList(std::string_view picture, std::span<const double> values);
std::string FormatFloatList(std::string_view picture, std::span<const float> values);
std::string FormatIntList(std::span<const int> values);

} // namespace kv
