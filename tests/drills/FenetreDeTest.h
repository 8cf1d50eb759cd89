// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "toolkit/Clock.h"

// A drill window laid out on the test screen with a clock that only moves when told to.
struct FenetreDeTest {
    explicit FenetreDeTest(const Pivra::Serie& serie) : fenetre(horloge, serie) { fenetre.Load(); }

    // One tick of Timer1, one second after the previous one.
    void Seconde()
    {
        horloge.AdvanceSeconds(1);
        fenetre.Timer1.Fire();
    }
    void Ticks(int nombre)
    {
        for (int i = 0; i < nombre; ++i) Seconde();
    }
    void ToucheC() { fenetre.ToucheEnfoncee({67}); }

    toolkit::ManualClock horloge;
    Pivra::Form1 fenetre;
};

// For the messages of failed checks.
inline std::string Utf8(std::u16string_view texte)
{
    return QString(reinterpret_cast<const QChar*>(texte.data()), static_cast<qsizetype>(texte.size())).toStdString();
}
