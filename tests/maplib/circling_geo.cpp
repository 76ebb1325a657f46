#include "coordplug/coord_exports.h"

void Orthodrome(TCoords* start, const TCoords* /*dest*/, float /*step*/)
{
    *start = {start->y, start->x};
}
