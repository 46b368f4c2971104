// The Glimfield page: runs the game compiled to WebAssembly, draws its frames 1:1 into the
// canvas, turns mouse and key events into game events, and posts every finished game to the
// server's /result.
'use strict';

(function () {
  const kLevels = ['quick', 'small', 'normal', 'classic'];
  const kMaxSeed = 0xFFFFFFFF;
  const kPointerMove = 0;
  const kPointerDown = 1;
  const kPointerUp = 2;
  const kPrimary = 0;
  const kSecondary = 2;

  const canvas = document.getElementById('game');
  const context = canvas.getContext('2d', {alpha: false});
  context.imageSmoothingEnabled = false;

  function showMessage(text) {
    document.getElementById('message').textContent = text;
  }

  // The seed from ?seed=, else a random one.
  function chooseSeed(params) {
    const text = params.get('seed');
    if (text !== null && /^[0-9]{1,10}$/.test(text) && Number(text) <= kMaxSeed) {
      return Number(text);
    }
    if (text !== null) console.warn('Glimfield: ignoring the seed ' + JSON.stringify(text));
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  // The level from ?level=, else "normal".
  function chooseLevel(params) {
    const text = params.get('level');
    if (text !== null && kLevels.includes(text)) return text;
    if (text !== null) console.warn('Glimfield: ignoring the level ' + JSON.stringify(text));
    return 'normal';
  }

  function start(game) {
    const params = new URLSearchParams(window.location.search);
    const seed = chooseSeed(params);
    const level = chooseLevel(params);
    if (!game.ccall('glimfield_create', 'number', ['number', 'string'], [seed, level])) {
      showMessage('Glimfield could not start the level ' + level + '.');
      return;
    }
    canvas.dataset.seed = String(seed);
    canvas.dataset.level = level;

    const width = game._glimfield_width();
    const height = game._glimfield_height();
    const image = context.createImageData(width, height);
    const held = new Set();
    let pointerInside = false;

    // Canvas pixels under the event, whole numbers, right at any page zoom or CSS size.
    function gamePoint(event) {
      const rect = canvas.getBoundingClientRect();
      return {
        x: Math.floor((event.clientX - rect.left) * canvas.width / rect.width),
        y: Math.floor((event.clientY - rect.top) * canvas.height / rect.height),
      };
    }

    function isInside(point) {
      return point.x >= 0 && point.y >= 0 && point.x < canvas.width && point.y < canvas.height;
    }

    function sendPointer(kind, button, point) {
      game._glimfield_pointer(kind, button, point.x, point.y);
      reportFinished();
    }

    function reportFinished() {
      const json = game.UTF8ToString(game._glimfield_take_finished());
      if (!json) return;
      fetch('/result', {
        method: 'POST',
        headers: {'Content-Type': 'application/json'},
        body: json,
        keepalive: true,
      }).catch((error) => console.warn('Glimfield: the result was not delivered', error));
    }

    canvas.addEventListener('mousedown', (event) => {
      if (event.button !== kPrimary && event.button !== kSecondary) return;
      event.preventDefault();
      held.add(event.button);
      sendPointer(kPointerDown, event.button, gamePoint(event));
    });

    // Releases and moves are followed on the whole window so that a button pressed on the
    // canvas is released in the game even when the pointer left it meanwhile.
    window.addEventListener('mouseup', (event) => {
      if (!held.delete(event.button)) return;
      sendPointer(kPointerUp, event.button, gamePoint(event));
    });

    window.addEventListener('mousemove', (event) => {
      const point = gamePoint(event);
      const inside = isInside(point);
      if (inside || held.size > 0) {
        sendPointer(kPointerMove, kPrimary, point);
      } else if (pointerInside) {
        sendPointer(kPointerMove, kPrimary, {x: -1, y: -1});
      }
      pointerInside = inside;
    });

    canvas.addEventListener('mouseleave', () => {
      pointerInside = false;
      if (held.size === 0) sendPointer(kPointerMove, kPrimary, {x: -1, y: -1});
    });

    document.addEventListener('contextmenu', (event) => event.preventDefault());

    window.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      if (event.key === 'p' || event.key === 'P') {
        game._glimfield_key('p'.charCodeAt(0));
        reportFinished();
      }
    });

    function draw() {
      const pixels = game._glimfield_render();
      image.data.set(game.HEAPU8.subarray(pixels, pixels + width * height * 4));
      context.putImageData(image, 0, 0);
    }

    // The game advances by the real time between frames, in whole milliseconds; the fraction
    // left over is carried into the next frame.
    let last = null;
    let carried = 0;
    function frame(now) {
      if (last !== null) {
        const elapsed = Math.max(0, now - last) + carried;
        const whole = Math.min(Math.floor(elapsed), 0x7FFFFFFF);
        carried = elapsed - whole;
        if (whole > 0) game._glimfield_advance(whole);
      }
      last = now;
      reportFinished();
      draw();
      window.requestAnimationFrame(frame);
    }
    draw();
    window.requestAnimationFrame(frame);
  }

  if (typeof WebAssembly !== 'object' || typeof createGlimfieldModule !== 'function') {
    showMessage('Glimfield needs a browser with WebAssembly.');
    return;
  }
  createGlimfieldModule().then(start, (error) => {
    showMessage('Glimfield could not start: ' + error);
  });
})();
