#include "korvane/core/project/project_export.h"

#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/list_text.h"
#include "platform/binary.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

namespace kv {
namespace {

std::string Polish(std::string_view utf8)
{
    return Utf8ToCp1250(utf8).value();
}

std::string SiteLine(const TBaseStation& station)
{
    return station.Name + '\t' + FormatLatitude(station.Y) + '\t' + FormatLongitude(station.X) + '\t' +
           FormatPicture("##0.0", station.E) + '\n';
}

std::string TransmitterLine(const TBaseStation& station, const TProject& project, const Environment& env)
{
    const AntennaFileHeader antenna = station.LoadAntenna(env).Header;
    return Format("%s\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\tH:%s, V:%s\n", station.Name.c_str(), station.H, station.A,
                  station.P, antenna.Gain - DipoleGainDbi, station.L_Tx, station.Erp(env, project.F),
                  std::string(FieldText(antenna.SymbolH)).c_str(), std::string(FieldText(antenna.SymbolV)).c_str());
}

} // namespace

std::string ExportProjectData(const TProject& project, const Environment& env)
{
    std::string text = "Projekt: " + project.Name + '\n';
    text += Polish("Częstotliwość: ") + Format("%g MHz\n", project.F);

    text += Polish("Stacja bazowa\tSzerokość geogr.\tDługość geogr.\tWysokość terenu\n");
    for (const auto& station : project.Bases)
        text += SiteLine(*station);
    text += '\n';

    text += Polish("Stacja bazowa\tWysokość anteny\tAzymut\tMoc nadajnika\tZysk anteny\tStraty w torze nadawania\t"
                   "ERP [dBW]\tSymbol charakterystyki anteny\n");
    for (const auto& station : project.Bases)
        text += TransmitterLine(*station, project, env);
    return text + '\n';
}

} // namespace kv
