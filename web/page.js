// The page around the game: checks the browser can run it, lets one tab at a time play (they share the
// saves), shows the download and offers fullscreen (SDL itself resumes sound on the first click or key,
// as browsers require). window.deepfield holds what the browser test reads.
(function () {
  'use strict';
  // The page speaks the browser's language as a first start of the game does.
  var TEXTS = {
    en: {
      loading: 'Loading…',
      noWasm: 'Deepfield needs WebAssembly, which this browser does not offer. Please try a current Firefox, Chrome, Edge or Safari.',
      noWebGL: 'Deepfield needs WebGL, which is missing or switched off in this browser. Please turn on hardware acceleration or try another browser.',
      otherTab: 'Deepfield is already open in another tab or window of this browser. It starts here by itself once that one is closed.',
      noStart: 'Deepfield could not start in this browser. The console says why.',
      stopped: 'Deepfield stopped: ',
      noDownload: 'Deepfield could not be downloaded. Please reload the page.',
    },
    'zh-Hans': {
      loading: '载入中…',
      noWasm: 'Deepfield 需要 WebAssembly，但这个浏览器不支持。请换用新版的 Firefox、Chrome、Edge 或 Safari。',
      noWebGL: 'Deepfield 需要 WebGL，但这个浏览器没有或已关闭它。请打开硬件加速，或换一个浏览器。',
      otherTab: 'Deepfield 已在这个浏览器的另一个标签页或窗口中打开。关闭那边后，这里会自动开始。',
      noStart: 'Deepfield 无法在这个浏览器中启动，原因见控制台。',
      stopped: 'Deepfield 已停止：',
      noDownload: 'Deepfield 下载失败，请重新载入页面。',
    },
    'zh-Hant': {
      loading: '載入中…',
      noWasm: 'Deepfield 需要 WebAssembly，但這個瀏覽器不支援。請改用新版的 Firefox、Chrome、Edge 或 Safari。',
      noWebGL: 'Deepfield 需要 WebGL，但這個瀏覽器沒有或已關閉它。請開啟硬體加速，或換一個瀏覽器。',
      otherTab: 'Deepfield 已在這個瀏覽器的另一個分頁或視窗中開啟。關閉那邊後，這裡會自動開始。',
      noStart: 'Deepfield 無法在這個瀏覽器中啟動，原因見主控台。',
      stopped: 'Deepfield 已停止：',
      noDownload: 'Deepfield 下載失敗，請重新載入頁面。',
    },
  };
  var language = navigator.language || '';
  // A script names it ("zh-Hant-CN"); else Taiwan, Hong Kong and Macau read Traditional.
  var traditional = /-hant\b/i.test(language) || (!/-hans\b/i.test(language) && /[-_](tw|hk|mo)\b/i.test(language));
  var lang = !/^zh(?![a-z])/i.test(language) ? 'en' : traditional ? 'zh-Hant' : 'zh-Hans';
  var text = TEXTS[lang];
  document.documentElement.lang = lang;
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var status = document.getElementById('status');
  var bar = document.querySelector('#bar div');
  var message = document.getElementById('message');
  var fullscreen = document.getElementById('fullscreen');

  var page = window.deepfield = { firstFrameMs: null, frames: 0, failed: null, waiting: false, state: null };
  status.textContent = text.loading;

  function say(what) {
    loading.hidden = true;
    message.textContent = what;
    message.hidden = false;
  }

  function fail(what) {
    page.failed = what;
    say(what);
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
    fail(text.noWasm);
    return;
  }
  if (!hasWebGL()) {
    fail(text.noWebGL);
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
    setStatus: function (what) {
      var part = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(what);
      if (part) bar.style.width = Math.min(100, 100 * Number(part[1]) / Number(part[2])) + '%';
    },
    postMainLoop: function () {
      page.frames++;
      if (page.firstFrameMs !== null) return;
      page.firstFrameMs = performance.now();
      loading.hidden = true;
      fullscreen.hidden = false;
      canvas.focus();
    },
    deepfieldFailed: function () { fail(text.noStart); },
    onAbort: function (what) { fail(text.stopped + what); },
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
  };
  page.state = function () { return Module.deepfieldState(); };
  page.saving = function () { return Module.deepfieldSaving(); };
  page.pointOf = function (name) { return Module.deepfieldPointOf(name); };

  function loadGame() {
    var script = document.createElement('script');
    script.src = 'deepfield.js';
    script.onerror = function () { fail(text.noDownload); };
    document.body.appendChild(script);
  }

  // Two tabs would each write their own saves over the other's, so a second tab waits, saying why,
  // and starts (reading the saves afresh) once the first is closed. A browser without Web Locks
  // (or a page not served securely) plays without the guard.
  var forever = new Promise(function () {});
  if (!navigator.locks) {
    console.warn('deepfield: this browser cannot tell other tabs of the game apart; keep it open in one only');
    loadGame();
  } else {
    navigator.locks.request('deepfield-saves', { ifAvailable: true }, function (lock) {
      if (lock) { loadGame(); return forever; }
      page.waiting = true;
      say(text.otherTab);
      navigator.locks.request('deepfield-saves', function () {
        page.waiting = false;
        message.hidden = true;
        loading.hidden = false;
        loadGame();
        return forever;
      });
    });
  }
})();
