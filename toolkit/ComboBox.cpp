// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "toolkit/SpokenText.h"
#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {

// What a combo box costs most to make is its list's popup (a view in a frame of its own) and
// the line edit of an editable box. Qt makes the popup as soon as the box's font is set, which
// every control's is when it is made, and the program's start made a line edit for a box that
// it then made a fixed list, which dropped it: that was a good part of the time before a web
// page's first frame. While the box is out of sight, a new font waits for the box to show,
// and its being editable waits for the box to show or for the program to write its text or
// its entries.
//
// A fixed list closed changes its entry with the arrows, each change a choice. A user who
// listens hears nothing of it but the choice's effects (the click may send the focus on):
// while a screen reader is active the arrows open the list instead, where each entry is
// spoken as the arrows reach it and Enter chooses one.
class QuietComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    void Want(bool editable)
    {
        editable_ = editable;
        if (isVisible()) Ready();
    }
    // Editable or not as wanted, for the program to write its text or its entries.
    QuietComboBox* Ready()
    {
        if (isEditable() != editable_) setEditable(editable_);
        return this;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        if (arrow && !isEditable() && detail::KeysPressButtons() && event->modifiers() == Qt::NoModifier) {
            showPopup();
            // The entry the open list stands on is said once the list has the focus: its
            // first move, as it opens, comes before, and a screen reader passes it over.
            QAbstractItemView* list = view();
            QTimer::singleShot(0, list, [list] {
                QModelIndex current = list->currentIndex();
                if (!current.isValid()) current = list->model()->index(0, 0);
                list->setCurrentIndex(QModelIndex());
                list->setCurrentIndex(current);
            });
            return;
        }
        QComboBox::keyPressEvent(event);
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !isVisible()) {
            fontWaits_ = true;
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }
    void showEvent(QShowEvent* event) override
    {
        Ready();
        if (fontWaits_) {
            fontWaits_ = false;
            QEvent change(QEvent::FontChange);
            QComboBox::changeEvent(&change);
        }
        QComboBox::showEvent(event);
    }

private:
    bool editable_ = true;
    bool fontWaits_ = false;
};

QuietComboBox* Combo(QWidget* widget) { return static_cast<QuietComboBox*>(widget)->Ready(); }
// Read as it stands: a box whose being editable still waits has had no text typed or written,
// and shows its current entry either way.
const QComboBox* AsItStands(const QWidget* widget) { return static_cast<const QComboBox*>(widget); }

}  // namespace

ComboBox::ComboBox(Container& parent) : Control(parent, new QuietComboBox(parent.HostWidget()))
{
    auto* combo = static_cast<QuietComboBox*>(Widget());
    combo->Want(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    ReportsOwnClicks();
    QObject::connect(combo, &QComboBox::activated, combo, [this](int) { Click(); });
}

void ComboBox::SetFixedList(bool on)
{
    // Read as the box stands, before it changes.
    const std::u16string kept = Text();
    fixed_ = on;
    static_cast<QuietComboBox*>(Widget())->Want(!on);
    SetText(kept);
}

std::u16string ComboBox::Text() const
{
    const QComboBox* combo = AsItStands(Widget());
    if (fixed_ && combo->currentIndex() < 0) return detail::FromQString(combo->placeholderText());
    return detail::FromQString(combo->currentText());
}

void ComboBox::SetText(const std::u16string& text)
{
    QComboBox* combo = Combo(Widget());
    if (!fixed_) {
        combo->setEditText(detail::ToQString(text));
        return;
    }
    // A fixed list shows an entry of its list, or the program's text in its place.
    const int index = combo->findText(detail::ToQString(text));
    combo->setPlaceholderText(index < 0 ? detail::ToQString(text) : QString());
    combo->setCurrentIndex(index);
}

void ComboBox::AddItem(const std::u16string& item)
{
    QComboBox* combo = Combo(Widget());
    const std::u16string kept = Text();
    combo->addItem(detail::ToQString(item));
    SetText(kept);
}

void ComboBox::AddItem(const std::u16string& item, const std::u16string& said)
{
    AddItem(item);
    QComboBox* combo = Combo(Widget());
    combo->setItemData(combo->count() - 1, detail::ToQString(toolkit::SpokenText(said)), Qt::AccessibleTextRole);
}

void ComboBox::Choose(int index)
{
    QComboBox* combo = Combo(Widget());
    if (index < 0 || index >= combo->count()) return;
    combo->setCurrentIndex(index);
    if (!fixed_) combo->setEditText(combo->itemText(index));
    Click();
}

}  // namespace toolkit
