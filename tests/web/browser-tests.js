// The browser build in Debian's headless Chromium, as a phone shows it (390x844 points at pixel
// ratio 3, touch): node browser-tests.js BUILD_WEB_FOLDER [NATIVE_KORVEX]
// With NATIVE_KORVEX the autopilot run's summary is compared with the native headless build's.
// KORVEX_WEB_SHOTS names a folder for the screenshots (default: a temporary folder).
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');
const { decodePng } = require('./png.js');

const [buildFolder = 'build-web', nativeKorvex = ''] = process.argv.slice(2);
const CHROMIUM = process.env.KORVEX_CHROMIUM || '/usr/bin/chromium';
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false };
const PHONE_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';
const AUTOPILOT_FRAMES = 3600;
// Enough autopilot frames from a new save to bank cash and open the first level's progress.
const SAVE_FRAMES = 8000;
const HUB_TIMEOUT_MS = 240000;  // a loaded machine takes long to build the game scene
const shots = process.env.KORVEX_WEB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'korvex-web-shots-'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvex-web-'));

function chromiumFlags() {
  const flags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
    '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to run its sandbox as root.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

function launch(profile) {
  return puppeteer.launch({ executablePath: CHROMIUM, headless: 'new', args: chromiumFlags(), userDataDir: profile,
    protocolTimeout: 300000 });
}

// A phone-sized page that records what its console says.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: PHONE_AGENT });
  page.messages = [];
  page.on('console', (message) => page.messages.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => page.messages.push({ type: 'error', text: String(error) }));
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

function errorsOf(page) {
  return page.messages.filter((m) => m.type === 'error').map((m) => m.text);
}

async function waitFor(what, check, timeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

function probe(page, name) {
  return page.evaluate((n) => (window.Module && Module.calledRun ? window.korvexTest.probe(n) : ''), name);
}

// The vehicle's ground position (metres) and where it shows (shares of the screen, y from the bottom).
async function vehicle(page) {
  const text = await probe(page, 'vehicle');
  if (!text) return null;
  const [x, z, screenX, screenY] = text.split(' ').map(Number);
  return { x, z, screenX, screenY };
}

// The hub is reached once the game scene has placed the vehicle and a few frames have been drawn.
async function waitForHub(page) {
  await waitFor('the hub', () => vehicle(page), HUB_TIMEOUT_MS);
  const frames = async () => page.evaluate(() => window.korvexTest.frames());
  const first = await frames();
  await waitFor('frames in the hub', async () => (await frames()) >= first + 30, HUB_TIMEOUT_MS);
}

async function shoot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

// Counts pixels in a box (shares of the picture, y from the top) that pass `test`.
function countPixels(image, box, test) {
  let count = 0;
  const x0 = Math.max(0, Math.floor(box.left * image.width)), x1 = Math.min(image.width, Math.ceil(box.right * image.width));
  const y0 = Math.max(0, Math.floor(box.top * image.height)), y1 = Math.min(image.height, Math.ceil(box.bottom * image.height));
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const i = (y * image.width + x) * 4;
      if (test(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2])) ++count;
    }
  }
  return { count, total: Math.max(1, (x1 - x0) * (y1 - y0)) };
}

const isButtonBlue = (r, g, b) => b > 150 && b > r + 60 && b > g + 20;  // the HUD's round buttons
const isCashGreen = (r, g, b) => g > 140 && g > r + 40 && g > b + 40;   // the bank and the level bar
const isVehicleBody = (r, g, b) => g > 120 && b > 110 && r < 90;        // the starting truck's teal

function summaryOf(page) {
  const line = page.messages.map((m) => m.text).find((t) => t.startsWith('summary '));
  return line || null;
}

function fields(summary) {
  return Object.fromEntries(summary.replace(/^summary /, '').split(' ').map((pair) => pair.split('=')));
}

// The keys and values of a save.db (with its write-ahead log, when given), read with Debian's sqlite3.
function saveEntries(bytes, logBytes) {
  const file = path.join(work, 'save-' + Date.now() + '.db');
  fs.writeFileSync(file, Buffer.from(bytes));
  if (logBytes) fs.writeFileSync(file + '-wal', Buffer.from(logBytes));
  const text = childProcess.execFileSync('sqlite3', [file, 'SELECT key || \'=\' || value FROM entries ORDER BY key'],
    { encoding: 'utf8' });
  fs.rmSync(file);
  fs.rmSync(file + '-wal', { force: true });
  fs.rmSync(file + '-shm', { force: true });
  return Object.fromEntries(text.split('\n').filter(Boolean).map((line) => {
    const at = line.indexOf('=');
    return [line.slice(0, at), line.slice(at + 1)];
  }));
}

