#pragma once

#include "korvane/ui/print/print_sheet.h"

#include <QDialog>

class QToolButton;

namespace kv {

/// Shows the pages of a sheet one at a time. It is accepted when the user wants them printed.
class TPreviewDlg : public QDialog {
public:
    TPreviewDlg(PrintSheet sheet, QWidget* parent);

private:
    struct PageButton {
        QToolButton* Button;
        QPoint Step;
    };

    QWidget* MakePageButtons();
    void UpdatePageButtons();
    void DrawPage(QPainter& painter, QSize room) const;

    PrintSheet sheet_;
    QPoint page_;
    QWidget* pbPreview_;
    std::vector<PageButton> pageButtons_;
};

} // namespace kv
