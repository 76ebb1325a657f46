#pragma once

#include <string>
#include <string_view>

// The sections and keys of a task file.
namespace kv::task_file {

constexpr std::string_view Config = "CONFIG";
constexpr std::string_view Map = "Map";
constexpr std::string_view Frequency = "F";
constexpr std::string_view Step = "Step";
constexpr std::string_view MaxRange = "MAXRANGE";
constexpr std::string_view Tasks = "Tasks";
constexpr std::string_view Profile = "Profile";

/// Tasks are numbered from 1.
inline std::string TaskSection(int number)
{
    return "TASK" + std::to_string(number);
}
constexpr std::string_view Name = "Name";
constexpr std::string_view Method = "METHOD";
constexpr std::string_view TerrainUsage = "MODEL";
constexpr std::string_view X = "X";
constexpr std::string_view Y = "Y";
constexpr std::string_view TxHeight = "Hb";
constexpr std::string_view RxHeight = "Hm";
constexpr std::string_view Polarisation = "Pol";
constexpr std::string_view TimePercentage = "Pr";
constexpr std::string_view ResultFile = "O";

} // namespace kv::task_file
