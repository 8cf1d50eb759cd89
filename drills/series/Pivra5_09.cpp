// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_09 {

// Sum of three relatives in simplified writing.
void Donnees(Form1& fenetre)
{
    // A new question goes before the end mark and raises this count by one.
    fenetre.NbQuestionsSerie = 15;
    // The same time as for the two-term sums of Pivra5_08, though there is one more term to add.
    fenetre.DureeQuestion = Duree(u"00:00:15");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"-2+8-1=$R5$",   u"-3-2+8=$R?$",    u"-5+3-4=$R?$",     u"8-7+2=$R?$",     u"-6+7-3=$R?$", u"-4+8-3=$R?$",
        u"-1-8-4=$R?$",   u"-5-1+2=$R?$",    u"-3-7-5=$R?$",     u"9-4+11=$R?$",    u"3-8-2=$R?$",  u"-3+1-0,5=$R?$",
        u"-6-7-0,5=$R?$", u"0,5-8+0,5=$R?$", u"-0,5-2-0,5=$R?$", u"1-3,5+0,5=$R?$", u"  FIN  ",
    };
    // Index 0 is the example, -2+8-1, answered with 5.
    fenetre.NumQuestion = 0;
}

// The terms add up from left to right with their signs: 1-3,5+0,5 goes through -2,5 to -2.
// Designated initialisers must follow the order of the fields in Serie; the two left out keep
// their defaults, false and empty.
const Serie Reglages{
    .Titre = u"Relatifs (9) : addition",
    .Description = u"Calculer une somme de trois relatifs en écriture simplifiée",
    .AideInitiale = u"Taper C pour exécution avec temps libre",
    .Consigne = u"",
    .LigneDepart = u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = false,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::Valeur,
};

}  // namespace Pivra::Pivra5_09
