// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WebField.h"

#include <emscripten.h>

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace toolkit::detail {

namespace {

// The page defines tobrelSaisie; a page without it has no field to show the text in.
EM_JS(void, tobrel_show_typed, (const char16_t* text, int start, int end), {
    if (typeof window.tobrelSaisie === "function") window.tobrelSaisie(UTF16ToString(text), start, end);
});

class TypingWatch final : public QObject {
public:
    explicit TypingWatch(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
        Follow(QApplication::focusWidget());
    }

private:
    void Follow(QWidget* now)
    {
        for (const QMetaObject::Connection& connection : followed_) disconnect(connection);
        followed_.clear();
        edit_ = qobject_cast<QLineEdit*>(now);
        if (edit_ != nullptr) {
            followed_ << connect(edit_, &QLineEdit::textChanged, this, &TypingWatch::Soon)
                      << connect(edit_, &QLineEdit::cursorPositionChanged, this, &TypingWatch::Soon)
                      << connect(edit_, &QLineEdit::selectionChanged, this, &TypingWatch::Soon);
        }
        Soon();
    }

    // Told once the program is back in its event loop: a text replaced in several steps (the
    // answer box rubs out, then inserts) reaches the page as the one change it is.
    void Soon()
    {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            Tell();
        });
    }

    void Tell()
    {
        QString text;
        int start = 0;
        int end = 0;
        if (edit_ != nullptr && edit_->hasFocus()) {
            text = edit_->text();
            if (edit_->hasSelectedText()) {
                start = edit_->selectionStart();
                end = start + static_cast<int>(edit_->selectedText().size());
            } else {
                start = end = edit_->cursorPosition();
            }
        }
        if (told_ && text == text_ && start == start_ && end == end_) return;
        told_ = true;
        text_ = text;
        start_ = start;
        end_ = end;
        tobrel_show_typed(reinterpret_cast<const char16_t*>(text.utf16()), start, end);
    }

    QPointer<QLineEdit> edit_;
    QList<QMetaObject::Connection> followed_;
    bool pending_ = false;
    bool told_ = false;
    QString text_;
    int start_ = 0;
    int end_ = 0;
};

}  // namespace

void TellThePageWhatIsTyped() { new TypingWatch(qApp); }

}  // namespace toolkit::detail
