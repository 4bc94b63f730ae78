// Measures the browser build as a player meets it, on a phone (844x390 touch, three pixels to the
// point) and a desktop window (1280x720), interleaved: the time from opening the printed address
// to the menu and to a playable world (Play pressed as soon as the menu shows), frames per second
// over 20 s in the world, the size the world is drawn at, the download raw and compressed, and
// the machine's load average at each run.
// Usage: node figures.mjs SITE_DIR [ROUNDS]   (2 rounds by default)
import os from 'node:os';
import path from 'node:path';
import { DESKTOP, PHONE, downloadSizes, frameRate, launch, open, playButton, startServer, tap,
         until } from './page.mjs';

const site = path.resolve(process.argv[2] || 'build-web/game/site');
const rounds = Number(process.argv[3] || 2);
const server = await startServer(site);
const browser = await launch();
const sz = downloadSizes(site);
console.log(`download ${(sz.raw / 1e6).toFixed(2)} MB raw, ${(sz.gz / 1e6).toFixed(2)} MB gzip (as served)`);
const load = () => os.loadavg().map((v) => v.toFixed(1)).join(' ');
try {
  for (let round = 1; round <= rounds; round++) {
    for (const device of [PHONE, DESKTOP]) {
      const before = load();
      const { context, page, t0 } = await open(browser, device, server.address);
      try {
        await until(page, "r.scene === 'Menu' && r.frames > 0", 120000);
        const menu = Date.now() - t0;
        const play = playButton(device);
        if (device.hasTouch) await tap(page, play.x, play.y);
        else await page.mouse.click(play.x, play.y);
        const world = await until(page, "r.scene !== 'Menu' && r.loading_end_frame != null", 300000);
        const playable = Date.now() - t0;
        const { rate, work } = await frameRate(page, 20000);
        console.log(`round ${round} ${device.name}: menu ${menu} ms, playable world ${playable} ms, ` +
                    `${rate.toFixed(1)} fps over 20 s (${work.toFixed(1)} ms of the program's work a frame), ` +
                    `screen ${world.render.screen.join('x')}, world drawn at ${world.render.world.join('x')}; ` +
                    `load average ${before} before, ${load()} after`);
      } catch (e) {
        console.log(`round ${round} ${device.name}: ${e.message}`);
      } finally {
        await context.close();
      }
    }
  }
} finally {
  await browser.close();
  server.stop();
}
