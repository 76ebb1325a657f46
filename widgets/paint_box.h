#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

namespace kv {

/// A widget whose picture a function draws.
class PaintBox : public QWidget {
public:
    using Painter = std::function<void(QPainter& painter, QSize size)>;

    explicit PaintBox(Painter draw, QWidget* parent = nullptr) : QWidget(parent), draw_(std::move(draw))
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        draw_(painter, size());
    }

private:
    Painter draw_;
};

} // namespace kv
