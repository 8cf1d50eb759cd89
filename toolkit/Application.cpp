#include "toolkit/Application.h"

#include <QApplication>
#include <QFont>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"

namespace toolkit {

void RegisterFontSubstitutions()
{
    for (const detail::FontSubstitution& s : detail::FontSubstitutions())
        QFont::insertSubstitution(detail::ToQString(s.asked), detail::ToQString(s.installed));
}

Application::Application(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    app_ = std::make_unique<QApplication>(argc, argv);
    RegisterFontSubstitutions();
    detail::InstallAccessibility();
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

}  // namespace toolkit
