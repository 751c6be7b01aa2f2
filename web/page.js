// The page around the game: loading screen, canvas size, pointer and touch input, the text input that
// brings up the phone's keyboard, visibility, vibration, local storage and the offline cache. The game
// (quizdown.js / quizdown.wasm) calls the functions of Module.page; the page calls the game's exports.
'use strict';
(function () {
  var body = document.body;
  var canvas = document.getElementById('canvas');
  var entry = document.getElementById('text-entry');
  var safeProbe = document.getElementById('safe-area');
  var loading = document.getElementById('loading');
  var bar = document.getElementById('loading-bar');
  var label = document.getElementById('loading-label');
  var wasmBytes = Number(body.dataset.wasmBytes) || 0;
  // Files are named with the build's id (see sw.js): the offline copy of this build keeps them so.
  var version = '?v=' + body.dataset.build;
  var offlineCache = 'quizdown-' + body.dataset.build;
  var started = false;  // the game has drawn its first frame
  var timings = { scenes: {} };

  function showProgress(fraction, text) {
    bar.style.transform = 'scaleX(' + Math.max(0, Math.min(1, fraction)) + ')';
    if (text) label.textContent = text;
  }

  function fail(message) {
    loading.classList.remove('done');
    loading.classList.add('failed');
    label.textContent = message;
    console.error('quizdown: ' + message);
  }

  // ---- sizes ----
  var safeArea = { top: 0, right: 0, bottom: 0, left: 0 };
  function measureSafeArea() {
    var style = getComputedStyle(safeProbe);
    var rect = canvas.getBoundingClientRect();
    // The insets are the viewport's; the canvas may not reach every edge of it.
    safeArea.top = Math.max(0, (parseFloat(style.paddingTop) || 0) - rect.top);
    safeArea.bottom = Math.max(0, (parseFloat(style.paddingBottom) || 0) - (window.innerHeight - rect.bottom));
    safeArea.left = Math.max(0, (parseFloat(style.paddingLeft) || 0) - rect.left);
    safeArea.right = Math.max(0, (parseFloat(style.paddingRight) || 0) - (window.innerWidth - rect.right));
  }
  window.addEventListener('resize', measureSafeArea);
  window.addEventListener('orientationchange', measureSafeArea);
  // The page never scrolls, also not when the keyboard opens over it.
  window.addEventListener('scroll', function () { if (window.scrollX || window.scrollY) window.scrollTo(0, 0); });

  // ---- pointer: mouse and fingers; the game follows the first finger ----
  function canvasPoint(event) {
    var rect = canvas.getBoundingClientRect();
    return { x: event.clientX - rect.left, y: event.clientY - rect.top };
  }
  function sendPointer(phase, event) {
    if (!started) return;
    var p = canvasPoint(event);
    Module._web_pointer(phase, event.pointerId, p.x, p.y);
  }
  canvas.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    event.preventDefault();
    try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* the pointer is already gone */ }
    sendPointer(0, event);
  });
  canvas.addEventListener('pointermove', function (event) {
    // Every move the browser merged into this event, so a fast drag keeps its path.
    var moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    if (!moves.length) moves = [event];
    for (var i = 0; i < moves.length; i++) sendPointer(1, moves[i]);
  });
  canvas.addEventListener('pointerup', function (event) {
    sendPointer(2, event);
    focusFieldUnder(event.clientX, event.clientY);
  });
  canvas.addEventListener('pointercancel', function (event) { sendPointer(3, event); });
  // Touches neither scroll, zoom, select nor open menus; a lifted finger may open the keyboard.
  ['touchstart', 'touchmove'].forEach(function (type) {
    canvas.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
  });
  canvas.addEventListener('touchend', function (event) {
    event.preventDefault();
    var touch = event.changedTouches[0];
    if (touch) focusFieldUnder(touch.clientX, touch.clientY);
  }, { passive: false });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // ---- the text input behind the game's fields ----
  var text = { composing: false, enter: false, escape: false, dismissed: false, ownBlur: false, tapFocusAt: -1 };
  var modes = ['text', 'numeric', 'decimal', 'tel', 'email', 'url'];
  function setKeyboard(keyboard) {
    var mode = modes[keyboard] || 'text';
    if (entry.inputMode !== mode) entry.inputMode = mode;
    if (mode === 'numeric') entry.setAttribute('pattern', '[0-9]*');
    else entry.removeAttribute('pattern');
  }
  function blurEntry() {
    text.ownBlur = true;
    entry.blur();
    text.ownBlur = false;
  }
  // Within the tap, so that phones open their keyboard (they do only for a focus the player caused).
  function focusFieldUnder(clientX, clientY) {
    if (!started) return;
    var rect = canvas.getBoundingClientRect();
    var keyboard = Module._web_keyboard_at(clientX - rect.left, clientY - rect.top);
    if (keyboard < 0) return;
    var now = performance.now();
    if (now - text.tapFocusAt < 400 && document.activeElement === entry) return;  // pointerup and touchend of one tap
    text.tapFocusAt = now;
    setKeyboard(keyboard);
    // Focused earlier without a tap, the input may have no keyboard up: focus it again.
    if (document.activeElement === entry) blurEntry();
    entry.focus({ preventScroll: true });
  }
  entry.addEventListener('keydown', function (event) {
    if (event.key === 'Enter') { text.enter = true; event.preventDefault(); }
    if (event.key === 'Escape') { text.escape = true; event.preventDefault(); }
  });
  entry.addEventListener('compositionstart', function () { text.composing = true; });
  entry.addEventListener('compositionend', function () { text.composing = false; });
  entry.addEventListener('blur', function () { if (!text.ownBlur) text.dismissed = true; });
  entry.addEventListener('focus', function () { text.dismissed = false; });

  function codePoints(value, units) { return Array.from(value.slice(0, units)).length; }
  function units(value, points) { return Array.from(value).slice(0, points).join('').length; }

  // ---- the page's side of the game's calls ----
  var page = {
    query: function () { return location.search; },
    prefersReducedMotion: function () {
      return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
    },
    canvasMetrics: function (heap, at) {
      var rect = canvas.getBoundingClientRect();
      heap[at] = rect.width;
      heap[at + 1] = rect.height;
      heap[at + 2] = window.devicePixelRatio || 1;
      heap[at + 3] = safeArea.top;
      heap[at + 4] = safeArea.right;
      heap[at + 5] = safeArea.bottom;
      heap[at + 6] = safeArea.left;
    },
    textValue: function () { return entry.value; },
    textFlags: function (heap, at) {
      var focused = document.activeElement === entry;
      heap[at] = focused ? 1 : 0;
      heap[at + 1] = codePoints(entry.value, entry.selectionStart === null ? entry.value.length : entry.selectionStart);
      heap[at + 2] = text.composing ? 1 : 0;
      heap[at + 3] = text.enter ? 1 : 0;
      heap[at + 4] = text.escape ? 1 : 0;
      heap[at + 5] = text.dismissed ? 1 : 0;
      text.enter = text.escape = text.dismissed = false;
    },
    textUpdate: function (focus, keyboard, setValue, value, caret) {
      if (focus === 1) {
        setKeyboard(keyboard);
        if (document.activeElement !== entry) entry.focus({ preventScroll: true });
      } else if (focus === 2 && document.activeElement === entry) {
        blurEntry();
      }
      if (setValue) {
        entry.value = value;
        var at = units(value, caret);
        try { entry.setSelectionRange(at, at); } catch (e) { /* not focused in some browsers */ }
      }
    },
    vibrate: function (pattern) {
      if (navigator.vibrate) {
        try { navigator.vibrate(pattern); } catch (e) { /* not allowed before the player has touched the page */ }
      }
    },
    sceneShown: function (scene) {
      var now = performance.now();
      if (!(scene in timings.scenes)) {
        timings.scenes[scene] = now;
        if (performance.mark) performance.mark('quizdown-scene-' + scene);
      }
      if (!started) {
        started = true;
        timings.firstFrame = now;
        if (performance.mark) performance.mark('quizdown-first-frame');
        showProgress(1);
        loading.classList.add('done');
        registerOfflineCache();
      }
      document.dispatchEvent(new CustomEvent('quizdown-scene', { detail: scene }));
    },
    fail: fail,
    storageRead: function (key) {
      try { return window.localStorage.getItem(key); } catch (e) { return null; }
    },
    storageWrite: function (key, value) {
      try {
        window.localStorage.setItem(key, value);
        return null;
      } catch (e) {
        return (e && e.name ? e.name + ': ' : '') + (e && e.message ? e.message : 'local storage refused the write');
      }
    },
    storageRemove: function (key) {
      try { window.localStorage.removeItem(key); } catch (e) { /* storage switched off: nothing to remove */ }
    }
  };

  // ---- visibility: the game pauses while the page is hidden ----
  function visibility() { if (started) Module._web_hidden(document.hidden ? 1 : 0); }
  document.addEventListener('visibilitychange', visibility);
  window.addEventListener('pagehide', function () { if (started) Module._web_hidden(1); });
  window.addEventListener('pageshow', visibility);

  // ---- offline: a service worker keeps the game's files after the first visit ----
  var offlineReady = new Promise(function (resolve) {
    page.offlineResolve = resolve;
  });
  var offlineAllowed = 'serviceWorker' in navigator && 'caches' in window && window.isSecureContext;
  var moduleKept = Promise.resolve();
  // The module is most of the download: its copy for the offline cache is taken from the page's own
  // fetch, so the worker never fetches it again.
  function keepForOffline(url, response) {
    if (!offlineAllowed) return;
    moduleKept = caches.open(offlineCache).then(function (cache) {
      return cache.match(url).then(function (kept) { return kept || cache.put(url, response); });
    }).catch(function (error) { console.warn('quizdown: the module was not kept for offline play', error); });
  }
  function registerOfflineCache() {
    if (!offlineAllowed) {
      page.offlineResolve(false);
      return;
    }
    moduleKept.then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).then(function () {
      return navigator.serviceWorker.ready;
    }).then(function () {
      page.offlineResolve(true);
    }, function (error) {
      console.warn('quizdown: no offline copy', error);
      page.offlineResolve(false);
    });
  }

  // ---- loading: the game's module, its progress shown ----
  function fetchWithProgress(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      keepForOffline(url, response.clone());
      if (!response.body || !window.ReadableStream) return response;
      var reader = response.body.getReader();
      var received = 0;
      var stream = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) { controller.close(); return; }
            received += chunk.value.byteLength;
            if (wasmBytes) showProgress(received / wasmBytes);
            controller.enqueue(chunk.value);
          });
        }
      });
      return new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
    });
  }

  window.Module = {
    canvas: canvas,
    page: page,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    instantiateWasm: function (imports, done) {
      var loaded = fetchWithProgress('quizdown.wasm' + version);
      var instantiated = WebAssembly.instantiateStreaming
        ? loaded.then(function (response) { return WebAssembly.instantiateStreaming(response, imports); })
        : loaded.then(function (response) { return response.arrayBuffer(); })
                .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      instantiated.then(function (result) {
        timings.instantiated = performance.now();
        showProgress(1, 'Starting\u2026');
        done(result.instance, result.module);
      }, function (error) {
        console.error(error);
        fail('The game could not be loaded. Check the connection and reload the page.');
      });
      return {};
    },
    onAbort: function () { fail('The game stopped with an error (the console says more). Reload the page to play again.'); }
  };

  // What the page's tests and a curious player at the console may ask.
  window.quizdown = {
    timings: timings,
    offlineReady: offlineReady,
    state: function () { return started ? JSON.parse(Module.qdRead(Module._web_state())) : null; },
    element: function (path) {
      return started ? JSON.parse(Module.qdRead(Module._web_element(Module.qdString(path)))) : null;
    },
    object: function (path) {
      return started ? JSON.parse(Module.qdRead(Module._web_object(Module.qdString(path)))) : null;
    },
    startBot: function (skill) { if (started) Module._web_start_bot(skill === undefined ? 1 : skill); },
    stopBot: function () { if (started) Module._web_stop_bot(); }
  };

  if (!window.WebAssembly) {
    fail('This browser cannot run the game: it has no WebAssembly.');
    return;
  }
  measureSafeArea();
  showProgress(0, 'Loading\u2026');
  var script = document.createElement('script');
  script.src = 'quizdown.js' + version;
  script.onerror = function () { fail('The game could not be loaded. Check the connection and reload the page.'); };
  document.body.appendChild(script);
})();
