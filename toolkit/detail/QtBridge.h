// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between the toolkit's units and Qt's, used only inside the toolkit.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cmath>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/Units.h"

namespace toolkit::detail {

inline int ToPixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline float ToPixelsF(float twips) { return twips / TwipsPerPixel; }
inline float ToTwips(double pixels) { return static_cast<float>(pixels * TwipsPerPixel); }

inline QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline QString ToQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}
inline std::u16string FromQString(const QString& s) { return s.toStdU16String(); }

// The font names the programs ask for, and the free fonts installed in their place.
struct FontSubstitution {
    std::u16string_view asked;
    std::u16string_view installed;
};
const std::array<FontSubstitution, 4>& FontSubstitutions();

QFont ToQFont(const Font& font);

// Width and height of a text in a font, in twips. Each carriage return (or CR LF) starts a
// new line: the width is the widest line, the height one line height per line.
float TextWidthTwips(const QFont& font, std::u16string_view text);
float TextHeightTwips(const QFont& font, std::u16string_view text);

// Splits a caption or printed text at its line breaks (CR, LF or CR LF).
QStringList SplitLines(std::u16string_view text);

// Forwards the events of a control's widget to the control: clicks, mouse moves, focus.
class EventHook : public QObject {
public:
    EventHook(Control& control, QWidget* widget);
    ~EventHook() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* widget() const { return widget_; }
    bool clickOnRelease = true;  // buttons and lists report their own clicks

private:
    Control& control_;
    QPointer<QWidget> widget_;
    bool pressedInside_ = false;
};

}  // namespace toolkit::detail
