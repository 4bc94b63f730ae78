// Plays the browser build in headless Chromium the way a phone player meets it: served by
// web/serve.py as `./do web` serves it, opened at exactly the address it prints, on a touch screen
// at 844x390 and three pixels to the point, with sound. Then the scene/seed form of the address,
// and starts that must fail with a message on the page.
// Usage: node browser-test.mjs SITE_DIR   (SITE_DIR holds index.html, .js, .wasm, .data)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import { PHONE, downloadSizes, frameRate, launch, open, playButton, report, startServer, tap,
         until } from './page.mjs';

const site = path.resolve(process.argv[2] || 'build-web/game/site');
let passed = 0, failed = 0;

function check(name, ok, detail) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// Sky above the horizon and land or sea below it: not one flat colour, and the top and the
// bottom of the picture differ.
function pictureStats(png) {
  const img = PNG.sync.read(png);
  const half = (y0, y1) => {
    let r = 0, g = 0, b = 0, n = 0, l2 = 0, l = 0;
    for (let y = y0; y < y1; y += 2) for (let x = 0; x < img.width; x += 2) {
      const i = (y * img.width + x) * 4;
      const lum = 0.3 * img.data[i] + 0.59 * img.data[i + 1] + 0.11 * img.data[i + 2];
      r += img.data[i]; g += img.data[i + 1]; b += img.data[i + 2]; l += lum; l2 += lum * lum; n++;
    }
    return { r: r / n, g: g / n, b: b / n, sd: Math.sqrt(Math.max(0, l2 / n - (l / n) ** 2)) };
  };
  return { top: half(0, Math.floor(img.height / 3)),
           bottom: half(Math.floor(img.height * 2 / 3), img.height),
           all: half(0, img.height) };
}

// Records the page's requests for the full screen and the event each came in.
function watchFullScreen() {
  window.__fullScreenAsks = [];
  const ask = Element.prototype.requestFullscreen;
  Element.prototype.requestFullscreen = function (...args) {
    window.__fullScreenAsks.push(window.event ? window.event.type : 'none');
    return ask.apply(this, args);
  };
}

const reportFields = ['frames', 'seed', 'scene', 'median_frame_ms', 'max_frame_ms', 'total_cpu_ms',
                      'peak_rss_mb', 'loading_ms', 'fps', 'ads', 'render'];

// The address as printed, opened as a player opens it: the program loads, the menu comes, the
// first touch starts the sound and asks for the full screen, Play leads into the world, and a
// hidden tab pauses the game.
async function playerOpensThePrintedAddress(browser, server) {
  const program = fs.readFileSync(path.join(site, 'index.js'), 'utf8');
  check('no run-time library loading is built into the browser version', !/dlopen/.test(program),
        /dlopen/.test(program) ? 'index.js holds dlopen' : '');

  const { context, page, t0 } = await open(browser, PHONE, server.address, console.log);
  await page.evaluate(watchFullScreen);
  try {
    const menu = await until(page, "r.scene === 'Menu' && r.frames > 3", 60000);
    check('the printed address starts the game and reaches the menu', true,
          `${server.address}, menu after ${Date.now() - t0} ms`);
    const missing = reportFields.filter((k) => !(k in menu));
    check('the report has the desktop report\'s fields', missing.length === 0, missing.join(', '));
    check('the report counts the ads (on by default)', menu.ads && typeof menu.ads.requests === 'number');

    const bar = await page.evaluate(() => window.blockisle.downloads);
    const names = Object.keys(bar.sizes);
    check('the loading bar covers the program, its WebAssembly and its data',
          ['index.js', 'index.wasm', 'index.data'].every((n) => bar.sizes[n] > 0 && bar.received[n] === bar.sizes[n]),
          names.map((n) => `${n} ${bar.received[n]}/${bar.sizes[n]}`).join(', '));

    const r = menu.render;
    const pixels = r ? r.world[0] * r.world[1] : 0;
    check('the screen is drawn at full density and the world at no more than the cap',
          r && r.screen[0] === 844 * 3 && r.screen[1] === 390 * 3 && pixels > 0 && pixels <= r.pixel_cap * 1.01,
          JSON.stringify(r));

    const before = await page.evaluate(() => {
      const ctx = Module.SDL2 && Module.SDL2.audioContext;
      return ctx ? ctx.state : 'none';
    });
    const play = playButton(PHONE);
    await tap(page, play.x, play.y);
    await page.waitForTimeout(500);
    const after = await page.evaluate(() => ({ state: Module.SDL2.audioContext.state, asks: window.__fullScreenAsks,
                                               full: !!document.fullscreenElement }));
    // Headless Chromium lets sound start without a touch whatever its autoplay flag says, so
    // only the state after the touch can be checked here.
    check('the sound runs after the first touch', after.state === 'running', `${before} before, ${after.state} after`);
    check('the full screen is asked on the tap\'s end, not its start',
          after.asks.length >= 1 && !after.asks.includes('touchstart'),
          `asked in ${JSON.stringify(after.asks)}, full screen ${after.full}`);

    const world = await until(page, "r.scene === 'Train' && r.loading_end_frame != null");
    check('Play leads into the world', true, `playable ${Date.now() - t0} ms after opening the page`);
    const sound0 = await page.evaluate(() => ({ ...window.__sound }));
    await page.waitForTimeout(3000);
    const sound1 = await page.evaluate(() => ({ ...window.__sound }));
    check('the game\'s sound output runs', sound1.blocks > sound0.blocks,
          `${sound1.blocks - sound0.blocks} blocks in 3 s, loudest sample ${sound1.peak.toFixed(3)}`);

    // A hidden tab: no frame runs and no game time passes; shown again, the game goes on.
    const setHidden = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const h0 = await report(page);
    await page.waitForTimeout(1500);
    const h1 = await report(page);
    const soundWhileHidden = await page.evaluate(() => Module.SDL2.audioContext.state);
    await setHidden(false);
    await page.waitForTimeout(1500);
    const h2 = await report(page);
    check('a hidden tab pauses the game and its sound', h1.frames === h0.frames && h1.paused && soundWhileHidden !== 'running',
          `${h1.frames - h0.frames} frames while hidden, sound ${soundWhileHidden}`);
    check('the game goes on when the tab shows again', h2.frames > h1.frames && !h2.paused,
          `${h2.frames - h1.frames} frames in 1.5 s after`);
    void world;
  } finally {
    await context.close();
  }
}

