// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/shell/Fenetre.h"

using essai::Chiffre;
using essai::Fenetre;
using essai::Touche;
namespace vk = toolkit::vk;

namespace {

// What a screen reader is given for the control that holds the focus: a screen reader
// speaks what takes the focus.
struct Entendu {
    const toolkit::Control* controle;
    QAccessible::Role role;
    std::string nom;
};

class Annonces : public testing::Test, protected Fenetre {
protected:
    Annonces()
    {
        F.Surface().Widget()->activateWindow();
        actif = QTest::qWaitForWindowActive(F.Surface().Widget());
        // Every name that takes the focus, in turn: what a screen reader would speak.
        QObject::connect(qApp, &QApplication::focusChanged, F.Surface().Widget(), [this](QWidget*, QWidget* w) {
            QAccessibleInterface* a = w == nullptr ? nullptr : QAccessible::queryAccessibleInterface(w);
            if (a != nullptr) entendus.push_back(a->text(QAccessible::Name).toStdString());
        });
    }

    Entendu Focus() const
    {
        QWidget* w = QApplication::focusWidget();
        QAccessibleInterface* a = w == nullptr ? nullptr : QAccessible::queryAccessibleInterface(w);
        if (a == nullptr) return {nullptr, QAccessible::NoRole, {}};
        return {toolkit::Control::FromWidget(w), a->role(), a->text(QAccessible::Name).toStdString()};
    }

    bool actif = false;
    std::vector<std::string> entendus;
};

TEST_F(Annonces, APupilWhoListensHearsTheMenuTheQuestionsTheVerdictsAndTheAssessment)
{
    ASSERT_TRUE(actif);
    const Entendu menu = Focus();
    EXPECT_EQ(menu.controle, &F.EtiMenu[0]);
    EXPECT_EQ(menu.role, QAccessible::ListItem);
    EXPECT_EQ(menu.nom, std::string("1 Somme de deux nombres décimaux"));
    Tape(Touche(vk::Down));
    EXPECT_EQ(Focus().nom, std::string("2 Tables de multiplication"));
    Tape(Touche(vk::Up));
    Tape(Touche(vk::Up));
    EXPECT_EQ(Focus().nom, std::string("9 Calculs numériques"));

    F.EtiMenu[0].SetTag(u"2");
    Tape(Touche(49));
    const std::string question("Calcule la somme de ces deux nombres décimaux, 2 plus 3 égale, réponse");
    Entendu e = Focus();
    EXPECT_EQ(e.controle, &F.ReponseBox);
    EXPECT_EQ(e.role, QAccessible::EditableText);
    EXPECT_EQ(e.nom, question);

    Repond(u"7");
    e = Focus();
    EXPECT_EQ(e.controle, &F.Faux);
    EXPECT_EQ(e.nom, std::string("Tu n'as pas donné la bonne réponse, 2 plus 3 égale 5. La bonne réponse est 5"));
    Attends(4);
    EXPECT_EQ(Focus().controle, &F.Label2);
    EXPECT_EQ(Focus().nom, std::string("Tape la barre d'espace pour passer à la question suivante"));

    Tape(Touche(vk::Space));
    EXPECT_EQ(Focus().nom, question);
    entendus.clear();
    Attends(60);  // the time runs out
    ASSERT_EQ(entendus.size(), 2u);
    EXPECT_EQ(entendus[0], "Tu n'as pas répondu à temps. Voici la réponse, 2 plus 3 égale 5. La bonne réponse est 5");
    EXPECT_EQ(entendus[1], "Tape la barre d'espace pour passer à la question suivante");
    Tape(Touche(vk::Space));

    Repond(u"5");
    EXPECT_EQ(Focus().nom, question);  // the praise was spoken during the pause, then the next question
    Repond(u"5");
    e = Focus();
    EXPECT_EQ(e.controle, &F.Fin);
    EXPECT_EQ(e.nom, std::string("Tu as maintenant terminé cet exercice. Tu devrais encore t'entraîner pour mieux réussir. "
                                    "Ta réussite est de 50 pour cent. Tape la touche R pour revenir au menu"));

    Tape(Touche(82));
    EXPECT_EQ(Focus().controle, &F.EtiMenu[0]);
    // Nothing that went out of sight kept the focus, and no control it passed through
    // keeps the name of its announcement.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(F.Faux.Widget())->text(QAccessible::Name).toStdString(),
              std::string("Tu n'as pas répondu à temps. Voici la réponse,"));
}

TEST_F(Annonces, ThePraiseIsSpokenWhenItAppears)
{
    ASSERT_TRUE(actif);
    Tape(Touche(49));
    TapeTexte(u"5");
    // The praise takes the focus before the pause that shows it.
    std::string pendantLaPause;
    QObject::connect(qApp, &QApplication::focusChanged, F.Bravo.Widget(), [&](QWidget*, QWidget* maintenant) {
        if (maintenant == F.Bravo.Widget())
            pendantLaPause = QAccessible::queryAccessibleInterface(maintenant)->text(QAccessible::Name).toStdString();
    });
    Tape(Touche(vk::Enter));
    EXPECT_EQ(pendantLaPause, std::string("Très Bien. C'est juste, on continue !"));
}

}  // namespace

namespace {

TEST_F(Annonces, TheSizePanelSaysItsSizeAndItsChoicesAreButtons)
{
    ASSERT_TRUE(actif);
    const Entendu lien = [&] {
        F.Options.SetFocus();
        return Focus();
    }();
    EXPECT_EQ(lien.role, QAccessible::Button);
    EXPECT_EQ(lien.nom, std::string("Options, taille de la fenêtre"));
    F.Options.Click();
    ASSERT_TRUE(F.PictZoom.IsShown());
    const Entendu ouvert = Focus();
    EXPECT_TRUE(ouvert.controle == &F.LblZoom[0] || ouvert.controle == &F.LblForme[0]);
    EXPECT_EQ(ouvert.nom.rfind("Taille de la fenêtre, 100 pour cent. Format, Ecran. Tape Tab", 0), 0u) << ouvert.nom;
    // Every size and shape is a button that Tab reaches, named by what it sets.
    for (const auto& [choix, nom] : {std::pair{&F.LblZoom[2], "Taille 90 pour cent"}, std::pair{&F.LblForme[2], "Format 4 sur 3"}}) {
        EXPECT_EQ(choix->Widget()->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << nom;
        choix->SetFocus();
        EXPECT_EQ(Focus().role, QAccessible::Button) << nom;
        EXPECT_EQ(Focus().nom, std::string(nom));
    }
    // Without a screen reader Escape on the menu ends the program, the panel open or not
    // (with one, it closes the panel: the end-to-end test with Orca plays it).
    ASSERT_FALSE(QAccessible::isActive());
    Tape(Touche(vk::Escape));
    EXPECT_TRUE(F.HasEnded());
}

}  // namespace
