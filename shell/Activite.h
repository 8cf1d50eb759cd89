// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tobrel {

class Form1;

// What an activity brings to the question cycle: four steps, each called at its place.
class Activite {
public:
    virtual ~Activite() = default;

    // Draws the question, fills and shows the `Nb` labels, sets `AttendueLue`, `Attendue`
    // and `DureeQuestion`, places the answer box (left hidden).
    virtual void PrepareQuestion(Form1& F) = 0;
    // Writes the pupil's answer back into the question.
    virtual void RecopieReponse(Form1& F) = 0;
    // Sets the caption of `BonneRéponse` after a wrong answer.
    virtual void MontreBonneReponse(Form1& F) = 0;
    // Prints the worked correction into `Commentaire`, just cleared.
    virtual void EcritCorrection(Form1& F) = 0;
    // Prints the worked example that opens the activity into `Commentaire`, just cleared,
    // on the question its `PrepareQuestion` has just shown. Only the products in line have one.
    virtual void EcritExemple(Form1&) {}
};

// The layout of the main window, called on every change of its size or state and by the
// choices of the size panel.
class MiseEnPage {
public:
    virtual ~MiseEnPage() = default;
    // The resize pass: limits, scale, placement of every fixed control, border.
    virtual void Redimensionne(Form1& F) = 0;
    virtual void ClicZoom(Form1& F, int Index) = 0;
    virtual void ClicForme(Form1& F, int Index) = 0;
};

}  // namespace Tobrel
