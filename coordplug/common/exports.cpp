#include "coordplug/common/grid.h"
#include "platform/binary.h"

#include <algorithm>
#include <cmath>

namespace {

/// Writes the text, cut to fit, and its terminator. The rest of the buffer is left alone.
void CopyText(std::string_view text, char* buffer, int size)
{
    kv::SetFieldText({buffer, std::min<std::size_t>(text.size() + 1, std::max(size, 0))}, text);
}

} // namespace

void Orthodrome(TCoords* start, const TCoords* dest, float step)
{
    const float dx = dest->x - start->x;
    const float dy = dest->y - start->y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0)
        return;
    start->x += dx * step / distance;
    start->y += dy * step / distance;
}

void ConvertTo(const TCoords* src, TCoords* dest)
{
    *dest = kv::PluginGrid().ToGrid(*src);
}

void ConvertFrom(const TCoords* src, TCoords* dest)
{
    *dest = kv::PluginGrid().ToGeographic(*src);
}

void MakeText(const TCoords* data, char* sx, char* sy)
{
    const kv::CoordTexts texts = kv::PluginGrid().TextsOf(*data);
    CopyText(texts.X, sx, CoordTextSize);
    CopyText(texts.Y, sy, CoordTextSize);
}

void ExtractData(const char* sx, const char* sy, TCoords* data)
{
    if (const std::optional<TCoords> position = kv::PluginGrid().PositionOf(sx, sy))
        *data = *position;
}

void GetValidChars(char* s, int l, int /*vert*/)
{
    CopyText(kv::PluginGrid().ValidChars(), s, l);
}

int ValidateInput(const char* sx, const char* sy, const TCoords* min, const TCoords* max)
{
    const std::optional<TCoords> at = kv::PluginGrid().PositionOf(sx, sy);
    return at && min->x <= at->x && at->x <= max->x && min->y <= at->y && at->y <= max->y ? 1 : 0;
}

void GetSysName(char* s, int l)
{
    CopyText(kv::PluginGrid().Name(), s, l);
}
