// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/Utilisateur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace fuzz {

namespace {

// QChar and char16_t are both one 16-bit unit, so the view's data can be read as QChar. The length
// is passed because a view need not end in a null. QString copies the characters, so the result
// outlives the view.
QString EnQString(std::u16string_view texte)
{
    return QString(reinterpret_cast<const QChar*>(texte.data()), static_cast<qsizetype>(texte.size()));
}

// Trace text only; the events carry the QString itself.
std::string EnUtf8(std::u16string_view texte) { return EnQString(texte).toStdString(); }

}  // namespace

// Fills cles_ once and sums its weights. After that cles_ must not grow or be reordered, since
// Scan() takes a key's code from its position in the vector. The window and the random source are
// kept by reference and must outlive this object.
Utilisateur::Utilisateur(toolkit::Form& fenetre, std::mt19937& alea, std::vector<toolkit::Control*> cliquables)
    : fenetre_(fenetre), alea_(alea), cliquables_(std::move(cliquables))
{
    // Every key the translation knows, the keys it does not know, and the keys a pupil
    // presses most (digits, the answer's signs, Enter, Space) more often than the rest.
    for (int d = 0; d <= 9; ++d) {
        const std::u16string chiffre(1, static_cast<char16_t>(u'0' + d));
        // Two entries share each digit's Qt code, and pave alone tells them apart. The ten digits
        // weigh 10 * (6 + 2) = 80 of a total of 207, so well over a third of the weighted draws
        // give a digit.
        cles_.push_back({Qt::Key_0 + d, chiffre, false, 6});
        cles_.push_back({Qt::Key_0 + d, chiffre, true, 2});
    }
    const std::pair<int, std::u16string_view> rangeeFrancaise[] = {
        {Qt::Key_Ampersand, u"&"}, {Qt::Key_Eacute, u"é"},   {Qt::Key_QuoteDbl, u"\""},  {Qt::Key_Apostrophe, u"'"},
        {Qt::Key_ParenLeft, u"("}, {Qt::Key_Minus, u"-"},    {Qt::Key_Egrave, u"è"},     {Qt::Key_Underscore, u"_"},
        {Qt::Key_Ccedilla, u"ç"},  {Qt::Key_Agrave, u"à"},   {Qt::Key_ParenRight, u")"}, {Qt::Key_degree, u"°"},
        {Qt::Key_Comma, u","},     {Qt::Key_Question, u"?"}, {Qt::Key_Period, u"."},     {Qt::Key_Semicolon, u";"},
        {Qt::Key_Dollar, u"$"},    {Qt::Key_Asterisk, u"*"}, {Qt::Key_Plus, u"+"},       {Qt::Key_Slash, u"/"},
    };
    for (const auto& [qt, texte] : rangeeFrancaise) {
        // These five are the keys TapeTexte() looks up for signs; at weight 4 they come out four
        // times as often as the other keys of this table.
        const bool signe = qt == Qt::Key_ParenLeft || qt == Qt::Key_Minus || qt == Qt::Key_ParenRight ||
                           qt == Qt::Key_Comma || qt == Qt::Key_Period;
        cles_.push_back({qt, std::u16string(texte), false, signe ? 4 : 1});
    }
    // The keypad signs carry an empty text, so a receiver has to recognise them by Qt code and
    // keypad modifier. Enter is the exception, with the same carriage return as the main Return
    // key.
    for (int qt :
         {Qt::Key_Minus, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Slash, Qt::Key_Enter})
        cles_.push_back({qt, qt == Qt::Key_Enter ? u"\r" : u"", true, 1});
    // Qt numbers Key_A to Key_Z without gaps, as it does the digits, so an offset is enough. R, C,
    // P and V weigh three times the other letters.
    for (int l = 0; l < 26; ++l) {
        const bool utile = l == 'R' - 'A' || l == 'C' - 'A' || l == 'P' - 'A' || l == 'V' - 'A';
        cles_.push_back({Qt::Key_A + l, std::u16string(1, static_cast<char16_t>(u'a' + l)), false, utile ? 3 : 1});
    }
    // Key_Enter appears here without the keypad flag and above with it: two entries, hence two
    // physical keys. TapeCle(), which skips keypad entries, finds this one.
    const std::pair<int, int> commandes[] = {
        {Qt::Key_Return, 8},   {Qt::Key_Space, 8},   {Qt::Key_Backspace, 4}, {Qt::Key_Delete, 3}, {Qt::Key_End, 3},
        {Qt::Key_Escape, 1},   {Qt::Key_Pause, 2},   {Qt::Key_Enter, 1},     {Qt::Key_Tab, 1},    {Qt::Key_Backtab, 1},
        {Qt::Key_Shift, 1},    {Qt::Key_Control, 1}, {Qt::Key_Alt, 1},       {Qt::Key_AltGr, 1},  {Qt::Key_PageUp, 1},
        {Qt::Key_PageDown, 1}, {Qt::Key_Home, 1},    {Qt::Key_Left, 2},      {Qt::Key_Up, 1},     {Qt::Key_Right, 2},
        {Qt::Key_Down, 1},     {Qt::Key_Insert, 1},  {Qt::Key_F1, 1},        {Qt::Key_F12, 1},    {Qt::Key_F24, 1},
        {Qt::Key_unknown, 1},  {Qt::Key_Menu, 1},
    };
    for (const auto& [qt, poids] : commandes) {
        // Four commands produce a control character or a space; the others keep an empty text.
        std::u16string texte;
        if (qt == Qt::Key_Return) texte = u"\r";
        if (qt == Qt::Key_Space) texte = u" ";
        if (qt == Qt::Key_Backspace) texte = u"\b";
        if (qt == Qt::Key_Escape) texte = u"\x1b";
        cles_.push_back({qt, texte, false, poids});
    }
    // CleAuHasard() draws below this sum, so it has to cover each entry of cles_ and be taken
    // after the last push_back.
    for (const Cle& c : cles_) poidsTotal_ += c.poids;
}

