#pragma once

#include "platform/paths.h"

#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>
#include <set>

namespace kv::test {

/// Answers the modal dialogs of a test, in the order in which they are expected to open; one that opens from inside an
/// answer is expected after that answer's own dialog.
///
/// It is also the watchdog: a dialog that was not expected, or that its answer leaves open, fails the test and is
/// closed. So does an expected one that never opened.
class Dialogs {
public:
    using Answer = std::function<void(QWidget& dialog)>;

    Dialogs();
    ~Dialogs();

    /// A dialog with that objectName or title.
    void Expect(const QString& name, Answer answer);

    /// A dialog that is answered by a click on one button.
    void ExpectAndClick(const QString& name, const char* button);

    /// A message box whose text contains `text`.
    void ExpectMessage(const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok);

    /// A file dialog, into which `path` is typed. An empty path cancels it.
    void ExpectFile(const fs::path& path);

    bool AllOpened() const { return expected_.empty(); }

private:
    struct Expectation {
        QString Description;
        std::function<bool(QWidget&)> Matches;
        Answer Respond;
    };

    void Poll();
    void Handle(QWidget& dialog);

    std::deque<Expectation> expected_;
    std::set<QWidget*> beingAnswered_;
    QTimer timer_;
};

} // namespace kv::test
