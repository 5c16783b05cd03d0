// The browser test behind tools/web-test: serves build/web on localhost, plays the page in headless
// chromium through playwright-core, and checks what a player would see happen.
//   node tools/web-test.js WEB_FOLDER SCREENSHOT
// CHROMIUM names the browser; WEB_TEST_SIZE (1280x720) and WEB_TEST_LOCALE (en-US) set the window
// and the browser's language, to look at the game in other sizes and languages.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');

const [root, screenshot] = process.argv.slice(2);
const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const kLoadTimeoutMs = 60000;
const [width, height] = (process.env.WEB_TEST_SIZE || '1280x720').split('x').map(Number);
const locale = process.env.WEB_TEST_LOCALE || 'en-US';

function serve(folder) {
  folder = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !kinds[path.extname(file)] || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kinds[path.extname(file)] });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0, passes = 0;
function check(what, ok, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  ok ? passes++ : failures++;
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const state = (page) => page.evaluate(() => window.deepfield.state());

// Waits until the game's state passes the test, polling; the last state either way.
async function until(page, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let last = await state(page);
  while (!test(last) && Date.now() < end) {
    await sleep(250);
    last = await state(page);
  }
  return last;
}

// A real click of the mouse at a point of the canvas given as fractions from its top-left.
async function clickAt(page, fraction) {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + fraction.x * box.width, box.y + fraction.y * box.height);
}

async function clickObject(page, name, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let point = null;
  while (!(point = await page.evaluate((n) => window.deepfield.pointOf(n), name)) && Date.now() < end) await sleep(250);
  if (point) await clickAt(page, point);
  return point !== null;
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.deepfield && (window.deepfield.firstFrameMs !== null || window.deepfield.failed),
                             null, { timeout: kLoadTimeoutMs });
  return page.evaluate(() => window.deepfield);
}

// Frames and game seconds per real second over a stretch of play.
async function measure(page, seconds) {
  const sample = () => page.evaluate(() => ({ frames: window.deepfield.frames, now: performance.now(),
                                              time: window.deepfield.state().engine.time }));
  const a = await sample();
  await sleep(seconds * 1000);
  const b = await sample();
  const real = (b.now - a.now) / 1000;
  return { fps: (b.frames - a.frames) / real, gameRate: (b.time - a.time) / real };
}

// A browser without WebAssembly or WebGL gets a clear message instead of the game.
async function missingFeatures(context, url) {
  const cases = [
    { what: 'WebAssembly', script: 'delete window.WebAssembly;', says: /WebAssembly/ },
    { what: 'WebGL', script: 'HTMLCanvasElement.prototype.getContext = function () { return null; };', says: /WebGL/ },
  ];
  for (const c of cases) {
    const page = await context.newPage();
    await page.addInitScript(c.script);
    await page.goto(url);
    const text = await page.locator('#message').innerText({ timeout: 10000 }).catch(() => '');
    check(`without ${c.what} the page says so`, c.says.test(text) && await page.locator('#message').isVisible(), text);
    await page.close();
  }
}

// Tabs share the saves: a second one waits, saying so, and starts with the saves once the first closes.
async function secondTab(context, url, first, saved) {
  const second = await context.newPage();
  await second.goto(url);
  await second.waitForFunction(() => window.deepfield && window.deepfield.waiting, null, { timeout: 10000 }).catch(() => {});
  const text = await second.locator('#message').innerText().catch(() => '');
  const started = await second.evaluate(() => window.deepfield.firstFrameMs !== null || typeof Module._deepfield_start === 'function');
  check('a second tab waits while the first plays', /another tab|另一个标签页|另一個分頁/.test(text) && !started, text);
  await first.close();
  const loaded = await firstFrame(second);
  const history = loaded.firstFrameMs !== null ? (await state(second)).history : null;
  check('it starts with the saves once the first tab is closed', JSON.stringify(history) === JSON.stringify(saved),
        loaded.failed || JSON.stringify(history));
  await second.close();
}

