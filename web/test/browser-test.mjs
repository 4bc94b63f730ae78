// Plays the browser build in headless Chromium the way a phone would: a touch screen at 844x390,
// the page served from this machine, the world loaded, a look at what is on screen, and a finger
// on the move stick that must walk the player.
// Usage: node browser-test.mjs SITE_DIR   (SITE_DIR holds index.html, .js, .wasm, .data)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const site = path.resolve(process.argv[2] || 'build-web/game/site');
// The chromium on PATH (Debian's), unless CHROMIUM names another.
const chromiumPath = process.env.CHROMIUM || (process.env.PATH || '').split(path.delimiter)
  .map((dir) => path.join(dir, 'chromium')).find((file) => fs.existsSync(file)) || 'chromium';
const WIDTH = 844, HEIGHT = 390;
let passed = 0, failed = 0;

function check(name, ok, detail) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function sizes() {
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const b = fs.readFileSync(path.join(site, f));
    raw += b.length;
    gz += zlib.gzipSync(b, { level: 9 }).length;
  }
  return { raw, gz };
}

// Sky above the horizon and land or sea below it: not one flat colour, and the top and the
// bottom of the picture differ.
function pictureStats(png) {
  const img = PNG.sync.read(png);
  const half = (y0, y1) => {
    let r = 0, g = 0, b = 0, n = 0, l2 = 0, l = 0;
    for (let y = y0; y < y1; y++) for (let x = 0; x < img.width; x++) {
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

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/index.html?scene=Game&seed=1&mute`;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'],
});
const exitCode = await (async () => {
  try {
    const context = await browser.newContext({ viewport: { width: WIDTH, height: HEIGHT },
                                               hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    const page = await context.newPage();
    // The page's console as it comes: a program that fails at start says why there.
    const t0 = Date.now();
    page.on('console', (m) => console.log(`  page [${Date.now() - t0} ms] ${m.text()}`));
    page.on('pageerror', (e) => console.log(`  page [${Date.now() - t0} ms] error: ${e.message}`));
    await page.goto(url);
    await page.waitForFunction(() => window.blockisle && (window.blockisle.started || window.blockisle.failed),
                               null, { timeout: 60000 });
    const started = Date.now() - t0;
    // The end of loading, or the program's own word that it could not start.
    const outcome = await page.waitForFunction(() => {
      if (window.blockisle.failed) return { failed: window.blockisle.failed };
      const r = window.blockisle.report();
      return r.loading_end_frame !== undefined && r.loading_end_frame !== null ? { loaded: true } : false;
    }, null, { timeout: 240000, polling: 250 }).then((h) => h.jsonValue());
    if (outcome.failed) throw new Error('the program did not start: ' + outcome.failed);
    const loaded = Date.now() - t0;
    check('the world loads', true, `program started after ${started} ms, loading over after ${loaded} ms`);
    check('the touch controls show from the start on a touch screen',
          (await page.evaluate(() => window.blockisle.report())).touch_controls_shown === true);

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

    // The frame rate after loading, standing still, over wall-clock time in the page.
    // The program's own work per frame (the rest of a frame's time is the browser's drawing).
    const { rate, work } = await page.evaluate(async () => {
      const r0 = window.blockisle.report(), t0 = performance.now();
      await new Promise((resolve) => setTimeout(resolve, 5000));
      const r1 = window.blockisle.report(), frames = Math.max(1, r1.frames - r0.frames);
      return { rate: (r1.frames - r0.frames) * 1000 / (performance.now() - t0),
               work: (r1.total_cpu_ms - r0.total_cpu_ms) / frames };
    });

    // A finger on the move stick (its centre is 0.22 of the short side in from the bottom-left
    // corner), pushed up: the player walks forward.
    const u = Math.min(WIDTH, HEIGHT);
    const sx = 0.22 * u, sy = HEIGHT - 0.22 * u;
    const cdp = await context.newCDPSession(page);
    const before = (await page.evaluate(() => window.blockisle.report())).player.position;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: sx, y: sy, id: 1 }] });
    for (let i = 1; i <= 10; i++) {
      await cdp.send('Input.dispatchTouchEvent',
                     { type: 'touchMove', touchPoints: [{ x: sx, y: sy - 5 * i, id: 1 }] });
      await page.waitForTimeout(30);
    }
    await page.waitForTimeout(2500);
    const during = await page.evaluate(() => window.blockisle.report());
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const after = during.player.position;
    const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
    check('a finger on the move stick walks the player', moved > 0.5,
          `moved ${moved.toFixed(2)} units, from [${before.map((v) => v.toFixed(1))}] to [${after.map((v) => v.toFixed(1))}]`);

    const end = await page.evaluate(() => window.blockisle.report());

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

    const sz = sizes();
    console.log(`figures: download ${(sz.raw / 1e6).toFixed(2)} MB raw, ${(sz.gz / 1e6).toFixed(2)} MB gzip; ` +
                `page load to end of loading ${loaded} ms; ${rate.toFixed(1)} fps at ${WIDTH}x${HEIGHT} ` +
                `(${work.toFixed(1)} ms of the program's work a frame); wasm memory ` +
                `${end.peak_rss_mb.toFixed(0)} MB, allocator peak ${end.malloc_peak_mb.toFixed(0)} MB`);
    return failed ? 1 : 0;
  } catch (e) {
    console.log('FAIL ' + e.message);
    failed++;
    return 1;
  } finally {
    await browser.close();
    server.close();
    console.log(`web: ${passed} passed, ${failed} failed`);
  }
})();
process.exit(exitCode);
