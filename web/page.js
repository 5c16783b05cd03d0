// The page around the game: checks the browser can run it, shows the download and offers fullscreen
// (SDL itself resumes sound on the first click or key, as browsers require). window.deepfield holds what the browser test reads.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var status = document.getElementById('status');
  var bar = document.querySelector('#bar div');
  var message = document.getElementById('message');
  var fullscreen = document.getElementById('fullscreen');

  var page = window.deepfield = { firstFrameMs: null, frames: 0, failed: null, state: null };

  function fail(text) {
    page.failed = text;
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Deepfield needs WebAssembly, which this browser does not offer. Please try a current Firefox, Chrome, Edge or Safari.');
    return;
  }
  if (!hasWebGL()) {
    fail('Deepfield needs WebGL, which is missing or switched off in this browser. Please turn on hardware acceleration or try another browser.');
    return;
  }

  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  fullscreen.addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.getElementById('stage').requestFullscreen().catch(function () {});
    canvas.focus();
  });

  window.Module = {
    canvas: canvas,
    setStatus: function (text) {
      var part = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (part) bar.style.width = Math.min(100, 100 * Number(part[1]) / Number(part[2])) + '%';
      if (text) status.textContent = text.indexOf('Downloading') === 0 ? 'Loading…' : text.replace(/\(.*\)/, '');
    },
    postMainLoop: function () {
      page.frames++;
      if (page.firstFrameMs !== null) return;
      page.firstFrameMs = performance.now();
      loading.hidden = true;
      fullscreen.hidden = false;
      canvas.focus();
    },
    deepfieldFailed: function () { fail('Deepfield could not start in this browser. The console says why.'); },
    onAbort: function (what) { fail('Deepfield stopped: ' + what); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  page.state = function () { return Module.deepfieldState(); };
  page.saving = function () { return Module.deepfieldSaving(); };
  page.pointOf = function (name) { return Module.deepfieldPointOf(name); };

  var script = document.createElement('script');
  script.src = 'deepfield.js';
  script.onerror = function () { fail('Deepfield could not be downloaded. Please reload the page.'); };
  document.body.appendChild(script);
})();
