// What the browser test and the figures share: the game served by web/serve.py exactly as
// `./do web` serves it, a headless Chromium, and the page opened and watched as a player meets it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const serveScript = path.resolve(here, '..', 'serve.py');

// The chromium on PATH (Debian's), unless CHROMIUM names another.
export const chromiumPath = process.env.CHROMIUM || (process.env.PATH || '').split(path.delimiter)
  .map((dir) => path.join(dir, 'chromium')).find((file) => fs.existsSync(file)) || 'chromium';

// A phone held sideways (its screen three pixels to the point) and a desktop window.
export const PHONE = { name: 'phone 844x390 touch DPR 3', viewport: { width: 844, height: 390 },
                       hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
export const DESKTOP = { name: 'desktop 1280x720', viewport: { width: 1280, height: 720 },
                         hasTouch: false, isMobile: false, deviceScaleFactor: 1 };

// Starts serve.py on SITE (any free port) and resolves to { address, stop } with the address it
// printed, the one a player is told to open.
export function startServer(site, extra = []) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [serveScript, site, '0', ...extra], { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /(http:\/\/[^\s]+\/)/.exec(out);
      if (m) resolve({ address: m[1], line: out.trim(), stop: () => child.kill('SIGTERM') });
    });
    child.on('exit', (code) => reject(new Error(`serve.py ended (${code}) before printing an address: ${out}`)));
  });
}

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist'],
  });
}

// Counts what the game's sound output produces: the blocks the browser asked for and the
// loudest sample, by watching the script processor the SDL audio device feeds.
function watchSound() {
  window.__sound = { blocks: 0, peak: 0 };
  const desc = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  Object.defineProperty(ScriptProcessorNode.prototype, 'onaudioprocess', {
    configurable: true,
    get() { return desc.get.call(this); },
    set(fn) {
      desc.set.call(this, fn && ((e) => {
        fn(e);
        window.__sound.blocks++;
        const d = e.outputBuffer.getChannelData(0);
        for (let i = 0; i < d.length; i += 4) window.__sound.peak = Math.max(window.__sound.peak, Math.abs(d[i]));
      }));
    },
  });
}

// Opens `address` in a fresh browser context of `device` (nothing kept from an earlier one) and
// resolves once the program has started or said why it cannot.
export async function open(browser, device, address, log = () => {}) {
  const context = await browser.newContext({ viewport: device.viewport, hasTouch: device.hasTouch,
                                             isMobile: device.isMobile,
                                             deviceScaleFactor: device.deviceScaleFactor });
  const page = await context.newPage();
  await page.addInitScript(watchSound);
  const t0 = Date.now();
  page.on('console', (m) => log(`  page [${Date.now() - t0} ms] ${m.text()}`));
  page.on('pageerror', (e) => log(`  page [${Date.now() - t0} ms] error: ${e.message}`));
  await page.goto(address);
  await page.waitForFunction(() => window.blockisle && (window.blockisle.started || window.blockisle.failed),
                             null, { timeout: 120000 });
  return { context, page, t0 };
}

export const report = (page) => page.evaluate(() => window.blockisle.report());

// Waits for `test` (run in the page on the report) to hold; throws with the page's own failure.
export async function until(page, test, timeout = 240000) {
  const outcome = await page.waitForFunction((source) => {
    if (window.blockisle.failed) return { failed: window.blockisle.failed };
    const r = window.blockisle.report();
    return new Function('r', 'return ' + source)(r) ? { r } : false;
  }, test, { timeout, polling: 200 }).then((h) => h.jsonValue());
  if (outcome.failed) throw new Error('the program stopped: ' + outcome.failed);
  return outcome.r;
}

// A tap in GUI points (what a finger does: the touch's start and end).
export async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
}

// The menu's first button ("Play"): the menu centres its buttons and starts them at 0.42 of the
// height, each at least a fingertip (44 points) high.
export function playButton(device) {
  const { width, height } = device.viewport;
  return { x: width / 2, y: height * 0.42 + Math.max(44, height * 0.08) / 2 };
}

// The page's downloads, raw and as the server compresses them.
export function downloadSizes(site) {
  const list = JSON.parse(fs.readFileSync(path.join(site, 'files.json'), 'utf8')).files.map((f) => f.name);
  let raw = 0, gz = 0;
  for (const f of ['index.html', ...list]) {
    const b = fs.readFileSync(path.join(site, f));
    raw += b.length;
    gz += zlib.gzipSync(b, { level: 9 }).length;
  }
  return { raw, gz };
}

// Frames per second and the program's own work per frame over `ms` of the page's time.
export function frameRate(page, ms) {
  return page.evaluate(async (ms) => {
    const r0 = window.blockisle.report(), t0 = performance.now();
    await new Promise((resolve) => setTimeout(resolve, ms));
    const r1 = window.blockisle.report(), frames = Math.max(1, r1.frames - r0.frames);
    return { rate: (r1.frames - r0.frames) * 1000 / (performance.now() - t0),
             work: (r1.total_cpu_ms - r0.total_cpu_ms) / frames };
  }, ms);
}
