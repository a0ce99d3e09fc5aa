// The page's half of the web device (src/runtime/web/web_device.cpp calls the methods of GS):
// it shows the canvas at the largest whole scale that fits, turns keyboard events, the key
// strip and taps on the canvas into the program's input queue, wakes the program's waits when
// input arrives, plays the tones through Web Audio, switches full screen (Alt+RETURN), saves
// the shown page as GRAB_01.PNG, GRAB_02.PNG ... (Alt+G), and says so when the program has
// ended. With #keys=SCRIPT in the address it runs the script instead (for tests) and leaves the
// final screen (data-end, a PNG data URL) and the tone log (data-tones) on <body>.
//
// What the page tells on <body>, for tests and for anyone curious: data-first-frame-ms (from
// navigation to the first painted picture), data-asks (how often the program has started to
// ask an empty keyboard), data-grabs (pages saved with Alt+G), data-tones-played (tones sent to
// the sound), data-ended (the program's exit status, once it has ended).
'use strict';

var GS = (function () {
  const kWidth = 640, kHeight = 480;
  // Input queue entries, as web_device.cpp reads them.
  const kKeyBit = 1 << 30, kExtended = 0x100, kTapBit = 1 << 29;
  const kToneGain = 0.12;          // a square wave at full scale is unpleasantly loud
  const kAudioTailSeconds = 0.25;  // the sound stops this long after its last tone
  // The confirmation of a saved page, a rising fifth, as in the desktop window: Hz, seconds.
  const kGrabTones = [[1046, 0.06], [1568, 0.09]];

  // Keys that produce no character: the browser's key name, extended?, code (character code or
  // scan code, as the program reads them).
  const kNamedKeys = {
    Enter: [false, 13], Escape: [false, 27], Backspace: [false, 8], Tab: [false, 9],
    ArrowUp: [true, 72], ArrowDown: [true, 80], ArrowLeft: [true, 75], ArrowRight: [true, 77],
    F1: [true, 59], F2: [true, 60], F3: [true, 61], F4: [true, 62], F5: [true, 63],
    F6: [true, 64], F7: [true, 65], F8: [true, 66], F9: [true, 67], F10: [true, 68],
    F11: [true, 133], F12: [true, 134],
  };
  // The key strip: label, then the key (a name of kNamedKeys) or the character it types;
  // null leaves a gap between groups.
  const kStrip = [
    ['1'], ['2'], ['3'], ['4'], ['5'], ['6'], ['7'], ['8'], ['9'], ['0'], [','], ['.'],
    ['k'], ['M'], null,
    ['RETURN', 'Enter'], ['⌫', 'Backspace'], ['ESC', 'Escape'], null,
    ['↑', 'ArrowUp'], ['↓', 'ArrowDown'], ['←', 'ArrowLeft'], ['→', 'ArrowRight'], null,
    ['F1', 'F1'], ['F2', 'F2'], null,
    ['m'], ['w'], ['v'], ['s'], ['u'], ['f'], ['j'], ['n'], ['x'],
  ];

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  const strip = document.getElementById('strip');
  const endPanel = document.getElementById('end');
  const body = document.body;

  const queue = [];
  let wake = null;             // ends the program's current sleep
  let image = null, imageBuffer = null, imageAddress = -1;
  let firstFrame = false;
  let audio = null, toneGain = null, toneEnd = 0, audioSuspendTimer = null, tonesPlayed = 0;
  let grabs = 0;
  let ended = false;
  const shots = {};
  let lastShot = null, shownSinceShot = false;
  let asks = 0, askingNow = false;
  const captures = [];

  // The key script of the address, or null; a script that is not valid URL encoding ends the
  // page with a message.
  let script = null, scriptError = null;
  const match = /^#keys=([^]*)$/.exec(location.hash);
  if (match) {
    try {
      script = decodeURIComponent(match[1]);
    } catch (e) {
      scriptError = 'Die Tastenfolge in der Adresse ist nicht richtig kodiert.';
      script = '';
    }
  }

  function push(input) {
    if (ended || script !== null) {
      return;
    }
    queue.push(input);
    askingNow = false;
    if (wake) {
      wake();
    }
  }

  // The largest whole scale in device pixels that fits the window beside the key strip, so that
  // every canvas pixel is a block of whole screen pixels; below 1 the picture is shrunk to fit.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const stripHeight = strip.classList.contains('hidden') ? 0 : strip.offsetHeight;
    const width = window.innerWidth, height = Math.max(1, window.innerHeight - stripHeight);
    const scale = Math.floor(Math.min(width * ratio / kWidth, height * ratio / kHeight));
    const cssScale = scale >= 1 ? scale / ratio : Math.min(width / kWidth, height / kHeight);
    canvas.style.width = kWidth * cssScale + 'px';
    canvas.style.height = kHeight * cssScale + 'px';
  }

  // Web Audio may only start after the user has done something on the page.
  function startAudio() {
    if (audio || typeof AudioContext === 'undefined') {
      return;
    }
    try {
      audio = new AudioContext();
      toneGain = audio.createGain();
      toneGain.gain.value = kToneGain;
      toneGain.connect(audio.destination);
      suspendAudioWhenQuiet();
    } catch (e) {
      audio = null; // no sound: the tones stay silent
    }
  }

  // A running audio context costs the machine work even in silence: it is suspended as soon
  // as its last tone has played, and resumed for the next one.
  function suspendAudioWhenQuiet() {
    clearTimeout(audioSuspendTimer);
    const rest = toneEnd + kAudioTailSeconds - audio.currentTime;
    if (rest > 0 && audio.state !== 'suspended') {
      audioSuspendTimer = setTimeout(suspendAudioWhenQuiet, rest * 1000 + 20);
    } else {
      audio.suspend();
    }
  }

  function tone(frequencyHz, seconds) {
    if (!audio) {
      return; // before the first key there is no sound
    }
    if (audio.state === 'suspended') {
      audio.resume();
    }
    const start = Math.max(audio.currentTime, toneEnd);
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequencyHz;
    oscillator.connect(toneGain);
    oscillator.start(start);
    oscillator.stop(start + seconds);
    toneEnd = start + seconds;
    tonesPlayed += 1;
    body.dataset.tonesPlayed = String(tonesPlayed);
    suspendAudioWhenQuiet();
  }

  function grab(withTones) {
    grabs += 1;
    const name = 'GRAB_' + String(grabs).padStart(2, '0') + '.PNG';
    canvas.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      body.dataset.grabs = String(grabs);
    }, 'image/png');
    if (withTones) {
      for (const [frequencyHz, seconds] of kGrabTones) {
        tone(frequencyHz, seconds);
      }
    }
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  function onKeyDown(event) {
    if (ended || script !== null || event.isComposing) {
      return;
    }
    const altGr = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey && !altGr) || event.metaKey) {
      return; // the browser's own shortcuts stay the browser's
    }
    let input = null;
    if (event.altKey && !altGr && (event.key === 'Enter' || event.code === 'KeyG')) {
      event.preventDefault();
      if (!event.repeat) {
        startAudio();
        if (event.key === 'Enter') {
          toggleFullscreen();
        } else {
          grab(true);
        }
      }
      return;
    }
    const named = kNamedKeys[event.key];
    if (named) {
      input = kKeyBit | (named[0] ? kExtended : 0) | named[1];
    } else if ([...event.key].length === 1) {
      input = event.key.codePointAt(0);
    }
    if (input === null) {
      return; // dead keys, modifiers, keys the program does not have
    }
    event.preventDefault();
    startAudio();
    if (!strip.classList.contains('hidden')) {
      strip.classList.add('hidden');
      fit();
    }
    push(input);
  }

  function buildStrip() {
    for (const entry of kStrip) {
      if (entry === null) {
        const gap = document.createElement('span');
        gap.className = 'gap';
        strip.appendChild(gap);
        continue;
      }
      const [label, keyName] = entry;
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.tabIndex = -1;
      const named = keyName ? kNamedKeys[keyName] : null;
      const input = named ? kKeyBit | (named[0] ? kExtended : 0) | named[1]
                          : label.codePointAt(0);
      button.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        startAudio();
        push(input);
      });
      strip.appendChild(button);
    }
  }

  function onCanvasPointer(event) {
    event.preventDefault();
    startAudio();
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * kWidth / rect.width);
    const y = Math.floor((event.clientY - rect.top) * kHeight / rect.height);
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
      push(kTapBit | (y << 10) | x);
    }
  }

  // The program has ended (status, and the German reason when it could not start) or stopped
  // with an error (text: the whole note).
  function end(status, message, text = null) {
    if (ended) {
      return;
    }
    ended = true;
    body.dataset.ended = String(status);
    if (text !== null) {
      document.getElementById('end-text').textContent = text;
    } else if (message) {
      document.getElementById('end-text').textContent =
          'Das Programm konnte nicht starten: ' + message;
    }
    strip.classList.add('hidden');
    endPanel.classList.remove('hidden');
    fit();
    const restart = document.getElementById('restart');
    restart.addEventListener('click', () => location.reload());
    restart.focus();
  }

  if (script === null) {
    buildStrip();
    strip.classList.remove('hidden');
    window.addEventListener('keydown', onKeyDown);
    canvas.addEventListener('pointerdown', onCanvasPointer);
  }
  window.addEventListener('resize', fit);
  fit();

  return {
    // The program's side (web_device.cpp).
    present(heap, address, x, y, width, height) {
      if (!image || imageBuffer !== heap.buffer || imageAddress !== address) {
        image = new ImageData(new Uint8ClampedArray(heap.buffer, address, kWidth * kHeight * 4),
                              kWidth, kHeight);
        imageBuffer = heap.buffer;
        imageAddress = address;
      }
      context.putImageData(image, 0, 0, x, y, width, height);
      shownSinceShot = true;
      if (!firstFrame) {
        firstFrame = true;
        // The frame is painted right after the animation callbacks that follow it.
        requestAnimationFrame(() => {
          body.dataset.firstFrameMs = performance.now().toFixed(1);
        });
      }
    },
    takeInput() {
      return queue.length > 0 ? queue.shift() : -1;
    },
    // So many CSS pixels in canvas pixels at the scale the canvas is shown at now.
    tapSlop(cssPixels) {
      const width = canvas.getBoundingClientRect().width;
      return width > 0 ? Math.ceil(cssPixels * kWidth / width) : cssPixels;
    },
    sleep(ms) {
      return new Promise((resolve) => {
        let timer = 0;
        const done = () => {
          clearTimeout(timer);
          wake = null;
          resolve();
        };
        if (queue.length > 0) {
          resolve();
          return;
        }
        timer = setTimeout(done, ms);
        wake = done;
      });
    },
    asking() {
      askingNow = true;
      asks += 1;
      body.dataset.asks = String(asks);
      for (const capture of captures.splice(0)) {
        capture(canvas.toDataURL('image/png'));
      }
    },
    tone,
    tonesPendingMs() {
      return audio ? Math.max(0, Math.ceil((toneEnd - audio.currentTime) * 1000)) : 0;
    },
    script() {
      if (scriptError !== null) {
        end(2, scriptError); // and the program runs an empty script
      }
      return script;
    },
    shot(name) {
      // A screen that has not changed since the last picture is not encoded again.
      if (lastShot === null || shownSinceShot) {
        lastShot = canvas.toDataURL('image/png');
        shownSinceShot = false;
      }
      shots[name] = lastShot;
    },
    grab,
    scriptEnd(tones) {
      body.dataset.tones = tones;
      body.dataset.end = canvas.toDataURL('image/png');
    },
    end,
    // For tests: the pictures of the script's {SHOT name} steps, as PNG data URLs; the screen
    // at the next moment the program starts asking an empty keyboard.
    shots,
    askingNow: () => askingNow,
    captureAtNextAsk() {
      return new Promise((resolve) => captures.push(resolve));
    },
  };
})();

// An error the program cannot go on from ends the page with a note instead of a picture that
// no longer answers.
const kFailureNote = 'Das Programm ist mit einem Fehler stehen geblieben.';
window.addEventListener('error', () => GS.end(1, '', kFailureNote));
var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: () => GS.end(1, '', kFailureNote),
};
