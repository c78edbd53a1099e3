// Starts the program in the page, and stands in for it where it cannot run:
// while it loads, in a browser that lacks what it needs, opened from a file,
// and once it has ended.
'use strict';

(function () {
  const PROGRAM = 'vantrel';

  // Keys the program uses that the browser would act on as well: Tab would
  // take the focus out of the page, the arrows, the page keys and Space
  // would scroll it.
  const PROGRAM_KEYS = new Set(['Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'PageUp', 'PageDown', 'Home', 'End', ' ']);

  const body = document.body;
  const screen = document.getElementById('screen');
  const title = document.getElementById('notice-title');
  const text = document.getElementById('notice-text');
  const action = document.getElementById('notice-action');

  let running = false;
  let ended = false;
  let fullScreenAsked = false;
  let program = null;

  // Shows the notice instead of the program. The message is plain text but
  // for the parts marked as code.
  function notice(heading, parts, actionLabel) {
    title.textContent = heading;
    text.replaceChildren(...parts.map((part) => {
      if (typeof part === 'string')
        return document.createTextNode(part);
      const code = document.createElement('code');
      code.textContent = part.code;
      return code;
    }));
    action.hidden = !actionLabel;
    if (actionLabel) {
      action.textContent = actionLabel;
      action.focus();
    }
    document.title = heading;
  }

  action.addEventListener('click', () => location.reload());

  function installedWindow() {
    return ['fullscreen', 'standalone', 'minimal-ui'].some(
      (mode) => matchMedia(`(display-mode: ${mode})`).matches);
  }

  function fullScreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  function leaveFullScreen() {
    if (!fullScreenElement())
      return;
    const leave = document.exitFullscreen || document.webkitExitFullscreen;
    const result = leave.call(document);
    if (result && result.catch)
      result.catch(() => {});
  }

  // The nearest thing to the desktop program's window over the whole screen.
  // Asked for as a click ends, not as it starts: the page grows, and the
  // sliders, anchored to its edges, would move away from under a finger
  // that is dragging one. A refused request is asked again at the next
  // click or key; once the user has left full screen (Esc), the program
  // stays in the viewport. Returns whether it asked.
  function askFullScreen() {
    if (!running || fullScreenAsked || fullScreenElement() || installedWindow())
      return false;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request)
      return false;
    fullScreenAsked = true;
    try {
      const result = request.call(root, { navigationUI: 'hide' });
      if (result && result.catch)
        result.catch(() => { fullScreenAsked = false; });
    } catch (error) {
      fullScreenAsked = false;
    }
    return fullScreenAsked;
  }

  window.addEventListener('pointerup', askFullScreen, true);
  // The key that asks for full screen does only that: the page's new size
  // repaints the program, which puts the focus back on "Slit", and a Tab
  // that went to a slider would be undone under the user's next key.
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' && askFullScreen()) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  }, true);
  // After the program has had the key: whatever it did with it, the browser
  // does nothing more.
  window.addEventListener('keydown', (event) => {
    if (running && PROGRAM_KEYS.has(event.key) && !event.altKey && !event.ctrlKey && !event.metaKey)
      event.preventDefault();
  });

  // The program takes its screen's size from #screen in whole CSS pixels,
  // and draws it in device pixels. At a fractional devicePixelRatio (1.25 on
  // many Chromebooks) a viewport of a fractional CSS size would leave a seam
  // between its picture and the viewport's right and bottom edges. So
  // #screen gets the smallest size that is whole in both and covers the
  // viewport; the pixel or two beyond its edges are cut off, as a full-screen
  // window's border would be.
  function fitScreen(deviceWidth, deviceHeight) {
    const ratio = window.devicePixelRatio || 1;
    let step = 1;
    while (step < 8 && Math.abs(step * ratio - Math.round(step * ratio)) > 1e-6)
      step += 1;
    const whole = (device) => Math.ceil(device / (step * ratio) - 1e-6) * step;
    screen.style.width = `${whole(deviceWidth)}px`;
    screen.style.height = `${whole(deviceHeight)}px`;
    if (program)
      program.qtResizeContainerElement(screen);
  }

  function followViewport() {
    const viewport = document.getElementById('viewport');
    const ratio = () => window.devicePixelRatio || 1;
    fitScreen(viewport.clientWidth * ratio(), viewport.clientHeight * ratio());
    if (typeof ResizeObserver !== 'function')
      return;
    const observer = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      const device = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      if (device)
        fitScreen(device.inlineSize, device.blockSize);
      else
        fitScreen(entry.contentRect.width * ratio(), entry.contentRect.height * ratio());
    });
    try {
      observer.observe(viewport, { box: 'device-pixel-content-box' });
    } catch (error) {
      observer.observe(viewport);
    }
  }

  function programEnded() {
    running = false;
    ended = true;
    program = null;
    body.classList.remove('running');
    // No input may reach a program that has ended.
    screen.replaceChildren();
    leaveFullScreen();
    notice('Vantrel has ended', ['Reload the page, or press the button, to start it again.'],
      'Start again');
    // An installed app's own window closes, as the desktop program's does;
    // a browser tab stays, with the notice.
    if (installedWindow())
      window.close();
  }

  // The reason goes to the console, for whoever looks after the site; the
  // page says what to do.
  function programFailed(what) {
    if (ended)
      return;
    ended = true;
    program = null;
    console.warn(`Vantrel: ${what}`);
    if (!running) {
      notice('Vantrel could not be loaded', [
        'Its files did not arrive whole. Check the network connection, then try again.'],
        'Try again');
      return;
    }
    running = false;
    body.classList.remove('running');
    screen.replaceChildren();
    leaveFullScreen();
    notice('Vantrel stopped after an error', ['Reload the page to start it again.'],
      'Start again');
  }

  function webGLAvailable() {
    try {
      const canvas = document.createElement('canvas');
      return Boolean(canvas.getContext('webgl2') || canvas.getContext('webgl'));
    } catch (error) {
      return false;
    }
  }

  function start() {
    // The program's WebAssembly is fetched (and compiled as it arrives)
    // while its JavaScript is fetched and run, which then asks for it again
    // and gets this fetch.
    const preload = document.createElement('link');
    preload.rel = 'preload';
    preload.href = `${PROGRAM}.wasm`;
    preload.as = 'fetch';
    preload.type = 'application/wasm';
    preload.crossOrigin = 'anonymous';
    document.head.appendChild(preload);
    const script = document.createElement('script');
    script.src = `${PROGRAM}.js`;
    script.onerror = () => programFailed(`${PROGRAM}.js could not be fetched`);
    script.onload = () => {
      if (typeof window.createQtAppInstance !== 'function') {
        programFailed(`${PROGRAM}.js is not the program`);
        return;
      }
      window.createQtAppInstance({
        // The program's screen: it takes the size of this element, which is
        // the whole viewport.
        qtContainerElements: [screen],
        qtFontDpi: 96,
        print: (line) => console.log(line),
        printErr: (line) => console.warn(line),
        onRuntimeInitialized() {
          program = this;
          running = true;
          body.classList.add('running');
          document.title = 'Vantrel';
        },
        onExit: programEnded,
        onAbort: programFailed,
      }).catch(programFailed);
    };
    document.head.appendChild(script);
  }

  if (location.protocol === 'file:') {
    notice('Vantrel cannot start from a file', [
      'This page was opened straight from the disk, and browsers do not load WebAssembly ' +
      'from there. Open it from a web server: the school\'s, or this computer\'s, started in ' +
      'this folder with ', { code: 'python3 -m http.server' }, ' and opened at ',
      { code: 'http://localhost:8000/' }, '.']);
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      !webGLAvailable()) {
    notice('Vantrel cannot run in this browser', [
      'It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current ' +
      'versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask ' +
      'whoever looks after it to allow WebGL.']);
    return;
  }

  // Installable, and after one visit it starts with no network. Neither is
  // possible for a page opened from a file.
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn(`Vantrel will need the network to start: ${error.message}`);
      });
    });
  }

  followViewport();
  start();
})();
