// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/PageCorriges.h"

#include <cmath>

#include "common/Duree.h"
#include "drills/Corrige.h"
#include "drills/DessinQuestion.h"
#include "drills/Form1.h"
#include "toolkit/Clock.h"

namespace Pivra {

namespace {

// Encodes UTF-16 as UTF-8 by the size of each code point: one byte below 0x80, two below 0x800,
// three below 0x10000, else four. The en dash 0x2013 takes three: E2, 80, 93.
std::string Utf8(std::u16string_view texte)
{
    std::string sortie;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        char32_t c = texte[i];
        // A surrogate pair becomes one code point before its size is tested, and ++i consumes the
        // second unit: D835 DC65 gives 0x10000 + (0x35 << 10) + 0x65 = 0x1D465.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < texte.size()) c = 0x10000 + ((c - 0xD800) << 10) + (texte[++i] - 0xDC00);
        if (c < 0x80) {
            sortie += static_cast<char>(c);
        } else if (c < 0x800) {
            sortie += static_cast<char>(0xC0 | (c >> 6));
            sortie += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            sortie += static_cast<char>(0xE0 | (c >> 12));
            sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sortie += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            sortie += static_cast<char>(0xF0 | (c >> 18));
            sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sortie += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return sortie;
}

// Text for the page: escaped, in UTF-8.
std::string Html(std::u16string_view texte)
{
    std::string sortie;
    // Escaping byte by byte after the encoding cannot cut a character: the bytes of a multi-byte
    // sequence are all 0x80 or more, so none equals one of the four signs.
    for (char c : Utf8(texte)) {
        switch (c) {
        case '&': sortie += "&amp;"; break;
        case '<': sortie += "&lt;"; break;
        case '>': sortie += "&gt;"; break;
        case '"': sortie += "&quot;"; break;
        default: sortie += c;
        }
    }
    return sortie;
}

// A question as the window draws it, without what its red place holds after the "=" (the
// "?" of a question, the answer of an example): "(–3)+(+7)=". A place inside the question
// stays: "3+x=8", and the example "4–7=–3" of the missing term.
std::u16string QuestionSansReponse(std::u16string_view question)
{
    // The search needs the raw markup, since TexteMesure removes the "$R" that marks the place.
    // fin + 1 keeps the "=".
    const std::size_t fin = question.find(u"=$R");
    return TexteMesure(fin == std::u16string_view::npos ? question : question.substr(0, fin + 1));
}

// "3 min 02 s", "45 s".
std::string TexteDuree(int secondes)
{
    // The padded seconds serve only from one minute up: 182 gives "3 min 02 s", 60 gives "1 min 00
    // s", while 5 stays "5 s".
    const std::string s = (secondes % 60 < 10 ? "0" : "") + std::to_string(secondes % 60);
    if (secondes < 60) return std::to_string(secondes) + "\u00a0s";
    return std::to_string(secondes / 60) + "\u00a0min\u00a0" + s + "\u00a0s";
}

// French spacing: the blank before a colon, a semicolon, a question or an exclamation mark
// does not break (the series' titles are written with a plain one, as the window shows them).
std::string EspacesInsecables(std::string page)
{
    for (const char* signe : {" :", " ;", " ?", " !"}) {
        // The one-byte blank becomes two bytes in UTF-8, so with the sign the search resumes three
        // bytes further on.
        for (std::size_t i = page.find(signe); i != std::string::npos; i = page.find(signe, i + 3)) {
            page.replace(i, 1, "\u00a0");
        }
    }
    return page;
}

// Rounds to the nearest second, because a duration held as a fraction of a day may fall just under
// a whole number and a plain cast would lose a second.
int Secondes(double jours) { return static_cast<int>(std::lround(jours / UneSeconde)); }

// Goes into the page without Html, so it must already be valid HTML. The number of series in its
// heading is fixed text and does not follow the list given to PageCorriges.
constexpr const char* Entete = R"(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Corrigés des séries Pivra</title>
<style>
body { font-family: "DejaVu Sans", Verdana, sans-serif; max-width: 46em; margin: 1.5em auto; padding: 0 1em; line-height: 1.4; color: #111; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.15em; margin-top: 1.6em; border-bottom: 1px solid #888; }
table { border-collapse: collapse; margin: 0.4em 0 1em; }
th, td { border: 1px solid #999; padding: 0.15em 0.7em; text-align: left; }
td.question, td.reponse { font-family: "DejaVu Sans Mono", monospace; white-space: nowrap; }
tr.exemple td { color: #555; font-style: italic; }
@media print {
  body { max-width: none; margin: 0; font-size: 11pt; }
  a.retour { display: none; }
  section { break-inside: avoid; }
  h2 { break-after: avoid; }
}
@page { size: A4; margin: 15mm; }
</style>
</head>
<body>
<h1>Corrigés des huit séries Pivra</h1>
<p><a class="retour" href="guide-enseignant.html">Retour au guide de l'enseignant</a></p>
<p>Les programmes Pivra ne montrent jamais les réponses : l'élève les écrit sur son cahier ou sur son ardoise pendant la série chronométrée, puis la touche C la fait repasser sans chronomètre pour la correction. Voici les réponses attendues de chaque série, dans l'ordre des questions, après l'exemple qu'elle montre au départ. Cette page est produite à partir des séries mêmes que portent les programmes : elle dit toujours ce qu'ils demandent.</p>
<p>La durée indiquée est celle de la série chronométrée, du clic sur le texte de départ au mot FIN.</p>
)";

}  // namespace

// Finds the duration by playing the series in a real window on a hand-driven clock, so it includes
// the pauses of TopHorloge. A question takes its time plus three ticks, the last one plus one: 10
// questions of 20 s give 9 × 23 + 21 = 228.
int DureeSerieChronometree(const Serie& serie)
{
    toolkit::ManualClock horloge;
    Form1 fenetre(horloge, serie);
    // Load comes first: it runs the series' ProcedureDonnees, and the click then draws question 1
    // from Questions.
    fenetre.Load();
    fenetre.ClicDepart();
    int secondes = 0;
    // A run never lasts more than a few seconds a question beyond its time: the bound only
    // keeps a broken series from looping for ever.
    const int limite = (fenetre.NbQuestionsSerie + 1) * (Secondes(fenetre.DureeQuestion) + 10);
    while (fenetre.NumQuestion <= fenetre.NbQuestionsSerie && secondes < limite) {
        // The clock moves before the tick, as TopHorloge reads the elapsed time from it. One
        // second matches the timer's interval.
        horloge.AdvanceSeconds(1);
        fenetre.Timer1.Fire();
        ++secondes;
    }
    return secondes;
}

// Builds one section per series from a window that is loaded but never started;
// DureeSerieChronometree plays its own. The programme name is written unescaped, as section id and
// in the heading, so it must hold no HTML signs.
std::string PageCorriges(const std::vector<SerieNommee>& series)
{
    std::string page = Entete;
    for (const auto& [programme, serie] : series) {
        toolkit::ManualClock horloge;
        Form1 fenetre(horloge, *serie);
        fenetre.Load();
        page += "\n<section id=\"" + std::string(programme) + "\">\n<h2>" + programme + " – " + Html(serie->Titre) +
                "</h2>\n";
        if (!serie->Consigne.empty()) page += "<p>Consigne\u00a0: «\u00a0" + Html(serie->Consigne) + "\u00a0»</p>\n";
        page += "<p>" + std::to_string(fenetre.NbQuestionsSerie) + " questions, " +
                std::to_string(Secondes(fenetre.DureeQuestion)) +
                "\u00a0secondes chacune\u00a0; la série chronométrée dure " +
                TexteDuree(DureeSerieChronometree(*serie)) + ".</p>\n";
        page += "<table>\n<thead><tr><th>N°</th><th>Question</th><th>Réponse</th></tr></thead>\n<tbody>\n";
        // Entry 0 is the example and the last question has the number NbQuestionsSerie, so the end
        // mark after it is left out. The size test guards the unchecked index.
        for (int n = 0; n <= fenetre.NbQuestionsSerie && n < static_cast<int>(fenetre.Questions.size()); ++n) {
            const std::u16string& question = fenetre.Questions[static_cast<std::size_t>(n)];
            page += n == 0 ? "<tr class=\"exemple\"><td>Exemple</td>" : "<tr><td>" + std::to_string(n) + "</td>";
            // Corrige also needs the raw markup, and its "-" becomes an en dash through
            // TexteMesure: "(+4)+(-5)=$R?$" with the form Valeur shows "(+4)+(–5)=" and "–1". A
            // question it cannot read leaves the answer cell empty.
            page += "<td class=\"question\">" + Html(QuestionSansReponse(question)) + "</td><td class=\"reponse\">" +
                    Html(TexteMesure(Corrige(serie->Reponse, question))) + "</td></tr>\n";
        }
        page += "</tbody>\n</table>\n</section>\n";
    }
    page += "</body>\n</html>\n";
    // This pass covers the whole page, style sheet included, so a CSS rule must not have a blank
    // before a colon or semicolon: it would become a no-break space.
    return EspacesInsecables(page);
}

}  // namespace Pivra
