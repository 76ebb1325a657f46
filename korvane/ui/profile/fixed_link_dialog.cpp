#include "korvane/ui/profile/fixed_link_dialog.h"

#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kv {

TFixedLinkDlg::TFixedLinkDlg(const TProject& project, QWidget* parent) : QDialog(parent)
{
    setObjectName("FixedLinkDlg");
    setWindowTitle("Define fixed link");

    auto* rbStation1 = Make<QRadioButton>("rbStation1", "Station &1");
    auto* rbStation2 = Make<QRadioButton>("rbStation2", "Station &2");
    QLabel* lStation1 = MakePlainLabel("lStation1");
    QLabel* lStation2 = MakePlainLabel("lStation2");
    auto* lbStations = Make<QListWidget>("lbStations");
    for (const auto& station : project.Bases)
        lbStations->addItem(ToQString(station->Name));
    QPushButton* bOK = MakeOkButton(this, "bOK");
    bOK->setEnabled(false);

    auto* form = new QFormLayout(this);
    form->addRow(rbStation1, lStation1);
    form->addRow(rbStation2, lStation2);
    form->addRow(MakeLabel("&Stations", lbStations));
    form->addRow(lbStations);
    form->addRow(ButtonRow({bOK, MakeCancelButton(this, "Button2")}));
    rbStation1->setChecked(true);
    rbStation1->setFocus();

    const auto lbStationsClick = [=, this] {
        const QList<QListWidgetItem*> selected = lbStations->selectedItems();
        if (selected.isEmpty())
            return;
        const bool first = rbStation1->isChecked();
        (first ? lStation1 : lStation2)->setText(selected.front()->text());
        (first ? Station1 : Station2) = lbStations->row(selected.front());
        bOK->setEnabled(Station1 >= 0 && Station2 >= 0 && Station1 != Station2);
    };
    Connect(lbStations, &QListWidget::itemSelectionChanged, this, lbStationsClick);
    Connect(lbStations, &QListWidget::itemClicked, this, lbStationsClick);
}

} // namespace kv
