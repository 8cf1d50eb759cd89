// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_07 {

// Equality a+b=b+a.
void Donnees(Form1& fenetre)
{
    // Must agree with the list and with the 8 announced in LigneDepart.
    fenetre.NbQuestionsSerie = 8;
    // Time for one question, not for the whole series.
    fenetre.DureeQuestion = Duree(u"00:00:25");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"4+5=$R5+4$", u"3+9=$R?$", u"-8-1=$R?$", u"2-5=$R?$", u"-8+3=$R?$",
        u"-5+9=$R?$",  u"7-2=$R?$", u"-1+4=$R?$", u"3-9=$R?$", u"  FIN  ",
    };
    // The example comes first in the list, the end mark last, at index 9.
    fenetre.NumQuestion = 0;
}

// Each term moves with its own sign: 2-5 becomes -5+2, and -8+3 becomes 3-8, the plus of a term
// that comes first being dropped. Questions need exactly two terms for this exchange to make
// sense.
const Serie Reglages{
    .Titre = u"Relatifs (7) : Égalité a+b=b+a",
    .Description = u"Changer l'ordre des deux termes d'une somme, sans la calculer",
    .AideInitiale = u"Taper C pour une exécution avec temps libre",
    .Consigne = u"Écris le deuxième membre de cette égalité, SANS LE CALCULER",
    .LigneDepart = u"Tu auras 25 secondes pour répondre à chacune des 8 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = true,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::TermesEchanges,
};

}  // namespace Pivra::Pivra5_07
