// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window system and the operating system the program runs on do for it, and the
// few operations that differ between them; used only inside the toolkit. There is one
// implementation per platform (X11, Wayland, offscreen on Linux; Windows; a web page), the
// build compiling only those of its system, and the one in use is chosen once, from the
// platform Qt runs, when it is first asked for after the application object exists.

#include <QSize>
#include <optional>
#include <string>

#include "toolkit/detail/WindowSystems.h"

class QKeyEvent;
class QObject;
class QString;
class QWidget;

namespace toolkit::detail {

class Platform {
public:
    virtual ~Platform() = default;

    // The platform in use. Before the application object exists, one that does nothing and
    // claims nothing (it is not kept).
    static const Platform& Current();

    // Run once before Qt's application object exists, when the platform is not known yet:
    // what this build's system needs then (the fonts' resolution, the font set, the session).
    // Returns what the user should be told in one line, or nothing.
    static std::optional<std::string> PrepareBeforeApplication();

    // Whether a font is asked for by its free stand-in's name ("Comic Neue") rather than by
    // the name the programs use ("Comic Sans MS"): true where the stand-ins are the fonts the
    // program has, false where the system has the original families (Windows).
    static bool AsksForStandInFamilies();

    // What the window system does that the toolkit depends on: its row of the table of
    // window systems.
    const WindowSystemRules& Rules() const { return rules_; }

    // Asks the window system to offer neither moving nor resizing for this window, only
    // closing, beyond what Qt's window flags say (X11's Motif hints, Win32's window style).
    // Does nothing before the window exists on the window system.
    virtual void ForbidMovingAndResizing(QWidget*) const {}

    // The size of the whole display as the window system knows it beside its screens (the X
    // root window's), in device pixels; empty when there is none or no answer.
    virtual QSize DisplaySize() const { return {}; }

    // Closes the program's window and ends the program. In a web page, which only the browser
    // can close, the window gives way to a line saying that the page can be closed.
    virtual void EndProgram(QWidget* window) const;

    // A key the window system gave the program, before anything of the program sees it: true
    // when the platform holds it for a screen reader that hears the keys first, and delivers
    // it later, or never when the screen reader keeps it as a command of its own (AT-SPI on
    // X11 and Wayland). Elsewhere the key goes on at once.
    virtual bool HoldsKey(QObject* /*receiver*/, const QKeyEvent&) const { return false; }

    // Where the program's announcements must also be written for a screen reader (a web
    // page, whose canvas screen readers see as a nameless picture): prepared before anything
    // is announced, then each announcement, urgent or polite. Elsewhere a screen reader hears
    // the focus, through Qt's accessibility, and nothing happens.
    virtual void PrepareSpeech() const {}
    virtual void Say(const QWidget*, const QString&, bool /*urgent*/) const {}

protected:
    explicit Platform(WindowSystem system) : rules_(RulesOf(system)) {}

private:
    // This build's platform for the one Qt runs, once the application object exists.
    static const Platform& Choose();

    const WindowSystemRules& rules_;
};

// Tests and tools: the offscreen platform, with the screen `screenConfiguration` describes
// (a Qt offscreen configuration file, or none), unless QT_QPA_PLATFORM already names one.
void UseOffscreenPlatformUnlessTold(const char* screenConfiguration);

}  // namespace toolkit::detail
