#include "korvane/ui/dialogs/options_dialog.h"

#include "korvane/ui/dialogs/registry_pages.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {
namespace {

QWidget* MakeFilesPage(const Environment& env)
{
    auto* grid = Make<QTableWidget>("sgFileLoc", 0, 1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideMiddle);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    const auto addRow = [grid](const char* name, const fs::path& path) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        grid->setVerticalHeaderItem(row, new QTableWidgetItem(name));
        grid->setItem(row, 0, new QTableWidgetItem(PathToQString(path)));
    };
    addRow("Antenna directory", env.AntennaDir);
    addRow("Map directory", env.MapDir);
    addRow("Project directory", env.ProjectDir);
    fs::path calculator;
    Guarded([&] { calculator = ReadPathSetting(env, setting::PropPrg); });
    addRow("Propagation tool", calculator);

    auto* page = Make<QWidget>("scrFiles");
    auto* column = new QVBoxLayout(page);
    column->addWidget(MakeLabel("Files and &directiories", grid));
    column->addWidget(grid);
    return page;
}

} // namespace

TOptionsDlg::TOptionsDlg(Environment& env, QWidget* parent) : QDialog(parent), env_(env), edited_(env)
{
    setObjectName("OptionsDlg");
    setWindowTitle("Options");
    auto* screens = Make<QTabWidget>("Screens", this);
    screens->addTab(MakeFilesPage(edited_), "&File locations");
    screens->addTab(new MapsPage(edited_), "&Maps");
    screens->addTab(new ModelsPage(edited_), "&Propagation models");
    screens->addTab(new ToolsPage(edited_), "&Tools");

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(screens);
    column->addLayout(ButtonRow({MakeOkButton(this, "bOk"), MakeCancelButton(this, "bCancel")}));
}

void TOptionsDlg::accept()
{
    Guarded([this] {
        if (edited_.Elevation != env_.Elevation)
            SetElevationColours(edited_, edited_.Elevation);
        SaveMapRegistry(edited_);
        SaveModelRegistry(edited_);
        SetDefaultModels(edited_, edited_.DefModel, edited_.DefIfModel);
        SaveToolRegistry(edited_);
        env_ = edited_;
        QDialog::accept();
    });
}

} // namespace kv
