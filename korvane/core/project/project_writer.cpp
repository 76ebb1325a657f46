#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/list_text.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/core/project/project.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"

namespace kv {
namespace {

/// Collects the lines of a project file.
class Lines {
public:
    void Add(std::string_view line) { text_.append(line).append("\r\n"); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

/// A text for a "%s" between double quotes. Throws Error when it cannot stand there.
const char* Checked(const std::string& text)
{
    RequireStorable(text, TextPlace::ProjectText);
    return text.c_str();
}

std::string AntennaLine(const TBaseStation& station)
{
    std::string line =
        Format(R"(    <Antenna Name="%s" N="%d")", Checked(FilePathText(station.Antenna.native())), station.N);
    if (station.N > 1) {
        line += Format(R"( R="%.1f" Mount="%s" Tilt="%s" Phase="%s")", station.R,
                       FormatFloatList("0.0", station.Mount).c_str(), FormatFloatList("0.0", station.Tilt).c_str(),
                       FormatFloatList("0.0", station.Phase).c_str());
    }
    return line + "></Antenna>";
}

void AddStation(Lines& lines, const TBaseStation& station)
{
    lines.Add(Format(R"(  <Base Name="%s">)", Checked(station.Name)));
    lines.Add(Format(R"(    <Location X="%s" Y="%s" E="%.1f"></Location>)", FormatLongitude(station.X).c_str(),
                     FormatLatitude(station.Y).c_str(), station.E));
    lines.Add(Format(R"(    <BSParams H="%.1f" A="%.1f" P_dB="%.1f" L_Tx="%.1f" L_Rx="%.1f" TxPol="%d"></BSParams>)",
                     station.H, station.A, station.P_dB, station.L_Tx, station.L_Rx, station.TxPol));
    lines.Add(AntennaLine(station));
    for (const ResultEntry& entry : station.Fields) {
        if (entry.Receiver != nullptr) {
            lines.Add(Format(R"(    <Field Receiver="%s" File="%s"></Field>)", Checked(entry.Receiver->Name),
                             Checked(FilePathText(entry.File.filename().native()))));
        }
    }
    lines.Add("  </Base>");
}

void AddReceiver(Lines& lines, const TReceiver& receiver)
{
    lines.Add(Format(R"(  <Receiver Name="%s">)", Checked(receiver.Name)));
    lines.Add(Format(R"(    <Model Method="%s" Options="%d"></Model>)", Checked(receiver.Method), receiver.Options));
    if (receiver.LineOfSight) {
        lines.Add(Format(R"(    <RXParams H="%.1f" KVSIGHT="1" N_min="%d"></RXParams>)", receiver.H, receiver.N_min));
    } else {
        lines.Add(Format(R"(    <RXParams H="%.1f" P="%.1f" G="%.1f" Prob="%.1f" P_min="%.1f" RxPol="%d"></RXParams>)",
                         receiver.H, receiver.P, receiver.G, receiver.Prob, receiver.P_min, receiver.RxPol));
    }
    lines.Add("  </Receiver>");
}

void AddVisual(Lines& lines, const TProject& project, const StoredSettings& settings)
{
    const TViewSettings& view = settings.ViewSettings;
    lines.Add("  <Visual>");
    lines.Add(Format("    <AutoLoad>%d</AutoLoad>", view.AutoLoad));
    lines.Add(
        Format(R"(    <Bases All="%d" Color="%s">%d</Bases>)", view.All, ColorToText(view.Color).c_str(), view.Bases));
    lines.Add(Format(R"(    <Grid Spacing="%.0f">%d</Grid>)", view.Spacing, view.Grid));
    lines.Add(Format("    <Receiver>%d</Receiver>", view.CurrentReceiverIndex));
    lines.Add(Format("    <Thr>%s</Thr>", FormatDoubleList("###0", project.Thr).c_str()));
    lines.Add(Format(R"(    <UserObjects File="%s" ObjColor="%s">%d</UserObjects>)",
                     Checked(FilePathText(project.UserObjectsFile.filename().native())),
                     ColorToText(view.ObjColor).c_str(), view.UserObjects));
    lines.Add(Format("    <Zoom>%d</Zoom>", settings.ZoomLevel));
    lines.Add("  </Visual>");
}

void AddPrint(Lines& lines, const TPrintSettings& print, const TPrintArea& area)
{
    lines.Add("  <Print>");
    lines.Add(Format(R"(    <Area Org="%s" Size="%s"></Area>)", FormatIntList(std::array{area.OrgX, area.OrgY}).c_str(),
                     FormatIntList(std::array{area.Width, area.Height}).c_str()));
    lines.Add(Format("    <Scale>%d</Scale>", print.Scale));
    lines.Add(Format("    <PageFit>%d</PageFit>", print.PageFit));
    lines.Add(Format("    <PrintBases>%d</PrintBases>", print.PrintBases));
    lines.Add(Format("    <PrintUser>%d</PrintUser>", print.PrintUser));
    lines.Add(Format("    <TitleSize>%d</TitleSize>", print.TitleSize));
    lines.Add("  </Print>");
}

std::string ProjectText(const TProject& project, const Environment& env, const StoredSettings& settings)
{
    Lines lines;
    lines.Add(Format(R"(<Project Name="%s" Map="%s" F="%.1f">)", Checked(project.Name),
                     Checked(CollapseFilePath(env, project.Map)), project.F));
    lines.Add(Format(R"(  <FModel Method="%s" Options="%d"></FModel>)", Checked(project.Method), project.Options));
    for (const auto& station : project.Bases)
        AddStation(lines, *station);
    for (const auto& receiver : project.Receivers)
        AddReceiver(lines, *receiver);
    AddVisual(lines, project, settings);
    AddPrint(lines, settings.PrintSettings, settings.PrintArea);
    lines.Add("</Project>");
    return lines.Text();
}

/// Of the file that the write in that spelling replaces: a twin of the name in another reading is no concern of it.
void KeepBackup(const fs::path& path, FileBatch& batch, Spelling spelling)
{
    const std::optional<fs::path> project = batch.Find(path, spelling);
    if (!project)
        return;
    // The backup is named in the bytes of the project's own name, whichever reading those are.
    if (const std::optional<std::string> previous = ReadFile(*project))
        batch.WriteFile(project->native() + ".bak", *previous, Spelling::AsOnDisk);
    else if (FileExists(*project))
        throw Error("Cannot read " + ReadablePath(path) + " to keep its backup.");
}

} // namespace

void TProject::Save() const
{
    // The folder of a project of many stations holds many results, which a batch lists once for both files.
    FileBatch batch;
    Save(batch);
}

void TProject::Save(FileBatch& batch, Spelling spelling) const
{
    const std::string text = ProjectText(*this, env_, settings_);
    KeepBackup(FileName, batch, spelling);
    batch.WriteFile(FileName, text, spelling);
}

} // namespace kv
