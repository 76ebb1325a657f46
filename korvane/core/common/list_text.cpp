#include "korvane/core/common/list_text.h"

#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

template <class Value, class Reader>
void ParseList(std::string_view text, std::span<Value> values, Reader read)
{
    const std::vector<std::string_view> items = Tokenize(text, ",");
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = i < items.size() ? static_cast<Value>(read(items[i])) : values[0];
}

template <class Value, class Writer>
std::string FormatList(std::span<const Value> values, Writer write)
{
    std::string text;
    for (const Value value : values) {
        if (!text.empty())
            text += ',';
        text += write(value);
    }
    return text;
}

} // namespace

void ParseIntList(std::string_view text, std::span<int> values)
{
    ParseList(text, values, LeadingInt);
}

void ParseDoubleList(std::string_view text, std::span<double> values)
{
    ParseList(text, values, LeadingDouble);
}

void ParseFloatList(std::string_view text, std::span<float> values)
{
    ParseList(text, values, LeadingDouble);
}

std::vector<float> ParseFloatArray(std::string_view text, int count)
{
    std::vector<float> values(std::max(count, 0));
    ParseFloatList(text, values);
    return values;
}

std::vector<float> LinearRamp(float max, int count)
{
    std::vector<float> values(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(static_cast<double>(i) * max / count);
    return values;
}

std::string FormatPicture(std::string_view picture, double value)
{
    const std::size_t point = picture.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    // printf alone would round a half to the even digit, and keep the sign of a value that rounds to zero.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return Format("%.*f", decimals, rounded == 0 ? 0.0 : rounded);
}

std::string FormatDoubleList(std::string_view picture, std::span<const double> values)
{
    return FormatList(values, [picture](double value) { return FormatPicture(picture, value); });
}

std::string FormatFloatList(std::string_view picture, std::span<const float> values)
{
    return FormatList(values, [picture](float value) { return FormatPicture(picture, value); });
}

std::string FormatIntList(std::span<const int> values)
{
    return FormatList(values, [](int value) { return std::to_string(value); });
}

} // namespace kv
