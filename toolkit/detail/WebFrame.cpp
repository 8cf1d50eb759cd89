// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WebFrame.h"

#include <emscripten.h>

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include "toolkit/Control.h"

namespace toolkit::detail {

namespace {

QWidget* MainWindow()
{
    QWidget* main = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->windowType() != Qt::Window) continue;
        const auto area = [](const QWidget* w) { return w->width() * w->height(); };
        if (main == nullptr || area(widget) > area(main)) main = widget;
    }
    return main;
}

void Tell()
{
    QWidget* window = MainWindow();
    if (window == nullptr) return;
    const QRect r = window->geometry();
    int rgb = 0;
    if (const Control* control = Control::FromWidget(window)) {
        const Rgb c = control->BackColor();
        rgb = (c.red << 16) | (c.green << 8) | c.blue;
    } else {
        rgb = static_cast<int>(window->palette().color(QPalette::Window).rgb() & 0xffffff);
    }
    // The page defines tobrelFenetre; a page without it shows the window where Qt puts it.
    EM_ASM({ if (typeof window.tobrelFenetre === "function") window.tobrelFenetre($0, $1, $2, $3, $4); },
           r.x(), r.y(), r.width(), r.height(), rgb);
}

// Every change of a window's size, place or visibility, told once the program is back in
// the event loop: a resize pass moves and sizes many times before it settles.
class WindowWatch final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide: break;
        default: return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow() || pending_) return false;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            Tell();
        });
        return false;
    }

private:
    bool pending_ = false;
};

}  // namespace

void TellThePageWhereTheWindowIs() { qApp->installEventFilter(new WindowWatch(qApp)); }

}  // namespace toolkit::detail
