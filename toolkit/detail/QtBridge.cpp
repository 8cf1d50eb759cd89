// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/QtBridge.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "toolkit/detail/Platform.h"

namespace toolkit::detail {

const std::array<FontSubstitution, 4>& FontSubstitutions()
{
    static const std::array<FontSubstitution, 4> table{{
        {u"Comic Sans MS", u"Comic Neue"},
        {u"Arial", u"Liberation Sans"},
        {u"Times New Roman", u"Liberation Serif"},
        {u"Verdana", u"DejaVu Sans"},
    }};
    return table;
}

QFont ToQFont(const Font& font)
{
    // Asking for the installed family itself spares the font database a search for
    // fallbacks each time a new size of a substituted family is first used.
    std::u16string_view family = font.name;
    if (Platform::AsksForStandInFamilies())
        for (const FontSubstitution& s : FontSubstitutions())
            if (family == s.asked) family = s.installed;
    QFont f(ToQString(family));
    f.setPointSizeF(std::max(0.75f, font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QStringList SplitLines(std::u16string_view text)
{
    QString all = ToQString(text);
    if (!all.contains(u'\r') && !all.contains(u'\n')) return {all};
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(u'\r', u'\n');
    return all.split(u'\n');
}

float TextWidthTwips(const QFont& font, std::u16string_view text)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : SplitLines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return ToTwips(widest);
}

float TextHeightTwips(const QFont& font, std::u16string_view text)
{
    const QFontMetricsF metrics(font);
    return ToTwips(metrics.height() * static_cast<double>(SplitLines(text).size()));
}

EventHook::EventHook(Control& control, QWidget* widget) : control_(control), widget_(widget)
{
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    // A move or a click is the business of the control under the mouse alone: the container
    // and the window behind it have handlers of their own that would undo what it did.
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

EventHook::~EventHook()
{
    // The container may already have deleted the widget along with itself.
    delete widget_.data();
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        control_.MouseMove(ToTwips(mouse->position().x()), ToTwips(mouse->position().y()));
        break;
    }
    case QEvent::MouseButtonPress:
        if (clickOnRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressedInside_ = true;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (clickOnRelease && pressedInside_ && mouse->button() == Qt::LeftButton) {
            pressedInside_ = false;
            if (widget_->rect().contains(mouse->position().toPoint()) && control_.IsEnabled()) control_.Click();
        }
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace toolkit::detail
