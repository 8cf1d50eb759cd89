// SPDX-License-Identifier: GPL-3.0-or-later
// A web page: no window manager, no fontconfig, no session. The fonts travel with the
// program, as resources built from the same font packages that a desktop installs; the
// program's window stands where it asks inside the page and takes any size at once; a page
// is neither moved nor resized by the user, only the browser's window is, and the program's
// window follows it (WebPage.cpp).

#include <emscripten.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>

#include "toolkit/detail/FontSet.h"
#include "toolkit/detail/Platform.h"
#include "toolkit/detail/WebPage.h"

namespace {

// Out of sight but read: a region that is hidden (display: none) is not read at all.
EM_JS(void, tobrel_prepare_regions, (), {
    var regions = [ [ "tobrel-annonce", "polite", "status" ], [ "tobrel-alerte", "assertive", "alert" ] ];
    for (var i = 0; i < regions.length; ++i) {
        if (document.getElementById(regions[i][0])) continue;
        var region = document.createElement("div");
        region.id = regions[i][0];
        region.setAttribute("aria-live", regions[i][1]);
        region.setAttribute("role", regions[i][2]);
        region.setAttribute("aria-atomic", "true");
        region.style.cssText = "position:absolute;left:-10000px;top:0;width:1px;height:1px;overflow:hidden;";
        document.body.appendChild(region);
    }
});

EM_JS(void, tobrel_say, (const char16_t* spoken, const char16_t* name, int urgent), {
    var region = document.getElementById(urgent ? "tobrel-alerte" : "tobrel-annonce");
    var text = UTF16ToString(spoken);
    var title = UTF16ToString(name);
    // The field the keys are typed into is named after the program.
    var field = document.getElementById("saisie");
    if (field && title && field.getAttribute("aria-label") !== title) field.setAttribute("aria-label", title);
    // The same sentence twice in a row is news again: the region is emptied first. A region
    // emptied meanwhile stays empty.
    var turn = (region.tobrelTurn || 0) + 1;
    region.tobrelTurn = turn;
    region.textContent = "";
    setTimeout(function() {
        if (region.tobrelTurn === turn) region.textContent = text;
    }, 50);
});

EM_JS(void, tobrel_unsay, (int urgent), {
    var region = document.getElementById(urgent ? "tobrel-alerte" : "tobrel-annonce");
    if (!region) return;
    region.tobrelTurn = (region.tobrelTurn || 0) + 1;
    region.textContent = "";
});

// A region holds its last announcement while the control it was made on is on screen: once
// that control hides (a verdict when the next question comes, a question when its verdict
// does), the region is emptied, and a screen reader reading the page finds nothing stale.
class HeldWhileShown final : public QObject {
public:
    HeldWhileShown(QObject* parent, bool urgent) : QObject(parent), urgent_(urgent) {}

    void Hold(QWidget* widget)
    {
        if (shown_ != nullptr) shown_->removeEventFilter(this);
        shown_ = widget;
        if (widget != nullptr) widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == shown_ && event->type() == QEvent::Hide) {
            Hold(nullptr);
            tobrel_unsay(urgent_ ? 1 : 0);
        }
        return false;
    }

private:
    QPointer<QWidget> shown_;
    bool urgent_;
};

}  // namespace

namespace toolkit::detail {

namespace {

class WebPlatform final : public Platform {
public:
    WebPlatform() : Platform(WindowSystem::WebPage) {}

    // The program stays loaded: a page cannot close its own tab, and ending the event loop
    // would leave the last picture frozen on the page. The window is put away and a window of
    // its size, which takes no keys for the program, says what the pupil can do.
    void EndProgram(QWidget* window) const override
    {
        auto* ending = new QLabel(QStringLiteral("Tu peux fermer cette page."));
        ending->setObjectName(QStringLiteral("finDuProgramme"));
        ending->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        ending->setAlignment(Qt::AlignCenter);
        ending->setAutoFillBackground(true);
        QPalette colours = ending->palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        ending->setPalette(colours);
        QFont font(QStringLiteral("Comic Neue"));
        font.setPointSizeF(20);
        ending->setFont(font);
        ending->setGeometry(QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                        : window->geometry());
        ending->show();
        window->close();
    }

    // A browser shows the program as one canvas, which screen readers see as a nameless
    // picture: the page gets two live regions, one that waits for the reader to finish
    // (questions, instructions) and one that interrupts it (verdicts), and the field the keys
    // are typed into the program's name. A region must be in the page before its text
    // changes for a screen reader to follow it.
    void PrepareSpeech() const override { tobrel_prepare_regions(); }

    void Say(const QWidget* widget, const QString& spoken, bool urgent) const override
    {
        tobrel_prepare_regions();
        const QString name = widget == nullptr ? QString() : widget->window()->windowTitle();
        tobrel_say(reinterpret_cast<const char16_t*>(spoken.utf16()), reinterpret_cast<const char16_t*>(name.utf16()),
                   urgent ? 1 : 0);
        static auto* const held = new HeldWhileShown(qApp, false);
        static auto* const heldUrgent = new HeldWhileShown(qApp, true);
        (urgent ? heldUrgent : held)->Hold(const_cast<QWidget*>(widget));
    }
};

}  // namespace

const Platform& Platform::Choose()
{
    static const WebPlatform web;
    return web;
}

std::optional<std::string> Platform::PrepareBeforeApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    // A browser lends no fonts: the page's own are loaded, and its windows kept as the page
    // wants them, as soon as the application object starts.
    PreparePage(FontSetPlan{
        {":/tobrel/fonts"}, "", {"Comic Neue", "Liberation Sans", "Liberation Serif", "DejaVu Sans"}, "DejaVu Sans"});
    return std::nullopt;
}

// The page has only the stand-ins it carries.
bool Platform::AsksForStandInFamilies() { return true; }

}  // namespace toolkit::detail
