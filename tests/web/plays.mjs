// SPDX-License-Identifier: GPL-3.0-or-later
// The web build played through puppeteer-core, in headless Chromium (DevTools protocol) or in
// Firefox ESR under the X server of the caller (WebDriver BiDi): the index page, the teacher's
// guide it links to, Tobrel5's menu, a question of activity 1 answered wrong with a French
// keyboard, its correction, space, Escape back to the menu, the teacher's panel, the page's
// size followed, the end on Escape; every digit, the comma, the point and the keypad typed on a
// French and an American keyboard, Shift let go before the key or after it; Pivra5_05's
// example; what a browser's screen reader is told (the live regions, the page's title and the
// program's name, the field the keys are typed into showing the answer, the verdict gone
// with its question); the page's first row the program's own; nothing stored, nothing asked
// of another address. In Chromium also: a tablet (touch, no keyboard) playing activity 2 to
// its assessment and a drill to its end by taps on the page's keypad alone, its keys' size,
// the pause and the teacher's panel by held keys, the tablet held upright, and a reload with
// the server stopped. Screens are read as the desktop
// end-to-end tests read them: pictures compared by checksum, and tesseract for the few words
// that must be there.
// Usage: node plays.mjs BASE_URL SHOTS_DIR [chromium|firefox] [SITE SERVE_PY]
import { createHash } from "node:crypto";
import { execFileSync, spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

const [base, shots, which = "chromium", site, serve] = process.argv.slice(2);
const firefox = which === "firefox";
process.on("unhandledRejection", (e) => { console.log(`FAIL: ${e.stack ?? e}`); process.exit(1); });
const origin = new URL(base).origin;
const outside = [];
let failures = 0;
const fail = (what) => { console.log(`FAIL: ${what}`); failures++; };
const check = (ok, what) => { if (ok) console.log(`ok: ${what}`); else fail(what); return ok; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const executable = (name) => execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
const args = ["--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--disable-quic", "--disable-default-apps", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
// Chromium refuses to start as root with its sandbox; the pupils' browsers keep theirs.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const launch = (options = {}) => firefox
  // Headless Firefox has no WebGL here: it runs on the caller's X server.
  ? puppeteer.launch({ browser: "firefox", executablePath: executable("firefox-esr"), headless: false,
    protocol: "webDriverBiDi", defaultViewport: { width: 1024, height: 768 }, ...options })
  : puppeteer.launch({ executablePath: executable("chromium"), args, defaultViewport: { width: 1024, height: 768 }, ...options });
const browser = await launch();
console.log(`web: ${which} ${await browser.version()}`);

async function open(program, size = { width: 1024, height: 768 }) {
  const page = await browser.newPage();
  await page.setViewport(size);
  // Firefox's requests are only watched: its interception through BiDi would hold the page's
  // own requests too.
  if (!firefox) await page.setRequestInterception(true);
  page.on("request", (r) => {
    const elsewhere = new URL(r.url()).origin !== origin && !r.url().startsWith("data:") && !r.url().startsWith("blob:");
    if (elsewhere) outside.push(r.url());
    if (firefox) return;
    if (elsewhere) r.abort();
    else r.continue();
  });
  page.on("pageerror", (e) => console.log(`${program}: page error: ${e.message}`));
  await page.goto(`${base}/${program}.html`);
  return page;
}

let counter = 0;
let lastShot = "", firstShot = "";
// The question area is the page less its top band and its bottom band, where the time bar
// moves by itself: names ending in "@" take only that area of a 1024 x 768 page.
async function shot(page, name) {
  const area = name.endsWith("@") ? { clip: { x: 0, y: 60, width: 1024, height: 600 } } : {};
  lastShot = `${shots}/${String(++counter).padStart(2, "0")}-${name.replace("@", "")}.png`;
  const picture = await page.screenshot({ path: lastShot, ...area });
  return createHash("md5").update(picture).digest("hex");
}

// The program's first frame: the loading line gone and two pictures alike in a row.
async function firstFrame(page, name) {
  await page.waitForFunction(() => getComputedStyle(document.getElementById("etat")).display === "none",
    { timeout: 60000 });
  let last = "";
  for (let i = 0; i < 100; i++) {
    await sleep(200);
    const sum = await shot(page, name);
    if (sum === last) return sum;
    last = sum;
  }
  return last;
}

// The picture once two in a row are alike.
async function settled(page, name) {
  let last = "";
  for (let i = 0; i < 50; i++) {
    await sleep(200);
    const sum = await shot(page, name);
    if (sum === last) return sum;
    last = sum;
  }
  return last;
}

// A picture other than `reference`, waited for (up to 6 s, for a busy machine).
async function changedFrom(page, reference, name) {
  for (let i = 0; i < 30; i++) {
    const sum = await shot(page, name);
    if (sum !== reference) { await sleep(300); return shot(page, name); }
    await sleep(200);
  }
  return reference;
}

async function becomes(page, reference, name) {
  for (let i = 0; i < 30; i++) {
    if (await shot(page, name) === reference) return true;
    await sleep(200);
  }
  return false;
}

// The words tesseract reads on the page, the picture enlarged twice for the small sizes
// (or resized as asked, for very large letters).
async function words(page, name, resize = "200%") {
  const file = `${shots}/${String(++counter).padStart(2, "0")}-${name}.png`;
  writeFileSync(file, await page.screenshot());
  execFileSync("convert", [file, "-resize", resize, `${file}.big.png`]);
  return execFileSync("tesseract", [`${file}.big.png`, "-", "--psm", "3"], { stdio: ["ignore", "pipe", "ignore"] })
    .toString().replace(/\s+/g, " ");
}

// The mouse moved over the page, as a pupil's hand does: the menu then shows the "Options"
// link of its top band.
async function hover(page) {
  await page.mouse.move(20, 300);
  await page.mouse.move(24, 310, { steps: 3 });
}

// Reads the page until every pattern is found, for a program slowed down by a busy machine.
async function readUntil(page, name, patterns, resize = "200%") {
  let text = "";
  for (let i = 0; i < 10; i++) {
    text = await words(page, name, resize);
    if (patterns.every((p) => p.test(text))) return { ok: true, text };
    await sleep(300);
  }
  return { ok: false, text };
}

// Key events as a keyboard sends them: each { up, key, code, shift, ctrl, location, keyCode }.
// Chromium gets them as input from the DevTools protocol, as a real keyboard's; Firefox, whose
// WebDriver keys follow an American layout, gets them as events on the program's canvas,
// which Qt reads the same way (key, code, modifiers, location).
const keyCodes = { Shift: 16, Control: 17, Enter: 13, Escape: 27, Backspace: 8, " ": 32, End: 35, Pause: 19, ArrowLeft: 37,
  ArrowRight: 39 };
async function sendKeys(page, events) {
  if (firefox) {
    await page.evaluate((events) => {
      const canvas = document.getElementById("programme");
      for (const e of events) {
        canvas.dispatchEvent(new KeyboardEvent(e.up ? "keyup" : "keydown", { key: e.key, code: e.code, shiftKey: !!e.shift,
          ctrlKey: !!e.ctrl, location: e.location ?? 0, bubbles: true, cancelable: true }));
      }
    }, events);
  } else {
    const cdp = await page.createCDPSession();
    for (const e of events) {
      const modifiers = (e.shift ? 8 : 0) | (e.ctrl ? 2 : 0);
      const printable = !e.up && e.key.length === 1 && !e.ctrl;
      const keyCode = e.keyCode ?? keyCodes[e.key] ?? 0;
      await cdp.send("Input.dispatchKeyEvent", { type: e.up ? "keyUp" : printable ? "keyDown" : "rawKeyDown", key: e.key,
        code: e.code, modifiers, location: e.location ?? 0, windowsVirtualKeyCode: keyCode, text: printable ? e.key : undefined });
    }
    await cdp.detach();
  }
  await sleep(120);
}
const shiftDown = { key: "Shift", code: "ShiftLeft", shift: true };
const shiftUp = { up: true, key: "Shift", code: "ShiftLeft" };

// A key as a French (AZERTY) keyboard sends it: `key` is what it types, `code` where it is.
async function frKey(page, key, code, { shift = false, location = 0 } = {}) {
  const k = { key, code, shift, location };
  await sendKeys(page, [...(shift ? [shiftDown] : []), k, { ...k, up: true }, ...(shift ? [shiftUp] : [])]);
}
const frDigit = (page, d) => frKey(page, String(d), `Digit${d}`, { shift: true });

// Every digit, the comma, the point and the keypad, each typed alone into an empty answer in
// every way a keyboard sends it: a French keyboard's digit with Shift let go after the key or
// before it (the release then says what the key types without Shift: "é" for 2), the
// keypad's, an American keyboard's. They must all show the same answer; Shift and the keypad
// give a key that types nothing whichever is let go first.
const frenchUnshifted = ["à", "&", "é", "\"", "'", "(", "-", "è", "_", "ç"];
const keypadMoves = ["Insert", "End", "ArrowDown", "PageDown", "ArrowLeft", "Clear", "ArrowRight", "Home", "ArrowUp", "PageUp"];
async function typedEverywayAlike(page) {
  let empty;
  const backspace = [{ key: "Backspace", code: "Backspace" }, { up: true, key: "Backspace", code: "Backspace" }];
  const alike = async (what, events, reference) => {
    await sendKeys(page, events);
    const ok = await becomes(page, reference, "typed@");
    if (!ok) fail(`${what} types what the others type`);
    await sendKeys(page, backspace);
    if (!(await becomes(page, empty, "erased@"))) fail(`Backspace after ${what} empties the answer`);
    return ok;
  };
  // The answer emptied, as it looks once a key has been typed and erased.
  for (let i = 0; i < 6; i++) await sendKeys(page, backspace);
  const one0 = { key: "1", code: "Numpad1", location: 3 };
  await sendKeys(page, [one0, { ...one0, up: true }]);
  await settled(page, "one@");
  await sendKeys(page, backspace);
  empty = await settled(page, "empty@");
  let previous = empty, good = 0;
  for (let d = 0; d < 10; d++) {
    const keypad = { key: String(d), code: `Numpad${d}`, location: 3 };
    await sendKeys(page, [keypad, { ...keypad, up: true }]);
    const reference = await changedFrom(page, empty, `digit-${d}@`);
    if (reference === empty || reference === previous) { fail(`the keypad's ${d} types a digit of its own`); continue; }
    previous = reference;
    await sendKeys(page, backspace);
    await becomes(page, empty, "erased@");
    const fr = { key: String(d), code: `Digit${d}`, shift: true };
    const us = { key: String(d), code: `Digit${d}` };
    const moved = { key: keypadMoves[d], code: `Numpad${d}`, location: 3, shift: true };
    let ok = await alike(`French ${d}, Shift let go last`, [shiftDown, fr, { ...fr, up: true }, shiftUp], reference);
    ok = await alike(`French ${d}, Shift let go first`,
      [shiftDown, fr, shiftUp, { up: true, key: frenchUnshifted[d], code: `Digit${d}` }], reference) && ok;
    ok = await alike(`American ${d}`, [us, { ...us, up: true }], reference) && ok;
    // Shift with the keypad's key moves the caret (its 1 is End, which gives the question up);
    // the digit of its release types nothing.
    if (d !== 1) await sendKeys(page, [shiftDown, moved, shiftUp, { up: true, key: String(d), code: `Numpad${d}`, location: 3 }]);
    if (d !== 1 && !(await becomes(page, empty, "erased@"))) { fail(`Shift and the keypad's ${d}, Shift let go first, type nothing`); ok = false; }
    if (ok) good++;
  }
  check(good === 10, `the ten digits typed alike with Shift let go before or after them, on the keypad and an American keyboard (${good}/10)`);

  // The decimal separator after a 1, in each of its ways.
  const one = { key: "1", code: "Numpad1", location: 3 };
  await sendKeys(page, [one, { ...one, up: true }]);
  const withOne = await changedFrom(page, empty, "one@");
  await sendKeys(page, [{ key: ",", code: "KeyM" }, { up: true, key: ",", code: "KeyM" }]);
  const comma = await changedFrom(page, withOne, "one-comma@");
  check(comma !== withOne, "the French comma types the separator");
  const ways = {
    "the French point, Shift let go last": [shiftDown, { key: ".", code: "Comma", shift: true }, { up: true, key: ".", code: "Comma", shift: true }, shiftUp],
    "the French point, Shift let go first": [shiftDown, { key: ".", code: "Comma", shift: true }, shiftUp, { up: true, key: ";", code: "Comma" }],
    "the keypad's point": [{ key: ".", code: "NumpadDecimal", location: 3 }, { up: true, key: ".", code: "NumpadDecimal", location: 3 }],
    "the American point": [{ key: ".", code: "Period" }, { up: true, key: ".", code: "Period" }],
    "the American comma": [{ key: ",", code: "Comma" }, { up: true, key: ",", code: "Comma" }],
  };
  for (const [what, events] of Object.entries(ways)) {
    await sendKeys(page, backspace);
    await becomes(page, withOne, "one@");
    await sendKeys(page, events);
    check(await becomes(page, comma, "one-separator@"), `${what} types the comma`);
  }
  await sendKeys(page, [...backspace, ...backspace]);
  check(await becomes(page, empty, "erased@"), "the answer empty again");
}

// What a browser's screen reader is told: the text of the polite or the urgent live region,
// once it matches (up to 10 s).
async function announced(page, urgent, pattern) {
  const id = urgent ? "tobrel-alerte" : "tobrel-annonce";
  try {
    await page.waitForFunction((id, source) => {
      const region = document.getElementById(id);
      return region !== null && new RegExp(source).test(region.textContent);
    }, { timeout: 10000 }, id, pattern.source);
    return true;
  } catch {
    const text = await page.evaluate((id) => document.getElementById(id)?.textContent ?? "(no region)", id);
    console.log(`  ${id} holds: ${text}`);
    return false;
  }
}

// The index: the nine programs with the titles of their menu entries.
{
  const page = await open("index");
  const links = await page.$$eval("li a[href$='.html']", (as) => as.map((a) => [a.getAttribute("href"), a.textContent]));
  check(links.length === 9 && links[0][0] === "Tobrel5.html" && links[0][1] === "Tobrel 5e" &&
    links[3][1] === "Pivra 5e – Relatifs (5) : Simplification d'écriture", "the index lists the nine programs by their titles");
  // The teacher's guide, a page of the site, with its pictures.
  const guide = await page.$("a[href='guide/guide-enseignant.html']");
  if (check(guide !== null, "the index links to the teacher's guide")) {
    await Promise.all([page.waitForNavigation(), guide.click()]);
    const shown = await page.evaluate(async () => {
      const pictures = [...document.images];
      await Promise.all(pictures.map((i) => i.decode().catch(() => {})));
      return { title: document.title, pictures: pictures.length, broken: pictures.filter((i) => !i.naturalWidth).map((i) => i.src) };
    });
    check(/guide de l'enseignant/.test(shown.title) && shown.pictures > 0 && shown.broken.length === 0,
      `the guide opens with its ${shown.pictures} pictures (missing: ${shown.broken.join(", ") || "none"})`);
  }
  await page.close();
}

// Tobrel5.
{
  const page = await open("Tobrel5");
  await firstFrame(page, "first");
  const read = await words(page, "menu-words");
  check(/Somme de deux nombres/.test(read) && /Calculs num/.test(read), `the menu shows its activities (read: ${read.slice(0, 80)}…)`);
  check(await announced(page, false, /^1 Somme de deux nombres décimaux$/), "the menu's activity is announced to a screen reader");
  const names = [];
  if (firefox) {
    // WebDriver BiDi has no accessibility tree: the same roles and names read from the page.
    names.push(...(await page.evaluate(() => {
      const found = [`RootWebArea:${document.title}`];
      for (const e of document.querySelectorAll("input[type=text]:not([aria-hidden])")) found.push(`textbox:${e.getAttribute("aria-label")}`);
      for (const e of document.querySelectorAll("[role]")) {
        const name = e.getAttribute("aria-label") || e.textContent.trim();
        if (name) found.push(`${e.getAttribute("role")}:${name}`);
      }
      return found;
    })));
  } else {
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const walk = (node) => { if (node.name) names.push(`${node.role}:${node.name}`); (node.children ?? []).forEach(walk); };
    walk(tree);
  }
  check(names.includes("RootWebArea:Tobrel 5e") && names.includes("textbox:Tobrel 5e") &&
    names.some((n) => /^status:/.test(n) || /1 Somme de deux nombres décimaux/.test(n)),
    `the page's title, the field named after the program and its live region are in the accessibility tree (${names.join(" | ")})`);
  // A screen reader types into an editable field (its focus mode, taken by itself); a region
  // named as an application is read with an English role word, and the canvas is a picture.
  const focus = await page.evaluate(() => ({ id: document.activeElement.id, tag: document.activeElement.tagName,
    application: document.querySelectorAll("[role=application]").length,
    canvas: document.getElementById("programme").getAttribute("aria-hidden"),
    editable: document.querySelectorAll("[contenteditable]").length }));
  check(focus.id === "saisie" && focus.tag === "INPUT" && focus.application === 0 && focus.canvas === "true" && focus.editable === 0,
    `the page's focus is on the text field the keys are typed into, no application region, the canvas hidden (${JSON.stringify(focus)})`);

  // A click on the page keeps the keys going to the program, and so does a moment without
  // the focus.
  await page.mouse.click(20, 300);
  await page.evaluate(() => document.activeElement.blur());
  await hover(page);
  const menu = await settled(page, "menu");
  firstShot = lastShot;
  // The window's first row is its own top band, not the page's colour above it.
  const pixelAt = (file, x, y) => execFileSync("convert", [file, "-format", `%[pixel:p{${x},${y}}]`, "info:"]).toString();
  check(pixelAt(firstShot, 512, 0) === pixelAt(firstShot, 512, 8) && pixelAt(firstShot, 512, 0) !== pixelAt(firstShot, 512, 300),
    `the page's first row is the program's top band (${pixelAt(firstShot, 512, 0)}, the band ${pixelAt(firstShot, 512, 8)})`);

  // The page's new size: the program lays itself out again for it, then for its first size.
  await page.setViewport({ width: 800, height: 600 });
  const resized = await changedFrom(page, menu, "resized");
  const corner = (file, x, y) => execFileSync("convert", [file, "-format", `%[pixel:p{${x},${y}}]`, "info:"]).toString();
  check(corner(lastShot, 799, 598) === corner(firstShot, 1023, 766),
    "after a resize the window fills the page again, its bottom band in the page's corner");
  const fits = await readUntil(page, "resized-words", [/Somme de deux nombres/, /Calculs num/]);
  check(fits.ok, `the menu laid out for the new size (read: ${fits.text.slice(0, 60)}…)`);
  await page.setViewport({ width: 1024, height: 768 });
  await changedFrom(page, resized, "menu-1024x768");

  await frKey(page, "&", "Digit1");  // the key of 1, unshifted, on the menu
  const started1 = await changedFrom(page, menu, "started");
  check(started1 !== menu, "the key of 1 on a French keyboard starts activity 1");
  const question = await settled(page, "question@");
  check(await announced(page, false, /^Calcule la somme de ces deux nombres décimaux, [0-9]+( virgule [0-9]+)? plus [0-9]+( virgule [0-9]+)? égale, réponse$/),
    "the question is announced politely, in words");
  // Pause stops the question's clock, for the time the keys below take.
  await frKey(page, "Pause", "Pause");

  // A wrong answer, typed as a French pupil types it: Shift for the digits, the comma key.
  await frDigit(page, 0);
  await frKey(page, ",", "KeyM");
  await frDigit(page, 0);
  await frDigit(page, 1);
  const comma = await shot(page, "typed-comma@");
  check(comma !== question, "digits and the comma reach the answer");
  for (let i = 0; i < 3; i++) await frKey(page, "Backspace", "Backspace");
  await frKey(page, ".", "Comma", { shift: true });  // the point, Shift and the key right of ","
  await frDigit(page, 0);
  await frDigit(page, 1);
  check(await becomes(page, comma, "typed-point@"), "the point types the same decimal separator as the comma");
  for (let i = 0; i < 3; i++) await frKey(page, "Backspace", "Backspace");
  await frKey(page, ".", "NumpadDecimal", { location: 3 });
  await frDigit(page, 0);
  await frDigit(page, 1);
  check(await becomes(page, comma, "typed-keypad@"), "the keypad's point types it too");

  await typedEverywayAlike(page);

  // The field shows what the answer shows, so that a screen reader says what Backspace
  // rubbed out; a key the program leaves (a letter) changes nothing there.
  const field = () => page.evaluate(() => {
    const f = document.getElementById("saisie");
    return `${f.value}|${f.selectionStart}`;
  });
  const fieldShows = async (expected) => {
    for (let i = 0; i < 20; i++) { if (await field() === expected) return true; await sleep(100); }
    return false;
  };
  let mirrored = 0;
  await frDigit(page, 4); if (await fieldShows("4|1")) mirrored++;
  await frKey(page, ",", "KeyM"); if (await fieldShows("4,|2")) mirrored++;
  await frDigit(page, 2); if (await fieldShows("4,2|3")) mirrored++;
  await frKey(page, "a", "KeyQ"); if (await fieldShows("4,2|3")) mirrored++;
  await frKey(page, "ArrowLeft", "ArrowLeft"); if (await fieldShows("4,2|2")) mirrored++;
  await frKey(page, "ArrowRight", "ArrowRight");
  await frKey(page, "Backspace", "Backspace"); if (await fieldShows("4,|2")) mirrored++;
  for (let i = 0; i < 2; i++) await frKey(page, "Backspace", "Backspace");
  if (await fieldShows("|0")) mirrored++;
  check(mirrored === 7, `the page's field shows the answer and its caret as it is typed and rubbed out (${mirrored}/7, last: ${await field()})`);

  await frDigit(page, 0);
  await frKey(page, ",", "KeyM");
  await frDigit(page, 0);
  await frDigit(page, 1);
  await frKey(page, "Enter", "Enter");
  const correction = await changedFrom(page, comma, "correction@");
  const said = await readUntil(page, "correction-words", [/bonne r.ponse/, /compter en (dixi|centi)/]);
  check(said.ok, `the wrong answer gets its correction (read: ${said.text.slice(0, 100)}…)`);
  check(await announced(page, true, /^Tu n'as pas donné la bonne réponse, .* La bonne réponse est donc [0-9]+( virgule [0-9]+)?\.?$/),
    "the verdict and its correction are announced urgently");

  // Space gives the next question once the correction has been shown four seconds; on a
  // slow machine the first press may still fall within them.
  await sleep(4200);
  let next = correction;
  for (let i = 0; i < 3 && next === correction; i++) {
    await frKey(page, " ", "Space");
    next = await changedFrom(page, correction, "next@");
  }
  check(next !== correction, "space after the correction gives the next question");
  check(await announced(page, false, /^Calcule la somme/), "the next question is announced");
  const stale = await page.evaluate(() => ({ alert: document.getElementById("tobrel-alerte").textContent,
    field: document.getElementById("saisie").value }));
  check(stale.alert === "" && stale.field === "", `the verdict's region and the field are empty during the next question (${JSON.stringify(stale)})`);

  await frKey(page, "Escape", "Escape");
  const again = await readUntil(page, "menu-again-words", [/Somme de deux nombres/, /Choisis une activit/]);
  check(again.ok, `Escape comes back to the menu (read: ${again.text.slice(0, 80)}…)`);
  const menuAgain = await settled(page, "menu-again");

  // The teacher's panel: Ctrl+P, which the page keeps from the browser's printing.
  await sendKeys(page, [{ key: "Control", code: "ControlLeft", ctrl: true }, { key: "p", code: "KeyP", ctrl: true, keyCode: 80 },
    { up: true, key: "p", code: "KeyP", ctrl: true, keyCode: 80 }, { up: true, key: "Control", code: "ControlLeft" }]);
  const panel = await changedFrom(page, menuAgain, "panel");
  check(panel !== menuAgain, "Ctrl+P opens the teacher's panel");
  await frKey(page, "Escape", "Escape");
  check(await becomes(page, menuAgain, "panel-closed"), "Escape closes the panel");

  await frKey(page, "Escape", "Escape");
  await sleep(500);
  const end = await readUntil(page, "end-words", [/Tu peux fermer cette page/]);
  check(end.ok, `Escape on the menu says the page can be closed (read: ${end.text.trim()})`);
  const after = await shot(page, "end");
  await frKey(page, "&", "Digit1");
  await sleep(500);
  check(await shot(page, "end-key") === after, "after the end, keys start nothing");

  const stored = await page.evaluate(async () => ({
    cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
  }));
  check(stored.cookie === "" && stored.local === 0 && stored.session === 0 && stored.databases === 0,
    `nothing stored (${JSON.stringify(stored)})`);
  check((await page.cookies()).length === 0, "no cookie");
  await page.close();
}

// Pivra5_05: its worked example, then C and its untimed series.
{
  const page = await open("Pivra5_05");
  const example = await firstFrame(page, "pivra-example");
  const read = await words(page, "pivra-words");
  check(/Relatifs|relatifs|Exemple|exemple/.test(read), `Pivra5_05 shows its example (read: ${read.slice(0, 80)}…)`);
  check(await announced(page, false, /^Relatifs 5, Simplification d'écriture\. Exemple\. .*parenthèse ouvrante plus 4 parenthèse fermante/),
    "Pivra5_05's example is announced with its brackets");
  await frKey(page, "c", "KeyC");
  check(await changedFrom(page, example, "pivra-question") !== example, "C starts the series");
  await page.close();
}

// A tablet: a touch screen and no keyboard. The page's keypad shows below the program, with
// keys a finger can hit (9 mm wide at least, 60 CSS pixels high); the teacher's panel and the
// pause by a held key, not a tap; activity 2 is played to its assessment and back to the
// menu, and a drill to its end, by taps alone: on the menu's line, on the keypad's keys.
const tablet = { width: 1280, height: 800, hasTouch: true };
const millimetre = 96 / 25.4;
async function tap(page, x, y) {
  await page.touchscreen.tap(Math.round(x), Math.round(y));
  await sleep(150);
}
// A key of the keypad held down for `ms`.
async function holdKey(page, label, ms) {
  const centre = await page.$$eval("#clavier button", (bs, label) => {
    const r = bs.find((x) => x.textContent === label)?.getBoundingClientRect();
    return r ? [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)] : null;
  }, label);
  if (centre === null) throw new Error(`no key ${label} on the keypad`);
  await page.touchscreen.touchStart(...centre);
  await sleep(ms);
  await page.touchscreen.touchEnd();
  await sleep(150);
}
// Where the program's window stands in the page: the canvas less what the page clips of it.
async function programWindow(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("programme");
    const r = canvas.getBoundingClientRect();
    // The insets as CSS writes them: top, right, bottom, left, the last ones left out when
    // they repeat the ones across.
    const v = /inset\(([^)]*)\)/.exec(canvas.style.clipPath)[1].split(" ").map(parseFloat);
    const t = v[0], rr = v[1] ?? t, b = v[2] ?? t, l = v[3] ?? rr;
    return { x: r.x + l, y: r.y + t, w: r.width - l - rr, h: r.height - t - b };
  });
}
async function tapKey(page, label) {
  const centre = await page.$$eval("#clavier button", (bs, label) => {
    const b = bs.find((x) => x.textContent === label);
    if (!b) return null;
    const r = b.getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  }, label);
  if (centre === null) throw new Error(`no key ${label} on the keypad`);
  await tap(page, ...centre);
}
// The words of the page with their boxes, as tesseract finds them.
async function wordBoxes(page, name) {
  const file = `${shots}/${String(++counter).padStart(2, "0")}-${name}.png`;
  writeFileSync(file, await page.screenshot());
  return execFileSync("tesseract", [file, "-", "--psm", "3", "tsv"], { stdio: ["ignore", "pipe", "ignore"] }).toString()
    .split("\n").map((l) => l.split("\t")).filter((f) => f.length === 12 && f[11].trim() !== "")
    .map((f) => ({ x: +f[6], y: +f[7], w: +f[8], h: +f[9], text: f[11] }));
}
// Pixels of one colour on the page, as the desktop tests count the praise, the correction and
// the assessment.
function pixels(file, rgb) {
  return Number(execFileSync("convert", [file, "-fill", "black", "+opaque", `rgb(${rgb})`, "-fill", "white", "-opaque",
    `rgb(${rgb})`, "-format", "%[fx:round(mean*w*h)]", "info:"]).toString());
}
async function colours(page) {
  const file = `${shots}/colours.png`;
  writeFileSync(file, await page.screenshot());
  return { correction: pixels(file, "192,0,0"), praise: pixels(file, "0,128,0"), assessment: pixels(file, "0,192,0") };
}
async function waitColours(page, ok, seconds = 20) {
  for (let i = 0; i < seconds * 4; i++) {
    const c = await colours(page);
    if (ok(c)) return c;
    await sleep(250);
  }
  return null;
}
// "a × b =" below "Complète :" (a fifth to two fifths down the window), read at half size,
// where tesseract reads the sign best.
async function product(page) {
  const win = await programWindow(page);
  for (let attempt = 0; attempt < 6; attempt++) {
    // Cut from the whole page: a screenshot of a part re-sizes the page of a touch screen.
    const file = `${shots}/tablet-product.png`;
    writeFileSync(file, await page.screenshot());
    const crop = `${Math.round(win.w * 0.8)}x${Math.round(win.h * 0.2)}+${Math.round(win.x)}+${Math.round(win.y + win.h * 0.2)}`;
    execFileSync("convert", [file, "-crop", crop, "+repage", "-resize", "50%", `${file}.small.png`]);
    const read = execFileSync("tesseract", [`${file}.small.png`, "-", "--psm", "7", "-c", "tessedit_char_whitelist=0123456789x="],
      { stdio: ["ignore", "pipe", "ignore"] }).toString().replace(/\s+/g, "");
    const m = /^(\d+)x(\d+)=?$/.exec(read);
    if (m && +m[1] <= 10 && +m[2] <= 10) return +m[1] * +m[2];
    await sleep(300);
  }
  return null;
}

if (!firefox) {
  const page = await open("Tobrel5", tablet);
  await firstFrame(page, "tablet-menu");
  const keypad = await page.evaluate(() => {
    const keys = [...document.querySelectorAll("#clavier button")].map((b) => {
      const r = b.getBoundingClientRect();
      return { text: b.textContent, w: r.width, h: r.height, top: r.top };
    });
    return { keys };
  });
  const shown = await programWindow(page);
  const labels = keypad.keys.map((k) => k.text).join(" ");
  check(labels === "1 2 3 4 5 6 7 8 9 0 , – ( ) Effacer Espace Entrée Fin R Échap Pause Enseignant",
    `the keypad of Tobrel5 on a tablet (${labels})`);
  const smallest = Math.min(...keypad.keys.map((k) => Math.min(k.w, k.h)));
  const lowest = Math.min(...keypad.keys.map((k) => k.h));
  check(smallest >= 9 * millimetre && lowest >= 60, `its keys are at least 9 mm wide and 60 pixels high (${(smallest / millimetre).toFixed(1)} mm, ${lowest} px)`);
  check(keypad.keys.every((k) => k.top >= shown.y + shown.h - 0.5), `the keypad is below the program, covering none of it (${JSON.stringify(shown)})`);

  // A field that takes the focus keeps it (the one a tablet's own keyboard types into): the
  // page takes the focus back for the program only from the page itself.
  const kept = await page.evaluate(() => new Promise((resolve) => {
    const field = document.createElement("input");
    document.body.appendChild(field);
    field.focus();
    setTimeout(() => { resolve(document.activeElement === field); field.remove(); }, 300);
  }));
  check(kept, "a field of the page keeps the focus it takes");
  await page.evaluate(() => document.getElementById("saisie").focus());

  // The teacher's panel, which Ctrl+P opens: a tap on the keypad's Enseignant opens nothing,
  // two seconds held open it; Échap closes it.
  const still = await settled(page, "tablet-menu-still");
  await tapKey(page, "Enseignant");
  await sleep(600);
  check(await shot(page, "tablet-panel-tap") === still, "a tap on the keypad's Enseignant opens nothing");
  await holdKey(page, "Enseignant", 2400);
  // Its list names the activities shorter than the menu does.
  const panelRead = await readUntil(page, "tablet-panel", [/Somme de deux d.cimaux/]);
  check(panelRead.ok, `held two seconds, the keypad's Enseignant opens the teacher's panel (read: ${panelRead.text.slice(0, 80)}…)`);
  await tapKey(page, "Échap");
  check(await becomes(page, still, "tablet-panel-closed"), "Échap on the keypad closes the teacher's panel");

  const menuWords = await wordBoxes(page, "tablet-menu-words");
  const tables = menuWords.find((w) => w.text === "Tables");
  if (check(tables !== undefined, "the menu shows activity 2 on a tablet")) {
    await tap(page, tables.x + tables.w / 2, tables.y + tables.h / 2);
    // The pause the time bar offers: a tap on the keypad's Pause leaves the clock going, a
    // second held stops it. The time bar is in the window's bottom band.
    const band = async (name) => {
      const file = `${shots}/${String(++counter).padStart(2, "0")}-${name}.png`;
      writeFileSync(file, await page.screenshot());
      const crop = `${Math.round(shown.w)}x${Math.round(shown.h * 0.1)}+${Math.round(shown.x)}+${Math.round(shown.y + shown.h * 0.9)}`;
      return createHash("md5").update(execFileSync("convert", [file, "-crop", crop, "+repage", "rgb:-"])).digest("hex");
    };
    const moves = async (name) => {
      const before = await band(name);
      await sleep(1500);
      return (await band(name)) !== before;
    };
    await sleep(1000);
    await tapKey(page, "Pause");
    const going = await moves("tablet-clock");
    await holdKey(page, "Pause", 1300);
    const stopped = !(await moves("tablet-clock-paused"));
    check(going && stopped, `a tap on Pause leaves the time bar going (${going}), held a second it stops it (${stopped})`);
    let good = 0, assessed = false;
    for (let question = 1; question <= 30 && !assessed; question++) {
      const answer = await product(page);
      if (answer === null) {
        await tapKey(page, "Fin");
      } else {
        for (const digit of String(answer)) await tapKey(page, digit);
        await tapKey(page, "Entrée");
      }
      const after = await waitColours(page, (c) => c.correction > 50 || c.praise > 50 || c.assessment > 50);
      if (after === null) { fail(`question ${question}: no praise, correction or assessment after the taps`); break; }
      if (after.assessment > 50 && after.correction <= 50) { assessed = true; break; }
      if (after.correction > 50) {
        // The correction stays four seconds; Espace then gives the next question.
        await sleep(4200);
        let gone = null;
        for (let i = 0; i < 6 && gone === null; i++) {
          await tapKey(page, "Espace");
          gone = await waitColours(page, (c) => c.correction <= 50, 2);
        }
        if (gone === null) { fail("Espace on the keypad did not end the correction"); break; }
      } else {
        good++;
        const next = await waitColours(page, (c) => c.praise <= 50 || c.assessment > 50);
        if (next !== null && next.assessment > 50) { assessed = true; break; }
      }
      await sleep(300);
    }
    check(assessed, `activity 2 played by taps to its assessment (${good} good answers)`);
    await words(page, "tablet-assessment");
    // The assessment says to type R for the menu.
    await tapKey(page, "R");
    const back = await readUntil(page, "tablet-menu-again", [/Somme de deux nombres/, /Choisis une activit/]);
    check(back.ok, `R on the keypad comes back to the menu (read: ${back.text.slice(0, 60)}…)`);
  }
  // A real key: the pupil has a keyboard, the keypad goes for good and the program takes the
  // page again.
  await frKey(page, "Escape", "Escape");
  const gone = await page.evaluate(() => ({ keypad: document.getElementById("clavier") === null,
    height: document.getElementById("programme").getBoundingClientRect().height }));
  // The canvas reaches one row below the page, the row the programs leave of their screen.
  check(gone.keypad && gone.height === tablet.height + 1, `the first real key hides the keypad (${JSON.stringify(gone)})`);
  await page.close();

  const drill = await open("Pivra5_05", tablet);
  let picture = await firstFrame(drill, "tablet-drill");
  const drillKeys = await drill.$$eval("#clavier button", (bs) => bs.map((b) => b.textContent).join(" "));
  check(drillKeys === "C", `the keypad of a drill has its one key C (${drillKeys})`);
  // The example, the eight questions without the clock, then the end.
  let steps = 0;
  for (let i = 0; i < 9; i++) {
    await tapKey(drill, "C");
    const next = await changedFrom(drill, picture, "tablet-drill-next");
    if (next !== picture) steps++;
    picture = next;
  }
  // The end mark is drawn very large: it is read at a quarter of its size.
  const end = await readUntil(drill, "tablet-drill-end", [/FIN/], "25%");
  check(steps === 9 && end.ok, `a drill played to its end by taps on C (${steps} steps; read: ${end.text.trim().slice(0, 60)})`);
  await drill.close();

  // Held upright, as a tablet whose rotation is locked stays: the program keeps a screen's
  // shape above the keypad, whose keys are larger; a line suggests turning the tablet and
  // covers nothing. Activity 2 starts by the keypad's 2; turned, the program takes the page.
  const portrait = { width: 800, height: 1280, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
  const upright = await open("Tobrel5", portrait);
  await firstFrame(upright, "tablet-upright");
  const placed = await upright.evaluate(() => {
    const keys = [...document.querySelectorAll("#clavier button")].map((b) => b.getBoundingClientRect());
    const hint = document.querySelector("#clavier .conseil");
    return { top: Math.min(...keys.map((k) => k.top)), lowest: Math.min(...keys.map((k) => k.height)),
      hint: hint !== null && getComputedStyle(hint).display !== "none" ? hint.textContent : "",
      hintBottom: hint?.getBoundingClientRect().bottom ?? 0, keypadTop: document.getElementById("clavier").getBoundingClientRect().top };
  });
  const upWindow = await programWindow(upright);
  const centre = await upright.evaluate((w) => document.elementFromPoint(w.x + w.w / 2, w.y + w.h / 2)?.id, upWindow);
  check(upWindow.w === portrait.width && upWindow.w > upWindow.h && upWindow.y >= 0 && upWindow.y + upWindow.h <= placed.keypadTop + 0.5 &&
    centre === "programme", `upright, the program is shown whole at a screen's shape above the keypad (${JSON.stringify(upWindow)}, ${centre})`);
  check(placed.lowest >= 60 && /^Tourne la tablette/.test(placed.hint) && placed.hintBottom <= placed.top,
    `upright, the keys are ${placed.lowest} px high, and the hint to turn the tablet is a line above them (${placed.hint})`);
  const uprightMenu = await readUntil(upright, "tablet-upright-words", [/Somme de deux nombres/, /Calculs num/], "100%");
  check(uprightMenu.ok, `upright, the menu is read whole (read: ${uprightMenu.text.slice(0, 60)}…)`);
  await tapKey(upright, "2");
  const uprightQuestion = await readUntil(upright, "tablet-upright-question", [/Compl/], "100%");
  check(uprightQuestion.ok, `upright, the keypad's 2 starts activity 2 (read: ${uprightQuestion.text.slice(0, 60)}…)`);
  // Turned on the menu: during a question the window keeps the size it had.
  await tapKey(upright, "Échap");
  await readUntil(upright, "tablet-upright-menu", [/Somme de deux nombres/], "100%");
  await upright.setViewport({ ...portrait, width: 1280, height: 800 });
  await sleep(500);
  const turned = await programWindow(upright);
  check(await upright.evaluate(() => getComputedStyle(document.querySelector("#clavier .conseil")).display === "none") &&
    turned.h > upWindow.h, `turned, the hint goes and the program takes the page (${JSON.stringify(turned)})`);
  await upright.close();
}

// F5 without the network: a page loaded once is loaded again with its server stopped, from
// the copies its service worker keeps. A server of its own, stopped in the middle.
if (!firefox && site && serve) {
  const server = spawn("python3", [serve, site], { stdio: ["ignore", "pipe", "ignore"] });
  const port = await new Promise((resolve) => server.stdout.once("data", (d) => resolve(String(d).split("\n")[0])));
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${port}/Tobrel5.html`);
  await firstFrame(page, "offline-first");
  const kept = await page.waitForFunction(async () => {
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const files = (await cache.keys()).map((r) => new URL(r.url).pathname);
      if (["wasm", "js"].every((x) => files.some((f) => new RegExp(`^/programmes-[0-9a-f]{16}\\.${x}$`).test(f))) &&
        files.includes("/Tobrel5.html")) return name;
    }
    return false;
  }, { timeout: 60000, polling: 250 }).then((h) => h.jsonValue(), () => false);
  check(typeof kept === "string" && /^tobrel-[0-9a-f]{16}$/.test(kept), `the service worker keeps the page's files (${kept})`);
  server.kill();
  await new Promise((resolve) => server.once("exit", resolve));
  await page.reload();
  const offline = await firstFrame(page, "offline-reload");
  const read = await readUntil(page, "offline-words", [/Somme de deux nombres/]);
  check(read.ok, `with the server stopped, F5 brings the program back (read: ${read.text.slice(0, 60)}…)`);
  const stored = await page.evaluate(async () => ({ cookie: document.cookie, local: localStorage.length,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0 }));
  check(stored.cookie === "" && stored.local === 0 && stored.databases === 0 && offline !== "", `still nothing stored (${JSON.stringify(stored)})`);
  await context.close();
}

check(outside.length === 0, `no request to another address${outside.length ? ": " + outside.join(" ") : ""}`);
await browser.close();
console.log(failures === 0 ? "web: every check passed" : `web: ${failures} check(s) failed`);
process.exit(failures === 0 ? 0 : 1);
