// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "toolkit/SpokenText.h"
#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {
QComboBox* Combo(QWidget* widget) { return static_cast<QComboBox*>(widget); }
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(parent, new QComboBox(parent.HostWidget()))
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
