// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

QImage ImageDeLaFenetre(Tobrel::Form1& F)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fenetre.png"));
    if (!F.Surface().SavePicture(chemin.toStdU16String())) return {};
    return QImage(chemin);
}

// A pupil drags the window's edge while activity 1 runs: the window takes its size back, and
// the frame drawn around the question is still whole, right and bottom sides included.
TEST(RedimensionnementPendantUneActivite, LaFenetreReprendSaTailleEtGardeToutSonCadre)
{
    toolkit::SeededRandom hasard(5);
    essai::FenetreActivite fenetre(hasard);
    Tobrel::Form1& F = fenetre.F;
    fenetre.Tape(essai::touche::Menu(1));
    ASSERT_FALSE(F.Menu.IsShown());
    const float largeur = F.Width(), hauteur = F.Height();
    const QImage avant = ImageDeLaFenetre(F);
    ASSERT_EQ(avant.pixelColor(1021, 400), QColor(200, 204, 255));

    F.SetWidth(800 * toolkit::TwipsPerPixel);
    F.SetHeight(600 * toolkit::TwipsPerPixel);
    EXPECT_EQ(F.Width(), largeur);
    EXPECT_EQ(F.Height(), hauteur);
    EXPECT_EQ(ImageDeLaFenetre(F), avant);
    EXPECT_EQ(F.Surface().Widget()->grab().toImage().pixelColor(1021, 400), QColor(200, 204, 255));
}

}  // namespace
