// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QWidget>
#include <string>

#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit::detail {

namespace {

QString Joined(const std::vector<std::u16string>& lines)
{
    QStringList all;
    for (const std::u16string& line : lines) all << ToQString(line);
    return all.join(u'\n');
}

// A widget whose text is read, not typed: its name and its text are what it shows.
class ReadOnlyText final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyText(QWidget* widget, QAccessible::Role role, std::function<QString()> shown)
        : QAccessibleWidget(widget, role), shown_(std::move(shown))
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString own = QAccessibleWidget::text(t);
            return own.isEmpty() ? shown_() : own;
        }
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface: the whole text, without caret or selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown_().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown_().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    std::function<QString()> shown_;
};

QAccessibleInterface* Describe(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<LabelWidget*>(object)) {
        return new ReadOnlyText(label, QAccessible::StaticText, [label] {
            return label->label == nullptr ? QString() : ToQString(label->label->Caption()).replace(u'\r', u'\n');
        });
    }
    if (auto* surface = dynamic_cast<SurfaceWidget*>(object)) {
        if (surface->isWindow()) return nullptr;  // the window: Qt's own, named by its caption
        return new ReadOnlyText(surface, QAccessible::Pane, [surface] {
            return surface->box == nullptr ? QString() : Joined(surface->box->PrintedLines());
        });
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Describe); }

void NotifyTextChanged(QWidget* widget)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit::detail
