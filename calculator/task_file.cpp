#include "calculator/task_file.h"

#include "calculator/task_file_format.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kv {
namespace {

/// At a step of 10 m that is 1000 km, as far as any model goes.
constexpr int MaxProfilePoints = 100'000;

float ToFloat(double value)
{
    RequireValidInput(std::abs(value) <= std::numeric_limits<float>::max());
    return static_cast<float>(value);
}

std::vector<float> ReadHeightList(const fs::path& path, int points)
{
    const std::string text = ReadFile(path).value_or("");
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<float> heights(points);
    for (auto line = lines.begin(); line != lines.end();) {
        if (!EqualsNoCase(*line++, "Profile="))
            continue;
        for (float& height : heights)
            height = line == lines.end() ? 0 : ToFloat(LeadingDouble(*line++));
    }
    return heights;
}

} // namespace

void RequireValidInput(bool condition)
{
    if (!condition)
        throw Error("Invalid input data");
}

TaskFile ReadTaskConfig(const TConfig& file)
{
    using namespace task_file;
    TaskFile config{PathFromFileText(file.GetString(Config, Map))};
    if (config.Map.empty())
        throw Error("Map not defined");
    config.FrequencyHz = ToFloat(file.GetFloat(Config, Frequency, 450) * 1e6);
    RequireValidInput(config.FrequencyHz > 0);
    config.Step = ToFloat(file.GetFloat(Config, Step, 0));
    config.RangeKm = ToFloat(file.GetFloat(Config, MaxRange, 100));
    config.TaskCount = file.GetInt(Config, Tasks, 1);

    const int mode = file.GetInt(Config, Profile, 0);
    RequireValidInput(mode >= 0 && mode <= 2);
    config.Mode = static_cast<RunMode>(mode);
    return config;
}

PropagationTask ReadTaskSection(const TConfig& file, int number)
{
    using namespace task_file;
    const std::string section = TaskSection(number);
    PropagationTask task{file.GetString(section, Name), PathFromFileText(file.GetString(section, ResultFile))};
    RequireValidInput(!task.Name.empty() && !task.ResultFile.empty());
    task.X = ToFloat(file.GetFloat(section, X, 0));
    task.Y = ToFloat(file.GetFloat(section, Y, 0));
    task.TerrainUsage = file.GetInt(section, TerrainUsage, 0);
    task.Link = {file.GetString(section, Method), ToFloat(file.GetFloat(section, TxHeight, 0)),
                 ToFloat(file.GetFloat(section, RxHeight, 2.5)), file.GetInt(section, Polarisation, 1),
                 file.GetInt(section, TimePercentage, 50)};
    if (task.Link.TimePercentage != 50 && task.Link.TimePercentage != 10)
        throw Error("Invalid probability value");
    return task;
}

ProfileTask ReadProfileTask(const fs::path& path)
{
    constexpr std::string_view Data = "Data";
    const TConfig file(path);
    const int step = file.GetInt(Data, task_file::Step, 0);
    const int points = file.GetInt(Data, "Points", 0);
    RequireValidInput(step >= 1 && step <= std::numeric_limits<std::int16_t>::max());
    RequireValidInput(points >= 1 && points <= MaxProfilePoints);
    return {step,
            ReadHeightList(path, points),
            file.GetInt(Data, task_file::TerrainUsage, 0),
            {file.GetString(Data, task_file::Method), ToFloat(file.GetFloat(Data, "H1", 0)),
             ToFloat(file.GetFloat(Data, "H2", 0))}};
}

} // namespace kv
