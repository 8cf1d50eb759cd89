// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/ProgramEnd.h"

#include <QCoreApplication>
#include <QWidget>

namespace toolkit::detail {

// Closes the window before asking the event loop to exit, then returns normally.
void EndProgram(QWidget* window)
{
    window->close();
    QCoreApplication::quit();
}

}  // namespace toolkit::detail
