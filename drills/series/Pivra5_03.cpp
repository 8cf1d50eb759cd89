// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_03 {

// Sum of three relatives in brackets.
void Donnees(Form1& fenetre)
{
    // Counts neither the example nor the end mark: the list below has 17 entries for 15 questions.
    fenetre.NbQuestionsSerie = 15;
    // Hours, minutes, seconds; LigneDepart repeats the 15 seconds as plain text, so the two change
    // together.
    fenetre.DureeQuestion = Duree(u"00:00:15");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"(+3)+(+5)+(-2)=$R(+6)$",
        u"(-3)+(-1)+(+5)=$R?$",
        u"(+2)+(+7)+(-1)=$R?$",
        u"(+1)+(-5)+(+8)=$R?$",
        u"(+5)+(-2)+(-4)=$R?$",
        u"(-3)+(-6)+(-3)=$R?$",
        u"(-7)+(-2)+(+4)=$R?$",
        u"(-2)+(-7)+(-4)=$R?$",
        u"(-3)+(+8)+(+9)=$R?$",
        u"(-7)+(+2)+(+1)=$R?$",
        u"(-6)+(-2)+(+5)=$R?$",
        u"(-3)+(+2)+(-0,5)=$R?$",
        u"(+3)+(-2)+(-0,5)=$R?$",
        u"(+0,5)+(-7)+(+6)=$R?$",
        u"(-0,5)+(+8)+(-0,5)=$R?$",
        u"(-3,5)+(+7)+(+0,5)=$R?$",
        u"  FIN  ",
    };
    // Index 0 is the example; the questions take 1 to 15 and the end mark 16.
    fenetre.NumQuestion = 0;
}

// Series.h must stay included: its extern declaration gives this const external linkage, without
// which other files could not link to it. The font factor is below the 4.5 of the other series, as
// three bracketed terms make longer lines.
const Serie Reglages{
    .Titre = u"Relatifs (3) : addition",
    .Description = u"Additionner trois relatifs écrits avec leurs parenthèses",
    .AideInitiale = u"Taper C pour une exécution avec temps libre",
    .Consigne = u"",
    .LigneDepart = u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
    .FacteurPolice = 3.6f,
    .ZoneGardeLeFocus = false,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::ValeurEntreParentheses,
};

}  // namespace Pivra::Pivra5_03
