// The page's half of the web device (src/runtime/web/web_device.cpp calls the methods of GS):
// it shows the canvas as large and as sharp as the screen allows (beside or above the key
// strip, or a German note where it would be too small to read), turns keyboard events, the key
// strip and taps on the canvas into the program's input queue, shows the licence and offers
// the source archive the page carries, wakes the program's waits when
// input arrives, plays the tones through Web Audio, switches full screen (Alt+RETURN), saves
// the shown page as GRAB_01.PNG, GRAB_02.PNG ... (Alt+G), passes Alt+H and Alt+N to the
// program as exports, lays out the handout's pages the program hands it in a print view and
// opens the print dialog (Alt+H), offers the netlist it hands over as NETZ_01.CIR, NETZ_02.CIR
// ... (Alt+N), and says so when the program has ended. With #keys=SCRIPT in the address it runs the script instead (for tests) and leaves the
// final screen (data-end, a PNG data URL) and the tone log (data-tones) on <body>.
//
// What the page tells on <body>, for tests and for anyone curious: data-layout (where the strip
// is: below, beside, scroll (below, past the window's end) or none), data-scale (device pixels per canvas pixel, 0 when the picture
// is too small to show), data-first-frame-ms (from
// navigation to the first painted picture), data-asks (how often the program has started to
// ask an empty keyboard), data-grabs (pages saved with Alt+G), data-prints (print views opened
// with Alt+H), data-netlists (netlists offered with Alt+N), data-tones-played (tones sent to
// the sound), data-ended (the program's exit status, once it has ended).
'use strict';

