// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_08 {

// Sum of two relatives in simplified writing.
void Donnees(Form1& fenetre)
{
    // The 15 questions lie between the example and the end mark, 17 entries in all.
    fenetre.NbQuestionsSerie = 15;
    // Keep in step with the seconds announced in LigneDepart.
    fenetre.DureeQuestion = Duree(u"00:00:15");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"-2+8=$R6$",   u"-4+9=$R?$",  u"-6-4=$R?$",     u"1-9=$R?$",      u"7-3=$R?$",   u"-2+8=$R?$",
        u"-5-4=$R?$",   u"-8+2=$R?$",  u"-3-7=$R?$",     u"-4+12=$R?$",    u"-16-2=$R?$", u"3-0,5=$R?$",
        u"-7-0,5=$R?$", u"0,5-6=$R?$", u"-0,5-0,5=$R?$", u"-7,5+0,5=$R?$", u"  FIN  ",
    };
    // Back to the example, the only entry that carries its answer instead of a question mark.
    fenetre.NumQuestion = 0;
}

// The answer is a bare value, as in the example's 6, where Pivra5_03 writes (+6). Decimals use the
// French comma, in the questions as in the answers: 3-0,5 gives 2,5.
const Serie Reglages{
    .Titre = u"Relatifs (8) : addition",
    .Description = u"Calculer une somme de deux relatifs en écriture simplifiée",
    .AideInitiale = u"Taper C pour exécution avec temps libre",
    .Consigne = u"",
    .LigneDepart = u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = false,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::Valeur,
};

}  // namespace Pivra::Pivra5_08
