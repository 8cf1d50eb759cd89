#include "toolkit/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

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

std::u16string ComboBox::Text() const { return detail::FromQString(Combo(Widget())->currentText()); }

void ComboBox::SetText(const std::u16string& text) { Combo(Widget())->setEditText(detail::ToQString(text)); }

void ComboBox::AddItem(const std::u16string& item)
{
    QComboBox* combo = Combo(Widget());
    const QString kept = combo->currentText();
    combo->addItem(detail::ToQString(item));
    combo->setEditText(kept);
}

void ComboBox::Choose(int index)
{
    QComboBox* combo = Combo(Widget());
    if (index < 0 || index >= combo->count()) return;
    combo->setCurrentIndex(index);
    combo->setEditText(combo->itemText(index));
    Click();
}

}  // namespace toolkit
