// Keeps the game's files after the first visit, so it starts without a network. A new build has a new
// cache name: it is filled when its worker installs, and the old one is removed once it takes over.
// Every file but the page is named with the build's id, so what the browser fetched for the page is the
// same file: the page puts the module here itself as it arrives, and the rest is fetched through the
// browser's HTTP cache, so a first visit downloads each file once. The page alone has a name that stays
// across builds, so the server is asked whether it changed.
'use strict';
var CACHE = 'quizdown-@BUILD_ID@';
var PAGE = './';  // also asked for as index.html: one entry
var FILES = [@FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(FILES.map(function (file) {
      var request = new Request(file, { cache: file === PAGE ? 'no-cache' : 'default' });
      return cache.match(request).then(function (kept) { return kept || cache.add(request); });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('quizdown-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

function isPage(request) {
  var path = new URL(request.url).pathname;
  var scope = new URL(PAGE, self.location).pathname;
  return request.mode === 'navigate' || path === scope || path === scope + 'index.html';
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry options (?bot-skill=1): the cached page serves them all.
  var page = isPage(request);
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? PAGE : request, { ignoreSearch: page }).then(function (hit) { return hit || fetch(request); });
  }));
});
