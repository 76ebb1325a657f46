#include "widgets/application.h"

#include "platform/process.h"
#include "widgets/components.h"
#include "widgets/message_boxes.h"

#include <QTimer>

namespace kv {

Application::Application(int& argc, char** argv, const QString& name, const QString& iconName)
    : QApplication(argc, argv)
{
    SurviveFileSizeLimit();
    setApplicationName(name);
    setWindowIcon(LoadIcon(iconName));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const bool painting = event->type() == QEvent::Paint;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (painting)
            ReportPaintFailure(MessageOf(error));
        else
            ShowError(nullptr, MessageOf(error));
        return true;
    }
}

// No box can open in the middle of painting, and closing one paints again: hence later, and only once.
void Application::ReportPaintFailure(const QString& message)
{
    if (std::exchange(lastPaintFailure_, message) != message)
        QTimer::singleShot(0, this, [message] { ShowError(nullptr, message); });
}

} // namespace kv