// Weighted draw: the number drawn is reduced by each weight passed until it falls inside one. The
// table starts with weights 6, 2, 6, 2, so a draw of 7 passes the first entry, leaves 1 and gives
// the keypad 0; a draw of 8 gives the main 1. The result must stay a reference into cles_, because
// Scan() uses its address.
const Utilisateur::Cle& Utilisateur::CleAuHasard()
{
    int tirage = Entre(0, poidsTotal_ - 1);
    for (const Cle& c : cles_) {
        if (tirage < c.poids) return c;
        tirage -= c.poids;
    }
    // No draw gets here, since the weights add up to poidsTotal_ and the draw is at most one less.
    return cles_.back();
}

// One physical key per entry: its release is matched with its press by this code.
unsigned Utilisateur::Scan(const Cle& cle) const { return static_cast<unsigned>(&cle - cles_.data()) + 9; }

// Builds one key event and delivers it before returning, without the event queue, so its effects
// are complete when the caller goes on. The type is a QEvent::Type value, cast back below.
void Utilisateur::Envoie(int type, const Cle& cle, unsigned scan, bool shift, bool ctrl, bool alt, bool repetition)
{
    Qt::KeyboardModifiers mods;
    if (shift) mods |= Qt::ShiftModifier;
    if (ctrl) mods |= Qt::ControlModifier;
    if (alt) mods |= Qt::AltModifier;
    if (cle.pave) mods |= Qt::KeypadModifier;
    // Control and Alt keep the key's text from being typed, as a desktop gives it.
    const QString texte = ctrl || alt ? QString() : EnQString(cle.texte);
    // The scan code goes in as the native one; the native virtual key and native modifiers stay 0,
    // so nothing may be deduced from them.
    QKeyEvent evenement(static_cast<QEvent::Type>(type), cle.qt, mods, scan, 0, 0, texte, repetition);
    // Keys go to the child holding the focus inside this window. There may be none, and then the
    // window itself receives them.
    QWidget* cible = fenetre_.HostWidget()->focusWidget();
    if (cible == nullptr) cible = fenetre_.HostWidget();
    QApplication::sendEvent(cible, &evenement);
}

// Press and release carry the same scan code and modifiers, and enfoncees_ is left alone: for the
// bookkeeping a tap holds nothing.
void Utilisateur::Tape(const Cle& cle, bool shift, bool ctrl, bool alt)
{
    Envoie(QEvent::KeyPress, cle, Scan(cle), shift, ctrl, alt, false);
    Envoie(QEvent::KeyRelease, cle, Scan(cle), shift, ctrl, alt, false);
}

