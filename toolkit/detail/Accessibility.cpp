// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "toolkit/ComboBox.h"
#include "toolkit/Control.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Label.h"
#include "toolkit/SpokenText.h"
#include "toolkit/detail/Platform.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit::detail {

namespace {

constexpr const char* AnnouncingProperty = "toolkitAnnouncing";
constexpr const char* KeptPolicyProperty = "toolkitFocusPolicy";

// A widget whose text is read, not typed: its name is what it shows, in words, unless the
// program gave it one; its text is what it shows.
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

    QAccessible::Role role() const override
    {
        if (const Control* control = Control::FromWidget(widget()); control != nullptr && control->Widget() == widget()) {
            switch (control->GetAccessibleRole()) {
            case AccessibleRole::List: return QAccessible::List;
            case AccessibleRole::ListItem: return QAccessible::ListItem;
            case AccessibleRole::Button: return QAccessible::Button;
            case AccessibleRole::Automatic: break;
            }
        }
        // Text to be read, with no role word after it: Orca names a label ("étiquette") or a
        // panel ("tableau de bord") after every sentence, and passes over a label's new name.
        return QAccessible::Client;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Labels and boxes take the focus only when the program gives it to them.
        if (widget()->hasFocus()) {
            s.focusable = true;
            s.focused = true;
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString own = Resolved(QAccessibleWidget::text(t));
            if (!own.isEmpty()) return own;
            const Control* control = Control::FromWidget(widget());
            return control == nullptr ? QString() : Resolved(ToQString(control->SpokenText()));
        }
        // An announcement says all there is to say: the tooltip that a screen reader would
        // read after it is in it already, or not meant for that moment.
        if (t == QAccessible::Description && IsAnnouncing(widget())) return {};
        return QAccessibleWidget::text(t);
    }

