#include "korvane/core/project/project.h"

#include "korvane/core/common/storable_text.h"
#include "korvane/core/common/user_interface.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/project/workspace.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace kv {
namespace {

constexpr std::string_view DefaultUserObjectsName = "objects.usr";
constexpr int UserObjectShape = -1;

struct Band {
    float BelowMhz;
    float MinField;
};

constexpr std::array<Band, 7> Bands{{{68, 0}, {145, 6}, {380, 12}, {400, 18}, {800, 20}, {1500, 26}, {1900, 35}}};
constexpr float MinFieldAboveBands = 21;

template <class T>
int PositionOf(const std::vector<std::unique_ptr<T>>& items, const T& item)
{
    const auto found = std::ranges::find_if(items, [&](const auto& candidate) { return candidate.get() == &item; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
const T* ItemAt(const std::vector<std::unique_ptr<T>>& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? items[index].get() : nullptr;
}

} // namespace

TProject::TProject(const Environment& env, StoredSettings& settings) : env_(env), settings_(settings) {}

void TProject::AddBase(TBaseStation station)
{
    // Once in the project, such a text would make every later save fail.
    RequireStorable(station.Name, TextPlace::ProjectText);
    RequireStorable(station.Antenna.native(), TextPlace::ProjectText);
    Bases.push_back(std::make_unique<TBaseStation>(std::move(station)));
    Save();
}

void TProject::AddReceiverClass(TReceiver receiver)
{
    RequireStorable(receiver.Name, TextPlace::ProjectText);
    RequireStorable(receiver.Method, TextPlace::ProjectText);
    Receivers.push_back(std::make_unique<TReceiver>(std::move(receiver)));
    Save();
}

void TProject::DeleteBase(const TBaseStation& station)
{
    const int index = IndexOf(station);
    if (index < 0)
        return;
    const std::vector<ResultEntry> results = station.Fields;
    Bases.erase(Bases.begin() + index);

    SaveAndRemoveResults(results);
}

void TProject::DeleteReceiverClass(const TReceiver& receiver)
{
    const int index = IndexOf(receiver);
    if (index < 0)
        return;
    const auto isOfClass = [&](const ResultEntry& entry) { return entry.Receiver == &receiver; };
    std::vector<ResultEntry> results;
    for (const auto& station : Bases) {
        std::ranges::copy_if(station->Fields, std::back_inserter(results), isOfClass);
        std::erase_if(station->Fields, isOfClass);
    }
    Receivers.erase(Receivers.begin() + index);

    int& current = settings_.ViewSettings.CurrentReceiverIndex;
    if (current == index)
        current = 0;
    else if (current > index)
        --current;

    SaveAndRemoveResults(results);
}

void TProject::SaveAndRemoveResults(const std::vector<ResultEntry>& results) const
{
    // The results go last: when the save fails, the file that stands still lists them. Most lie in the project's
    // folder, which the save's batch has read already: it is read once rather than again or for each missing file.
    FileBatch batch;
    Save(batch);
    for (const ResultEntry& entry : results)
        batch.RemoveFile(entry.File);
}

TReceiver& TProject::NewReceiverClass(std::string name, float height, float gain)
{
    TReceiver receiver{.Name = std::move(name), .H = height, .G = gain, .Method = env_.DefModel};
    return *Receivers.emplace_back(std::make_unique<TReceiver>(std::move(receiver)));
}

const TReceiver* TProject::FindReceiverClass(std::string_view name) const
{
    const auto found = std::ranges::find_if(Receivers, [&](const auto& receiver) { return receiver->Name == name; });
    return found == Receivers.end() ? nullptr : found->get();
}

int TProject::IndexOf(const TBaseStation& station) const
{
    return PositionOf(Bases, station);
}

int TProject::IndexOf(const TReceiver& receiver) const
{
    return PositionOf(Receivers, receiver);
}

const TBaseStation* TProject::BaseAt(int index) const
{
    return ItemAt(Bases, index);
}

const TReceiver* TProject::ReceiverAt(int index) const
{
    return ItemAt(Receivers, index);
}

double TProject::PowerFieldConstant() const
{
    // P = E^2 (lambda / pi)^2 / 480 in W and V/m; the 90 dB turn these into mW and uV/m.
    return -20 * std::log10(std::numbers::pi * F / 300) - 10 * std::log10(480.0) - 90;
}

void TProject::ReloadUserObjects()
{
    UserObjects = std::make_unique<TMapLayer>(TMapLayer{.Geographic = true,
                                                        .FilePath = UserObjectsFile,
                                                        .Type = LayerType::Points,
                                                        .Color = settings_.ViewSettings.ObjColor,
                                                        .Shape = UserObjectShape});
    LoadLayerObjects(*UserObjects);
}

void TProject::SetDefaultUserObjects()
{
    if (!UserObjects)
        ReloadUserObjects();
    if (!UserObjectsFile.empty()) {
        SaveLayerObjects(*UserObjects);
        return;
    }
    UserObjectsFile = ActiveProjectDir() / DefaultUserObjectsName;
    UserObjects->FilePath = UserObjectsFile;

    // Another project in this folder may keep its objects under that name already, and must not lose them.
    LoadLayerObjects(*UserObjects);
    SaveLayerObjects(*UserObjects);
    Save();
}

void TProject::ThresholdsChanged(const Workspace& work, UserInterface& ui)
{
    if (work.ViewMode == TViewMode::Field || work.ViewMode == TViewMode::Coverage)
        ui.UpdateThresholds();
}

float FieldToPowerIsotropic(const TProject& project, float field)
{
    return static_cast<float>(field + project.PowerFieldConstant());
}

float BandMinFieldStrength(const TProject& project)
{
    const auto* band =
        std::ranges::find_if(Bands, [&](const Band& candidate) { return project.F < candidate.BelowMhz; });
    return band == Bands.end() ? MinFieldAboveBands : band->MinField;
}

} // namespace kv
