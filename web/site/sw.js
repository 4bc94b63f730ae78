// Keeps the game's files so that the page plays offline after a first visit. The network comes
// first, so a changed build is taken as soon as it is served; every good answer replaces the kept
// copy, and the kept copy answers when there is no network.
const CACHE = 'blockisle';

async function keepAll() {
  const cache = await caches.open(CACHE);
  const list = await (await fetch('files.json', { cache: 'no-cache' })).json();
  const names = ['./', 'files.json', 'manifest.webmanifest', ...list.files.map((f) => f.name)];
  await cache.addAll(names.map((n) => new Request(n, { cache: 'no-cache' })));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepAll().catch(() => {}).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request, { cache: 'no-cache' });
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (e) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw e;
    }
  })());
});
