// The page around the game, run inside the generated script before the game starts: the quick-start
// flags from the page address, the fonts the loader fetched, the data folder kept in the browser's storage,
// the browser's back gesture as the back key, the game's turns inside the handlers of lifts and keys, the
// device's facts, the worker that keeps the game for offline play, and the cover shown when the game ends
// or fails.
(function () {
  'use strict';
  var dataFolder = '/notakto';
  var loading = document.getElementById('loading');
  var closed = document.getElementById('closed');
  var finished = false;

  Module['canvas'] = document.getElementById('canvas');

  // ?game=NoTak&size=10&mode=machine&first=First&level=expert&seed=7 opens the game screen directly, as the
  // desktop flags do. Only these names with values of their known forms are passed on, each once: of a name given
  // more than once, the first counts.
  var quickStart = {
    game: /^(NoTak|Solitare)$/,
    size: /^([3-9]|10)$/,
    mode: /^(machine|users)$/,
    first: /^(First|Second)$/,
    level: /^(classic|expert)$/,
    seed: /^[0-9]{1,19}$/,
  };
  var flags = ['--data-dir', dataFolder];
  var given = {};
  new URLSearchParams(location.search).forEach(function (value, name) {
    if (!Object.prototype.hasOwnProperty.call(quickStart, name)) return;
    if (given[name]) console.warn('notakto: ignoring ' + name + '=' + value + ' (given before)');
    else if (!quickStart[name].test(value)) console.warn('notakto: ignoring ' + name + '=' + value);
    else flags.push('--' + name, value);
    given[name] = true;
  });
  Module['arguments'] = flags;

  // The fonts the loader fetched go where the game opens them, before it starts (a page without the loader,
  // such as the record's test page, has none).
  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    if (!Module['notaktoFonts']) return;
    addRunDependency('notakto-fonts');
    Module['notaktoFonts'].then(function (fonts) {
      fonts.forEach(function (font) {
        FS.mkdirTree(font.path.slice(0, font.path.lastIndexOf('/')));
        FS.writeFile(font.path, font.bytes);
      });
      removeRunDependency('notakto-fonts');
    });
  });

  // The data folder lives in IndexedDB: loaded before the game starts, saved after each capture.
  Module['preRun'] = Module['preRun'].concat(function () {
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

  // Browsers open a tab, and let sound start, only inside the handler of a finger's lift, a click or a key
  // (touchend, not touchstart, on phones). The game takes its presses on the lift: once the game's own
  // handlers have queued the event (they sit on the canvas and the document, or came first), the page runs
  // the game's turn right there. A touch the browser cancels presses nothing.
  function turnNow() {
    Module['_notakto_turn_now']();
  }
  function listenForTurns() {
    ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
      window.addEventListener(type, turnNow);
    });
    window.addEventListener('touchcancel', function () {
      Module['_notakto_cancel_press']();
    }, { capture: true });
    // Hidden, the page suspends its sound; shown again, it takes it up where it was.
    document.addEventListener('visibilitychange', turnNow);
  }

  // What the browser tells of the device, for the game's device-information screen.
  var device = (Module['notaktoDevice'] = {
    processors: navigator.hardwareConcurrency || 0,
    memoryMb: navigator.deviceMemory ? navigator.deviceMemory * 1024 : 0,
    model: platformOf(navigator.userAgent),
    processor: '',
    refreshRate: 0,
  });
  // "Pixel 8, Android 14", "iPhone, iOS 17.4", "Windows", "Linux x86_64"; Chrome's reduced agent names the
  // model "K", which says nothing.
  function platformOf(agent) {
    var android = /Android ([0-9.]+)(?:; ([^;)]+))?/.exec(agent);
    if (android) {
      var model = android[2] && android[2] !== 'K' ? android[2].replace(/ Build\/.*$/, '') + ', ' : '';
      return model + 'Android ' + android[1];
    }
    var apple = /(iPhone|iPad|iPod).*? OS ([0-9_]+)/.exec(agent);
    if (apple) return apple[1] + ', iOS ' + apple[2].replace(/_/g, '.');
    var desktop = /\((Windows|Macintosh|X11; (?:CrOS|Linux) [^;)]+|Linux [^;)]+)/.exec(agent);
    if (desktop) return desktop[1].replace(/^X11; /, '').replace('Macintosh', 'Mac');
    return '';
  }
  if (navigator.userAgentData && navigator.userAgentData.getHighEntropyValues) {
    navigator.userAgentData.getHighEntropyValues(['architecture', 'bitness', 'model', 'platformVersion'])
      .then(function (hints) {
        if (hints.architecture) device.processor = hints.architecture + (hints.bitness ? ' ' + hints.bitness + '-bit' : '');
        if (hints.model) device.model = hints.model + ', ' + hints.platform + ' ' + hints.platformVersion;
      }, function () {});
  }
  // The WebGL context's renderer and version, once the game has made it (it asks): the renderer by the name
  // the driver gives it where the browser tells it ("ANGLE (Qualcomm, Adreno (TM) 740, OpenGL ES 3.2)"
  // gives "Adreno (TM) 740"), without device numbers, short enough for a line.
  Module['notaktoGraphics'] = function () {
    var gl = Module['canvas'].getContext('webgl') || Module['canvas'].getContext('webgl2');
    if (!gl) return;
    var debug = gl.getExtension('WEBGL_debug_renderer_info');
    var name = String(gl.getParameter(debug ? debug.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || '');
    var angle = /^ANGLE \([^,]*, (.*), [^,]*\)$/.exec(name);
    if (angle) name = angle[1].replace(/^(?:Vulkan|OpenGL(?: ES)?|Direct3D[0-9]*|Metal) [0-9.]+ \((.*)\)$/, '$1');
    name = name.replace(/ ?\(0x[0-9A-Fa-f]+\)/g, '').trim();
    device.graphicsName = name.length > 34 ? name.slice(0, 33) + '…' : name;
    device.graphicsVersion = String(gl.getParameter(gl.VERSION) || '');
  };

  // The display's refresh rate: the median gap between 30 animation frames, once.
  (function measureRefresh() {
    var times = [];
    function frame(time) {
      times.push(time);
      if (times.length < 31) return requestAnimationFrame(frame);
      var gaps = times.slice(1).map(function (t, i) { return t - times[i]; }).sort(function (a, b) { return a - b; });
      device.refreshRate = Math.round(1000 / gaps[15]);
    }
    requestAnimationFrame(frame);
  })();

  Module['notaktoFirstFrame'] = function () {
    Module['firstFrameMs'] = performance.now();
    loading.hidden = true;
    listenForTurns();
    // The worker keeps this version of the game for the next visits, online or not (secure pages only).
    if (navigator.serviceWorker) {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('notakto: the game is not kept for offline play', error);
      });
    }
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
  // No zoom by pinching or double tapping (Safari ignores the viewport's user-scalable).
  ['gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      event.preventDefault();
    });
  });
})();