std::string Utilisateur::Touche()
{
    // The modifiers are drawn independently of each other and before the action is chosen, so the
    // lambda below can name them whichever branch returns.
    const bool shift = Chance(30);
    const bool ctrl = Chance(8);
    const bool alt = Chance(5);
    // The Qt code alone would confuse the two keys of a digit, so the trace adds "pavé" for the
    // keypad one.
    const auto nom = [&](const char* quoi, const Cle& c) {
        return std::string(quoi) + " qt=" + std::to_string(c.qt) + (c.pave ? " pavé" : "") + (shift ? " +Maj" : "") +
               (ctrl ? " +Ctrl" : "") + (alt ? " +Alt" : "");
    };
    const int choix = Entre(0, 99);
    if (choix < 70 || (choix < 90 && enfoncees_.empty())) {
        const Cle& c = CleAuHasard();
        if (enfoncees_.contains(Scan(c))) {
            Envoie(QEvent::KeyRelease, c, Scan(c), shift, ctrl, alt, false);
            enfoncees_.erase(Scan(c));
            return nom("relâche", c);
        }
        Tape(c, shift, ctrl, alt);
        return nom("tape", c);
    }
    if (choix < 80) {
        const Cle& c = CleAuHasard();
        if (!enfoncees_.contains(Scan(c))) {
            Envoie(QEvent::KeyPress, c, Scan(c), shift, ctrl, alt, false);
            enfoncees_[Scan(c)] = static_cast<std::size_t>(&c - cles_.data());
        }
        return nom("enfonce", c);
    }
    if (choix < 85 && !enfoncees_.empty()) {
        // A held key repeats: the window system sends a release and a press, both marked.
        auto it = enfoncees_.begin();
        std::advance(it, Entre(0, static_cast<int>(enfoncees_.size()) - 1));
        const Cle& c = cles_[it->second];
        for (int i = Entre(1, 4); i > 0; --i) {
            Envoie(QEvent::KeyRelease, c, it->first, shift, ctrl, alt, true);
            Envoie(QEvent::KeyPress, c, it->first, shift, ctrl, alt, true);
        }
        return nom("répète", c);
    }
    if (!enfoncees_.empty()) {
        // The modifiers may have changed since the key went down.
        auto it = enfoncees_.begin();
        std::advance(it, Entre(0, static_cast<int>(enfoncees_.size()) - 1));
        const Cle& c = cles_[it->second];
        Envoie(QEvent::KeyRelease, c, it->first, shift, ctrl, alt, false);
        enfoncees_.erase(it);
        return nom("relâche", c);
    }
    // A release that no press announced (the key went down in another window).
    const Cle& c = CleAuHasard();
    Envoie(QEvent::KeyRelease, c, Scan(c), shift, ctrl, alt, false);
    return nom("relâche seule", c);
}

// Taps one key per character it knows: digits, comma, en dash and parentheses. Another character
// sends nothing, although it still shows in the returned trace.
std::string Utilisateur::TapeTexte(std::u16string_view texte)
{
    // The return type is spelled out because a plain lambda would return a copy, and Scan() would
    // then subtract the address of something outside cles_. The pairs asked for below are in the
    // table, so the front entry is not reached.
    const auto trouve = [&](int qt, bool pave) -> const Cle& {
        for (const Cle& c : cles_)
            if (c.qt == qt && c.pave == pave) return c;
        return cles_.front();
    };
    for (char16_t ch : texte) {
        // One character in five tries the keypad. The draw is made for parentheses too, which have
        // no keypad entry and ignore it.
        const bool pave = Chance(20);
        // As on a French keyboard, the main row needs Shift for a digit and the keypad does not:
        // '7' is Key_7 with Shift, or the keypad Key_7 alone.
        if (ch >= u'0' && ch <= u'9') Tape(trouve(Qt::Key_0 + (ch - u'0'), pave), !pave, false, false);
        if (ch == u',') {
            // The keypad has a decimal point where the main keyboard has a comma, so the same
            // character goes through two different Qt codes.
            if (pave) {
                Tape(trouve(Qt::Key_Period, true), false, false, false);
            } else {
                Tape(trouve(Qt::Key_Comma, false), false, false, false);
            }
        }
        // The displayed text writes its minus as an en dash, which no entry of the table carries;
        // the minus key stands for it.
        if (ch == u'–') Tape(trouve(Qt::Key_Minus, pave), false, false, false);
        if (ch == u'(') Tape(trouve(Qt::Key_ParenLeft, false), false, false, false);
        if (ch == u')') Tape(trouve(Qt::Key_ParenRight, false), false, false, false);
    }
    return "écrit « " + EnUtf8(texte) + " »";
}

