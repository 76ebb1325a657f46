#include "widgets/key_filters.h"

#include "platform/number_text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kv {
namespace {

class KeyGate : public QObject {
public:
    KeyGate(QLineEdit* edit, KeyFilter filter) : QObject(edit), edit_(edit), filter_(std::move(filter)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        const QString typed = press->text();
        if (typed.isEmpty() || !typed.front().isPrint() || press->modifiers().testFlag(Qt::ControlModifier))
            return false;

        QString kept = edit_->text();
        if (edit_->hasSelectedText())
            kept.remove(edit_->selectionStart(), edit_->selectionLength());
        return !filter_(typed.front(), kept);
    }

private:
    QLineEdit* edit_;
    KeyFilter filter_;
};

} // namespace

bool FilterIntKey(QChar key, bool minusAllowed)
{
    return (key >= '0' && key <= '9') || (key == '-' && minusAllowed);
}

bool FilterFloatKey(QChar key, bool hasSeparator, bool minusAllowed)
{
    return FilterIntKey(key, minusAllowed) || ((key == '.' || key == ',') && !hasSeparator);
}

bool HasDecimalSeparator(const QString& text)
{
    return text.contains('.') || text.contains(',');
}

double TypedDouble(const QString& text)
{
    return LeadingDouble(QString(text).replace(',', '.').toStdString());
}

KeyFilter IntKeys(bool minusAllowed)
{
    return [=](QChar key, const QString& /*text*/) { return FilterIntKey(key, minusAllowed); };
}

KeyFilter FloatKeys(bool minusAllowed)
{
    return [=](QChar key, const QString& text) { return FilterFloatKey(key, HasDecimalSeparator(text), minusAllowed); };
}

void InstallKeyFilter(QLineEdit* edit, KeyFilter filter)
{
    edit->installEventFilter(new KeyGate(edit, std::move(filter)));
}

} // namespace kv
