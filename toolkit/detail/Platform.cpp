// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace toolkit::detail {

const Platform& Platform::Current()
{
    static const Platform none;
    if (qGuiApp == nullptr) return none;
    static const Platform& chosen = Choose();
    return chosen;
}

void Platform::EndProgram(QWidget* window) const
{
    window->close();
    QCoreApplication::quit();
}

void UseOffscreenPlatformUnlessTold(const char* screenConfiguration)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    QByteArray platform("offscreen");
    if (screenConfiguration != nullptr) platform += QByteArray(":configfile=") + screenConfiguration;
    qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace toolkit::detail
