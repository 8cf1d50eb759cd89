// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_04 {

// Difference of two relatives in brackets.
void ListeQuestions(Form1& fenetre)
{
    // Adding or removing a question means changing this number and the one written in LigneDepart.
    fenetre.NbQuestionsSerie = 15;
    // With 15 questions, this gives 225 seconds of answering time.
    fenetre.DureeQuestion = Duree(u"00:00:15");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"(+7)-(+5)=$R(+2)$",  u"(-4)-(+7)=$R?$",   u"(-8)-(-5)=$R?$",   u"(+2)-(-6)=$R?$",   u"(+3)-(+4)=$R?$",
        u"(-1)-(+9)=$R?$",     u"(-7)-(+2)=$R?$",   u"(-2)-(-8)=$R?$",   u"(-3)-(-4)=$R?$",   u"(+4)-(-5)=$R?$",
        u"(-7)-(-7)=$R?$",     u"(+3)-(-0,5)=$R?$", u"(-2)-(-0,5)=$R?$", u"(+0,5)-(-4)=$R?$", u"(-0,5)-(+0,5)=$R?$",
        u"(+3,5)-(-4,5)=$R?$", u"  FIN  ",
    };
    // Puts the series back on the example, whose answer (+2) is already written between the $R and
    // $ marks.
    fenetre.NumQuestion = 0;
}

// The answer keeps its sign and brackets: (-8)-(-5) gives (-3). In (-7)-(-7) the result is zero,
// the one answer here with neither sign, so check it when changing how values are written.
const Serie Reglages{
    .Titre = u"Relatifs (4) : différence",
    .Description = u"Soustraire deux relatifs écrits avec leurs parenthèses",
    .AideInitiale = u"Taper C pour une exécution en temps libre",
    .Consigne = u"",
    .LigneDepart = u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = false,
    .ProcedureDonnees = ListeQuestions,
    .Reponse = FormeReponse::ValeurEntreParentheses,
};

}  // namespace Pivra::Pivra5_04
