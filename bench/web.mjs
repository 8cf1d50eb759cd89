// SPDX-License-Identifier: GPL-3.0-or-later
// Time to the first frame of a page in headless Chromium: from the request of the page to
// the first picture the program draws on its canvas (its first WebGL draw call, the
// compositor putting the window on the page). Rounds alternate between the pages. Then the
// download of a second program once the first is in the browser's cache.
// Usage: node web.mjs BASE_URL ROUNDS PAGE...   prints "PAGE ms" per round
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

const [base, rounds, ...pages] = process.argv.slice(2);
const chromium = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const args = ["--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--disable-quic", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, args, defaultViewport: { width: 1024, height: 768 } });
for (let round = 0; round < Number(rounds); round++) {
  for (const name of pages) {
    const page = await browser.newPage();
    // Every round downloads the page's files: neither the browser's cache nor the site's
    // service worker answers.
    await page.setCacheEnabled(false);
    await page.setBypassServiceWorker(true);
    await page.evaluateOnNewDocument(() => {
      for (const kind of [WebGLRenderingContext, WebGL2RenderingContext]) {
        for (const call of ["drawArrays", "drawElements"]) {
          const original = kind.prototype[call];
          kind.prototype[call] = function (...a) {
            if (window.firstFrame === undefined) window.firstFrame = performance.now();
            return original.apply(this, a);
          };
        }
      }
    });
    await page.goto(`${base}/${name}.html`);
    await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 120000, polling: 10 });
    console.log(`${name} ${(await page.evaluate(() => window.firstFrame)).toFixed(1)}`);
    await page.close();
  }
}
// What a pupil downloads for a second program: Tobrel5 opened first, then Pivra5_05 in
// another tab, the browser's cache kept as it is; the bytes that came over the network for
// the second page (bodies and headers, 304 answers included).
if (pages.includes("Tobrel5") && pages.includes("Pivra5_05")) {
  // Without the service worker, whose own requests the page does not see: it asks the
  // same files through the same cache.
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await first.setBypassServiceWorker(true);
  await first.goto(`${base}/Tobrel5.html`);
  await first.waitForFunction(() => getComputedStyle(document.getElementById("etat")).display === "none", { timeout: 120000 });
  const second = await context.newPage();
  await second.setBypassServiceWorker(true);
  const cdp = await second.createCDPSession();
  await cdp.send("Network.enable");
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  await second.goto(`${base}/Pivra5_05.html`);
  await second.waitForFunction(() => getComputedStyle(document.getElementById("etat")).display === "none", { timeout: 120000 });
  await new Promise((r) => setTimeout(r, 500));
  console.log(`second ${bytes}`);
  await context.close();
}
await browser.close();