// The first entry with this code off the keypad is tapped. An unknown code sends no event, and the
// returned text says so instead of failing.
std::string Utilisateur::TapeCle(int qt, bool shift, bool ctrl)
{
    for (const Cle& c : cles_) {
        if (c.qt != qt || c.pave) continue;
        Tape(c, shift, ctrl, false);
        return "tape qt=" + std::to_string(qt) + (shift ? " +Maj" : "") + (ctrl ? " +Ctrl" : "");
    }
    return "aucune touche qt=" + std::to_string(qt);
}

// The coordinates are relative to cible; the screen position is worked out from them so that both
// agree in the event.
std::string Utilisateur::Souris(QWidget* cible, int x, int y, bool clic, bool droit)
{
    const QPointF local(x, y);
    const QPointF global = cible->mapToGlobal(local);
    const Qt::MouseButton bouton = droit ? Qt::RightButton : Qt::LeftButton;
    if (clic) {
        QMouseEvent appui(QEvent::MouseButtonPress, local, global, bouton, bouton, Qt::NoModifier);
        QApplication::sendEvent(cible, &appui);
        // Qt's button state describes the moment after the event, so the released button is no
        // longer in it, whereas the press lists it.
        QMouseEvent lache(QEvent::MouseButtonRelease, local, global, bouton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &lache);
    } else {
        QMouseEvent deplace(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &deplace);
    }
    const std::string nom = cible->metaObject()->className();
    return std::string(clic ? (droit ? "clic droit" : "clic") : "souris") + " sur " + nom + " en " + std::to_string(x) +
           "," + std::to_string(y);
}

// Three times in four aims at a listed control, so that buttons are hit more often than their area
// would allow. With none visible, or in the remaining quarter, the click falls on any point of the
// window.
std::string Utilisateur::Clic()
{
    if (Chance(75)) {
        std::vector<QWidget*> visibles;
        for (toolkit::Control* c : cliquables_)
            if (c->Widget()->isVisible()) visibles.push_back(c->Widget());
        if (!visibles.empty()) {
            // The maximum with 0 keeps the range valid for a widget of zero width or height, where
            // the upper bound would otherwise be -1.
            QWidget* w = visibles[static_cast<std::size_t>(Entre(0, static_cast<int>(visibles.size()) - 1))];
            return Souris(w, Entre(0, std::max(0, w->width() - 1)), Entre(0, std::max(0, w->height() - 1)), true,
                          Chance(5));
        }
    }
    QWidget* fenetre = fenetre_.HostWidget();
    const QPoint p(Entre(0, std::max(0, fenetre->width() - 1)), Entre(0, std::max(0, fenetre->height() - 1)));
    // childAt gives the innermost visible child under the point, or null over the window's bare
    // background, where the window takes the click itself.
    QWidget* sous = fenetre->childAt(p);
    if (sous == nullptr) sous = fenetre;
    // The target expects its own coordinates. When it is the window, the point comes back
    // unchanged.
    const QPoint local = sous->mapFrom(fenetre, p);
    return Souris(sous, local.x(), local.y(), true, Chance(5));
}

// Picks a point and a target as the unaimed Clic() does, then sends a move with no button down.
std::string Utilisateur::Deplacement()
{
    QWidget* fenetre = fenetre_.HostWidget();
    const QPoint p(Entre(0, std::max(0, fenetre->width() - 1)), Entre(0, std::max(0, fenetre->height() - 1)));
    QWidget* sous = fenetre->childAt(p);
    if (sous == nullptr) sous = fenetre;
    const QPoint local = sous->mapFrom(fenetre, p);
    return Souris(sous, local.x(), local.y(), false, false);
}

// Out of ten draws, six go to the keyboard, two to a click and two to a move.
std::string Utilisateur::UneEntree()
{
    const int choix = Entre(0, 9);
    if (choix < 6) return Touche();
    if (choix < 8) return Clic();
    return Deplacement();
}

}  // namespace fuzz
