#include "korvane/ui/dialogs/about_dialog.h"

#include "widgets/components.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kv {
namespace {

constexpr QRgb Band = 0x004080;
constexpr QRgb Navy = 0x000080;

QLabel* MakeText(const char* name, const QString& text, int pixelSize, QRgb colour)
{
    QLabel* label = MakePlainLabel(name, text);
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget* Filled(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

QLabel* MakePicture(const QString& icon, QSize size)
{
    auto* picture = new QLabel;
    picture->setPixmap(LoadIcon(icon).pixmap(size));
    return picture;
}

QWidget* MakeTitle()
{
    QLabel* title = MakeText("Label1", "Korvane", 32, 0xD8E9F6);
    QFont font = title->font();
    font.setItalic(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    title->setMargin(3);
    return Filled(title, Band);
}

QLayout* MakeUses()
{
    auto* uses = new QVBoxLayout;
    uses->setContentsMargins(20, 14, 20, 10);
    uses->setSpacing(6);
    uses->addWidget(MakeText("Label3", "The radio coverage prediction tool for", 16, Navy));
    QWidget* rule = Filled(Make<QWidget>("Shape1"), 0xBD2232);
    rule->setFixedHeight(2);
    uses->addWidget(rule);

    const auto add = [uses](const char* name, const QString& icon, const QString& text) {
        auto* row = new QHBoxLayout;
        row->addWidget(MakePicture(icon, {16, 16}));
        row->addWidget(MakeText(name, text, 13, Navy), 1);
        uses->addLayout(row);
    };
    add("Label4", "receiver", "private mobile radio systems");
    add("Label7", "station", "broadcasting systems");
    add("Label5", "domination", "cellular systems");
    add("Label6", "profile", "line-of-sight links");
    uses->addStretch();
    uses->addWidget(MakePicture("logo", {150, 32}));
    return uses;
}

} // namespace

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("AboutDlg");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(MakeTitle());
    layout->addLayout(MakeUses());
    resize(448, 257);
}

void TAboutDlg::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), LoadIcon("landscape").pixmap(size(), devicePixelRatio()));
    painter.setPen(QColor(Band));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TAboutDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
}

void TAboutDlg::mousePressEvent(QMouseEvent* /*event*/)
{
    accept();
}

} // namespace kv
