// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keypad of a program's page, for a tablet or an interactive whiteboard: it
// shows only on a touch screen, and goes for good at the first key of a real keyboard. Each
// key sends the program what the key of a French keyboard sends (the same key, code and
// keyCode, pressed then released), so the program cannot tell them apart. The program's area
// gives the keypad the bottom of the page, so that nothing of the program is under it.
"use strict";
(function () {
  const programme = document.documentElement.dataset.programme || "";
  const serie = programme.startsWith("Pivra");
  // What a key of a French keyboard sends: `key` (what it types), `code` (where it is),
  // `keyCode`, and Shift for the digits, which are the top row's shifted characters.
  const touche = function (texte, key, code, keyCode, options) {
    return Object.assign({ texte: texte, key: key, code: code, keyCode: keyCode, shift: false, large: false }, options || {});
  };
  const chiffre = function (d) { return touche(String(d), String(d), "Digit" + d, 48 + d, { shift: true }); };
  const touches = serie
    ? [touche("C", "c", "KeyC", 67, { nom: "C : la série sans chrono, question suivante" })]
    : [1, 2, 3, 4, 5, 6, 7, 8, 9, 0].map(chiffre).concat([
      touche(",", ",", "KeyM", 188, { nom: "virgule" }),
      touche("–", "-", "Digit6", 54, { nom: "moins" }),
      touche("(", "(", "Digit5", 53, { nom: "parenthèse ouvrante" }),
      touche(")", ")", "Minus", 219, { nom: "parenthèse fermante" }),
      touche("Effacer", "Backspace", "Backspace", 8, { large: true }),
      touche("Espace", " ", "Space", 32, { large: true }),
      touche("Entrée", "Enter", "Enter", 13, { large: true }),
      touche("Fin", "End", "End", 35, { nom: "Fin : je ne sais pas", large: true }),
      touche("R", "r", "KeyR", 82, { nom: "R : retour au menu après le bilan" }),
      touche("Échap", "Escape", "Escape", 27, { nom: "Échap : retour au menu", large: true }),
    ]);

  const tactile = navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches;
  let fini = false;
  let clavier = null;

  const envoie = function (t, type) {
    const canvas = document.getElementById("programme");
    if (canvas === null) return;
    const e = new KeyboardEvent(type, {
      key: t.key, code: t.code, shiftKey: t.shift, bubbles: true, cancelable: true, composed: true,
    });
    // keyCode and which are not in the event's dictionary; a real key has them.
    Object.defineProperty(e, "keyCode", { get: function () { return t.keyCode; } });
    Object.defineProperty(e, "which", { get: function () { return t.keyCode; } });
    canvas.dispatchEvent(e);
  };

  const style = document.createElement("style");
  style.textContent = [
    "#clavier { position: fixed; left: 0; right: 0; bottom: 0; box-sizing: border-box; display: flex;",
    "  flex-wrap: wrap; justify-content: center; gap: 1.2mm; padding: 1.2mm; background: #c8ccff;",
    "  border-top: 1px solid #959dff; touch-action: manipulation; user-select: none; -webkit-user-select: none; }",
    // The page moves its body to centre the program; the keypad and the notice keep to the
    // window's edges.
    "#clavier, #tourne { transform: translate(calc(-1 * var(--decalage-x, 0px)), calc(-1 * var(--decalage-y, 0px))); }",
    "#clavier button { min-width: 11mm; min-height: 11mm; flex: 1 1 0; max-width: 22mm; margin: 0; padding: 0 1mm;",
    "  font: bold 6mm 'Comic Neue', 'Comic Sans MS', sans-serif; color: #000040; background: #fffbf0;",
    "  border: 1px solid #959dff; border-radius: 2mm; touch-action: manipulation; }",
    "#clavier button.large { font-size: 4.5mm; max-width: 30mm; flex-grow: 1.6; }",
    "#clavier.serie button { max-width: 60mm; }",
    "#clavier button.enfoncee { background: #959dff; color: #fff; }",
    "#tourne { position: fixed; inset: 0; display: none; align-items: center; justify-content: center; padding: 2em;",
    "  font: 1.6em sans-serif; color: #000040; background: #c8ccff; text-align: center; z-index: 2; }",
    // A page taller than wide leaves too little width for a program laid out for a screen.
    "@media (orientation: portrait) { html.tactile #tourne { display: flex; } }",
  ].join("\n");
  document.head.appendChild(style);

  const montre = function () {
    if (fini || clavier !== null) return;
    document.documentElement.classList.add("tactile");
    clavier = document.createElement("div");
    clavier.id = "clavier";
    if (serie) clavier.className = "serie";
    clavier.setAttribute("role", "group");
    clavier.setAttribute("aria-label", "Clavier à l'écran");
    for (const t of touches) {
      const b = document.createElement("button");
      b.type = "button";
      b.tabIndex = -1;
      b.textContent = t.texte;
      b.dataset.code = t.code;
      if (t.nom) b.setAttribute("aria-label", t.nom);
      if (t.large) b.className = "large";
      let enfoncee = false;
      // Pressed when the finger comes down, released when it goes up: the programs act on
      // one or the other, as with a real key.
      b.addEventListener("pointerdown", function (e) {
        e.preventDefault();
        if (enfoncee) return;
        enfoncee = true;
        b.classList.add("enfoncee");
        envoie(t, "keydown");
      });
      const relache = function (e) {
        e.preventDefault();
        if (!enfoncee) return;
        enfoncee = false;
        b.classList.remove("enfoncee");
        envoie(t, "keyup");
      };
      b.addEventListener("pointerup", relache);
      b.addEventListener("pointercancel", relache);
      b.addEventListener("pointerleave", relache);
      // The keypad never takes the focus from the program.
      b.addEventListener("mousedown", function (e) { e.preventDefault(); });
      b.addEventListener("contextmenu", function (e) { e.preventDefault(); });
      clavier.appendChild(b);
    }
    document.body.appendChild(clavier);
    const tourne = document.createElement("div");
    tourne.id = "tourne";
    tourne.textContent = "Tourne la tablette pour l'avoir en largeur.";
    document.body.appendChild(tourne);
    const hauteur = function () {
      if (clavier !== null) document.documentElement.style.setProperty("--clavier", clavier.offsetHeight + "px");
    };
    hauteur();
    new ResizeObserver(hauteur).observe(clavier);
  };

  const cache = function () {
    fini = true;
    if (clavier === null) return;
    clavier.remove();
    clavier = null;
    const tourne = document.getElementById("tourne");
    if (tourne !== null) tourne.remove();
    document.documentElement.classList.remove("tactile");
    document.documentElement.style.removeProperty("--clavier");
  };

  // A key of a real keyboard: the pupil has one, the keypad goes.
  window.addEventListener("keydown", function (e) { if (e.isTrusted) cache(); }, true);
  // A finger on the page of a screen not seen as a touch screen (a whiteboard's pen).
  window.addEventListener("pointerdown", function (e) { if (e.pointerType === "touch" || e.pointerType === "pen") montre(); }, true);
  const debut = function () { if (tactile) montre(); };
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", debut);
  else debut();
})();
