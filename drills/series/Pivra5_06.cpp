// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_06 {

// Non-simplified writing.
void Donnees(Form1& fenetre)
{
    // The last two questions have three terms, the others two; each still counts as one question.
    fenetre.NbQuestionsSerie = 8;
    // Eight questions at 25 seconds make 200 seconds of answering time.
    fenetre.DureeQuestion = Duree(u"00:00:25");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"4+5=$R(+4)+(+5)$", u"-3+9=$R?$", u"-8-1=$R?$",   u"2-6=$R?$",   u"7-3=$R?$",
        u"5-6=$R?$",         u"-2+3=$R?$", u"-1+4-7=$R?$", u"2+3-9=$R?$", u"  FIN  ",
    };
    // Position 0 holds the example, so question n is at index n.
    fenetre.NumQuestion = 0;
}

// The reverse of the rewriting in Pivra5_05: 2-6 becomes (+2)+(-6), the minus going inside the
// brackets and a plus joining the terms. With three terms, -1+4-7 becomes (-1)+(+4)+(-7).
const Serie Reglages{
    .Titre = u"Relatifs (6) : écriture non simplifiée",
    .Description = u"Écrire une somme simplifiée avec le signe et les parenthèses de chaque terme",
    .AideInitiale = u"Taper C pour une exécution en temps libre",
    .Consigne = u"Écris cette somme sous sa forme non simplifiée, SANS LA CALCULER",
    .LigneDepart = u"Tu auras 25 secondes pour répondre à chacune des 8 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = true,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::NonSimplifiee,
};

}  // namespace Pivra::Pivra5_06
