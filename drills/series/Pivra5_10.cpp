// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_10 {

// Addition with a missing term; the missing term is the red "x".
void Donnees(Form1& fenetre)
{
    fenetre.NbQuestionsSerie = 15;
    fenetre.DureeQuestion = Duree(u"00:00:15");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"4$R-7$=-3",  u"3+$Rx$=8",   u"-2+$Rx$=7",   u"-6+$Rx$=5",    u"-5+$Rx$=-2", u"-2+$Rx$=8",
        u"-3+$Rx$=-6", u"-5+$Rx$=-4", u"6+$Rx$=-16",  u"-8+$Rx$=-10",  u"4+$Rx$=-6",  u"5+$Rx$=-2",
        u"-3+$Rx$=10", u"-4+$Rx$=-7", u"-0,5+$Rx$=9", u"-0,5+$Rx$=-3", u"  FIN  ",
    };
    fenetre.NumQuestion = 0;
}

const Serie Reglages{
    .Titre = u"Relatifs (10) : addition à trou",
    .Description = u"Trouver le terme manquant d'une somme de relatifs",
    .AideInitiale = u"Taper C pour une exécution en temps libre",
    .Consigne = u"Indique la valeur du terme manquant de cette somme",
    .LigneDepart = u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = true,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::TermeManquant,
    .SensDuRouge = u"Le terme manquant, en rouge, est",
};

}  // namespace Pivra::Pivra5_10
