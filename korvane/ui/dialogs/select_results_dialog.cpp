#include "korvane/ui/dialogs/select_results_dialog.h"

#include "widgets/check_list.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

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
    std::vector<CheckList::Entry> entries;
    entries.reserve(BaseCount());
    bool anyValid = false;
    for (int i = 0; i < BaseCount(); ++i) {
        const bool valid = HasValidResult(i);
        entries.push_back({ToQString(context_.Work.ActiveProject->Bases[i]->Name), valid, valid});
        anyValid = anyValid || valid;
    }
    clbBases->Fill(entries);
    bOK->setEnabled(anyValid);
}

std::vector<int> TSelectResDlg::CheckedBases() const
{
    return clbBases->CheckedIndexes();
}

void TSelectResDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    bool anyValid = false;
    {
        // The state of OK follows from the results, not from the checks that change on the way.
        const QSignalBlocker quiet(clbBases);
        for (int i = 0; i < std::min(BaseCount(), clbBases->count()); ++i) {
            const bool valid = HasValidResult(i);
            clbBases->SetEntryEnabled(i, valid);
            if (!valid)
                clbBases->SetChecked(i, false);
            anyValid = anyValid || valid;
        }
    }
    bOK->setEnabled(anyValid);
}

int TSelectResDlg::BaseCount() const
{
    const TProject* project = context_.Work.ActiveProject.get();
    return project ? static_cast<int>(project->Bases.size()) : 0;
}

bool TSelectResDlg::HasValidResult(int baseIndex) const
{
    const TProject& project = *context_.Work.ActiveProject;
    return project.Bases[baseIndex]->IsResultValid(project, ReceiverIndex, context_.Env, context_.Map);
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
