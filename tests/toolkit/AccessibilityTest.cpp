// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "toolkit/AnswerBox.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

using namespace toolkit;

namespace {

// What a screen reader is told about a widget: its role, its name and its text.
struct Lu {
    QAccessible::Role role;
    QString name;
    QString text;
};

Lu Lire(const Control& control)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control.Widget());
    if (a == nullptr) return {QAccessible::NoRole, {}, {}};
    QAccessibleTextInterface* t = a->textInterface();
    return {a->role(), a->text(QAccessible::Name), t == nullptr ? QString() : t->text(0, t->characterCount())};
}

class AccessibilityTest : public testing::Test {
protected:
    AccessibilityTest() : form(clock) {}
    ManualClock clock;
    Form form;
};

TEST_F(AccessibilityTest, ALabelIsReadByItsCaptionAsItChanges)
{
    Label label(form, u"Calcule la somme :");
    // Read with no role word after it: a filler, whose name a screen reader says as it is.
    EXPECT_EQ(Lire(label).role, QAccessible::Client);
    // Its name is what a voice is given: the colon is a pause, not "deux points".
    EXPECT_EQ(Lire(label).name, QStringLiteral("Calcule la somme,"));
    EXPECT_EQ(Lire(label).text, QStringLiteral("Calcule la somme :"));
    label.SetCaption(u"Bravo !\rTu as trouvé");
    EXPECT_EQ(Lire(label).name, QStringLiteral("Bravo !\nTu as trouvé"));
    EXPECT_EQ(Lire(label).text, QStringLiteral("Bravo !\nTu as trouvé"));
}

TEST_F(AccessibilityTest, ADrawingBoxIsReadByWhatWasPrintedIntoItLineByLine)
{
    DrawingBox box(form);
    box.Move(0, 0, 3000, 3000);
    EXPECT_EQ(Lire(box).text, QString());
    box.Print(u"2,1 ");
    box.PrintLine(u"c'est 210 centièmes");
    box.Print(u"La bonne réponse est donc 2,16");
    EXPECT_EQ(Lire(box).role, QAccessible::Client);
    EXPECT_EQ(Lire(box).text, QStringLiteral("2,1 c'est 210 centièmes\nLa bonne réponse est donc 2,16"));
    EXPECT_EQ(Lire(box).name, QStringLiteral("2 virgule 1 c'est 210 centièmes\nLa bonne réponse est donc 2 virgule 16"));
    box.Clear();
    EXPECT_EQ(Lire(box).text, QString());
}

TEST_F(AccessibilityTest, TheAnswerBoxIsReadByTheAnswerTyped)
{
    AnswerBox answer(form);
    answer.SetText(u"2,16");
    EXPECT_EQ(Lire(answer).role, QAccessible::EditableText);
    EXPECT_EQ(Lire(answer).text, QStringLiteral("2,16"));
}

}  // namespace
