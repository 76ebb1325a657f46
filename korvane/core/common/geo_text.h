#pragma once

#include <string>
#include <string_view>

// Signed degrees as text. The hemisphere letter carries the sign; a field that a text lacks reads as 0.
namespace kv {

/// "019E15.00": degrees, hemisphere, minutes and seconds, to the nearest second.
std::string FormatLongitude(float degrees);

/// "52N30.00"
std::string FormatLatitude(float degrees);

double ParseLongitude(std::string_view text);
double ParseLatitude(std::string_view text);

/// The form that object files may use: 19E15'00"
double ParseLongitudeDms(std::string_view text);
double ParseLatitudeDms(std::string_view text);

} // namespace kv
