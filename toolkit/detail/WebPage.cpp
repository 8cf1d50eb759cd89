// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WebPage.h"

#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/detail/WebField.h"
#include "toolkit/detail/WebFrame.h"

namespace toolkit::detail {

namespace {

FontSetPlan pagePlan;

// A page has no title bar of its own to draw: the browser's tab shows the title. Qt would
// draw one in the page for every window that asks for a title.
class PageWindows final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() && widget->windowHandle() != nullptr) {
                QWindow* window = widget->windowHandle();
                if (!window->flags().testFlag(Qt::FramelessWindowHint))
                    window->setFlags(window->flags() | Qt::FramelessWindowHint);
            }
        }
        return false;
    }
};

// The browser's window sets the page's size; the program's windows follow it through the
// same resize as a window system's.
void FollowThePage(QScreen* screen)
{
    if (screen == nullptr) return;
    QObject::connect(screen, &QScreen::geometryChanged, qApp, [before = screen->geometry().size()](const QRect& now) mutable {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget->windowType() != Qt::Window) continue;
            const QSize size = SizeForPage(widget->size(), before, now.size());
            if (size == widget->size()) continue;
            if (widget->minimumSize() == widget->maximumSize()) {
                widget->setFixedSize(size);
            } else {
                widget->resize(size);
            }
        }
        before = now.size();
    });
}

void StartPage()
{
    for (const std::string& directory : pagePlan.fontDirectories) {
        QDirIterator files(QString::fromStdString(directory), QDir::Files);
        while (files.hasNext()) QFontDatabase::addApplicationFont(files.next());
    }
    qApp->installEventFilter(new PageWindows(qApp));
    FollowThePage(QGuiApplication::primaryScreen());
    TellThePageWhereTheWindowIs();
    TellThePageWhatIsTyped();
}

}  // namespace

QSize SizeForPage(QSize window, QSize before, QSize now)
{
    if (window.width() < before.width()) return window;
    return {now.width(), std::max(1, now.height() - std::max(0, before.height() - window.height()))};
}

void PreparePage(const FontSetPlan& plan)
{
    pagePlan = plan;
    qAddPreRoutine(StartPage);
}

}  // namespace toolkit::detail
