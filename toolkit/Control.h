// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Units.h"

class QWidget;

namespace toolkit {

class Form;
class Control;

// What a control is to assistive technology when its kind does not say it: the menu of a
// program is a list of items, a text that starts something when clicked is a button.
enum class AccessibleRole { Automatic, List, ListItem, Button };

// The sentence that tells a user how to press a control that is a button, then what the press
// does (`purpose`, "commencer"), for its accessible name or an announcement: the keys that
// press it while a screen reader is active (a user who listens reaches it by the focus), a
// click otherwise, as it is when the name is read (a screen reader may start listening after
// the name was given).
std::u16string PressSentence(std::u16string_view purpose);
// Whether a screen reader is active, for which Enter and Space press such a control and
// Tab reaches it: a user who listens goes by the keyboard where others click.
bool ScreenReaderActive();
namespace detail {
class EventHook;
}

// Something that holds controls: the window itself or a drawing box. Child positions are
// measured from the top left of its inner area, borders excluded.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& OwnerForm() = 0;
    virtual QWidget* HostWidget() const = 0;
    virtual int BorderPixels() const { return 0; }
    virtual Rgb BackColor() const = 0;
};

// What every control has: its own visible flag, a place and size in twips inside its
// container, colours, a font, a tag, a tooltip, and click, mouse-move and focus events.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's own flag: a control is shown even while its container is hidden.
    bool IsShown() const { return shown_; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

    bool IsEnabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    const std::u16string& Tag() const { return tag_; }
    void SetTag(std::u16string tag) { tag_ = std::move(tag); }

    const std::u16string& ToolTip() const { return toolTip_; }
    void SetToolTip(std::u16string text);

    Rgb BackColor() const { return back_; }
    virtual void SetBackColor(Rgb colour);
    Rgb ForeColor() const { return fore_; }
    virtual void SetForeColor(Rgb colour);

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    float FontSize() const { return font_.size; }
    void SetFontName(std::u16string name);
    void SetFontSize(float points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);

    void SetFocus();
    bool HasFocus() const;

    // What a screen reader is told about the control besides what it shows: its role, and a
    // name when what it shows does not say what it means ("réponse" for the answer's place).
    void SetAccessibleRole(AccessibleRole role);
    AccessibleRole GetAccessibleRole() const { return role_; }
    void SetAccessibleName(std::u16string name);
    const std::u16string& AccessibleName() const { return accessibleName_; }
    // What it shows as text: a caption, the lines printed into it, the text of a box.
    virtual std::u16string ShownText() const { return {}; }
    // What a screen reader says for it, in words: its accessible name, else what it shows.
    std::u16string SpokenText() const;
    // Puts the control above its siblings.
    void BringToFront();

    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
    void OnMouseMove(std::function<void(float x, float y)> handler) { mouseMove_ = std::move(handler); }
    // Called when the control loses the keyboard focus, with the control that takes it
    // (null when the focus leaves the program's controls).
    void OnLostFocus(std::function<void(Control* next)> handler) { lostFocus_ = std::move(handler); }

    // Runs the click handler as a click of the user would.
    void Click();
    void MouseMove(float x, float y);
    void NotifyLostFocus(Control* next);

    Container& Parent() const { return parent_; }
    QWidget* Widget() const { return widget_; }
    static Control* FromWidget(const QWidget* widget);

protected:
    Control(Container& parent, QWidget* widget);
    // Called after the font changed, for controls that size themselves to their text.
    virtual void FontChanged() {}
    // Called after the control's place or size changed, even while it is not on screen.
    virtual void GeometryChanged() {}
    void ApplyGeometry();
    // For controls whose widget reports clicks itself (buttons, lists).
    void ReportsOwnClicks();
    void SetSizeFromContent(float width, float height);

private:
    friend class detail::EventHook;
    Container& parent_;
    QWidget* widget_;
    std::unique_ptr<detail::EventHook> hook_;
    bool shown_ = true;
    bool enabled_ = true;
    float left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    std::u16string tag_;
    std::u16string toolTip_;
    std::u16string accessibleName_;
    AccessibleRole role_ = AccessibleRole::Automatic;
    Rgb back_{255, 255, 255};
    Rgb fore_{0, 0, 0};
    Font font_;
    std::function<void()> click_;
    std::function<void(float, float)> mouseMove_;
    std::function<void(Control*)> lostFocus_;
};

}  // namespace toolkit