// The scene and seed form of the address: the world loads at once, the touch controls show, the
// picture is the world, a finger on the move stick walks, and the stored files survive a reload.
async function sceneAndSeedAddress(browser, server) {
  const address = server.address + '?scene=Game&seed=1';
  const { context, page, t0 } = await open(browser, PHONE, address, console.log);
  try {
    const loaded = await until(page, 'r.loading_end_frame !== undefined && r.loading_end_frame !== null');
    check('the world loads', true, `loading over after ${Date.now() - t0} ms`);
    check('the touch controls show from the start on a touch screen', loaded.touch_controls_shown === true);
    // Ads are on, as a player has them: an ad card that comes at the start is waited out.
    await until(page, '!r.ad_covering', 120000);

    const shot = await page.screenshot();
    fs.writeFileSync(path.join(site, '..', 'browser-test.png'), shot);
    const s = pictureStats(shot);
    const fmt = (c) => `rgb(${c.r.toFixed(0)},${c.g.toFixed(0)},${c.b.toFixed(0)}) sd ${c.sd.toFixed(1)}`;
    const differ = Math.abs(s.top.r - s.bottom.r) + Math.abs(s.top.g - s.bottom.g) +
                   Math.abs(s.top.b - s.bottom.b);
    // The sun turns (a day lasts a minute), so no colour is required, and the picture is taken as
    // soon as loading is over, in the same hour every run: only sky and land in it, which differ.
    check('the screen shows the world, not one flat colour', s.all.sd > 12 && differ > 30,
          `top ${fmt(s.top)}, bottom ${fmt(s.bottom)}`);

    const { rate, work } = await frameRate(page, 5000);

    // A finger on the move stick (its centre is 0.22 of the short side in from the bottom-left
    // corner), pushed up: the player walks forward.
    const { width, height } = PHONE.viewport;
    const u = Math.min(width, height);
    const sx = 0.22 * u, sy = height - 0.22 * u;
    const cdp = await context.newCDPSession(page);
    const before = (await report(page)).player.position;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: sx, y: sy, id: 1 }] });
    for (let i = 1; i <= 10; i++) {
      await cdp.send('Input.dispatchTouchEvent',
                     { type: 'touchMove', touchPoints: [{ x: sx, y: sy - 5 * i, id: 1 }] });
      await page.waitForTimeout(30);
    }
    await page.waitForTimeout(2500);
    const during = await report(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const after = during.player.position;
    const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
    check('a finger on the move stick walks the player', moved > 0.5,
          `moved ${moved.toFixed(2)} units, from [${before.map((v) => v.toFixed(1))}] to [${after.map((v) => v.toFixed(1))}]`);
    const end = await report(page);

    // The game writes the world it plays into the browser's storage and syncs it itself (no
    // sync from here): it is there after a reload, for the menu to continue.
    await page.reload();
    await page.waitForFunction(() => window.blockisle && (window.blockisle.started || window.blockisle.failed),
                               null, { timeout: 60000 });
    const world = await page.evaluate(() => {
      try { return JSON.parse(FS.readFile(DATA_DIR + '/world.json', { encoding: 'utf8' })).format; } catch (e) { return null; }
    });
    check('the kept world survives a reload', world === 'blockisle-world', `read back ${JSON.stringify(world)}`);

    // The data folder (the stored settings) lives in the browser's storage: a file written and
    // synced there is back after a reload.
    await page.evaluate(() => new Promise((resolve, reject) => {
      FS.writeFile(DATA_DIR + '/storage-probe.txt', 'kept');
      FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
    }));
    await page.reload();
    await page.waitForFunction(() => window.blockisle && (window.blockisle.started || window.blockisle.failed),
                               null, { timeout: 60000 });
    const kept = await page.evaluate(() => {
      try { return FS.readFile(DATA_DIR + '/storage-probe.txt', { encoding: 'utf8' }); } catch (e) { return null; }
    });
    check('the data folder survives a reload', kept === 'kept', `read back ${JSON.stringify(kept)}`);
    const sz = downloadSizes(site);
    console.log(`figures: download ${(sz.raw / 1e6).toFixed(2)} MB raw, ${(sz.gz / 1e6).toFixed(2)} MB gzip; ` +
                `${rate.toFixed(1)} fps (${work.toFixed(1)} ms of the program's work a frame), world drawn at ` +
                `${end.render ? end.render.world.join('x') : '?'}; wasm memory ${end.peak_rss_mb.toFixed(0)} MB, ` +
                `allocator peak ${end.malloc_peak_mb.toFixed(0)} MB`);
  } finally {
    await context.close();
  }
}