var GS = (function () {
  const kWidth = 640, kHeight = 480;
  // Input queue entries, as web_device.cpp reads them.
  const kKeyBit = 1 << 30, kExtended = 0x100, kTapBit = 1 << 29;
  const kExportBit = 1 << 28, kExportHandout = 1, kExportNetlist = 2;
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
  // null leaves a gap between groups. m, w and ü are a lesson's choice (ü: Üben); c, RETURN, s,
  // w and f are the colour menu's keys (c the scheme at start-up), the letters before them the
  // main menu's.
  const kStrip = [
    ['1'], ['2'], ['3'], ['4'], ['5'], ['6'], ['7'], ['8'], ['9'], ['0'], [','], ['.'],
    ['k'], ['M'], null,
    ['RETURN', 'Enter'], ['⌫', 'Backspace'], ['ESC', 'Escape'], null,
    ['↑', 'ArrowUp'], ['↓', 'ArrowDown'], ['←', 'ArrowLeft'], ['→', 'ArrowRight'], null,
    ['F1', 'F1'], ['F2', 'F2'], null,
    ['m'], ['w'], ['ü'], ['v'], ['s'], ['u'], ['f'], ['c'], ['j'], ['n'], ['x'],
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
  let grabs = 0, prints = 0, netlists = 0;
  let ended = false;
  let stripHidden = true;      // shown for touch, hidden after a key of a real keyboard
  const shots = {};
  let endPicture = null;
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

  // An export (Alt+H, Alt+N) leaves the program asking the keyboard as it was.
  function push(input) {
    if (ended || script !== null) {
      return;
    }
    queue.push(input);
    askingNow = askingNow && (input & kExportBit) !== 0;
    if (wake) {
      wake();
    }
  }

  // Where the picture goes. The room beside or below the key strip is tried (below is taken
  // when both give the same picture); in each the picture takes the largest whole scale in
  // device pixels, so that every canvas pixel is a block of whole device pixels, as long as
  // that fills the room well or leaves the picture at least kReadableCssWidth wide. Otherwise
  // (a phone) it takes the largest scale that fits, nearest-neighbour, with a width in device
  // pixels divisible by 4 so that the height is whole too. Below kReadableScale device pixels
  // per canvas pixel such a picture loses lines and letters: then the page says so instead.
  // Every edge is put on a device pixel.
  const kFillsWell = 0.9, kReadableCssWidth = 480, kReadableScale = 1.5;
  const kLinkHeight = 28, kTurnHeight = 28, kKeyPitch = 44 + 8, kStripPadding = 8;
  const small = document.getElementById('small');
  const turn = document.getElementById('turn');
  const licenceLink = document.getElementById('licence-link');

  // Whether a picture at `scale` device pixels per canvas pixel is at least kReadableCssWidth
  // wide.
  const large = (scale, ratio) => scale * kWidth / ratio >= kReadableCssWidth;

  // The picture for a room of width x height CSS pixels: its scale, whether that is whole and
  // whether it can be read.
  function pictureFor(width, height, ratio) {
    const fit = Math.min(width * ratio / kWidth, height * ratio / kHeight);
    const whole = Math.floor(fit);
    if (whole >= 1 && (whole >= kFillsWell * fit || large(whole, ratio))) {
      return { scale: whole, whole: true,
               readable: whole >= kReadableScale || large(whole, ratio) };
    }
    const scale = Math.floor(fit * kWidth / 4) * 4 / kWidth;
    return { scale, whole: false,
             readable: scale >= kReadableScale || (scale >= 1 && large(scale, ratio)) };
  }

  // The strip beside the picture as a grid with as many columns as its keys need to fit the
  // window's height; returns its size.
  function stripBeside(height) {
    strip.className = 'beside';
    const cells = strip.querySelectorAll('button').length + strip.querySelectorAll('.wide').length;
    const rows = Math.max(1, Math.floor((height - 2 * kStripPadding + 8) / kKeyPitch));
    const columns = Math.max(3, Math.ceil(cells / rows));
    strip.style.gridTemplateColumns = `repeat(${columns}, 44px)`;
    strip.style.width = '';
    return { width: strip.offsetWidth, height: strip.offsetHeight };
  }

  function stripBelow(width) {
    strip.className = '';
    strip.style.gridTemplateColumns = '';
    strip.style.width = width + 'px';
    return { width, height: strip.offsetHeight };
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const snap = (value) => Math.round(value * ratio) / ratio;
    // The link to the licence takes a line below everything, or below the strip beside the
    // picture.
    const width = window.innerWidth, fullHeight = Math.max(1, window.innerHeight);
    const height = Math.max(1, fullHeight - kLinkHeight);
    const withStrip = !stripHidden;
    const portrait = window.innerHeight > window.innerWidth;
    // The layouts to choose from: where the strip goes, its measured size and the room left
    // for the picture.
    const layouts = [];
    if (withStrip) {
      const below = stripBelow(width);
      layouts.push({ name: 'below', strip: below, roomWidth: width,
                     roomHeight: height - below.height });
      const beside = stripBeside(height);
      layouts.push({ name: 'beside', strip: beside, roomWidth: width - beside.width,
                     roomHeight: fullHeight });
    } else {
      layouts.push({ name: 'none', strip: { width: 0, height: 0 }, roomWidth: width,
                     roomHeight: height });
    }
    const place = (layout) => {
      layout.picture = pictureFor(layout.roomWidth, layout.roomHeight, ratio);
      // Where the picture would be small, a portrait screen keeps a line for the note.
      if (portrait && !(layout.picture.whole && large(layout.picture.scale, ratio))) {
        layout.note = true;
        layout.picture = pictureFor(layout.roomWidth, layout.roomHeight - kTurnHeight, ratio);
      }
      return layout;
    };
    let best = null;
    for (const layout of layouts.map(place)) {
      const better = !best || (layout.picture.readable && !best.picture.readable) ||
                     (layout.picture.readable === best.picture.readable &&
                      layout.picture.scale > best.picture.scale);
      if (better) {
        best = layout;
      }
    }
    // Where neither leaves room for a readable picture (a small phone held sideways), the
    // picture takes the whole window and the strip follows below it, reached by scrolling.
    if (withStrip && !best.picture.readable) {
      const scroll = place({ name: 'scroll', strip: stripBelow(width), roomWidth: width,
                             roomHeight: fullHeight });
      if (scroll.picture.readable) {
        best = scroll;
      }
    }
    if (best.name === 'below' || best.name === 'scroll') {
      stripBelow(width);
    } else if (best.name === 'beside') {
      stripBeside(height);
    }
    const { picture } = best;
    // The picture's size in CSS pixels, from whole device pixels.
    let cssWidth = picture.scale * kWidth / ratio, cssHeight = picture.scale * kHeight / ratio;
    canvas.classList.toggle('hidden', !picture.readable);
    small.classList.toggle('hidden', picture.readable);
    if (!picture.readable) {
      cssWidth = best.roomWidth;
      cssHeight = Math.min(best.roomHeight - (best.note ? kTurnHeight : 0), 160);
    }
    const noteHeight = best.note ? kTurnHeight : 0;
    turn.classList.toggle('hidden', !best.note || !picture.readable);
    let left, top, stripLeft, stripTop;
    if (best.name === 'beside') {
      const total = cssWidth + best.strip.width;
      left = snap(Math.max(0, (width - total) / 2));
      top = snap(Math.max(0, (fullHeight - cssHeight) / 2));
      stripLeft = left + cssWidth;
      stripTop = snap(Math.max(0, (height - best.strip.height) / 2));
      licenceLink.style.left = stripLeft + 'px';
      licenceLink.style.top = stripTop + best.strip.height + 'px';
    } else {
      const total = cssHeight + noteHeight + best.strip.height;
      left = snap(Math.max(0, (width - cssWidth) / 2));
      top = snap(Math.max(0, (height - total) / 2));
      stripLeft = 0;
      stripTop = top + cssHeight + noteHeight;
    }
    const target = picture.readable ? canvas : small;
    target.style.left = left + 'px';
    target.style.top = top + 'px';
    target.style.width = cssWidth + 'px';
    target.style.height = cssHeight + 'px';
    turn.style.left = '0px';
    turn.style.width = width + 'px';
    turn.style.top = top + cssHeight + 'px';
    strip.style.left = stripLeft + 'px';
    strip.style.top = stripTop + 'px';
    strip.classList.toggle('hidden', !withStrip);
    if (best.name !== 'beside') {
      licenceLink.style.left = '0px';
      licenceLink.style.top = Math.max(height, stripTop + best.strip.height,
                                       top + cssHeight + noteHeight) + 'px';
    }
    body.dataset.layout = best.name;
    body.dataset.scale = picture.readable ? String(picture.scale) : '0';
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
      download(blob, name);
      body.dataset.grabs = String(grabs);
    }, 'image/png');
    if (withTones) {
      for (const [frequencyHz, seconds] of kGrabTones) {
        tone(frequencyHz, seconds);
      }
    }
  }

  // Offers a file the program made as a download.
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The print view of a handout: A4 portrait pages laid out with the measures the program
  // hands over (those of its PDF, in points): a heading with the title below it and a rule,
  // the screens one below the other, each under its caption, as wide as the margins allow and
  // as the page's height leaves room for, shown pixel for pixel without smoothing, and the
  // footer's lines beside the page number. Out of sight on the screen, and the only thing printed
  // until the print dialog it opens is closed.
  const printView = document.getElementById('print');
  let printing = null;
  // DejaVu Sans's ascent and descent, in em: where a line's baseline falls in its box.
  const kAscent = 0.928, kDescent = 0.236;
  const pt = (value) => `${value}pt`;

  function printText(sheet, className, x, baseline, size, text, lineHeight = size) {
    const element = document.createElement('div');
    element.className = className;
    element.style.left = pt(x);
    element.style.top = pt(baseline - ((lineHeight - (kAscent + kDescent) * size) / 2 +
                                       kAscent * size));
    element.style.fontSize = pt(size);
    element.style.lineHeight = pt(lineHeight);
    if (text !== null) {
      element.textContent = text;
    }
    sheet.appendChild(element);
    return element;
  }

  function printRule(sheet, measures, y) {
    const rule = document.createElement('div');
    rule.className = 'rule';
    rule.style.left = pt(measures.marginSide);
    rule.style.top = pt(y - 0.3);
    rule.style.width = pt(measures.pageWidth - 2 * measures.marginSide);
    sheet.appendChild(rule);
  }

  // A footer line as pieces that end after ", " or " · ", so that a line breaks only there
  // (a name stays with its value).
  function footerPieces(element, text) {
    for (const piece of text.match(/.*?(, | · |$)/gu).filter((p) => p !== '')) {
      const span = document.createElement('span');
      span.textContent = piece.trimEnd();
      element.appendChild(span);
      if (piece !== piece.trimEnd()) {
        element.appendChild(document.createTextNode(' '));
      }
    }
  }

  function printBegin(title, footer, measures) {
    printing = { title, footerLines: footer === '' ? [] : footer.split('\n'), measures,
                 pages: [] };
  }

  function printPage(heading) {
    printing.pages.push({ heading, screens: [] });
  }

  function printScreen(rgba, caption) {
    const { screenWidth, screenHeight } = printing.measures;
    const canvas = document.createElement('canvas');
    canvas.width = screenWidth;
    canvas.height = screenHeight;
    canvas.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(rgba.buffer), screenWidth, screenHeight), 0, 0);
    printing.pages.at(-1).screens.push({ source: canvas.toDataURL('image/png'), caption });
  }

  async function printOpen() {
    const { title, footerLines, pages, measures: m } = printing;
    printing = null;
    printView.replaceChildren();
    printView.style.fontFamily = `'${m.fontFace}', sans-serif`;
    const sheets = pages.map(() => {
      const sheet = document.createElement('section');
      sheet.className = 'sheet';
      sheet.style.width = pt(m.pageWidth);
      sheet.style.height = pt(m.pageHeight);
      printView.appendChild(sheet);
      return sheet;
    });
    // The footer's lines, broken to fit beside the page number, counted on the first page.
    const numberWidth = (() => {
      const probe = printText(sheets[0], 'probe', 0, m.footerSize, m.footerSize, 'Seite 99 von 99');
      const width = probe.getBoundingClientRect().width * 0.75; // CSS pixels to points
      probe.remove();
      return width;
    })();
    const footerWidth = m.pageWidth - 2 * m.marginSide - numberWidth - m.footerSize;
    const lineCount = (() => {
      const probe = printText(sheets[0], 'footer', m.marginSide, 0, m.footerSize, null,
                              m.footerLeading);
      probe.style.width = pt(footerWidth);
      let lines = 0;
      for (const text of footerLines) {
        const line = document.createElement('div');
        footerPieces(line, text);
        probe.appendChild(line);
        lines += Math.max(1, Math.round(line.getBoundingClientRect().height * 0.75 /
                                        m.footerLeading));
      }
      probe.remove();
      return lines;
    })();
    const footerHeight = m.footerLeading * Math.max(lineCount, m.footerLines);
    const images = [];
    pages.forEach((page, index) => {
      const sheet = sheets[index];
      const baseline = m.marginTop + m.headingSize;
      printText(sheet, 'heading', m.marginSide, baseline, m.headingSize, page.heading);
      printText(sheet, 'title', m.marginSide, baseline + m.titleLeading, m.titleSize, title);
      printRule(sheet, m, baseline + m.titleLeading + 5);
      // The screens' size, as the PDF's pages have it.
      const count = page.screens.length;
      const top = m.marginTop + m.headingBlock;
      const bottom = m.pageHeight - m.marginBottom - footerHeight - m.footerGap;
      const roomHeight = (bottom - top - count * m.captionBlock - (count - 1) * m.screenGap) /
                         count;
      const width = Math.min(m.pageWidth - 2 * m.marginSide,
                             roomHeight * m.screenWidth / m.screenHeight);
      const height = width * m.screenHeight / m.screenWidth;
      const left = (m.pageWidth - width) / 2;
      let y = top;
      for (const screen of page.screens) {
        printText(sheet, 'caption', left, y + m.captionSize, m.captionSize, screen.caption);
        y += m.captionBlock;
        const image = document.createElement('img');
        image.src = screen.source;
        image.alt = screen.caption;
        image.style.left = pt(left);
        image.style.top = pt(y);
        image.style.width = pt(width);
        image.style.height = pt(height);
        sheet.appendChild(image);
        images.push(image);
        y += height + m.screenGap;
      }
      const firstBaseline = m.pageHeight - m.marginBottom - m.footerLeading * lineCount + 8;
      printRule(sheet, m, firstBaseline - 10);
      const footer = printText(sheet, 'footer', m.marginSide, firstBaseline, m.footerSize, null,
                               m.footerLeading);
      footer.style.width = pt(footerWidth);
      for (const text of footerLines) {
        const line = document.createElement('div');
        footerPieces(line, text);
        footer.appendChild(line);
      }
      const number = printText(sheet, 'number', 0, firstBaseline, m.footerSize,
                               `Seite ${index + 1} von ${pages.length}`);
      number.style.left = '';
      number.style.right = pt(m.marginSide);
    });
    await Promise.all(images.map((image) => image.decode().catch(() => {})));
    prints += 1;
    body.dataset.prints = String(prints);
    body.classList.add('handout');
    window.addEventListener('afterprint', () => body.classList.remove('handout'), { once: true });
    window.print();
  }

  function downloadNetlist(text) {
    netlists += 1;
    download(new Blob([text], { type: 'text/plain' }),
             'NETZ_' + String(netlists).padStart(2, '0') + '.CIR');
    body.dataset.netlists = String(netlists);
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
    if (licenceShown) {
      if (event.key === 'Escape') {
        showLicence(false);
      }
      return; // the panel's text can be read, selected and copied as usual
    }
    const altGr = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey && !altGr) || event.metaKey) {
      return; // the browser's own shortcuts stay the browser's
    }
    let input = null;
    // Alt+H and Alt+N are the program's to carry out (or to refuse with a notice).
    const exports = { KeyH: kExportHandout, KeyN: kExportNetlist };
    if (event.altKey && !altGr && exports[event.code]) {
      event.preventDefault();
      if (!event.repeat) {
        startAudio();
        push(kExportBit | exports[event.code]);
      }
      return;
    }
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
    if (!stripHidden) {
      stripHidden = true;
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
      if ([...label].length > 3) {
        button.className = 'wide';
      }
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

  // A tap on the canvas reaches the program as its point in canvas pixels when the finger (or
  // the mouse button) is lifted where it went down, and no second finger came: a pinch or a
  // pan that the browser takes over for zooming ends in pointercancel and is no tap.
  const kTapSlopCss = 12;
  const pointers = new Map();
  let severalPointers = false;

  // The point is taken in canvas pixels where the finger goes down, before anything moves.
  function onCanvasPointerDown(event) {
    event.preventDefault();
    startAudio();
    const rect = canvas.getBoundingClientRect();
    pointers.set(event.pointerId, {
      clientX: event.clientX, clientY: event.clientY,
      x: Math.floor((event.clientX - rect.left) * kWidth / rect.width),
      y: Math.floor((event.clientY - rect.top) * kHeight / rect.height),
    });
    severalPointers = pointers.size > 1;
  }

  function onCanvasPointerUp(event) {
    const start = pointers.get(event.pointerId);
    pointers.delete(event.pointerId);
    if (!start || severalPointers) {
      severalPointers = pointers.size > 0 && severalPointers;
      return;
    }
    if (Math.hypot(event.clientX - start.clientX, event.clientY - start.clientY) > kTapSlopCss) {
      return;
    }
    const { x, y } = start;
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
      push(kTapBit | (y << 10) | x);
    }
  }

  function onCanvasPointerCancel(event) {
    pointers.delete(event.pointerId);
  }

  // A touch on the screen after a key of a real keyboard brings the strip back when the finger
  // is lifted (after a tap on the canvas has taken its point: the picture may move).
  function onTouch(event) {
    if (event.pointerType !== 'mouse' && stripHidden && !ended && script === null) {
      stripHidden = false;
      fit();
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
    stripHidden = true;
    endPanel.classList.remove('hidden');
    fit();
    const restart = document.getElementById('restart');
    restart.addEventListener('click', () => location.reload());
    restart.focus();
  }

  // The licence and the source the page carries: the panel of the link "Lizenz und
  // Quelltext" shows the licence text and offers the source archive as a download.
  const licence = document.getElementById('licence');
  let licenceShown = false;
  function showLicence(show) {
    licenceShown = show;
    licence.classList.toggle('hidden', !show);
    if (!show) {
      return;
    }
    const pre = document.getElementById('licence-pre');
    if (pre.textContent === '') {
      pre.textContent = document.getElementById('licence-text').textContent.trim();
      const archive = document.getElementById('source-archive');
      const bytes = Uint8Array.from(atob(archive.textContent.trim()), (c) => c.charCodeAt(0));
      const link = document.getElementById('source-download');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/x-xz' }));
      link.download = archive.dataset.name;
      document.getElementById('source-name').textContent = archive.dataset.name;
      document.getElementById('source-size').textContent =
          Math.round(bytes.length / 1000).toLocaleString('de-DE') + ' kB';
    }
  }
  licenceLink.addEventListener('click', (event) => {
    event.preventDefault();
    showLicence(true);
  });
  document.getElementById('licence-close').addEventListener('click', () => showLicence(false));

  if (script === null) {
    buildStrip();
    stripHidden = false;
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('pointerup', onTouch);
    canvas.addEventListener('pointerdown', onCanvasPointerDown);
    canvas.addEventListener('pointerup', onCanvasPointerUp);
    canvas.addEventListener('pointercancel', onCanvasPointerCancel);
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
    inputWaiting: () => queue.length > 0,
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
    // The script is used up at a question for a key: the end picture is the screen at that
    // question (a line editor's cursor included), as the headless program takes it.
    scriptEndPicture() {
      endPicture = canvas.toDataURL('image/png');
    },
    scriptEnd(tones) {
      body.dataset.tones = tones;
      body.dataset.end = endPicture ?? canvas.toDataURL('image/png');
    },
    end,
    printBegin,
    printPage,
    printScreen,
    printOpen,
    downloadNetlist,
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
