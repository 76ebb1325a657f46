#pragma once

#include "korvane/core/maps/transforms.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/test_installation.h"

namespace kv::test {

/// An installation with an open, still empty and unsaved project on a flat map without clutter.
struct SmallProject : TestInstallation {
    explicit SmallProject(const MapHeader& header = TestMapHeader(100, 80))
    {
        Work.ActiveProject = std::make_unique<TProject>(Env, Work);
        Project().FileName = Dir / "Projects/plan.kvp";
        Project().Name = "Plan";
        UseMap("Flat", header);
    }

    TProject& Project() const { return *Work.ActiveProject; }

    void UseMap(const std::string& name, const MapHeader& header)
    {
        WriteTestMap(Env.MapDir / name, header, [](int, int) { return 200; });
        Project().Map =
            Dir.Write("Maps/" + name + ".map", R"(<Map Name="Test"><Layer Name="Heights" Type="0" FilePath=")" + name +
                                                   R"(.elv"></Layer></Map>)");
        LoadLayerFile(Map, Env, Project().Map);
    }

    /// Adds, without saving, a valid station that stands on that cell.
    TBaseStation& Station(std::string name, double col = 50, double row = 40) const
    {
        const MapHeader& header = Map.LoadedMapHeader;
        const GeoPoint position = MapPointToGeo(
            Map, {static_cast<float>(header.X0 + col * header.dX), static_cast<float>(header.Y0 + row * header.dY)});
        TBaseStation station{.Name = std::move(name), .Antenna = "Omni.ant", .H = 30};
        station.X = static_cast<float>(position.Longitude);
        station.Y = static_cast<float>(position.Latitude);
        return *Project().Bases.emplace_back(std::make_unique<TBaseStation>(std::move(station)));
    }

    /// Reads the project file back, as a second project.
    TProject Reread() { return {Env, Work, Project().FileName}; }
};

} // namespace kv::test
