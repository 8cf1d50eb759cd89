// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"

namespace Pivra::Pivra5_05 {

// Simplification of writing.
void Donnees(Form1& fenetre)
{
    // Ten entries in the list, less the example and the end mark.
    fenetre.NbQuestionsSerie = 8;
    // The 20 seconds also stand in LigneDepart, which is not computed from this value.
    fenetre.DureeQuestion = Duree(u"00:00:20");
    // The example with its answer, the questions, the end mark.
    fenetre.Questions = {
        u"(+4)+(-5)=$R4-5$", u"(-3)+(+7)=$R?$", u"(-8)+(-5)=$R?$", u"(+2)+(-6)=$R?$", u"(+3)+(+4)=$R?$",
        u"(-1)+(+9)=$R?$",   u"(+7)+(-2)=$R?$", u"(-9)+(-1)=$R?$", u"(+6)+(-4)=$R?$", u"  FIN  ",
    };
    // Set along with the list, so that a reload does not keep a position reached in an earlier
    // run.
    fenetre.NumQuestion = 0;
}

// The answer is a rewriting, not a value: (-8)+(-5) becomes -8-5, and (+3)+(+4) becomes 3+4, the
// leading plus being dropped. SensDuRouge leads into the red part of the example, 4-5, so its
// wording must still fit if the example changes.
const Serie Reglages{
    .Titre = u"Relatifs (5) : Simplification d'écriture",
    .Description = u"Écrire une somme de deux relatifs sans parenthèses, sans la calculer",
    .AideInitiale = u"Taper C pour une exécution en temps libre",
    .Consigne = u"Écris le plus simplement possible cette somme, SANS LA CALCULER",
    .LigneDepart = u"Tu auras 20 secondes pour répondre à chacune des 8 questions",
    .FacteurPolice = 4.5f,
    .ZoneGardeLeFocus = false,
    .ProcedureDonnees = Donnees,
    .Reponse = FormeReponse::Simplifiee,
    .ParenthesesDites = true,
    .SensDuRouge = u"Écrite le plus simplement possible, elle donne",
};

}  // namespace Pivra::Pivra5_05
