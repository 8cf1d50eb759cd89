// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/Serie.h"

// The eight drill series, one data unit each. A program links its own; the tests link them all.
namespace Pivra {

namespace Pivra5_03 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_03

namespace Pivra5_04 {
void ListeQuestions(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_04

namespace Pivra5_05 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_05

namespace Pivra5_06 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_06

namespace Pivra5_07 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_07

namespace Pivra5_08 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_08

namespace Pivra5_09 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_09

namespace Pivra5_10 {
void Donnees(Form1& fenetre);
extern const Serie Reglages;
}  // namespace Pivra5_10

}  // namespace Pivra
