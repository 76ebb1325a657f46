#pragma once

#include <QApplication>

namespace kv {

/// The application object of Korvane's programs. An exception that leaves an event handler is shown, and the program
/// goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& name, const QString& iconName);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ReportPaintFailure(const QString& message);

    QString lastPaintFailure_;
};

} // namespace kv
