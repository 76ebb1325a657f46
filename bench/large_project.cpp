#include "bench/large_project.h"

#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/ui/project_window/project_window.h"
#include "platform/files.h"

#include <QMessageBox>
#include <QPushButton>

#include <fstream>

namespace kv::test {
namespace {

/// The copy of a project as it was made.
fs::path PristineOf(const fs::path& project)
{
    return fs::path(project) += ".pristine";
}

} // namespace

LargeProject::LargeProject(int stations)
{
    TProject& project = program_.OpenDemo();
    const TBaseStation model = *project.Bases.front();
    project.Bases.clear();
    for (int i = 0; i < stations; ++i) {
        auto& station = *project.Bases.emplace_back(std::make_unique<TBaseStation>(model));
        station.Name = "Station " + std::to_string(i + 1);
        station.X = 20.7F + 0.008F * static_cast<float>(i % 100);
        station.Y = 50.5F + 0.003F * static_cast<float>(i / 100 % 100);
        station.Fields.clear();
        for (const auto& receiver : project.Receivers) {
            station.Fields.push_back(
                {program_.Dir / "Projects" / (station.Name + ' ' + receiver->Name + ".kvo"), receiver.get()});
        }
        resultFiles_.push_back(station.Fields.back().File);
    }
    Restore();
    project.FileName = large_;
    project.Save();
    WriteOldProject(fs::path(large_).replace_extension(".kvn"), project);
    project.Bases.resize(1);
    project.FileName = single_;
    project.Save();
    WriteOldProject(fs::path(single_).replace_extension(".kvn"), project);
    CloseProject(program_.State());
    for (const fs::path& file : {large_, single_})
        fs::copy_file(file, PristineOf(file));

    window_.resize(1366, 900);
    window_.show();
    QApplication::processEvents();
}

Clock::duration LargeProject::Open(bool large, std::string_view extension)
{
    const Clock::duration took = OpenInWindow(window_, fs::path(large ? large_ : single_).replace_extension(extension));
    if (program_.Work.ActiveProject == nullptr)
        throw std::runtime_error("The project did not open.");
    return took;
}

void LargeProject::ShowAndCancel(const char* action)
{
    AnswerNextDialog<QDialog>([](QDialog& dialog) { dialog.reject(); });
    Trigger(action);
}

void LargeProject::AddAndRemoveStation()
{
    Trigger("actPrjAddStation");
    AnswerNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    Trigger("actPrjDelStation");
    QApplication::processEvents();
}

Clock::duration LargeProject::RemoveReceiverClass(int index)
{
    window_.findChild<TProjectWnd*>()->SelectReceiver(*program_.Work.ActiveProject->Receivers.at(index), false);
    return ConfirmedAction(window_, "actPrjDelRx");
}

Clock::duration LargeProject::RemoveStation(int index)
{
    window_.findChild<TProjectWnd*>()->SelectBase(*program_.Work.ActiveProject->Bases.at(index), false);
    return ConfirmedAction(window_, "actPrjDelStation");
}

void LargeProject::Restore()
{
    for (const fs::path& file : {large_, single_}) {
        if (fs::exists(PristineOf(file)))
            fs::copy_file(PristineOf(file), file, fs::copy_options::overwrite_existing);
    }
    for (const fs::path& file : resultFiles_) {
        if (!fs::exists(file))
            std::ofstream(file).flush();
    }
}

void LargeProject::WriteOldProject(const fs::path& path, const TProject& project) const
{
    std::string text = "[Global]\r\nName=Old\r\nMap=..\\Maps\\Demo\r\nFrequency=450\r\nNumBase=" +
                       std::to_string(project.Bases.size()) + "\r\n";
    for (std::size_t i = 0; i < project.Bases.size(); ++i) {
        const TBaseStation& station = *project.Bases[i];
        const MapPoint point = GeoToMapPoint(program_.Map, station.Position());
        text += "[Base" + std::to_string(i + 1) + "]\r\nName=" + station.Name +
                "\r\nAntenna=Omni\r\nH=" + std::to_string(station.H) + "\r\nPower=10\r\nX=" + std::to_string(point.x) +
                "\r\nY=" + std::to_string(point.y) + "\r\n";
    }
    WriteFile(path, text);
}

} // namespace kv::test
