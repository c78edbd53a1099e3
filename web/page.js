// Starts the program in the page, gives assistive technology its controls,
// and stands in for it where it cannot run: while it loads, in a browser that
// lacks what it needs, opened from a file, and once it has ended.
'use strict';

(function () {
  const PROGRAM = 'vantrel';

  // --- the page's language --------------------------------------------------
  // The program's translations (translations/vantrel_*.ts) hold the page's
  // texts too; the build writes them into translations.js. The page takes
  // the language the program takes, by the same rule
  // (chooseTranslation in src/support/language.cpp): the first of the
  // browser's languages that has a translation, by language and region
  // ("pt-BR" takes pt_BR) or by language alone ("de-AT" takes de); English
  // where none has, or where English comes first.
  const TRANSLATIONS = self.VANTREL_TRANSLATIONS || { languages: [] };

  function languageAndRegion(tag) {
    const parts = String(tag).split(/[.@]/)[0].split(/[-_]/);
    const region = parts.slice(1).find((part) => part.length === 2 ||
      (part.length === 3 && /^[0-9]/.test(part)));
    return [parts[0].toLowerCase(), region ? region.toUpperCase() : ''];
  }

  function chooseTranslation(wanted) {
    for (const tag of wanted) {
      const [language, region] = languageAndRegion(tag);
      if (!language)
        continue;
      if (region && TRANSLATIONS.languages.includes(`${language}_${region}`))
        return `${language}_${region}`;
      if (language === 'en')
        return '';
      if (TRANSLATIONS.languages.includes(language))
        return language;
    }
    return '';
  }

  const LANGUAGE = chooseTranslation(navigator.languages && navigator.languages.length
    ? navigator.languages : [navigator.language || '']);
  document.documentElement.lang = LANGUAGE ? LANGUAGE.replace('_', '-') : 'en';

  // Qt's name, which lupdate looks for: the text in the page's language, or
  // as it stands.
  function qsTranslate(context, text) {
    const translated = TRANSLATIONS[context] && TRANSLATIONS[context][text];
    return (translated && LANGUAGE && translated[LANGUAGE]) || text;
  }

  // Everything the page itself says, in one place; %1 and %2 in a text are
  // the code shown in its place. The program's controls are named by the
  // program, in its language.
  const TEXTS = {
    // The program's name.
    title: 'Vantrel',
    loading: {
      //: The page's heading while the program loads
      title: qsTranslate('WebPage', 'Vantrel is loading'),
      text: qsTranslate('WebPage', 'It starts in a moment.'),
    },
    ended: {
      //: The page's heading once the program has ended (its Exit button was pressed)
      title: qsTranslate('WebPage', 'Vantrel has ended'),
      text: qsTranslate('WebPage', 'Reload the page, or press the button, to start it again.'),
      //: The button that starts the program again, once it has ended or stopped
      action: qsTranslate('WebPage', 'Start again'),
    },
    notLoaded: {
      //: The page's heading when the program's files did not arrive
      title: qsTranslate('WebPage', 'Vantrel could not be loaded'),
      text: qsTranslate('WebPage', 'Its files did not arrive whole. Check the network ' +
        'connection, then try again.'),
      //: The button that loads the page again
      action: qsTranslate('WebPage', 'Try again'),
    },
    failed: {
      //: The page's heading when the program stopped after an error
      title: qsTranslate('WebPage', 'Vantrel stopped after an error'),
      text: qsTranslate('WebPage', 'Reload the page to start it again.'),
      action: qsTranslate('WebPage', 'Start again'),
    },
    fromFile: {
      //: The page's heading when it was opened from a file, not from a web server
      title: qsTranslate('WebPage', 'Vantrel cannot start from a file'),
      //: %1 is the command python3 -m http.server, %2 the address http://localhost:8000/
      text: qsTranslate('WebPage', 'This page was opened straight from the disk, and ' +
        'browsers do not load WebAssembly from there. Open it from a web server: the ' +
        'school\'s, or this computer\'s, started in this folder with %1 and opened at %2.'),
      code: ['python3 -m http.server', 'http://localhost:8000/'],
    },
    unsupported: {
      //: The page's heading in a browser without WebAssembly or WebGL
      title: qsTranslate('WebPage', 'Vantrel cannot run in this browser'),
      //: Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are
      text: qsTranslate('WebPage', 'It needs WebAssembly and WebGL, which this browser ' +
        'lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have ' +
        'both; on a managed Chromebook, ask whoever looks after it to allow WebGL.'),
    },
  };

  // Keys the program uses that the browser would act on as well: Tab would
  // take the focus out of the page, the arrows, the page keys and Space
  // would scroll it.
  const PROGRAM_KEYS = new Set(['Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'PageUp', 'PageDown', 'Home', 'End', ' ']);

  const body = document.body;
  const screen = document.getElementById('screen');
  const programArea = document.getElementById('program');
  const controls = document.getElementById('controls');
  const announcement = document.getElementById('announcement');
  const title = document.getElementById('notice-title');
  const text = document.getElementById('notice-text');
  const action = document.getElementById('notice-action');

  let running = false;
  let ended = false;
  let fullScreenAsked = false;
  let program = null;

  // Shows the notice instead of the program.
  function notice(which) {
    const shown = TEXTS[which];
    title.textContent = shown.title;
    text.replaceChildren(...shown.text.split(/(%[1-9])/).map((part) => {
      const placeholder = /^%([1-9])$/.exec(part);
      if (!placeholder)
        return document.createTextNode(part);
      const code = document.createElement('code');
      code.textContent = shown.code[placeholder[1] - 1];
      return code;
    }));
    action.hidden = !shown.action;
    if (shown.action) {
      action.textContent = shown.action;
      action.focus();
    }
    document.title = shown.title;
  }

  action.addEventListener('click', () => location.reload());

  function fullScreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  // Started as an installed app, in a window of its own (or from an iPad's
  // home screen), rather than in a browser's tab. Page full screen counts as
  // display mode "fullscreen" too, so this is asked as the page starts, before
  // it can have asked for full screen itself.
  const INSTALLED = navigator.standalone === true || (!fullScreenElement() &&
    ['fullscreen', 'standalone', 'minimal-ui'].some(
      (mode) => matchMedia(`(display-mode: ${mode})`).matches));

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
    if (!running || fullScreenAsked || fullScreenElement() || INSTALLED)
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
  // After the program's canvas has had the key: whatever the program did
  // with it, the browser does nothing more. (The controls' elements below
  // decide for themselves.)
  window.addEventListener('keydown', (event) => {
    if (running && (event.target === body || screen.contains(event.target)) &&
        PROGRAM_KEYS.has(event.key) && !event.altKey && !event.ctrlKey && !event.metaKey)
      event.preventDefault();
  });

  // --- the program's controls, for assistive technology -------------------
  // One element for each control the program describes to assistive
  // technology (src/support/pageaccessibility.h): a
  // slider, a check box or a button, lying over the control it stands for
  // and invisible, as the program draws the control and its focus. A key on
  // an element reaches the control, a click runs its action, a screen
  // reader's increment or decrement moves it one step, and an element given
  // the focus gives the control the focus. The keyboard focus follows the
  // program's: after every change that is "Slit", as on the desktop.

  const elements = new Map();
  const forwardedKeys = new Set();
  let programFocus = null;
  let followingFocus = false;

  function controlElement(description) {
    let element;
    if (description.role === 'slider') {
      element = document.createElement('input');
      element.type = 'range';
      // Any value of the range is one the program may show.
      element.step = '1';
    } else if (description.role === 'checkbox') {
      element = document.createElement('input');
      element.type = 'checkbox';
    } else {
      element = document.createElement('button');
      element.type = 'button';
    }
    element.dataset.control = String(description.id);
    return element;
  }

  function showControl(element, description) {
    element.control = description;
    if (description.role === 'button')
      element.textContent = description.name;
    else
      element.setAttribute('aria-label', description.name);
    if (description.description)
      element.setAttribute('aria-description', description.description);
    else
      element.removeAttribute('aria-description');
    element.hidden = description.hidden;
    element.disabled = description.disabled;
    element.tabIndex = description.focusable ? 0 : -1;
    if (description.role === 'slider') {
      element.classList.toggle('vertical', description.vertical);
      element.max = String(description.max);
      element.min = String(description.min);
      element.value = String(description.value);
    } else if (description.role === 'checkbox') {
      element.checked = description.checked;
    }
    const { x, y, width, height } = description.rect;
    Object.assign(element.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`,
      height: `${height}px` });
  }

  function controlId(element) {
    return element && element.dataset ? Number(element.dataset.control) || 0 : 0;
  }

  // The keyboard focus goes where the program's went, while the keyboard is
  // with the program (not, say, in the browser's address bar).
  function followFocus() {
    const element = elements.get(programFocus);
    const active = document.activeElement;
    const withProgram = !active || active === body || screen.contains(active) ||
      controls.contains(active);
    if (!element || !withProgram || active === element)
      return;
    followingFocus = true;
    try {
      element.focus({ preventScroll: true });
    } finally {
      followingFocus = false;
    }
  }

  // What the program calls (src/support/pageaccessibility.cpp).
  const programPage = {
    controls(descriptions) {
      const described = new Set();
      for (const description of descriptions) {
        let element = elements.get(description.id);
        if (!element) {
          element = controlElement(description);
          elements.set(description.id, element);
          controls.appendChild(element);
        }
        showControl(element, description);
        described.add(description.id);
      }
      for (const [id, element] of elements) {
        if (!described.has(id)) {
          element.remove();
          elements.delete(id);
        }
      }
      // Its canvas takes keys from a click; Tab never stops there.
      for (const canvas of screen.querySelectorAll('canvas'))
        canvas.tabIndex = -1;
      followFocus();
    },
    update(description) {
      const element = elements.get(description.id);
      if (element)
        showControl(element, description);
    },
    focus(id) {
      programFocus = id;
      followFocus();
    },
    announce(words) {
      // A live region speaks when its text changes: the same words twice in
      // a row need a moment without them.
      if (announcement.textContent !== words) {
        announcement.textContent = words;
        return;
      }
      announcement.textContent = '';
      setTimeout(() => { announcement.textContent = words; }, 100);
    },
  };

  function clearControls() {
    controls.replaceChildren();
    elements.clear();
    forwardedKeys.clear();
    announcement.textContent = '';
    programArea.hidden = true;
  }

  controls.addEventListener('keydown', (event) => {
    const id = controlId(event.target);
    if (!program || !id || event.altKey || event.ctrlKey || event.metaKey)
      return;
    if (program.accessibleKey(id, event.key, event.shiftKey, true, event.repeat)) {
      forwardedKeys.add(event.key);
      event.preventDefault();
    }
  });
  // The key's release goes where its press went, wherever the focus is now.
  controls.addEventListener('keyup', (event) => {
    const id = controlId(event.target);
    if (!program || !id || !forwardedKeys.delete(event.key))
      return;
    program.accessibleKey(id, event.key, event.shiftKey, false, false);
    event.preventDefault();
  });
  controls.addEventListener('click', (event) => {
    const element = event.target;
    const id = controlId(element);
    if (!program || !id)
      return;
    program.accessibleActivate(id);
    // The box shows the program's state, which the action changed (or not).
    if (element.type === 'checkbox')
      element.checked = element.control.checked;
  });
  // A screen reader's increment or decrement of a slider's element.
  controls.addEventListener('input', (event) => {
    const element = event.target;
    const id = controlId(element);
    if (!program || !id || element.type !== 'range')
      return;
    const wanted = element.valueAsNumber;
    if (wanted !== element.control.value)
      program.accessibleStep(id, wanted > element.control.value ? 1 : -1);
    element.value = String(element.control.value);
  });
  controls.addEventListener('focusin', (event) => {
    const id = controlId(event.target);
    if (program && id && !followingFocus && id !== programFocus)
      program.accessibleFocus(id);
  });
  // A click on the program's canvas gives it the keyboard; the keyboard goes
  // on to the element of the control that has the program's focus.
  screen.addEventListener('focusin', followFocus);

  // --- the program's screen --------------------------------------------------

  // The program takes its screen's size from #screen in whole CSS pixels,
  // and draws it in device pixels. At a fractional devicePixelRatio (1.25 on
  // many Chromebooks) a viewport of a fractional CSS size would leave a seam
  // between its picture and the viewport's right and bottom edges. So
  // #screen gets the smallest size that is whole in both and covers the
  // viewport; the pixel or two beyond its edges are cut off, as a full-screen
  // window's border would be. The viewport is measured in CSS pixels: under
  // a browser's device emulation its devicePixelContentBoxSize is in CSS
  // pixels too, where the ratio says otherwise.
  function fitScreen(width, height) {
    const ratio = window.devicePixelRatio || 1;
    let step = 1;
    while (step < 8 && Math.abs(step * ratio - Math.round(step * ratio)) > 1e-6)
      step += 1;
    const whole = (css) => Math.ceil(css / step - 1e-6) * step;
    screen.style.width = `${whole(width)}px`;
    screen.style.height = `${whole(height)}px`;
    if (program)
      program.qtResizeContainerElement(screen);
  }

  function followViewport() {
    const viewport = document.getElementById('viewport');
    const size = viewport.getBoundingClientRect();
    fitScreen(size.width, size.height);
    if (typeof ResizeObserver !== 'function')
      return;
    new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      fitScreen(entry.contentRect.width, entry.contentRect.height);
    }).observe(viewport);
  }

  function programEnded() {
    running = false;
    ended = true;
    program = null;
    body.classList.remove('running');
    // No input may reach a program that has ended.
    screen.replaceChildren();
    clearControls();
    leaveFullScreen();
    notice('ended');
    // An installed app's own window closes, as the desktop program's does;
    // a browser tab stays, with the notice.
    if (INSTALLED)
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
      notice('notLoaded');
      return;
    }
    running = false;
    body.classList.remove('running');
    screen.replaceChildren();
    clearControls();
    leaveFullScreen();
    notice('failed');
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
        vantrelPage: programPage,
        print: (line) => console.log(line),
        printErr: (line) => console.warn(line),
        onRuntimeInitialized() {
          program = this;
          running = true;
          body.classList.add('running');
          programArea.hidden = false;
          document.title = TEXTS.title;
        },
        onExit: programEnded,
        onAbort: programFailed,
      }).catch(programFailed);
    };
    document.head.appendChild(script);
  }

  // Installable, and after one visit it starts with no network. On a first
  // visit the service worker keeps the site's files as it installs, and the
  // program then comes from what it kept, so that its 8 MB cross a school's
  // network once, not twice. Resolves once the page is the worker's, or at
  // once where there is no worker to wait for.
  function keepTheSite() {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    if (!('serviceWorker' in navigator) || !window.isSecureContext) {
      document.head.appendChild(manifest);
      return Promise.resolve();
    }
    const workers = navigator.serviceWorker;
    const register = () => workers.register('sw.js');
    const noWorker = (error) =>
      console.warn(`Vantrel will need the network to start: ${error.message}`);
    if (workers.controller) {
      document.head.appendChild(manifest);
      // A new version, if there is one, is fetched beside this one.
      window.addEventListener('load', () => register().catch(noWorker));
      return Promise.resolve();
    }
    return new Promise((resolve) => {
      workers.addEventListener('controllerchange', resolve, { once: true });
      register().then((registration) => {
        const installing = registration.installing || registration.waiting;
        if (!installing) {
          // Kept already, but bypassed (a reload that skips the caches).
          resolve();
          return;
        }
        installing.addEventListener('statechange', () => {
          if (installing.state === 'redundant')
            resolve();
        });
      }).catch((error) => {
        noWorker(error);
        resolve();
      });
    }).then(() => document.head.appendChild(manifest));
  }

  if (location.protocol === 'file:') {
    notice('fromFile');
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      !webGLAvailable()) {
    notice('unsupported');
    return;
  }

  notice('loading');
  followViewport();
  keepTheSite().then(start);
})();
