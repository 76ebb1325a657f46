#include "korvane/ui/dialogs/select_results_dialog.h"

#include "korvane/core/results/result_file.h"
#include "widgets/check_list.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <unordered_set>

namespace kv {

TSelectResDlg::TSelectResDlg(const Context& context, QWidget* parent)
    : QDialog(parent), context_(context), clbBases(Make<CheckList>("clbBases", this)), bOK(MakeOkButton(this, "bOK"))
{
    setObjectName("SelectResDlg");
    setWindowTitle("Select prediction results");
    QPushButton* bAll = MakeButton("bAll", "&All");
    QPushButton* bNone = MakeButton("bNone", "&Deselect");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(bOK);
    buttons->addWidget(MakeCancelButton(this, "Button2"));
    buttons->addStretch();
    buttons->addWidget(bAll);
    buttons->addWidget(bNone);

    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel("&Base stations", clbBases), 0, 0);
    layout->addWidget(clbBases, 1, 0);
    layout->addLayout(buttons, 1, 1);
    resize(sizeHint().expandedTo({425, 313}));

    Connect(clbBases, &CheckList::itemChanged, this, &TSelectResDlg::UpdateOk);
    Connect(bAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    Connect(bNone, &QPushButton::clicked, this, [this] { CheckAll(false); });
    FillBases();
}

void TSelectResDlg::FillBases()
{
    const std::vector<bool> valid = ValidResults();
    std::vector<CheckList::Entry> entries;
    entries.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i)
        entries.push_back({ToQString(context_.Work.ActiveProject->Bases[i]->Name), valid[i], valid[i]});
    clbBases->Fill(entries);
    bOK->setEnabled(std::ranges::find(valid, true) != valid.end());
}

std::vector<int> TSelectResDlg::CheckedBases() const
{
    return clbBases->CheckedIndexes();
}

std::vector<const TBaseStation*> TSelectResDlg::CheckedStations() const
{
    std::vector<const TBaseStation*> stations;
    if (const TProject* project = context_.Work.ActiveProject.get()) {
        for (const int place : CheckedBases()) {
            if (const TBaseStation* station = project->BaseAt(place))
                stations.push_back(station);
        }
    }
    return stations;
}

void TSelectResDlg::CheckBases(std::span<const TBaseStation* const> stations)
{
    const TProject* project = context_.Work.ActiveProject.get();
    if (!project)
        return;
    const std::unordered_set<const TBaseStation*> checked(stations.begin(), stations.end());
    const int entries = std::min(clbBases->count(), static_cast<int>(project->Bases.size()));
    {
        const QSignalBlocker quiet(clbBases);
        for (int i = 0; i < entries; ++i)
            clbBases->SetChecked(i, clbBases->IsEntryEnabled(i) && checked.contains(project->Bases[i].get()));
    }
    UpdateOk();
}

void TSelectResDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const std::vector<bool> valid = ValidResults();
    {
        // The state of OK follows from the results, not from the checks that change on the way.
        const QSignalBlocker quiet(clbBases);
        const int shown = std::min(static_cast<int>(valid.size()), clbBases->count());
        for (int i = 0; i < shown; ++i) {
            clbBases->SetEntryEnabled(i, valid[i]);
            if (!valid[i])
                clbBases->SetChecked(i, false);
        }
    }
    bOK->setEnabled(std::ranges::find(valid, true) != valid.end());
}

std::vector<bool> TSelectResDlg::ValidResults() const
{
    const TProject* project = context_.Work.ActiveProject.get();
    return project ? kv::ValidResults(*project, ReceiverIndex, context_.Env, context_.Map) : std::vector<bool>();
}

void TSelectResDlg::CheckAll(bool checked)
{
    clbBases->CheckAll(checked);
    bOK->setEnabled(checked);
}

void TSelectResDlg::UpdateOk()
{
    bOK->setEnabled(!CheckedBases().empty());
}

} // namespace kv
