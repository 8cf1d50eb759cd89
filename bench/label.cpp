// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up: a bare Qt Widgets window showing one label, as large as the
// programs' windows (the whole screen, one pixel less high), started the way they start.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tobrel 5e"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    label.resize(screen.width(), screen.height() - 1);
    label.show();
    return QApplication::exec();
}
