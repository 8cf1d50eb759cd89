// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/ProgramEnd.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace toolkit::detail {

// The program stays loaded: a page cannot close its own tab, and ending the event loop
// would leave the last picture frozen on the page. The window is put away and a window of
// its size, which takes no keys for the program, says what the pupil can do.
void EndProgram(QWidget* window)
{
    auto* fin = new QLabel(QStringLiteral("Tu peux fermer cette page."));
    fin->setObjectName(QStringLiteral("finDuProgramme"));
    fin->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    fin->setAlignment(Qt::AlignCenter);
    fin->setAutoFillBackground(true);
    QPalette couleurs = fin->palette();
    couleurs.setColor(QPalette::Window, Qt::white);
    couleurs.setColor(QPalette::WindowText, Qt::black);
    fin->setPalette(couleurs);
    QFont police(QStringLiteral("Comic Neue"));
    police.setPointSizeF(20);
    fin->setFont(police);
    fin->setGeometry(QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                 : window->geometry());
    fin->show();
    window->close();
}

}  // namespace toolkit::detail
