// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keypad of a program's page, for a tablet or an interactive whiteboard: it
// shows only on a touch screen, and goes for good at the first key of a real keyboard. Each
// key sends the program what the key of a French keyboard sends (the same key, code and
// keyCode, pressed then released), so the program cannot tell them apart. The program's area
// gives the keypad the bottom of the page, so that nothing of the program is under it; the
// keypad takes the room its keys need, more when the page is held upright.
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
  // A break between two groups of keys, where a narrow page starts a new row: `rangees` is the
  // smallest number of rows that shows it.
  const saut = function (rangees) { return { saut: rangees }; };
  // A key held down a moment before it acts, for what a pupil must not set off by a tap.
  const tenue = function (texte, duree, sequence, nom) {
    return { texte: texte, tenue: duree, sequence: sequence, nom: nom, large: true };
  };
  const pause = touche("Pause", "Pause", "Pause", 19);
  const ctrl = touche("Ctrl", "Control", "ControlLeft", 17, { ctrl: true });
  const p = touche("P", "p", "KeyP", 80, { ctrl: true });
  const touches = serie
    ? [touche("C", "c", "KeyC", 67, { nom: "C : la série sans chrono, question suivante" })]
    : [1, 2, 3, 4, 5].map(chiffre).concat([saut(4)], [6, 7, 8, 9, 0].map(chiffre), [saut(3)], [
      touche(",", ",", "KeyM", 188, { nom: "virgule" }),
      touche("–", "-", "Digit6", 54, { nom: "moins" }),
      touche("(", "(", "Digit5", 53, { nom: "parenthèse ouvrante" }),
      touche(")", ")", "Minus", 219, { nom: "parenthèse fermante" }),
      saut(2),
      touche("Effacer", "Backspace", "Backspace", 8, { large: true }),
      touche("Espace", " ", "Space", 32, { large: true }),
      touche("Entrée", "Enter", "Enter", 13, { large: true }),
      touche("Fin", "End", "End", 35, { nom: "Fin : je ne sais pas", large: true }),
      touche("R", "r", "KeyR", 82, { nom: "R : retour au menu après le bilan" }),
      touche("Échap", "Escape", "Escape", 27, { nom: "Échap : retour au menu", large: true }),
      // The pause the time bar offers, and the teacher's panel that Ctrl+P opens on the menu.
      tenue("Pause", 1000, [[pause, "keydown"], [pause, "keyup"]], "Pause, en gardant le doigt appuyé une seconde"),
      tenue("Enseignant", 2000, [[ctrl, "keydown"], [p, "keydown"], [p, "keyup"], [ctrl, "keyup"]],
        "Panneau de l'enseignant, en gardant le doigt appuyé deux secondes"),
    ]);

  const tactile = navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches;
  let fini = false;
  let clavier = null;

  const envoie = function (t, type) {
    const canvas = document.getElementById("programme");
    if (canvas === null) return;
    const e = new KeyboardEvent(type, {
      key: t.key, code: t.code, shiftKey: t.shift, ctrlKey: !!t.ctrl, bubbles: true, cancelable: true, composed: true,
    });
    // keyCode and which are not in the event's dictionary; a real key has them.
    Object.defineProperty(e, "keyCode", { get: function () { return t.keyCode; } });
    Object.defineProperty(e, "which", { get: function () { return t.keyCode; } });
    canvas.dispatchEvent(e);
  };

  // The keys' height is --touche, set for the page's size (dispose below).
  const style = document.createElement("style");
  style.textContent = [
    "#clavier { position: fixed; left: 0; right: 0; bottom: 0; box-sizing: border-box; display: flex;",
    "  flex-wrap: wrap; justify-content: center; gap: 6px; padding: 6px; background: #c8ccff;",
    "  border-top: 1px solid #959dff; touch-action: manipulation; user-select: none; -webkit-user-select: none; }",
    "#clavier button { position: relative; overflow: hidden; min-width: 11mm; height: var(--touche, 64px); flex: 1 1 0;",
    "  max-width: calc(1.6 * var(--touche, 64px)); margin: 0; padding: 0 4px;",
    "  font: bold calc(0.42 * var(--touche, 64px)) 'Comic Neue', 'Comic Sans MS', sans-serif; color: #000040;",
    "  background: #fffbf0; border: 1px solid #959dff; border-radius: 8px; touch-action: manipulation; white-space: nowrap; }",
    "#clavier button.large { font-size: 20px; max-width: calc(2.8 * var(--touche, 64px)); flex-grow: 1.6; }",
    "#clavier.serie button { max-width: calc(4 * var(--touche, 64px)); }",
    "#clavier button.enfoncee { background: #959dff; color: #fff; }",
    // A key held: a bar fills along its bottom until it acts; a line says how to use it.
    "#clavier button.tenue::after { content: 'appui long'; display: block; font-size: 0.6em; font-weight: normal; }",
    "#clavier button.tenue::before { content: ''; position: absolute; left: 0; bottom: 0; height: 5px; width: 0;",
    "  background: #000080; }",
    "#clavier button.tenue.attente::before { animation: tobrel-tenue var(--duree) linear forwards; }",
    "@keyframes tobrel-tenue { from { width: 0; } to { width: 100%; } }",
    "#clavier .saut { display: none; flex-basis: 100%; height: 0; }",
    "#clavier.r2 .saut.s2, #clavier.r3 .saut.s2, #clavier.r3 .saut.s3, #clavier.r4 .saut { display: block; }",
    // Upright, the program keeps its shape above the keypad; a line suggests turning the
    // tablet, which a tablet whose rotation is locked can ignore.
    "#clavier .conseil { display: none; flex-basis: 100%; margin: 0; text-align: center; color: #000040;",
    "  font: 16px 'Comic Neue', 'Comic Sans MS', sans-serif; }",
    "@media (orientation: portrait) { #clavier .conseil { display: block; } }",
  ].join("\n");
  document.head.appendChild(style);

  // The widest row of each layout, in keys a finger can hit (a large key counts 1.6): the
  // keypad takes the fewest rows whose widest one fits the page.
  const largeurMini = 56, ecart = 6;
  const rangeesPossibles = function () {
    const largeurs = [];
    for (let n = 1; n <= 4; n++) {
      let rang = 0, cles = 0, plus = 0;
      for (const t of touches) {
        if (t.saut) {
          if (t.saut <= n) { plus = Math.max(plus, rang * largeurMini + (cles - 1) * ecart); rang = 0; cles = 0; }
          continue;
        }
        rang += t.large ? 1.6 : 1;
        cles++;
      }
      plus = Math.max(plus, rang * largeurMini + (cles - 1) * ecart);
      largeurs.push(plus + 2 * ecart);
    }
    return largeurs;
  };
  const largeurs = rangeesPossibles();

  const hauteur = function () {
    if (clavier !== null) document.documentElement.style.setProperty("--clavier", clavier.offsetHeight + "px");
  };

  // Laid out again when the page's size changes, before the program hears of it (this
  // listener comes first): the program's screen takes its new size once, not a size the old
  // keypad leaves first, which a program that keeps its shape would keep.
  const dispose = function () {
    if (clavier === null) return;
    const w = window.innerWidth, h = window.innerHeight;
    let rangees = 1;
    while (rangees < 4 && largeurs[rangees - 1] > w) rangees++;
    clavier.classList.remove("r1", "r2", "r3", "r4");
    clavier.classList.add("r" + rangees);
    // 9 % of the page's height, up to 96 px (a finger's 11 mm on a 10-inch 1920 x 1200
    // screen); on a page taller than a window of the program's widest shape (4 : 3) can use,
    // the keys take what the window leaves (less the line that suggests turning the tablet,
    // 28 px), up to 96 px.
    const reste = (h - Math.min(h, w * 0.75) - 2 * ecart - (rangees - 1) * ecart - 28) / rangees;
    const haut = Math.round(Math.max(44, Math.min(h * 0.09, 96), Math.min(reste, 96)));
    document.documentElement.style.setProperty("--touche", haut + "px");
    // The word of each large key fits it.
    for (const b of clavier.querySelectorAll("button.large")) {
      const largeur = b.getBoundingClientRect().width, mot = b.textContent.length;
      b.style.fontSize = Math.max(12, Math.min(0.32 * haut, (largeur - 8) / (0.62 * mot))).toFixed(1) + "px";
    }
    hauteur();
  };

  // From the start, so that it comes before the program's own, even for a keypad that a
  // whiteboard's pen shows later.
  window.addEventListener("resize", dispose);

  const montre = function () {
    if (fini || clavier !== null) return;
    document.documentElement.classList.add("tactile");
    clavier = document.createElement("div");
    clavier.id = "clavier";
    if (serie) clavier.className = "serie";
    clavier.setAttribute("role", "group");
    clavier.setAttribute("aria-label", "Clavier à l'écran");
    const conseil = document.createElement("p");
    conseil.className = "conseil";
    conseil.textContent = "Tourne la tablette pour l'avoir en largeur.";
    conseil.addEventListener("pointerdown", function () { conseil.remove(); });
    clavier.appendChild(conseil);
    for (const t of touches) {
      if (t.saut) {
        const s = document.createElement("span");
        s.className = "saut s" + t.saut;
        clavier.appendChild(s);
        continue;
      }
      const b = document.createElement("button");
      b.type = "button";
      b.tabIndex = -1;
      b.textContent = t.texte;
      if (t.code) b.dataset.code = t.code;
      if (t.nom) b.setAttribute("aria-label", t.nom);
      if (t.large) b.className = "large";
      let enfoncee = false, attente = null;
      if (t.tenue) {
        // Held the whole time, the key sends what it stands for; let go sooner, nothing.
        b.classList.add("tenue");
        b.style.setProperty("--duree", t.tenue + "ms");
        b.addEventListener("pointerdown", function (e) {
          e.preventDefault();
          if (attente !== null) return;
          b.classList.add("attente");
          attente = setTimeout(function () {
            attente = null;
            b.classList.remove("attente");
            b.classList.add("enfoncee");
            for (const [k, type] of t.sequence) envoie(k, type);
            setTimeout(function () { b.classList.remove("enfoncee"); }, 200);
          }, t.tenue);
        });
        const lache = function (e) {
          e.preventDefault();
          if (attente === null) return;
          clearTimeout(attente);
          attente = null;
          b.classList.remove("attente");
        };
        b.addEventListener("pointerup", lache);
        b.addEventListener("pointercancel", lache);
        b.addEventListener("pointerleave", lache);
      } else {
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
      }
      // The keypad never takes the focus from the program.
      b.addEventListener("mousedown", function (e) { e.preventDefault(); });
      b.addEventListener("contextmenu", function (e) { e.preventDefault(); });
      clavier.appendChild(b);
    }
    // Beside the body, not in it: the page moves its body to centre the program, and the
    // keypad keeps to the window's edges.
    document.documentElement.appendChild(clavier);
    dispose();
    new ResizeObserver(hauteur).observe(clavier);
  };

  const cache = function () {
    fini = true;
    if (clavier === null) return;
    clavier.remove();
    clavier = null;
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