    // A label that is a button is pressed as it is clicked.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || role() != QAccessible::Button) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (Control* control = Control::FromWidget(widget()); control != nullptr && widget()->isVisible())
            control->Click();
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

// A fixed list, closed, is read by the entry chosen, in the words the program gave it
// ("(2) Tables de multiplication" for the entry shown "Activité (2)"), or by its own name
// before any choice. On Linux Qt's own names a list by the text it shows.
class FixedList final : public QAccessibleWidget {
public:
    explicit FixedList(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* combo = static_cast<const QComboBox*>(widget());
        if ((t == QAccessible::Name || t == QAccessible::Value) && combo->currentIndex() >= 0) {
            const QString said = combo->itemData(combo->currentIndex(), Qt::AccessibleTextRole).toString();
            return said.isEmpty() ? combo->currentText() : said;
        }
        if (t == QAccessible::Value) return {};
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Describe(const QString&, QObject* object)
{
    if (auto* combo = qobject_cast<QComboBox*>(object)) {
        const auto* list = dynamic_cast<const ComboBox*>(Control::FromWidget(combo));
        if (list != nullptr && list->Widget() == combo && list->IsFixedList()) return new FixedList(combo);
        return nullptr;
    }
    if (auto* label = dynamic_cast<LabelWidget*>(object)) {
        return new ReadOnlyText(label, QAccessible::StaticText, [label] {
            return label->label == nullptr ? QString() : ToQString(label->label->ShownText()).replace(u'\r', u'\n');
        });
    }
    if (auto* surface = dynamic_cast<SurfaceWidget*>(object)) {
        if (surface->isWindow()) return nullptr;  // the window: Qt's own, named by its caption
        return new ReadOnlyText(surface, QAccessible::Pane, [surface] {
            return surface->box == nullptr ? QString() : ToQString(surface->box->ShownText());
        });
    }
    return nullptr;
}

// What a widget out of sight does to its text is not told: a screen reader takes a change of
// the text or the caret of the box it last heard of for the answer to the last key (Orca
// reads the box emptied after End as « vide »), though the box has gone.
bool OutOfSightTextChange(const QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged: break;
    default: return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    return widget != nullptr && !widget->isVisible();
}

QAccessible::UpdateHandler handlerBefore = nullptr;

void TellUpdate(QAccessibleEvent* event)
{
    if (OutOfSightTextChange(event)) return;
    if (handlerBefore != nullptr) {
        handlerBefore(event);
        return;
    }
    // Qt tells the platform's accessibility itself when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TellUpdate);
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Describe);
    handlerBefore = QAccessible::installUpdateHandler(TellUpdate);
    Platform::Current().PrepareSpeech();
}

void NotifyTextChanged(QWidget* widget)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void KeepOutOfFocusChain(QWidget* widget, bool out)
{
    const QVariant kept = widget->property(KeptPolicyProperty);
    if (out && !kept.isValid()) {
        widget->setProperty(KeptPolicyProperty, static_cast<int>(widget->focusPolicy()));
        widget->setFocusPolicy(Qt::NoFocus);
    } else if (!out && kept.isValid()) {
        widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(kept.toInt()));
        widget->setProperty(KeptPolicyProperty, QVariant());
    }
}

void MakeTabStop(QWidget* widget)
{
    // Out of sight, the policy comes back when the widget does.
    if (widget->property(KeptPolicyProperty).isValid()) {
        widget->setProperty(KeptPolicyProperty, static_cast<int>(Qt::TabFocus));
    } else {
        widget->setFocusPolicy(Qt::TabFocus);
    }
}

namespace {
// The widget that took the keyboard focus last: the one a screen reader believes has it, even
// when the focus has gone nowhere since (its widget hidden).
QPointer<QWidget> lastFocused;
}  // namespace

void NoteFocus(QWidget* now)
{
    if (now != nullptr) lastFocused = now;
}

bool TookTheFocusLast(const QWidget* widget) { return widget != nullptr && widget == lastFocused; }

void Announce(QWidget* widget, const QString& spoken, bool urgent)
{
    Platform::Current().Say(widget, Resolved(spoken), urgent);
    widget->setProperty(AnnouncingProperty, true);
    if (widget->accessibleName() != spoken) widget->setAccessibleName(spoken);
    widget->setFocus(Qt::OtherFocusReason);
}

bool IsAnnouncing(const QWidget* widget) { return widget->property(AnnouncingProperty).toBool(); }

void EndAnnouncement(QWidget* widget)
{
    if (!IsAnnouncing(widget)) return;
    widget->setProperty(AnnouncingProperty, QVariant());
    const Control* control = Control::FromWidget(widget);
    const bool own = control != nullptr && control->Widget() == widget;
    widget->setAccessibleName(own ? ToQString(SpokenText(control->AccessibleName())) : QString());
}

bool KeysPressButtons() { return QAccessible::isActive(); }

namespace {
// Private-use characters around the purpose of a press: never shown, never typed.
constexpr char16_t PressOpen = u'\uE000';
constexpr char16_t PressClose = u'\uE001';
}  // namespace

std::u16string PressSentenceMark(std::u16string_view purpose)
{
    return PressOpen + std::u16string(purpose) + PressClose + u".";
}

QString Resolved(QString name)
{
    qsizetype open = 0;
    while ((open = name.indexOf(QChar(PressOpen), open)) >= 0) {
        const qsizetype close = name.indexOf(QChar(PressClose), open);
        if (close < 0) break;
        const QString purpose = name.mid(open + 1, close - open - 1);
        const QString how = KeysPressButtons() ? QStringLiteral("Tape Entrée ou la barre d'espace pour ")
                                               : QStringLiteral("Clique ici pour ");
        name.replace(open, close - open + 1, how + purpose);
        open += how.size() + purpose.size();
    }
    return name;
}

bool PressByKey(QWidget* focused, int qtKey)
{
    if (focused == nullptr || !KeysPressButtons()) return false;
    if (qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter && qtKey != Qt::Key_Space) return false;
    Control* control = Control::FromWidget(focused);
    if (control == nullptr || control->Widget() != focused || dynamic_cast<LabelWidget*>(focused) == nullptr) return false;
    if (control->GetAccessibleRole() != AccessibleRole::Button || !focused->isVisible()) return false;
    control->Click();
    return true;
}

bool OnScreen(const QWidget* widget)
{
    const QWidget* window = widget->window();
    if (!widget->isVisibleTo(window) || widget->width() <= 0 || widget->height() <= 0) return false;
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return inWindow.intersects(window->rect());
}

}  // namespace toolkit::detail
