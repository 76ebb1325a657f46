#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace kv {

/// "Please wait". While it is up the windows repaint, but take no input, so that no other command can start.
class TProgrBox : public QDialog {
public:
    explicit TProgrBox(QWidget* parent);

    /// Shows the box with that text and an empty bar of `steps` steps. `hide` ends it.
    void SetInfo(const QString& text, int steps);

    /// Changes the text and keeps the bar. It shows with the next step.
    void SetInfo(const QString& text);

    /// Advances the bar by one step.
    void SetProgress();

private:
    QLabel* lInfo;
    QProgressBar* pbProgr;
};

} // namespace kv
