#include "korvane/ui/dialogs/calculate_dialog.h"

#include "widgets/check_list.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {
namespace {

/// Adds the list under its caption, and below it a button that checks all of it.
void AddListColumn(QBoxLayout* row, const QString& caption, CheckList* list, QPushButton* checkAll)
{
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    column->addWidget(MakeLabel(caption, list));
    column->addWidget(list);
    column->addWidget(checkAll, 0, Qt::AlignLeft);
    Connect(checkAll, &QPushButton::clicked, list, [list] { list->CheckAll(true); });
}

} // namespace

TCalculateDlg::TCalculateDlg(const Workspace& work, QWidget* parent)
    : QDialog(parent), work_(work), clbBase(Make<CheckList>("clbBase")), clbRecv(Make<CheckList>("clbRecv")),
      edRange(Make<QLineEdit>("edRange", QString::number(CalculationChoice().RangeKm))), bOK(MakeOkButton(this, "bOK"))
{
    setObjectName("CalculateDlg");
    setWindowTitle("Run field strength calculations");
    InstallKeyFilter(edRange, IntKeys(false));
    edRange->setFixedWidth(fontMetrics().horizontalAdvance("00000000"));

    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    layout->addLayout(lists);
    AddListColumn(lists, "&Base stations", clbBase, MakeButton("bAllBase", "&All bases"));
    AddListColumn(lists, "&Receivers", clbRecv, MakeButton("bAllRcv", "A&ll receivers"));
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(MakeLabel("Ran&ge", edRange));

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    bottom->addWidget(edRange);
    bottom->addWidget(new QLabel("km"));
    QPushButton* bCancel = MakeCancelButton(this, "bCancel");
    bottom->addLayout(ButtonRow({bOK, bCancel}), 1);
    setTabOrder(edRange, bOK);
    setTabOrder(bOK, bCancel);

    clbBase->setFocus();
    UpdateOk();
}

void TCalculateDlg::ReloadBases()
{
    std::vector<CheckList::Entry> entries;
    if (work_.ActiveProject) {
        entries.reserve(work_.ActiveProject->Bases.size());
        for (const auto& station : work_.ActiveProject->Bases)
            entries.push_back({ToQString(station->Name), false});
    }
    clbBase->Fill(entries);
    UpdateOk();
}

void TCalculateDlg::ReloadReceivers()
{
    std::vector<CheckList::Entry> entries;
    if (work_.ActiveProject) {
        entries.reserve(work_.ActiveProject->Receivers.size());
        for (const auto& receiver : work_.ActiveProject->Receivers)
            entries.push_back({ToQString(receiver->Name), true});
    }
    clbRecv->Fill(entries);
    UpdateOk();
}

void TCalculateDlg::CheckOnlyBase(int index)
{
    clbBase->CheckOnly(index);
}

void TCalculateDlg::CheckAllBases()
{
    clbBase->CheckAll(true);
}

CalculationChoice TCalculateDlg::Choice() const
{
    return {clbBase->CheckedIndexes(), clbRecv->CheckedIndexes(), RangeKmFromText(edRange->text().toStdString())};
}

void TCalculateDlg::UpdateOk()
{
    bOK->setEnabled(clbBase->count() > 0 && clbRecv->count() > 0);
}

} // namespace kv
