#pragma once

#include "korvane/core/environ/environment.h"
#include "korvane/core/maps/map_layer.h"
#include "korvane/core/project/base_station.h"
#include "korvane/core/project/receiver.h"
#include "korvane/core/project/stored_settings.h"
#include "platform/paths.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv {

class FileBatch;

constexpr std::string_view InitialProjectModel = "kvhata";
constexpr std::string_view ResultFileExt = ".kvo";

constexpr int DefaultRangeKm = 100;

/// What the user chose in the calculation dialog.
struct CalculationChoice {
    std::vector<int> Bases; ///< Positions in the project's lists, ascending.
    std::vector<int> Receivers;
    int RangeKm = DefaultRangeKm;
};

/// The range that the text of the calculation dialog gives: its integer, or DefaultRangeKm when it holds none.
int RangeKmFromText(std::string_view text);

/// A project. Its file also stores the program's view and print settings and abbreviates paths by the installation's
/// folders, so a project refers to both for as long as it lives.
///
/// Whatever saves throws Error when that fails. The change then stays in memory and the old file stands.
class TProject {
public:
    TProject(const Environment& env, StoredSettings& settings);

    /// Reads a project file, but not its map. Throws Error, and then `settings` are unchanged.
    TProject(const Environment& env, StoredSettings& settings, const fs::path& path);

    /// Fills an empty project from an old-format file (.kvn), loads its map and saves it as a .kvp beside that file.
    /// Throws Error, and writes nothing, when the file cannot be read or its positions cannot be converted.
    void ImportOldProject(const fs::path& path, LoadedMap& map);

    /// Writes FileName and keeps the previous file as FileName + ".bak".
    void Save() const;

    // These four save. An addition with a text that the file cannot hold throws and changes nothing. The removals
    // delete the result files concerned once the save has succeeded.
    void AddBase(TBaseStation station);
    void AddReceiverClass(TReceiver receiver);
    void DeleteBase(const TBaseStation& station);
    /// The current class stays current; when it is the one removed, the first becomes so.
    void DeleteReceiverClass(const TReceiver& receiver);

    /// Appends a class with the default model, without saving.
    TReceiver& NewReceiverClass(std::string name, float height, float gain);

    /// The first class of exactly that name, or null.
    const TReceiver* FindReceiverClass(std::string_view name) const;

    /// The position in Bases or Receivers, or -1.
    int IndexOf(const TBaseStation& station) const;
    int IndexOf(const TReceiver& receiver) const;

    /// Null when the list has no such position.
    const TBaseStation* BaseAt(int index) const;
    const TReceiver* ReceiverAt(int index) const;

    void SetFrequency(float frequencyMhz) { F = frequencyMhz; }

    /// K of P [dBm] = E [dB(uV/m)] + G [dBi] + K at the project's frequency.
    double PowerFieldConstant() const;

    /// The folder of the project file. Result files, user objects and the task file lie there.
    fs::path ActiveProjectDir() const { return FileName.parent_path(); }

    /// Builds the user-objects layer anew from UserObjectsFile.
    void ReloadUserObjects();

    /// Writes the user objects. A project without a file for them gets objects.usr, with the objects that such a file
    /// may hold already, and is saved.
    void SetDefaultUserObjects();

    /// Shows the first failing test and returns false, or returns true.
    bool Validate(const LoadedMap& map, UserInterface& ui) const;

    /// To be called after Thr has changed.
    static void ThresholdsChanged(const Workspace& work, UserInterface& ui);

    /// Writes the task file, starts the calculator on it without waiting, and saves. Throws Error, and starts nothing,
    /// when the task file cannot be made.
    void RunCalculations(const CalculationChoice& choice, const LoadedMap& map, UserInterface& ui);

    /// The model's results for 10 W e.i.r.p. along a profile from a station, to the station `farBaseIndex` or, when
    /// that is -1, to a terminal of a receiver class. Element 0 is NearRangeValue, and the results end before the first
    /// height without data. `codes` may be empty. Nothing when there is no prediction.
    std::optional<std::vector<float>> PredictProfile(const LoadedMap& map, std::span<const float> heights,
                                                     std::span<const int> codes, int baseIndex, int farBaseIndex,
                                                     int receiverIndex) const;

    fs::path FileName;
    std::string Name;
    fs::path Map;             ///< The map-layer file.
    fs::path UserObjectsFile; ///< Empty when there is none.
    std::string Method{InitialProjectModel};
    int Options = 0;                        ///< Terrain usage.
    float F = 450;                          ///< MHz
    std::array<double, 4> Thr{0, 4, 8, 12}; ///< The class limits in dB above a receiver class's minimum.
    std::vector<std::unique_ptr<TBaseStation>> Bases;
    std::vector<std::unique_ptr<TReceiver>> Receivers;
    std::unique_ptr<TMapLayer> UserObjects; ///< None until it is built.

private:
    /// `spelling` is that of FileName, which is looked up in every reading unless it is made from another file's name.
    void Save(FileBatch& batch, Spelling spelling = Spelling::AnyReading) const;
    /// Saves, then deletes the result files that a removal took out of the project.
    void SaveAndRemoveResults(const std::vector<ResultEntry>& results) const;

    const Environment& env_;
    StoredSettings& settings_;
};

/// The power in dBm that a field strength gives at an isotropic antenna.
float FieldToPowerIsotropic(const TProject& project, float field);

/// The field strength in dB(uV/m) that counts as interference in the project's frequency band.
float BandMinFieldStrength(const TProject& project);

} // namespace kv
