// SPDX-License-Identifier: GPL-3.0-or-later
// The web build in Safari's engine: Debian's WebKitGTK, its MiniBrowser driven through
// WebKitWebDriver by selenium-webdriver (plain WebDriver). Tobrel5's menu, activity 1 started
// by its key, then three questions answered right, each answer computed from the question the
// page tells a screen reader, typed as a keyboard types it, and marked right: the verdict told
// to the screen reader, and the praise's green on the screen.
// Usage: node webkit.mjs DRIVER_URL BASE_URL SHOTS
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { Builder, Key } from "selenium-webdriver";

const [driverUrl, base, shots] = process.argv.slice(2);
process.on("unhandledRejection", (e) => { console.log(`FAIL: ${e.stack ?? e}`); process.exit(1); });
let failures = 0;
const check = (ok, what) => { console.log(`${ok ? "ok" : "FAIL"}: webkit: ${what}`); if (!ok) failures++; return ok; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const miniBrowser = execFileSync("sh", ["-c", "ls /usr/lib/*/webkit2gtk-4.*/MiniBrowser | head -n 1"]).toString().trim();

const driver = await new Builder().usingServer(driverUrl).withCapabilities({
  browserName: "MiniBrowser",
  "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
}).build();
let status = 1;
try {
  const version = (await driver.getCapabilities()).get("browserVersion");
  console.log(`web: webkit MiniBrowser ${version}`);
  await driver.manage().window().setRect({ x: 0, y: 0, width: 1024, height: 768 });
  await driver.get(`${base}/Tobrel5.html`);
  // The verdicts, as the page's urgent region says them one after the other.
  const started = await driver.wait(async () => driver.executeScript(() => {
    const etat = document.getElementById("etat");
    return etat !== null && getComputedStyle(etat).display === "none" && document.getElementById("tobrel-alerte") !== null;
  }), 90000).then(() => true, () => false);
  check(started, "Tobrel5 starts");
  await driver.executeScript(() => {
    window.verdicts = [];
    new MutationObserver(() => {
      const text = document.getElementById("tobrel-alerte").textContent;
      if (text !== "") window.verdicts.push(text);
    }).observe(document.getElementById("tobrel-alerte"), { childList: true, characterData: true, subtree: true });
  });
  const polite = () => driver.executeScript(() => document.getElementById("tobrel-annonce")?.textContent ?? "");
  const waitPolite = async (pattern, other = null) => driver.wait(async () => {
    const text = await polite();
    return pattern.test(text) && text !== other ? text : false;
  }, 20000).catch(async () => { console.log(`  the polite region holds: ${await polite()}`); return null; });
  check(await waitPolite(/^1 Somme de deux nombres décimaux$/) !== null, "the menu's first activity is announced");

  const keys = async (text) => {
    await driver.executeScript(() => document.getElementById("programme").focus());
    await driver.actions().sendKeys(text).perform();
    await sleep(150);
  };
  await keys("1");
  // "Calcule la somme de ces deux nombres décimaux, 3 virgule 5 plus 12 virgule 25 égale, réponse"
  const question = /^Calcule la somme de ces deux nombres décimaux, ([0-9]+(?: virgule [0-9]+)?) plus ([0-9]+(?: virgule [0-9]+)?) égale, réponse$/;
  // Decimals added in whole numbers of their smallest place, written with a comma.
  const sum = (a, b) => {
    const parts = [a, b].map((n) => n.split(" virgule "));
    const places = Math.max(...parts.map((p) => (p[1] ?? "").length));
    const whole = (p) => BigInt(p[0] + (p[1] ?? "").padEnd(places, "0"));
    const total = (whole(parts[0]) + whole(parts[1])).toString().padStart(places + 1, "0");
    if (places === 0) return total;
    const integer = total.slice(0, total.length - places), decimals = total.slice(total.length - places).replace(/0+$/, "");
    return decimals === "" ? integer : `${integer},${decimals}`;
  };
  let previous = null, right = 0, green = 0;
  for (let n = 1; n <= 3; n++) {
    const asked = await waitPolite(question, previous);
    if (!check(asked !== null, `question ${n} is announced (${asked})`)) break;
    previous = asked;
    const [, a, b] = question.exec(asked);
    const answer = sum(a, b);
    const before = await driver.executeScript(() => window.verdicts.length);
    await keys(answer + Key.ENTER);
    const verdict = await driver.wait(async () => driver.executeScript((i) => window.verdicts[i] ?? false, before), 10000)
      .catch(() => "(none)");
    // The praise's green, rgb(0, 128, 0), on the screen while it shows.
    const file = `${shots}/webkit-${n}.png`;
    writeFileSync(file, Buffer.from(await driver.takeScreenshot(), "base64"));
    const pixels = Number(execFileSync("convert", [file, "-fill", "black", "+opaque", "rgb(0,128,0)", "-fill", "white", "-opaque",
      "rgb(0,128,0)", "-format", "%[fx:round(mean*w*h)]", "info:"]).toString());
    if (check(/^Très Bien\. C'est juste, on continue !$/.test(verdict), `${a} + ${b}: ${answer} is marked right (${verdict})`)) right++;
    if (pixels > 50) green++;
  }
  check(right === 3, `three right answers marked right (${right}/3)`);
  check(green > 0, `the praise shows in green on the screen (${green} of the answers' screens)`);
  status = failures === 0 ? 0 : 1;
} finally {
  await driver.quit();
}
console.log(status === 0 ? "web: webkit: every check passed" : `web: webkit: ${failures} check(s) failed`);
process.exit(status);
