// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace toolkit::detail {

// Selects the platform lazily, supplies the default way to end a program, and presets Qt's
// platform variable, which Qt reads while the application object is being constructed.
const Platform& Platform::Current()
{
    // Nothing to tell and nothing claimed, as offscreen.
    static const Platform none(WindowSystem::Offscreen);
    if (qGuiApp == nullptr) return none;
    // Reached only once the application object exists, so an early call cannot fix the choice.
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
    // A variable set but empty counts as unset.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    QByteArray platform("offscreen");
    if (screenConfiguration != nullptr) platform += QByteArray(":configfile=") + screenConfiguration;
    qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace toolkit::detail
