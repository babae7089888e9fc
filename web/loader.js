// The page's loader, inlined in index.html after the list of the version's files (notaktoFiles): fetches the
// game's script, its WebAssembly and its fonts at once, moves the loading bar by every byte of them, starts
// the script when it is in, compiles the WebAssembly while it streams in, and hands the fonts to the game's
// file system before it starts. A file that cannot be had shows a cover that offers to try again.
(function () {
  'use strict';
  var files = notaktoFiles;
  var bar = document.getElementById('progress');
  var status = document.getElementById('status');
  var total = files.script.size + files.wasm.size;
  files.fonts.forEach(function (font) { total += font.size; });
  var received = 0;
  var failed = false;

  function fail(error) {
    if (failed) return;
    failed = true;
    console.warn('notakto: the game could not be loaded', error);
    document.getElementById('loading').hidden = true;
    document.getElementById('closed-text').textContent =
      'The game could not be loaded. Check the connection and try again.';
    document.getElementById('closed').hidden = false;
  }
  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });

  // The file as it comes in; a copy of its body is read to count its bytes, so that the browser still
  // knows the file itself (and keeps the WebAssembly's compiled code for the next visit).
  function fetchCounted(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      var reader = response.clone().body.getReader();
      (function count() {
        reader.read().then(function (part) {
          if (part.done) return;
          received += part.value.length;
          bar.style.width = Math.min(100, Math.round((100 * received) / total)) + '%';
          if (received >= total) status.textContent = 'Starting…';
          count();
        }, function () {});
      })();
      return response;
    });
  }

  var wasm = fetchCounted(files.wasm.url);
  var fonts = Promise.all(files.fonts.map(function (font) {
    return fetchCounted(font.url).then(function (response) {
      return response.arrayBuffer();
    }).then(function (bytes) {
      return { path: font.path, bytes: new Uint8Array(bytes) };
    });
  }));
  wasm.catch(fail);
  fonts.catch(fail);

  window.Module = {
    notaktoFonts: fonts,
    // Compiled while it streams in; where the browser cannot, once it is all in.
    instantiateWasm: function (imports, done) {
      var instantiated = WebAssembly.instantiateStreaming
        ? wasm.then(function (response) { return WebAssembly.instantiateStreaming(response, imports); })
        : wasm.then(function (response) { return response.arrayBuffer(); })
          .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      instantiated.then(function (result) { done(result.instance, result.module); }, fail);
      return {};
    },
  };

  fetchCounted(files.script.url).then(function (response) {
    return response.blob();
  }).then(function (script) {
    var element = document.createElement('script');
    element.src = URL.createObjectURL(script);
    element.onerror = fail;
    document.body.appendChild(element);
  }).catch(fail);
})();
