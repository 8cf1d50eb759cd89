// SPDX-License-Identifier: GPL-3.0-or-later
// A new build copied onto a default web server reaches a browser that knows the old one
// (new_build.sh serves the folder with nginx). Tobrel5 is opened on build A, whose files are
// five days old; then, one step after the other, a new build is copied in and the page is
// opened again, as a pupil does: F5 on the open tab, or a new tab. Each time the page must be
// the new build's, run the new build's .js and .wasm (never one build's .js with another's
// .wasm), show the program's menu, and have asked the server for the new files; with its
// service worker, the worker's cache must hold the new build's files and no other build's.
// In Chromium a last step goes without the service worker, as over plain http.
// Usage: node new_build.mjs chromium|firefox BASE_URL SERVED BUILDS ACCESS_LOG SHOTS
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

const [which, base, served, builds, accessLog, shots] = process.argv.slice(2);
const firefox = which === "firefox";
process.on("unhandledRejection", (e) => { console.log(`FAIL: ${e.stack ?? e}`); process.exit(1); });
let failures = 0;
const check = (ok, what) => { console.log(`${ok ? "ok" : "FAIL"}: ${which}: ${what}`); if (!ok) failures++; return ok; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const executable = (name) => execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();

// What a build is: its name (the service worker's and the page's) and its program's pair.
const build = (letter) => {
  const dir = `${builds}/${letter}`;
  const name = /const build = "([0-9a-f]{16})"/.exec(readFileSync(`${dir}/Tobrel5.html`, "utf8"))[1];
  const module = readdirSync(dir).find((f) => /^programmes-[0-9a-f]{16}\.wasm$/.test(f)).replace(/\.wasm$/, "");
  return { letter, dir, name, module };
};

// The folder a school copies in: over the old one (its old files stay), or in its place.
// Then dated, as a copy that keeps the build's dates (cp -a, an archive) would be.
function copyIn(b, { whole, age }) {
  if (whole) execFileSync("sh", ["-c", `rm -rf "${served}"/* && cp -r "${b.dir}/." "${served}/"`]);
  else execFileSync("cp", ["-r", `${b.dir}/.`, `${served}/`]);
  if (age) execFileSync("sh", ["-c", `find "${served}" -exec touch -d "${age}" {} +`]);
}

const args = ["--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--disable-quic", "--disable-default-apps", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await (firefox
  ? puppeteer.launch({ browser: "firefox", executablePath: executable("firefox-esr"), headless: false,
    protocol: "webDriverBiDi", defaultViewport: { width: 1024, height: 768 } })
  : puppeteer.launch({ executablePath: executable("chromium"), args, defaultViewport: { width: 1024, height: 768 } }));
console.log(`web: ${which} ${await browser.version()}`);

// What the page runs: the build its page names, and the program's files it fetched.
async function running(page, b, step) {
  const started = await page.waitForFunction(() => {
    const etat = document.getElementById("etat");
    return etat !== null && getComputedStyle(etat).display === "none";
  }, { timeout: 90000, polling: 100 }).then(() => true, () => false);
  const seen = await page.evaluate(() => {
    const inline = [...document.scripts].find((s) => !s.src && /const build = /.test(s.textContent));
    const page = inline ? /const build = "([0-9a-f]*)"/.exec(inline.textContent)[1] : "(none)";
    const files = performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname)
      .filter((p) => /^\/programmes-[0-9a-f]{16}\.(js|wasm)$/.test(p));
    return { page, files, controlled: navigator.serviceWorker?.controller != null, error: document.getElementById("etat").textContent,
      navigation: performance.getEntriesByType("navigation")[0]?.type };
  });
  check(started, `${step}: the program starts (${seen.error.trim() || "no message"})`);
  check(seen.page === b.name, `${step}: the page is build ${b.letter}'s (${seen.page})`);
  const expected = [`/${b.module}.js`, `/${b.module}.wasm`];
  check(seen.files.length > 0 && seen.files.every((f) => expected.includes(f)) && expected.every((f) => seen.files.includes(f)),
    `${step}: the .js and the .wasm run are both build ${b.letter}'s (${seen.files.join(" ")})`);
  // The menu, read on the screen: the program runs from that pair.
  let read = "";
  for (let i = 0; i < 20 && !/Somme de deux nombres/.test(read); i++) {
    await sleep(300);
    const file = `${shots}/${step.replace(/[^a-z0-9]+/gi, "-")}.png`;
    writeFileSync(file, await page.screenshot());
    read = execFileSync("tesseract", [file, "-", "--psm", "3"], { stdio: ["ignore", "pipe", "ignore"] }).toString();
  }
  check(/Somme de deux nombres/.test(read), `${step}: the menu shows (read: ${read.replace(/\s+/g, " ").slice(0, 60)}…)`);
  return seen;
}

// The service worker's copies, once it has made them: one cache, the build's, holding its
// page and its program's pair.
async function kept(page, b, step) {
  const caches = await page.waitForFunction(async (name, module) => {
    const names = await caches.keys();
    if (names.length !== 1 || names[0] !== `tobrel-${name}`) return false;
    const cache = await caches.open(names[0]);
    const files = (await cache.keys()).map((r) => new URL(r.url).pathname);
    const html = await cache.match("Tobrel5.html");
    const text = html ? await html.text() : "";
    return files.includes(`/${module}.js`) && files.includes(`/${module}.wasm`) && text.includes(`const build = "${name}"`)
      ? names : false;
  }, { timeout: 60000, polling: 250 }, b.name, b.module).then((h) => h.jsonValue(), async () => {
    const names = await page.evaluate(async () => {
      const out = [];
      for (const n of await caches.keys()) out.push(`${n}: ${(await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname).join(" ")}`);
      return out;
    });
    return `not so: ${names.join(" | ") || "no cache"}`;
  });
  check(Array.isArray(caches), `${step}: the service worker keeps build ${b.letter}'s files, and no other build's (${caches})`);
}

// The server was asked for the new pair.
function asked(b, step) {
  const log = readFileSync(accessLog, "utf8");
  const got = [".js", ".wasm"].every((x) => new RegExp(`"GET /${b.module}\\${x} HTTP/[0-9.]+" 200 `).test(log));
  check(got, `${step}: nginx sent build ${b.letter}'s .js and .wasm`);
}

const [A, B, C, D] = ["A", "B", "C", "D"].map(build);
copyIn(A, { whole: true, age: "5 days ago" });
const context = firefox ? browser.defaultBrowserContext() : await browser.createBrowserContext();
const first = await context.newPage();
await first.goto(`${base}/Tobrel5.html`);
const opened = await running(first, A, "build A opened");
await kept(first, A, "build A opened");
// F5 once on the same build: the worker now answers for the page.
await first.reload();
const again = await running(first, A, "build A reloaded");
const worker = again.controlled;
check(worker || opened.controlled, `build A reloaded: the service worker answers for the page`);

// The steps: how the new build is copied in, and how the pupil opens the page again. Each
// comes after a build whose files were some days old when the browser last had them, which
// it may then keep for hours without asking.
const steps = [
  { b: B, whole: false, age: "4 days ago", open: "F5", what: "build B copied over A, its dates kept, F5" },
  { b: C, whole: true, age: null, open: "tab", what: "build C in place of the folder, new dates, a new tab" },
];
// Without the service worker: the browser's cache alone, as over plain http, once it holds
// the old page, some days old.
if (!firefox) steps.push({ b: D, whole: false, age: null, open: "bare tab", what: "build D copied over C, new dates, a new tab without the service worker" });
let page = first;
for (const step of steps) {
  if (step.open === "bare tab") {
    execFileSync("sh", ["-c", `find "${served}" -exec touch -d "2 days ago" {} +`]);
    const before = await context.newPage();
    await before.setBypassServiceWorker(true);
    await before.goto(`${base}/Tobrel5.html`);
    await running(before, C, "build C, two days old, in a tab without the service worker");
    await before.close();
  }
  copyIn(step.b, { whole: step.whole, age: step.age });
  if (step.open === "F5") {
    await page.reload();
  } else {
    page = await context.newPage();
    if (step.open === "bare tab") await page.setBypassServiceWorker(true);
    await page.goto(`${base}/Tobrel5.html`);
  }
  const seen = await running(page, step.b, step.what);
  if (step.open !== "bare tab") {
    check(seen.controlled, `${step.what}: the service worker answers for the page`);
    await kept(page, step.b, step.what);
  } else {
    console.log(`${which}: ${step.what}: the page was ${seen.navigation === "reload" ? "loaded again once it saw the new build" : "the new build's at once"}`);
  }
  asked(step.b, step.what);
}

await browser.close();
console.log(failures === 0 ? `web: ${which}: every new build reached the browser` : `web: ${which}: ${failures} check(s) failed`);
process.exit(failures === 0 ? 0 : 1);
