// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten.h>

#include <QString>
#include <QWidget>

#include "toolkit/detail/PageSpeech.h"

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
    // The canvas is an application: a screen reader passes it the keys (its own browsing
    // keys, "1" for a heading, would take the pupil's digits). Taken again, the focus makes
    // the reader see the role it had not seen when the canvas first got it.
    var canvases = document.getElementsByTagName("canvas");
    for (var i = 0; i < canvases.length && title; ++i) {
        var refocus = canvases[i].getAttribute("role") !== "application" && document.activeElement === canvases[i];
        canvases[i].setAttribute("role", "application");
        canvases[i].setAttribute("aria-label", title);
        if (refocus) {
            canvases[i].blur();
            canvases[i].focus({preventScroll : true});
        }
    }
    // The same sentence twice in a row is news again: the region is emptied first.
    region.textContent = "";
    setTimeout(function() { region.textContent = text; }, 50);
});

}  // namespace

namespace toolkit::detail {

void PreparePageSpeech() { tobrel_prepare_regions(); }

void SayOnPage(const QWidget* widget, const QString& spoken, bool urgent)
{
    tobrel_prepare_regions();
    const QString name = widget == nullptr ? QString() : widget->window()->windowTitle();
    tobrel_say(reinterpret_cast<const char16_t*>(spoken.utf16()), reinterpret_cast<const char16_t*>(name.utf16()),
               urgent ? 1 : 0);
}

}  // namespace toolkit::detail
