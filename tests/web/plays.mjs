// SPDX-License-Identifier: GPL-3.0-or-later
// The web build played in Chromium, headless, through puppeteer-core: the index page,
// Tobrel5's menu, a question of activity 1 answered wrong with a French keyboard, its
// correction, space, Escape back to the menu, the teacher's panel, the page's size followed,
// the end on Escape; Pivra5_05's example; what a browser's screen reader is told (the live
// regions, the page's title and the program's name); and nothing stored, nothing asked of another
// address. Screens are read as the desktop end-to-end tests read them: pictures compared
// by checksum, and tesseract for the few words that must be there.
// Usage: node plays.mjs BASE_URL SHOTS_DIR
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

const [base, shots] = process.argv.slice(2);
process.on("unhandledRejection", (e) => { console.log(`FAIL: ${e.stack ?? e}`); process.exit(1); });
const origin = new URL(base).origin;
const outside = [];
let failures = 0;
const fail = (what) => { console.log(`FAIL: ${what}`); failures++; };
const check = (ok, what) => { if (ok) console.log(`ok: ${what}`); else fail(what); return ok; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const chromium = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const args = ["--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--disable-quic", "--disable-default-apps", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
// Chromium refuses to start as root with its sandbox; the pupils' browsers keep theirs.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, args, defaultViewport: { width: 1024, height: 768 } });

async function open(program, size = { width: 1024, height: 768 }) {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    if (new URL(r.url()).origin !== origin && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) {
      outside.push(r.url());
      r.abort();
    } else {
      r.continue();
    }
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

// The words tesseract reads on the page, the picture enlarged twice for the small sizes.
async function words(page, name) {
  const file = `${shots}/${String(++counter).padStart(2, "0")}-${name}.png`;
  writeFileSync(file, await page.screenshot());
  execFileSync("convert", [file, "-resize", "200%", `${file}.big.png`]);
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
async function readUntil(page, name, patterns) {
  let text = "";
  for (let i = 0; i < 10; i++) {
    text = await words(page, name);
    if (patterns.every((p) => p.test(text))) return { ok: true, text };
    await sleep(300);
  }
  return { ok: false, text };
}

// A key as a French (AZERTY) keyboard sends it: `key` is what it types, `code` where it is.
async function frKey(page, key, code, { shift = false, location = 0 } = {}) {
  const cdp = await page.createCDPSession();
  const modifiers = shift ? 8 : 0;
  const base = { key, code, modifiers, location };
  if (shift) await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Shift", code: "ShiftLeft", modifiers: 8, windowsVirtualKeyCode: 16 });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...base, text: key.length === 1 ? key : undefined });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...base });
  if (shift) await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Shift", code: "ShiftLeft", modifiers: 0, windowsVirtualKeyCode: 16 });
  await cdp.detach();
  await sleep(120);
}
const frDigit = (page, d) => frKey(page, String(d), `Digit${d}`, { shift: true });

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
  const links = await page.$$eval("a[href$='.html']", (as) => as.map((a) => [a.getAttribute("href"), a.textContent]));
  check(links.length === 9 && links[0][0] === "Tobrel5.html" && links[0][1] === "Tobrel 5e" &&
    links[3][1] === "Pivra 5e – Relatifs (5) : Simplification d'écriture", "the index lists the nine programs by their titles");
  await page.close();
}

// Tobrel5.
{
  const page = await open("Tobrel5");
  await firstFrame(page, "first");
  const read = await words(page, "menu-words");
  check(/Somme de deux nombres/.test(read) && /Calculs num/.test(read), `the menu shows its activities (read: ${read.slice(0, 80)}…)`);
  check(await announced(page, false, /^1 Somme de deux nombres décimaux$/), "the menu's activity is announced to a screen reader");
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const names = [];
  const walk = (node) => { if (node.name) names.push(`${node.role}:${node.name}`); (node.children ?? []).forEach(walk); };
  walk(tree);
  check(names.includes("RootWebArea:Tobrel 5e") && names.some((n) => /^(application|Application):Tobrel 5e$/.test(n)) &&
    names.some((n) => /^status:/.test(n) || /1 Somme de deux nombres décimaux/.test(n)),
    `the page's title, the program's name and its live region are in the accessibility tree (${names.join(" | ")})`);

  // A click on the page keeps the keys going to the program, and so does a moment without
  // the focus.
  await page.mouse.click(20, 300);
  await page.evaluate(() => document.activeElement.blur());
  await hover(page);
  const menu = await settled(page, "menu");
  firstShot = lastShot;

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

  await frKey(page, "Escape", "Escape");
  const again = await readUntil(page, "menu-again-words", [/Somme de deux nombres/, /Choisis une activit/]);
  check(again.ok, `Escape comes back to the menu (read: ${again.text.slice(0, 80)}…)`);
  const menuAgain = await settled(page, "menu-again");

  // The teacher's panel: Ctrl+P, which the page keeps from the browser's printing.
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Control", code: "ControlLeft", modifiers: 2, windowsVirtualKeyCode: 17 });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: "p", code: "KeyP", modifiers: 2, windowsVirtualKeyCode: 80 });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "p", code: "KeyP", modifiers: 2, windowsVirtualKeyCode: 80 });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Control", code: "ControlLeft", modifiers: 0, windowsVirtualKeyCode: 17 });
  await cdp.detach();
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

check(outside.length === 0, `no request to another address${outside.length ? ": " + outside.join(" ") : ""}`);
await browser.close();
console.log(failures === 0 ? "web: every check passed" : `web: ${failures} check(s) failed`);
process.exit(failures === 0 ? 0 : 1);
