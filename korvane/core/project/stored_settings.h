#pragma once

#include "korvane/core/common/colour.h"
#include "maplib/map_format.h"

namespace kv {

struct TViewSettings {
    bool Grid = true;
    float Spacing = 5000; ///< Of the grid, in metres.
    bool Coords = false;
    bool Bases = true;
    bool All = true;
    FileColour Color = 0x0000FF;    ///< Of the base stations.
    FileColour ObjColor = 0xFF0000; ///< Of the user objects.
    bool AutoLoad = true;           ///< Show the elevation when a project is opened.
    bool UserObjects = true;
    int CurrentReceiverIndex = 0;
};

constexpr int MinPrintScale = 5;
constexpr int MaxPrintScale = 10000;
constexpr int MinTitleSize = 6;
constexpr int MaxTitleSize = 24;

struct TPrintSettings {
    int Scale = 100; ///< In thousands.
    bool PageFit = true;
    bool PrintBases = true;
    bool PrintUser = true;
    bool PrintLegend = true; ///< Not saved.
    int TitleSize = 14;      ///< Points.
    int LabelSize = 100;     ///< Percent; not saved.
    int LegendFontSize = 7;  ///< Points; fixed.
};

/// In map cells, from the south-western corner.
struct TPrintArea {
    int OrgX = 0;
    int OrgY = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TPrintArea&) const = default;
};

constexpr int ZoomMin = -5;
constexpr int ZoomMax = 5;

/// The settings that a project file stores but that belong to the program: what a file does not hold keeps the value
/// that the previous project left.
struct StoredSettings {
    TViewSettings ViewSettings;
    TPrintSettings PrintSettings;
    TPrintArea PrintArea;
    int ZoomLevel = 0; ///< ZoomMin to ZoomMax.

    /// Screen pixels per map cell.
    float ZoomScale() const;
};

/// Keeps the area inside the map; an empty one becomes the whole map. Without a grid the area stays as it is.
void ClampPrintArea(TPrintArea& area, const MapHeader& header);

} // namespace kv