async function main() {
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const context = await browser.newContext({ viewport: { width, height }, locale });
  const page = await context.newPage();
  const errors = [], log = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (line) => {
    log.push(line.text());
    if (line.type() === 'error' || /abort/i.test(line.text())) errors.push(line.text());
  });

  try {
    await page.goto(url);
    const loaded = await firstFrame(page);
    if (!check('the page shows its first frame', loaded.firstFrameMs !== null, loaded.failed || '')) return;
    console.log(`web: first frame ${(loaded.firstFrameMs / 1000).toFixed(2)} s after the page began to load`);
    let s = await state(page);
    // English 0, Simplified Chinese 1, Traditional 2, as the game picks on a first start.
    const traditional = /-hant\b/i.test(locale) || (!/-hans\b/i.test(locale) && /-(tw|hk|mo)\b/i.test(locale));
    const language = !/^zh(?![a-z])/i.test(locale) ? 0 : traditional ? 2 : 1;
    check(`a first start in the browser's language (${locale})`, s.options.languageIndex === language,
          `languageIndex ${s.options.languageIndex}`);

    // The opening's lines are tapped through at the game's own seconds 4 to 16 (a busy machine
    // slows the game, not the script), then the child ship is launched.
    for (let second = 4; second <= 16; second++) {
      await until(page, (x) => x.engine.unscaledTime >= second, 20000);
      await clickAt(page, { x: 0.5, y: 0.5 });
    }
    await until(page, (x) => x.engine.unscaledTime >= 20, 20000);
    check('the launch button is there to click', await clickObject(page, 'ShipGoButton', 10000));
    s = await until(page, (x) => x.waves.globalWave >= 1, 45000);
    check('waves start after the landing', s.waves.globalWave >= 1, `wave ${s.waves.globalWave}`);

    // Speed x4, as a player sets it, and a wave at that speed.
    await page.keyboard.press('Tab');
    await sleep(300);
    await page.keyboard.press('Tab');
    const goldBefore = s.wallet.coinCount;
    const speed = await measure(page, 8);
    console.log(`web: a wave at x4 runs ${speed.fps.toFixed(1)} frames a second, ${speed.gameRate.toFixed(2)} game seconds a second`);
    s = await until(page, (x) => x.wallet.coinCount > goldBefore, 30000);
    check('gold comes in', s.wallet.coinCount > goldBefore, `${goldBefore} -> ${s.wallet.coinCount}`);
    if (screenshot) await page.screenshot({ path: screenshot });

    // The canvas keeps 16:9 in a window of another shape, and the game draws at its new size.
    await page.setViewportSize({ width: 900, height: 900 });
    await sleep(500);
    const box = await page.locator('#canvas').boundingBox();
    const drawn = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check('a resized window letterboxes the canvas to 16:9', Math.abs(box.width - 900) < 1 && Math.abs(box.height - 506.25) < 1 &&
          Math.abs(drawn[0] / drawn[1] - 16 / 9) < 0.01, `${box.width}x${box.height}, drawn ${drawn[0]}x${drawn[1]}`);
    await page.setViewportSize({ width, height });

    // A reload: what was saved comes back from the browser's storage.
    await page.waitForFunction(() => !window.deepfield.saving(), null, { timeout: 10000 });
    const saved = s.history;
    await page.reload();
    const again = await firstFrame(page);
    if (check('the reloaded page shows its first frame', again.firstFrameMs !== null, again.failed || '')) {
      s = await state(page);
      // The opening marks itself seen, so the saved history is not the defaults.
      check('the saves survive a reload', saved.openingAnimationShowed && JSON.stringify(s.history) === JSON.stringify(saved),
            `${JSON.stringify(saved)} -> ${JSON.stringify(s.history)}`);
    }
    check('no errors on the page', errors.length === 0, errors.slice(0, 5).join(' | '));
    await secondTab(context, url, page, s.history);
    await missingFeatures(context, url);
  } finally {
    if (failures || process.env.WEB_TEST_LOG) console.log('the page said:\n  ' + log.slice(-40).join('\n  '));
    await browser.close();
    server.close();
  }
}

main().then(
  () => {
    console.log(`web-test: ${passes} passed, ${failures} failed`);
    process.exit(failures ? 1 : 0);
  },
  (error) => {
    console.error(error);
    console.log(`web-test: ${passes} passed, ${failures + 1} failed`);
    process.exit(1);
  });
