#include "activities/Communes.h"

#include "shell/Form1.h"

namespace Tobrel::Commun {

void RecopieReponse(Form1& F)
{
    F.Nb[4].SetCaption(F.Saisie);
    F.Nb[4].Show();
}

void MontreBonneReponse(Form1& F)
{
    F.BonneReponse.SetCaption(F.Nb[0].Caption() + u" " + F.Nb[1].Caption() + u" " + F.Nb[2].Caption() + u" " +
                              F.Nb[3].Caption() + u" " + F.Attendue);
}

}  // namespace Tobrel::Commun