// The server compresses what it sends, and with --lan prints an address other devices reach
// (the test connects only over loopback, which the --lan server also answers).
async function serverCompressesAndServesTheNetwork(site) {
  const headers = await fetch(server.address + 'index.wasm', { headers: { 'Accept-Encoding': 'gzip' } })
    .then((r) => ({ encoding: r.headers.get('content-encoding'), length: Number(r.headers.get('content-length')) }));
  const raw = fs.statSync(path.join(site, 'index.wasm')).size;
  check('responses are compressed', headers.encoding === 'gzip' && headers.length < raw * 0.6,
        `index.wasm ${raw} bytes sent as ${headers.length} (${headers.encoding})`);
  const lan = await startServer(site, ['--lan']);
  try {
    const port = new URL(lan.address).port;
    const answered = await fetch(`http://127.0.0.1:${port}/`).then((r) => r.ok, () => false);
    check('--lan serves every address and prints one for a phone',
          answered && !lan.address.startsWith('http://127.'), lan.line);
  } finally {
    lan.stop();
  }
}

// After a first visit the page plays without the network, from the files the page keeps.
async function playsOfflineAfterAFirstVisit(browser, server) {
  const { context, page } = await open(browser, PHONE, server.address);
  try {
    await until(page, "r.scene === 'Menu'", 60000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.blockisle && (window.blockisle.started || window.blockisle.failed),
                               null, { timeout: 60000 });
    const r = await until(page, "r.scene === 'Menu' && r.frames > 3", 60000);
    check('the page plays offline after a first visit', r.scene === 'Menu');
  } finally {
    await context.close();
  }
}

// Starts that cannot work say why on the page, and junk in the address never becomes an option.
async function failedStartsSayWhy(browser, server, brokenServer) {
  const cases = [
    { what: 'a seed that is not a number', address: server.address + '?seed=abc', says: /seed/i },
    { what: 'an unknown scene', address: server.address + '?scene=Nope', says: /unknown scene 'Nope'/ },
    { what: 'an option smuggled in a value', address: server.address + '?scene=--headless', says: /unknown scene '--headless'/ },
    { what: 'a file missing from the server', address: brokenServer.address, says: /index\.wasm.*404/ },
  ];
  for (const c of cases) {
    const { context, page } = await open(browser, PHONE, c.address);
    try {
      await page.waitForFunction(() => window.blockisle.failed, null, { timeout: 60000 }).catch(() => {});
      const shown = await page.evaluate(() => {
        const box = document.getElementById('loading');
        return { failed: window.blockisle.failed, visible: getComputedStyle(box).display !== 'none',
                 text: box.innerText };
      });
      check(`${c.what} shows a message on the page`, shown.visible && c.says.test(shown.text),
            JSON.stringify(shown.text));
    } finally {
      await context.close();
    }
  }
}

const broken = fs.mkdtempSync(path.join(os.tmpdir(), 'blockisle-site-'));
for (const f of fs.readdirSync(site)) if (f !== 'index.wasm') fs.copyFileSync(path.join(site, f), path.join(broken, f));
const server = await startServer(site);
const brokenServer = await startServer(broken);
console.log(`serve.py: ${server.line}`);
const browser = await launch();
const exitCode = await (async () => {
  try {
    await serverCompressesAndServesTheNetwork(site);
  } catch (e) {
    check('the server', false, e.message);
  }
  for (const run of [playerOpensThePrintedAddress, sceneAndSeedAddress, playsOfflineAfterAFirstVisit]) {
    try {
      await run(browser, server);
    } catch (e) {
      check(run.name, false, e.message);
    }
  }
  try {
    await failedStartsSayWhy(browser, server, brokenServer);
  } catch (e) {
    check('failed starts say why', false, e.message);
  }
  return failed ? 1 : 0;
})();
await browser.close();
server.stop();
brokenServer.stop();
fs.rmSync(broken, { recursive: true, force: true });
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(exitCode);
