#include "korvane/ui/dialogs/registry_pages.h"

#include "korvane/core/environ/model_loading.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

#include <QBoxLayout>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kv {
namespace {

FileQuestion OpenQuestion(const QString& filter, const fs::path& folder, const QString& extension = {})
{
    return {"OpenDlg", "Open file", filter, extension, folder, {}};
}

FileQuestion ProgramQuestion(const Environment& env)
{
    return OpenQuestion("Executable files|*", env.InstallDir / "Lib");
}

/// With the macros that the user has typed expanded.
fs::path EnteredPath(const Environment& env, const QLineEdit* edit)
{
    return ExpandPath(env, EscapeDollarSigns(PathFromQString(edit->text()).native()));
}

} // namespace

MapsPage::MapsPage(Environment& env)
    : RegistryPage(env, {"scrMaps", "lbMaps", "&Registered maps", "bAddMap", "bEditMap", "bRemoveMap", "edMapName"}),
      edMapFile(
          AddFileProperty("edMapFile", "F&ile name", "bbBrowseMap", OpenQuestion("Map files|*.map", env.MapDir, "map")))
{
    LoadMapRegistry(env);
    for (const TMap& map : env.MapList)
        AddName(map.Name);
    AddGroup(MakePaletteGroup());
}

QWidget* MapsPage::MakePaletteGroup()
{
    auto* group = new QGroupBox("Elevation map");
    auto* column = new QVBoxLayout(group);
    const auto addChoice = [&](const char* name, const char* caption, ElevationColours colours) {
        auto* button = Make<QRadioButton>(name, caption);
        column->addWidget(button);
        button->setChecked(env_.Elevation == colours);
        Connect(button, &QRadioButton::toggled, this, [this, colours](bool checked) {
            if (checked)
                env_.Elevation = colours;
        });
    };
    addChoice("rbColorPal", "&Display in color", ElevationColours::Colour);
    addChoice("rbGrayPal", "Display in &grayscale", ElevationColours::Grey);
    return group;
}

TMap MapsPage::Entered() const
{
    return {EnteredName(), EnteredPath(env_, edMapFile)};
}

void MapsPage::ShowEntry(std::size_t row)
{
    edMapFile->setText(PathToQString(env_.MapList.at(row).Path));
}

void MapsPage::AddEntry()
{
    RequireNewName("The map with such name is already defined");
    AddMap(env_, Entered());
}

void MapsPage::ApplyEntry(std::size_t row)
{
    TMap map = Entered();
    RequireStorable(env_, map);
    env_.MapList.at(row) = std::move(map);
}

bool MapsPage::RemoveEntry(std::size_t row)
{
    if (!Confirm(this, "Do you wish to remove selected map?\nThis operation affects only program configuration. "
                       "It does not remove map files from your disk."))
        return false;
    DeleteMap(env_, row);
    return true;
}

ModelsPage::ModelsPage(Environment& env)
    : RegistryPage(env, {"scrModels", "lbPropModels", "&Registered models", "bAddModel", "bEditModel", "bRemoveModel",
                         "edModelName"}),
      edExeName(AddFileProperty("edExeName", "&Executable name", "bbBrowseExe", ProgramQuestion(env))),
      edLibName(AddFileProperty("edLibName", "&Library name", "bbBrowseDll",
                                OpenQuestion("Dlls|*.so", env.InstallDir / "Lib", "so"))),
      edModelIndex(AddProperty("edModelIndex", "&Index"))
{
    LoadModelRegistry(env);
    for (const TPropagationModel& model : env.ModelList)
        AddName(model.Name);
    InstallKeyFilter(edModelIndex, IntKeys(false));
    AddDefaultGroup("Default model", "edDefModel", "bDefModel", env.DefModel);
    AddDefaultGroup("Default interference model", "edDefIfModel", "bDefIfModel", env.DefIfModel);
}

void ModelsPage::AddDefaultGroup(const QString& caption, const char* editName, const char* buttonName,
                                 std::string& model)
{
    QLineEdit* edit = MakeOutputEdit(editName);
    edit->setText(ToQString(model));
    QPushButton* button = MakeButton(buttonName, "<   Set");
    EnableWithSelection(button);
    Connect(button, &QPushButton::clicked, this, [this, edit, &model] {
        model = FromQString(SelectedName());
        edit->setText(SelectedName());
    });

    auto* group = new QGroupBox(caption);
    auto* row = new QHBoxLayout(group);
    row->addWidget(edit);
    row->addWidget(button);
    AddGroup(group);
}

TPropagationModel ModelsPage::Entered() const
{
    const std::optional<int> index = ParseInt(edModelIndex->text().toStdString());
    if (!index)
        throw Error("Cannot add model with specified properties");
    return {EnteredName(), EnteredPath(env_, edExeName), EnteredPath(env_, edLibName), *index};
}

void ModelsPage::ShowEntry(std::size_t row)
{
    const TPropagationModel& model = env_.ModelList.at(row);
    edExeName->setText(PathToQString(model.ExeName));
    edLibName->setText(PathToQString(model.LibName));
    edModelIndex->setText(QString::number(model.Index));
}

void ModelsPage::AddEntry()
{
    RequireNewName("The model with such name is already defined");
    if (!IsValidModelLibrary(PluginPath(env_, EnteredPath(env_, edLibName))))
        throw Error("The model dynamic link library does not contain required functions");
    AddModel(env_, Entered());
}

void ModelsPage::ApplyEntry(std::size_t row)
{
    UpdateModel(env_, row, Entered());
}

bool ModelsPage::RemoveEntry(std::size_t row)
{
    if (!Confirm(this, "Do you wish to remove selected model?"))
        return false;
    DeleteModel(env_, row);
    return true;
}

ToolsPage::ToolsPage(Environment& env)
    : RegistryPage(env, {"scrTools", "lbTools", "&Configured tools", "bAddTool", "bChnTool", "bRemTool", "edToolName"}),
      edToolExe(AddFileProperty("edToolExe", "&Executable name", "bbBrowseTool", ProgramQuestion(env), true))
{
    LoadToolRegistry(env);
    for (const TExtTool& tool : env.ToolList)
        AddName(tool.Name);
}

TExtTool ToolsPage::Entered() const
{
    const std::string commandLine = QFile::encodeName(edToolExe->text()).toStdString();
    TExtTool tool{EnteredName(), ExpandPathMacros(env_, EscapeDollarSigns(commandLine))};
    RequireStorable(env_, tool);
    return tool;
}

void ToolsPage::ShowEntry(std::size_t row)
{
    edToolExe->setText(QFile::decodeName(env_.ToolList.at(row).Path.c_str()));
}

void ToolsPage::AddEntry()
{
    env_.ToolList.push_back(Entered());
}

void ToolsPage::ApplyEntry(std::size_t row)
{
    env_.ToolList.at(row) = Entered();
}

bool ToolsPage::RemoveEntry(std::size_t row)
{
    env_.ToolList.erase(env_.ToolList.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

} // namespace kv