// What a player has earned: the bank and every level-progress key.
function progressOf(entries) {
  return Object.fromEntries(Object.entries(entries).filter(([key]) => key === 'CashInBank' || key.startsWith('Level')));
}

// The page copies save.db alone to the browser's storage, so between frames that file must hold
// every committed key: no commit may wait in a write-ahead log beside it.
async function readSave(page) {
  const [bytes, logBytes] = await page.evaluate(() => [window.korvexTest.saveFile(), window.korvexTest.saveFile('-wal')]);
  assert.ok(bytes, 'the page has a save.db');
  const entries = saveEntries(bytes);
  if (logBytes && logBytes.length) {
    assert.deepStrictEqual(entries, saveEntries(bytes, logBytes), 'save.db alone holds every committed key');
  }
  return entries;
}

const tests = [];
const only = process.env.KORVEX_WEB_ONLY || "";
function test(name, body) { if (name.includes(only)) tests.push({ name, body }); }
const report = {};

test('the page loads with no console error, shows the loading screen quickly and reaches the hub', async (ctx) => {
  const page = await openPage(ctx.browser, ctx.base + '?test');
  await waitForHub(page);
  const times = await page.evaluate(() => window.korvexTest.times);
  report.loadingScreenSeconds = (times.firstFrame / 1000).toFixed(2);
  assert.ok(times.firstFrame < 2000, `the loading screen showed after ${times.firstFrame} ms (budget 2000 ms)`);
  const image = await shoot(page, 'web_hub.png');
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  assert.deepStrictEqual(canvas, [PHONE.width * PHONE.deviceScaleFactor, PHONE.height * PHONE.deviceScaleFactor],
    'the canvas draws at the screen\'s pixel ratio');
  const top = { left: 0, right: 1, top: 0, bottom: 0.12 };
  assert.ok(countPixels(image, top, isButtonBlue).count > 2000, 'the HUD buttons show at the top');
  assert.ok(countPixels(image, top, isCashGreen).count > 500, 'the HUD bank shows at the top');
  const car = await vehicle(page);
  const around = { left: car.screenX - 0.12, right: car.screenX + 0.12, top: 1 - car.screenY - 0.1, bottom: 1 - car.screenY + 0.1 };
  const body = countPixels(image, around, isVehicleBody);
  assert.ok(body.count > body.total * 0.05, `the vehicle shows where the game puts it (${body.count} of ${body.total} pixels)`);
  assert.deepStrictEqual(errorsOf(page), [], 'no console errors');
  ctx.hub = page;
});

test('a touch drag on the play field drives the vehicle', async (ctx) => {
  const page = ctx.hub;
  const start = await vehicle(page);
  const touch = page.touchscreen;
  // A tap first: it starts the sound, as a phone's browser asks, and closes a tutorial card.
  await touch.tap(PHONE.width / 2, PHONE.height * 0.62);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const from = { x: PHONE.width / 2, y: PHONE.height * 0.7 };
  await touch.touchStart(from.x, from.y);
  for (let step = 1; step <= 10; ++step) await touch.touchMove(from.x, from.y - step * 8);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  await touch.touchEnd();
  const end = await vehicle(page);
  const moved = Math.hypot(end.x - start.x, end.z - start.z);
  assert.ok(moved > 1, `the vehicle moved ${moved.toFixed(2)} m under the drag`);
  assert.deepStrictEqual(errorsOf(page), [], 'no console errors');
  report.audio = page.messages.map((m) => m.text).find((t) => t.startsWith('audio:')) || 'no audio line';
});

test('turning the phone lays the game out again for the new shape', async (ctx) => {
  const page = ctx.hub;
  const landscape = { ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true };
  await page.setViewport(landscape);
  const frames = await page.evaluate(() => window.korvexTest.frames());
  await waitFor('frames after the turn', async () => (await page.evaluate(() => window.korvexTest.frames())) >= frames + 20, 60000);
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  assert.deepStrictEqual(canvas, [landscape.width * 3, landscape.height * 3], 'the canvas follows the turn');
  const image = await shoot(page, 'web_landscape.png');
  const top = { left: 0, right: 1, top: 0, bottom: 0.2 };
  assert.ok(countPixels(image, top, isButtonBlue).count > 2000, 'the HUD buttons show at the top of the wide screen');
  await page.setViewport(PHONE);
  assert.deepStrictEqual(errorsOf(page), [], 'no console errors');
});

