// The page around the game, run inside the generated script before the game starts: the quick-start
// flags from the page address, the data folder kept in the browser's storage, the loading cover, the
// browser's back gesture as the back key, and the cover shown when the game ends or fails.
(function () {
  'use strict';
  var dataFolder = '/notakto';
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var statusLine = document.getElementById('status');
  var closed = document.getElementById('closed');
  var started = false;
  var finished = false;

  Module['canvas'] = document.getElementById('canvas');

  // ?game=NoTak&size=10&mode=machine&first=First&seed=7 opens the game screen directly, as the desktop
  // flags do. Only these names with values of their known forms are passed on.
  var quickStart = {
    game: /^(NoTak|Solitare)$/,
    size: /^([3-9]|10)$/,
    mode: /^(machine|users)$/,
    first: /^(First|Second)$/,
    seed: /^[0-9]{1,19}$/,
  };
  var flags = ['--data-dir', dataFolder];
  new URLSearchParams(location.search).forEach(function (value, name) {
    if (!Object.prototype.hasOwnProperty.call(quickStart, name)) return;
    if (quickStart[name].test(value)) flags.push('--' + name, value);
    else console.warn('notakto: ignoring ' + name + '=' + value);
  });
  Module['arguments'] = flags;

  // The data folder lives in IndexedDB: loaded before the game starts, saved after each capture.
  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('notakto-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('notakto: the saved data could not be read', error);
      removeRunDependency('notakto-data');
    });
  });
  var saving = false;
  var saveAgain = false;
  Module['notaktoSave'] = function () {
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('notakto: the data could not be saved', error);
      if (saveAgain) {
        saveAgain = false;
        Module['notaktoSave']();
      }
    });
  };

  Module['setStatus'] = function (text) {
    var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts && Number(parts[2]) > 0)
      progress.style.width = Math.round((100 * Number(parts[1])) / Number(parts[2])) + '%';
    if (!text && !started) statusLine.textContent = 'Starting…';
  };

  // The browser's back gesture comes to the game as its back key through one extra history entry, added at
  // the first touch (browsers skip entries added without one). When the back key changed nothing on
  // screen, the game was at its root: the page steps back once more and leaves, as an app closes there.
  var guarded = false;
  function guard() {
    if (guarded || finished) return;
    guarded = true;
    history.pushState({ notakto: true }, '');
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, guard, { capture: true, passive: true });
  });
  window.addEventListener('popstate', function () {
    if (!guarded || finished) return;
    guarded = false;
    Module['_notakto_back']();
  });
  Module['notaktoBackDone'] = function (changed) {
    if (changed) guard();
    else history.back();
  };

  // Browsers let sound start only in a touch, click or key press (touchend, not touchstart, on phones):
  // the page resumes the game's sound in each until it runs.
  function startSound() {
    var sound = Module['SDL2'] && Module['SDL2'].audioContext;
    if (sound && sound.state === 'suspended') sound.resume();
  }
  ['touchend', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, startSound, { capture: true, passive: true });
  });

  Module['notaktoFirstFrame'] = function () {
    started = true;
    Module['firstFrameMs'] = performance.now();
    loading.hidden = true;
  };
  function finish(text) {
    if (finished) return;
    finished = true;
    loading.hidden = true;
    document.getElementById('closed-text').textContent = text;
    closed.hidden = false;
  }
  Module['notaktoClosed'] = function () {
    finish('Thanks for playing.');
  };
  Module['onAbort'] = function () {
    finish('Something went wrong. Play again to start afresh.');
  };
  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });
  // No zoom by pinching or double tapping (Safari ignores the viewport's user-scalable).
  ['gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      event.preventDefault();
    });
  });
})();
