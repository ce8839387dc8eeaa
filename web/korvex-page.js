// The page around the game: checks WebGL 2, keeps a second tab off the save, shows the download and
// compile progress, keeps save.db in IndexedDB and passes the address's options to the game.
//   ?autopilot            the built-in driver plays
//   ?frames=N&seed=S      with the autopilot: a headless run of N frames at the fixed 1/60 s step, on a
//                         save in memory (with &save: on the page's save); prints the usual summary
//                         line to the console
//   ?test                 exposes window.korvexTest for the browser tests
'use strict';
(function () {
  const SAVE_FOLDER = '/save';
  const SAVE_FILE = SAVE_FOLDER + '/save.db';
  const SYNC_INTERVAL_MS = 1000;  // at most one copy to IndexedDB a second while playing
  const LOCK_NAME = 'korvex-save';

  const params = new URLSearchParams(location.search);
  const cover = document.getElementById('cover');
  const statusLine = document.getElementById('status');
  const fill = document.getElementById('fill');
  const canvas = document.getElementById('canvas');
  const times = { start: performance.now() };
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  function setProgress(share, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, share)) * 100) + '%';
    if (text !== undefined) statusLine.textContent = text;
  }
  function showProblem(text) {
    cover.style.display = 'flex';
    cover.classList.add('problem');
    statusLine.textContent = text;
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  function gameArguments() {
    const args = [];
    if (params.has('autopilot')) args.push('--autopilot');
    const frames = params.get('frames');
    if (frames !== null) {
      args.push('--headless', '--frames', frames);
      if (!params.has('save')) args.push('--no-save');
    }
    const seed = params.get('seed');
    if (seed !== null) args.push('--seed', seed);
    return args;
  }

  // save.db lives in emscripten's IndexedDB file system; the page copies it out after frames that
  // changed it (at most once a second) and at once when the tab is hidden or closed.
  const save = { mounted: false, syncing: false, dirty: false, lastSync: 0, stamp: '' };
  function saveStamp() {
    try {
      const stat = FS.stat(SAVE_FILE);
      return stat.mtime.getTime() + ':' + stat.size;
    } catch (e) {
      return '';
    }
  }
  function flushSave(reason) {
    if (!save.mounted || save.syncing) {
      if (save.syncing) save.dirty = true;
      return;
    }
    save.syncing = true;
    save.dirty = false;
    save.lastSync = performance.now();
    FS.syncfs(false, function (error) {
      save.syncing = false;
      if (error) console.warn('korvex: the save could not be copied to the browser storage (' + reason + '): ' + error);
      if (save.dirty) flushSave(reason);
    });
  }
  let frameCount = 0;
  function afterFrame() {
    ++frameCount;
    if (times.firstFrame === undefined) times.firstFrame = performance.now();
    if (!save.mounted) return;
    const stamp = saveStamp();
    if (stamp !== save.stamp) {
      save.stamp = stamp;
      save.dirty = true;
    }
    if (save.dirty && performance.now() - save.lastSync >= SYNC_INTERVAL_MS) flushSave('frame');
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') flushSave('hidden');
  });
  window.addEventListener('pagehide', function () { flushSave('closed'); });

  // A phone plays full screen; the browser allows asking only from a touch.
  function goFullscreenOnTouch() {
    if (!window.matchMedia('(pointer: coarse)').matches || params.has('test')) return;
    window.addEventListener('touchend', function once() {
      window.removeEventListener('touchend', once);
      const root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement) root.requestFullscreen().catch(function () {});
    });
  }

  function downloadWasm(imports, done) {
    fetch('korvex.wasm').then(function (response) {
      if (!response.ok) throw new Error('korvex.wasm: HTTP ' + response.status);
      const total = Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const chunks = [];
      let received = 0;
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) return;
          chunks.push(part.value);
          received += part.value.length;
          if (total) setProgress(0.9 * received / total, 'Downloading… ' + Math.round(received / 1048576 * 10) / 10 + ' MB');
          return pump();
        });
      }
      return pump().then(function () {
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
        times.downloaded = performance.now();
        setProgress(0.92, 'Compiling…');
        return WebAssembly.instantiate(bytes, imports);
      });
    }).then(function (result) {
      times.compiled = performance.now();
      setProgress(1, 'Loading…');
      done(result.instance, result.module);
    }).catch(function (error) {
      showProblem('The game could not be loaded: ' + error.message + '. Reload the page to try again.');
    });
    return {};
  }

  function startGame() {
    const headless = params.has('frames');
    const withSave = !headless || params.has('save');
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      instantiateWasm: downloadWasm,
      setStatus: function (text) {
        const match = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || '');
        if (match) setProgress(0.05 * Number(match[1]) / Number(match[3]));
      },
      preRun: [function () {
        ENV.KORVEX_DATA_DIR = SAVE_FOLDER;
        if (!withSave) return;
        FS.mkdir(SAVE_FOLDER);
        FS.mount(IDBFS, {}, SAVE_FOLDER);
        Module.addRunDependency('korvex-save');
        FS.syncfs(true, function (error) {
          if (error) console.warn('korvex: the save could not be read from the browser storage: ' + error);
          save.mounted = true;
          save.stamp = saveStamp();
          Module.removeRunDependency('korvex-save');
        });
      }],
      onRuntimeInitialized: function () {
        times.started = performance.now();
        if (!headless) cover.style.display = 'none';
        else setProgress(1, 'Autopilot run…');
      },
      postMainLoop: afterFrame,
      // A headless run ends with main; what it saved goes to the browser storage then.
      postRun: [function () { if (headless && withSave) flushSave('end'); }],
      onAbort: function (what) { showProblem('The game stopped: ' + what); },
    };
    if (params.has('test')) {
      window.korvexTest = {
        times: times,
        frames: function () { return frameCount; },
        probe: function (name) { return Module.ccall('korvex_probe', 'string', ['string'], [name]); },
        saveFile: function (suffix) {
          try { return Array.from(FS.readFile(SAVE_FILE + (suffix || ''))); } catch (e) { return null; }
        },
        flushSave: function () {
          return new Promise(function (resolve) {
            if (!save.mounted) return resolve(false);
            const wait = function () { if (save.syncing) setTimeout(wait, 20); else FS.syncfs(false, function () { resolve(true); }); };
            wait();
          });
        },
      };
    }
    goFullscreenOnTouch();
    const script = document.createElement('script');
    script.src = 'korvex.js';
    script.onerror = function () { showProblem('The game could not be loaded (korvex.js). Reload the page to try again.'); };
    document.body.appendChild(script);
  }

  if (!hasWebGl2()) {
    showProblem('Korvex needs WebGL 2, which this browser does not offer. Try a recent Chrome, Firefox ' +
                'or Safari, and check that hardware acceleration is on.');
    return;
  }
  if ((params.has('frames') && !params.has('save')) || !(navigator.locks && navigator.locks.request)) {
    startGame();
    return;
  }
  // One tab plays on the save; a second one says so and never opens it.
  navigator.locks.request(LOCK_NAME, { ifAvailable: true }, function (lock) {
    if (!lock) {
      showProblem('Korvex is already open in another tab of this browser. Play on there, or close it ' +
                  'and reload this page.');
      return undefined;
    }
    startGame();
    return new Promise(function () {});  // held for as long as this page lives
  });
})();