test('a second tab on the same save says so and never opens it', async (ctx) => {
  const second = await openPage(ctx.browser, ctx.base + '?test');
  const text = await waitFor('the second tab\'s message', () =>
    second.evaluate(() => document.getElementById('cover').classList.contains('problem') &&
      document.getElementById('status').textContent), 20000);
  assert.match(text, /already open in another tab/);
  assert.strictEqual(await second.evaluate(() => typeof window.Module), 'undefined', 'the game never started');
  await second.close();
  await ctx.hub.close();
});

test('the autopilot plays in the page and prints the summary line with kills and cash', async (ctx) => {
  const page = await openPage(ctx.browser, ctx.base + `?autopilot&frames=${AUTOPILOT_FRAMES}&seed=1`);
  const line = await waitFor('the summary line', () => summaryOf(page), 300000);
  const values = fields(line);
  assert.ok('kills' in values && 'cashInBank' in values, line);
  assert.strictEqual(Number(values.frames), AUTOPILOT_FRAMES);
  assert.ok(Number(values.kills) > 0, 'the autopilot sawed zombies: ' + line);
  assert.deepStrictEqual(errorsOf(page), [], 'no console errors');
  report.browserSummary = line;
  if (nativeKorvex) {
    const native = childProcess.execFileSync(nativeKorvex, ['--headless', '--autopilot', '--frames', String(AUTOPILOT_FRAMES),
      '--seed', '1', '--no-save'], { encoding: 'utf8', env: { ...process.env, KORVEX_LOG_QUIET: '1' } });
    const nativeLine = native.split('\n').find((t) => t.startsWith('summary '));
    report.nativeSummary = nativeLine;
    const a = fields(line), b = fields(nativeLine);
    report.hashesAgree = a.hash === b.hash;
    report.fieldsThatDiffer = Object.keys(b).filter((key) => a[key] !== b[key]).join(' ') || 'none';
  }
  await page.close();
});

test('a save made in the page survives a reload and a browser restart', async (ctx) => {
  const run = await openPage(ctx.browser, ctx.base + `?autopilot&frames=${SAVE_FRAMES}&seed=1&save&test`);
  await waitFor('the saving run\'s summary', () => summaryOf(run), 300000);
  await run.evaluate(() => window.korvexTest.flushSave());
  const saved = progressOf(await readSave(run));
  assert.ok(Number(saved.CashInBank) > 0, 'the run banked cash: ' + JSON.stringify(saved));
  assert.ok(Object.keys(saved).some((key) => key.startsWith('Level_0_')), 'the run made level progress');
  await run.close();

  const reloaded = await openPage(ctx.browser, ctx.base + '?test');
  await waitForHub(reloaded);
  await reloaded.reload({ waitUntil: 'load' });
  await waitForHub(reloaded);
  assert.deepStrictEqual(progressOf(await readSave(reloaded)), saved, 'a reload keeps the bank and the levels');
  assert.deepStrictEqual(errorsOf(reloaded), [], 'no console errors');
  await reloaded.close();
  ctx.saved = saved;
});

// The last: it closes the browser and starts a new Chromium process on the same profile folder.
test('a new browser process on the same profile keeps the save', async (ctx) => {
  await ctx.browser.close();
  ctx.browser = await launch(ctx.profile);
  const page = await openPage(ctx.browser, ctx.base + '?test');
  await waitForHub(page);
  await shoot(page, 'web_restart.png');
  assert.deepStrictEqual(progressOf(await readSave(page)), ctx.saved, 'the restarted browser keeps the save');
  await page.close();
});

(async () => {
  const server = await serve(buildFolder, 0);
  const ctx = { base: `http://127.0.0.1:${server.address().port}/`, profile: path.join(work, 'profile') };
  ctx.browser = await launch(ctx.profile);
  let failed = 0;
  for (const { name, body } of tests) {
    const started = Date.now();
    try {
      await body(ctx);
      console.log(`ok - ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed += 1;
      console.log(`not ok - ${name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
    }
  }
  await ctx.browser.close();
  server.close();
  console.log('report ' + JSON.stringify(report, null, 1));
  console.log(`screenshots in ${shots}`);
  fs.rmSync(work, { recursive: true, force: true });
  console.log(failed ? `${failed} of ${tests.length} browser tests failed` : `all ${tests.length} browser tests passed`);
  process.exit(failed ? 1 : 0);
})();
