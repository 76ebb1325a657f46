#pragma once

#include <QDialog>

namespace kv {

/// Says what Korvane is for. Escape, Enter and any click close it.
class TAboutDlg : public QDialog {
public:
    explicit TAboutDlg(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace kv
