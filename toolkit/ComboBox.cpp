// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>
#include <QLineEdit>

#include "toolkit/SpokenText.h"
#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {

// A fixed list closed changes its entry with the arrows, each change a choice. A user who
// listens hears nothing of it but the choice's effects (the click may send the focus on):
// while a screen reader is active the arrows open the list instead, where each entry is
// spoken as the arrows reach it and Enter chooses one.
class KeyedCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;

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
};

QComboBox* Combo(QWidget* widget) { return static_cast<QComboBox*>(widget); }

}  // namespace

ComboBox::ComboBox(Container& parent) : Control(parent, new KeyedCombo(parent.HostWidget()))
{
    QComboBox* combo = Combo(Widget());
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    ReportsOwnClicks();
    QObject::connect(combo, &QComboBox::activated, combo, [this](int) { Click(); });
}

void ComboBox::SetFixedList(bool on)
{
    QComboBox* combo = Combo(Widget());
    const std::u16string kept = Text();
    fixed_ = on;
    combo->setEditable(!on);
    SetText(kept);
}

std::u16string ComboBox::Text() const
{
    const QComboBox* combo = Combo(Widget());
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
