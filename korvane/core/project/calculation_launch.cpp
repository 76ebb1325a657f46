#include "calculator/task_file_format.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/core/common/texts.h"
#include "korvane/core/common/user_interface.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/process.h"
#include "platform/text.h"

namespace kv {
namespace {

constexpr std::string_view TaskFileName = "kvprop.dat";

/// The text of a task file. Values go in exactly as they are, for the calculator knows no quoting.
class TaskText {
public:
    void AddSection(std::string_view name) { text_.append("[").append(name).append("]\r\n"); }

    void Add(std::string_view key, std::string_view value)
    {
        RequireStorable(value, TextPlace::TaskValue);
        text_.append(key).append("=").append(value).append("\r\n");
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

/// The calculator adds the extensions of both grids itself. Empty when it could not find the file that way.
std::string MapBasePath(const LoadedMap& map)
{
    const std::string path = GetElevationFileName(map);
    return EndsWithNoCase(path, ElevationFileExt) ? path.substr(0, path.size() - ElevationFileExt.size()) : "";
}

/// The station's result file for the class. One that has no name yet gets it now, and keeps it from run to run.
fs::path AssignResultFile(TProject& project, int baseIndex, int receiverIndex)
{
    TBaseStation& station = *project.Bases.at(baseIndex);
    const TReceiver& receiver = *project.Receivers.at(receiverIndex);
    if (const ResultEntry* entry = station.FindResult(receiver))
        return entry->File;
    std::string name = TimeStampId() + Format("_%02d_%02d", baseIndex + 1, receiverIndex + 1);
    return station.Fields.emplace_back(ResultEntry{project.ActiveProjectDir() / name.append(ResultFileExt), &receiver})
        .File;
}

void AddTask(TaskText& text, const TBaseStation& station, MapPoint position, const TReceiver& receiver,
             const fs::path& resultFile)
{
    text.Add(task_file::Name, station.Name);
    text.Add(task_file::Method, receiver.Method);
    text.Add(task_file::TerrainUsage, std::to_string(receiver.Options));
    text.Add(task_file::X, FormatFloatText("%f", position.x));
    text.Add(task_file::Y, FormatFloatText("%f", position.y));
    text.Add(task_file::TxHeight, FormatFloatText("%f", station.H));
    text.Add(task_file::RxHeight, FormatFloatText("%f", receiver.H));
    text.Add(task_file::Polarisation, std::to_string(receiver.RxPol));
    text.Add(task_file::TimePercentage, ShortestText(receiver.Prob));
    text.Add(task_file::ResultFile, FilePathText(resultFile.native()));
}

std::string MakeTasks(TProject& project, const CalculationChoice& choice, const LoadedMap& map)
{
    TaskText text;
    text.AddSection(task_file::Config);
    text.Add(task_file::Map, FilePathText(MapBasePath(map)));
    text.Add(task_file::Frequency, FormatFloatText("%.1f", project.F));
    text.Add(task_file::Tasks, std::to_string(choice.Bases.size() * choice.Receivers.size()));
    text.Add(task_file::MaxRange, std::to_string(choice.RangeKm));

    int number = 0;
    for (const int baseIndex : choice.Bases) {
        const TBaseStation& station = *project.Bases.at(baseIndex);
        const MapPoint position = GeoToMapPoint(map, station.Position());
        for (const int receiverIndex : choice.Receivers) {
            text.AddSection(task_file::TaskSection(++number));
            AddTask(text, station, position, *project.Receivers.at(receiverIndex),
                    AssignResultFile(project, baseIndex, receiverIndex));
        }
    }
    return text.Text();
}

} // namespace

int RangeKmFromText(std::string_view text)
{
    return ParseInt(text).value_or(DefaultRangeKm);
}

void TProject::RunCalculations(const CalculationChoice& choice, const LoadedMap& map, UserInterface& ui)
{
    const fs::path taskFile = ActiveProjectDir() / TaskFileName;
    WriteFile(taskFile, MakeTasks(*this, choice, map));

    const fs::path calculator = ReadPathSetting(env_, setting::PropPrg);
    if (calculator.empty()) {
        ui.ShowMessage(MessageKind::Error, "Propagation tool is not defined");
        return;
    }
    if (!StartProcess({calculator, taskFile}))
        ui.ShowMessage(MessageKind::Error, "Cannot start propagation tool");
    Save();
}

} // namespace kv
