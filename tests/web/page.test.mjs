// The page as a learner uses it, in Chromium: real key events (puppeteer's keyboard) and taps
// on the key strip and on the key boxes drawn on the canvas reach the program; Alt+G saves the
// shown page; the file starts from file:// as well as from a web server; the time to the first
// picture and the tab's processor time while it waits at the main menu are measured.
//
// Keys are typed the moment the program asks an empty keyboard (the page tells), which is when
// the headless program presses its script keys, so every screen on the way can be compared
// pixel for pixel with the native program's screen after the same keys.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { serveFolder } from '../../web/serve.mjs';
import {
  comparePngsInPage, kBinary, kPage, pageUrl, readNativeFile, runNative, startBrowser,
} from './support.mjs';

let browser, server, base;
before(async () => {
  browser = await startBrowser();
  server = await serveFolder(dirname(kPage));
  base = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(url) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(url);
  await waitUntilAsking(page);
  return page;
}

function waitUntilAsking(page) {
  return page.waitForFunction(() => typeof GS !== 'undefined' && GS.askingNow(),
                              { timeout: 20000, polling: 10 });
}

// The native program's screen after `keys`.
async function nativeScreen(keys) {
  const native = await runNative(keys);
  try {
    assert.equal(native.status, 0, native.stderr);
    return readNativeFile(native.out, 'end.png').toString('base64');
  } finally {
    rmSync(native.out, { recursive: true, force: true });
  }
}

// Presses one key by `press` when the program asks for it; resolves to the screen at the
// program's next ask (or, when the key ends the program, the screen it left).
async function pressAndCapture(page, press) {
  await waitUntilAsking(page);
  // Registered before the key is sent: a key event may reach the page before a script call
  // sent ahead of it.
  await page.evaluate(() => {
    window.gsCapture = Promise.race([
      GS.captureAtNextAsk(),
      new Promise((resolve) => {
        const check = () => (document.body.dataset.ended !== undefined
            ? resolve(document.getElementById('screen').toDataURL('image/png'))
            : setTimeout(check, 20));
        check();
      }),
    ]);
  });
  await press();
  return page.evaluate(() => window.gsCapture);
}

// A key that the browser's layout types as a character the US layout has no key for: the same
// key event a German keyboard sends.
const kGermanKeys = {
  ä: { code: 'Quote', keyCode: 222 }, ö: { code: 'Semicolon', keyCode: 186 },
  ü: { code: 'BracketLeft', keyCode: 219 }, ß: { code: 'Minus', keyCode: 189 },
};
async function pressKey(page, key) {
  const german = kGermanKeys[key];
  if (!german) {
    await page.keyboard.press(key);
    return;
  }
  const client = await page.createCDPSession();
  const event = { key, code: german.code, text: key, unmodifiedText: key,
                  windowsVirtualKeyCode: german.keyCode, nativeVirtualKeyCode: german.keyCode };
  await client.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event, text: undefined });
  await client.detach();
}

// The way through the program both kinds of input take: [script token, puppeteer key name,
// key strip label, whether to compare the screen after it with the native program's].
// A lesson's own values with a decimal comma (and, typed on the keyboard, an umlaut and its
// removal), its four arrow pages, back to the menu and the end.
const kWay = [
  ['1', '1', '1', true],
  ['w', 'w', 'w', true],
  ...'12'.split('').map((c) => [c, c, c, false]), ['{RET}', 'Enter', 'RETURN', false],
  ['2', '2', '2', false], ['{RET}', 'Enter', 'RETURN', false],
  ...'280'.split('').map((c) => [c, c, c, false]), ['{RET}', 'Enter', 'RETURN', false],
  ['{RET}', 'Enter', 'RETURN', false],
  ...'0,62'.split('').map((c) => [c, c, c, false]), ['{RET}', 'Enter', 'RETURN', true],
  ['2', '2', '2', false], ['ä', 'ä', null, false], ['ß', 'ß', null, true],
  ['{BS}', 'Backspace', '⌫', false], ['{BS}', 'Backspace', '⌫', false],
  ['0', '0', '0', false], ['{RET}', 'Enter', 'RETURN', false],
  ['4', '4', '4', false], ['{RET}', 'Enter', 'RETURN', false],
  ['2', '2', '2', false], ['0', '0', '0', false], ['{RET}', 'Enter', 'RETURN', true],
  ['{UP}', 'ArrowUp', '↑', true], ['{DOWN}', 'ArrowDown', '↓', true],
  ['{LEFT}', 'ArrowLeft', '←', true], ['{RIGHT}', 'ArrowRight', '→', true],
  ['{RET}', 'Enter', 'RETURN', true],
  ['0', '0', '0', true], ['j', 'j', 'j', true],
];

// Walks the way with `press(step)`, comparing the screens marked for it; resolves to the
// differences found.
async function walk(page, steps, press) {
  const differences = [];
  let script = '';
  for (const step of steps) {
    script += step[0];
    const screen = await pressAndCapture(page, () => press(step));
    if (step[3]) {
      const expected = await nativeScreen(script);
      for (const { difference } of await comparePngsInPage(page, [
        { name: script, actual: screen, expected }])) {
        differences.push(`after ${script}: ${difference}`);
      }
    }
  }
  return differences;
}

describe('keys and taps', () => {
  test('real key events reach the menu, own values with comma and umlaut, the arrow pages and the end', async () => {
    const page = await openPage(base);
    assert.equal(await page.$eval('#strip', (strip) => strip.classList.contains('hidden')), false,
                 'the key strip shows until a key is pressed');
    // Whether the page kept the browser's own meaning of each key from it (scrolling, going
    // back, reloading, help ...): a listener after the page's own sees every key event.
    await page.evaluate(() => {
      window.gsKeys = [];
      window.addEventListener('keydown', (event) => {
        window.gsKeys.push([event.key, event.defaultPrevented]);
      });
    });
    const differences = await walk(page, kWay, (step) => pressKey(page, step[1]));
    assert.deepEqual(differences, []);
    const keys = await page.evaluate(() => window.gsKeys);
    assert.equal(keys.length, kWay.length);
    assert.deepEqual(keys.filter(([, prevented]) => !prevented), []);
    // The sound starts with the first key: every tone after it went to Web Audio, as many as
    // the native program logs after its first key.
    const native = await runNative(kWay.map((step) => step[0]).join(''));
    const before = await runNative('');
    try {
      const lines = (out) => (readNativeFile(out, 'tones.txt')?.toString() ?? '')
                                 .split('\n').filter(Boolean).length;
      assert.ok(lines(native.out) > lines(before.out));
      assert.equal(await page.evaluate(() => document.body.dataset.tonesPlayed),
                   String(lines(native.out) - lines(before.out)));
    } finally {
      rmSync(native.out, { recursive: true, force: true });
      rmSync(before.out, { recursive: true, force: true });
    }
    assert.equal(await page.$eval('#strip', (strip) => strip.classList.contains('hidden')), true,
                 'a key of the keyboard hides the key strip');
    await page.waitForFunction(() => document.body.dataset.ended === '0');
    assert.match(await page.$eval('#end', (panel) => panel.innerText), /Das Programm ist beendet/);
    assert.equal(await page.$eval('#end', (panel) => panel.classList.contains('hidden')), false);
    // The restart button starts the program again.
    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
    await waitUntilAsking(page);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('taps on the key strip do the same', async () => {
    const page = await openPage(base);
    const steps = kWay.filter((step) => step[2] !== null && step[0] !== '{BS}')
                      .map((step) => [...step]);
    // Without the umlaut and its removal the value is typed as "20".
    const differences = await walk(page, steps, async (step) => {
      const buttons = await page.$$('#strip button');
      for (const button of buttons) {
        if (await button.evaluate((b) => b.textContent) === step[2]) {
          await button.tap();
          return;
        }
      }
      throw new Error(`no key ${step[2]} on the strip`);
    });
    assert.deepEqual(differences, []);
    await page.waitForFunction(() => document.body.dataset.ended === '0');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('Üben from the key strip: the task, its answers and marks as in the native program', async () => {
    const page = await openPage(base);
    // Task 42 of lesson 1: a wrong first answer, then the right one (Ra = 1.0 kΩ).
    const steps = [
      ['1', '1', '1', true], ['ü', 'ü', 'ü', true],
      ['4', '4', '4', false], ['2', '2', '2', false], ['{RET}', 'Enter', 'RETURN', true],
      ['3', '3', '3', false], ['{RET}', 'Enter', 'RETURN', true],
      ['1', '1', '1', false], ['{RET}', 'Enter', 'RETURN', true],
    ];
    const differences = await walk(page, steps, async (step) => {
      const buttons = await page.$$('#strip button');
      for (const button of buttons) {
        if (await button.evaluate((b) => b.textContent) === step[2]) {
          await button.tap();
          return;
        }
      }
      throw new Error(`no key ${step[2]} on the strip`);
    });
    assert.deepEqual(differences, []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a tap on a key box drawn on the canvas presses its key', async () => {
    const page = await openPage(base);
    const keys = '1m';
    for (const key of keys) {
      await pressAndCapture(page, () => pressKey(page, key));
    }
    // Canvas pixel to page point.
    const point = async (x, y) => page.$eval('#screen', (canvas, cx, cy) => {
      const rect = canvas.getBoundingClientRect();
      return { x: rect.left + (cx + 0.5) * rect.width / 640,
               y: rect.top + (cy + 0.5) * rect.height / 480 };
    }, x, y);
    // The key boxes of the finished sheet's bar, each tap compared with the native screen
    // after the same key: the four arrows, then RETURN (back to the menu).
    const differences = [];
    const taps = [['{UP}', 88, 472], ['{DOWN}', 329, 472], ['{RIGHT}', 452, 472],
                  ['{LEFT}', 358, 472], ['{RET}', 479, 471]];
    let script = keys;
    for (const [token, x, y] of taps) {
      const { x: px, y: py } = await point(x, y);
      const screen = await pressAndCapture(page, () => page.touchscreen.tap(px, py));
      script += token;
      for (const { difference } of await comparePngsInPage(page, [
        { name: script, actual: screen, expected: await nativeScreen(script) }])) {
        differences.push(`after ${script}: ${difference}`);
      }
    }
    assert.deepEqual(differences, []);
    await page.close();
  });
});

describe('the page', () => {
  test('Alt+G downloads the shown page as GRAB_01.PNG, GRAB_02.PNG; Alt+RETURN toggles full screen', async () => {
    const page = await openPage(base);
    const downloads = mkdtempSync(join(tmpdir(), 'gs-downloads-'));
    try {
      const client = await browser.target().createCDPSession();
      await client.send('Browser.setDownloadBehavior',
                        { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
      // The finished sheet's final wait does not blink. (The notes page would not either, but
      // in the page it speaks of downloads where the native program speaks of files.)
      await pressAndCapture(page, () => pressKey(page, '1'));
      await pressAndCapture(page, () => pressKey(page, 'm'));
      const asksBefore = await page.evaluate(() => document.body.dataset.asks);
      for (const number of [1, 2]) {
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyG');
        await page.keyboard.up('Alt');
        await page.waitForFunction((n) => document.body.dataset.grabs === String(n), {}, number);
      }
      const names = ['GRAB_01.PNG', 'GRAB_02.PNG'];
      const deadline = Date.now() + 10000;
      while (!names.every((name) => existsSync(join(downloads, name))) && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.deepEqual(readdirSync(downloads).sort(), names);
      const canvas = await page.$eval('#screen', (screen) => screen.toDataURL('image/png'));
      const expected = await nativeScreen('1m');
      const pairs = names.flatMap((name) => {
        const file = readFileSync(join(downloads, name)).toString('base64');
        return [{ name: `${name} and the canvas`, actual: file, expected: canvas },
                { name: `${name} and the native screen`, actual: file, expected }];
      });
      assert.deepEqual(await comparePngsInPage(page, pairs), []);
      // Alt+RETURN switches to full screen and back.
      for (const full of [true, false]) {
        await page.keyboard.down('Alt');
        await page.keyboard.press('Enter');
        await page.keyboard.up('Alt');
        await page.waitForFunction((f) => (document.fullscreenElement !== null) === f, {}, full);
      }
      // The program never saw the keys: it still asks, as before them.
      assert.equal(await page.evaluate(() => document.body.dataset.asks), asksBefore);
      assert.equal(await page.evaluate(() => GS.askingNow()), true);
      await client.detach();
    } finally {
      rmSync(downloads, { recursive: true, force: true });
      await page.close();
    }
  });

  test('the single file opened from file:// starts with the main menu', async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // The screen at the program's first question, as the headless program's with no keys (the
    // page's scripts have run by then, the program starts after them).
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('DOMContentLoaded', () => {
        window.gsFirstAsk = GS.captureAtNextAsk();
      });
    });
    await page.goto(pageUrl());
    assert.ok(page.url().startsWith('file://'));
    assert.equal(await page.title(), 'Transistor-Grundschaltungen');
    const screen = await page.evaluate(() => window.gsFirstAsk);
    assert.deepEqual(await comparePngsInPage(page, [
      { name: 'menu', actual: screen, expected: await nativeScreen('') }]), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('one file, under 2 MB', () => {
    const bytes = statSync(kPage).size;
    console.log(`page: ${kPage} ${(bytes / 1e6).toFixed(2)} MB (${bytes} bytes)`);
    assert.ok(bytes < 2e6, `${bytes} bytes`);
    const html = readFileSync(kPage, 'utf8');
    // Nothing is loaded from elsewhere: no script, style, picture or WebAssembly file besides
    // (the icon is a data URL).
    assert.doesNotMatch(html, /<script[^>]+src=|<link[^>]+href="(?!data:)|\.wasm["']/);
  });

  test('start to first picture, from a web server and from file://', async () => {
    const times = {};
    for (const [kind, url] of [['http', base], ['file', pageUrl()]]) {
      const samples = [];
      for (let i = 0; i < 5; ++i) {
        const page = await browser.newPage();
        await page.goto(url);
        await page.waitForFunction(() => document.body.dataset.firstFrameMs !== undefined,
                                   { polling: 10 });
        samples.push(Number(await page.evaluate(() => document.body.dataset.firstFrameMs)));
        await page.close();
      }
      samples.sort((a, b) => a - b);
      times[kind] = samples[2];
      console.log(`first picture from ${kind}: median ${samples[2]} ms of ${samples.join(', ')}`);
    }
    // The aim is 300 ms on the development machine; the bound only catches a start that hangs.
    assert.ok(times.http < 3000 && times.file < 3000, JSON.stringify(times));
  });

  // The renderer's processor time as Chromium counts it (SystemInfo.getProcessInfo, in steps of
  // its scheduler's clock), of the page at the main menu's blinking prompt and of a blank page,
  // each in a browser of its own, side by side over the same 30 s.
  test('the tab waits at the blinking main menu prompt with little more work than a blank tab', async () => {
    const seconds = 30;
    const browsers = [await startBrowser(), await startBrowser()];
    try {
      const [program, blank] = await Promise.all(browsers.map((b) => b.newPage()));
      await program.goto(base);
      await waitUntilAsking(program);
      await blank.goto('about:blank');
      await new Promise((resolve) => setTimeout(resolve, 2000));
      const clients = await Promise.all(browsers.map((b) => b.target().createCDPSession()));
      const renderer = async (client) => {
        const { processInfo } = await client.send('SystemInfo.getProcessInfo');
        return processInfo.filter(({ type }) => type === 'renderer')
                          .reduce((sum, { cpuTime }) => sum + cpuTime, 0);
      };
      const before = await Promise.all(clients.map(renderer));
      const start = Date.now();
      await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
      const after = await Promise.all(clients.map(renderer));
      const elapsed = (Date.now() - start) / 1000;
      const [tab, blankTab] = after.map((t, i) => 100 * (t - before[i]) / elapsed);
      console.log(`idle over ${seconds} s side by side: the tab at the menu prompt ` +
                  `${tab.toFixed(2)} % of a core, a blank tab ${blankTab.toFixed(2)} % ` +
                  `(renderer processes)`);
      // A blank tab's share is a few steps of the clock; 0.1 % stands for one step too many.
      assert.ok(tab <= 3 * blankTab + 0.1, `the tab ${tab.toFixed(2)} %, blank ${blankTab.toFixed(2)} %`);
      await Promise.all(clients.map((client) => client.detach()));
    } finally {
      await Promise.all(browsers.map((b) => b.close()));
    }
  });

  test('the canvas takes the largest whole scale that fits, again after a resize', async () => {
    const page = await openPage(base);
    const sizes = [];
    // Window, the scale it gives beside the strip (0: too small, the note instead).
    for (const [width, height, scale] of [[800, 700, 1], [1400, 1200, 2], [2100, 1700, 3],
                                          [1000, 800, 1], [500, 500, 0]]) {
      await page.setViewport({ width, height });
      await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      const shown = await page.$eval('#screen', (canvas) => {
        const rect = canvas.getBoundingClientRect();
        return { width: rect.width, height: rect.height, scale: document.body.dataset.scale,
                 small: getComputedStyle(document.getElementById('small')).display !== 'none',
                 rendering: getComputedStyle(canvas).imageRendering };
      });
      sizes.push(`${width} x ${height}: ${shown.width} x ${shown.height}`);
      assert.equal(shown.rendering, 'pixelated');
      assert.equal(shown.scale, String(scale), sizes.join('; '));
      assert.equal(shown.small, scale === 0);
      assert.ok(Math.abs(shown.width - 640 * scale) < 0.5 &&
                Math.abs(shown.height - 480 * scale) < 0.5, sizes.join('; '));
    }
    await page.close();
  });

  test('a malformed script in the address shows its German message', async () => {
    const page = await browser.newPage();
    await page.goto(pageUrl('1{FOO}'));
    await page.waitForFunction(() => document.body.dataset.ended !== undefined);
    assert.equal(await page.evaluate(() => document.body.dataset.ended), '2');
    assert.match(await page.$eval('#end-text', (text) => text.textContent),
                 /Das Programm konnte nicht starten: Fehlerhafte Tastenfolge: unbekannte Taste \{FOO\}/);
    await page.close();
  });
});

// A key script's keys as puppeteer's key names.
const kScriptKeys = { '{RET}': 'Enter', '{UP}': 'ArrowUp', '{DOWN}': 'ArrowDown',
                      '{LEFT}': 'ArrowLeft', '{RIGHT}': 'ArrowRight', '{BS}': 'Backspace' };
async function typeScript(page, keys) {
  for (const token of keys.match(/\{[^}]*\}|[^{]/gu) || []) {
    await waitUntilAsking(page);
    await pressKey(page, kScriptKeys[token] ?? token);
  }
  await waitUntilAsking(page);
}

async function pressAlt(page, code) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(code);
  await page.keyboard.up('Alt');
}

// The page at the main menu, with the print dialog replaced by a counter (Chromium without a
// screen has no dialog to wait for) and the program's console lines kept.
async function openPrintingPage() {
  const page = await browser.newPage();
  page.errors = [];
  page.consoleLines = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => page.consoleLines.push(message.text()));
  await page.evaluateOnNewDocument(() => {
    window.gsPrintDialogs = 0;
    window.print = () => { window.gsPrintDialogs += 1; };
  });
  await page.goto(base);
  await waitUntilAsking(page);
  return page;
}

const canvasPicture = (page) => page.$eval('#screen', (screen) => screen.toDataURL('image/png'));

function run(command, args, options = {}) {
  return execFileSync(command, args, { encoding: 'utf8', ...options });
}

// The screens a PDF embeds (pdfimages), as base64 PNG texts in page order, and their
// resolutions on the page.
function embeddedScreens(pdf, folder, name) {
  run('pdfimages', ['-png', pdf, join(folder, name)]);
  const files = readdirSync(folder).filter((file) => file.startsWith(`${name}-`)).sort();
  const ppi = run('pdfimages', ['-list', pdf]).trim().split('\n').slice(2)
    .map((line) => line.trim().split(/\s+/).slice(12, 14).join(' x '));
  return { pngs: files.map((file) => readFileSync(join(folder, file)).toString('base64')), ppi };
}

// A PDF page's words, sorted: the headings, captions, footer and page number, wherever the
// lines break.
function pageWords(pdf, number) {
  return run('pdftotext', ['-f', String(number), '-l', String(number), pdf, '-'])
    .split(/\s+/).filter((word) => word !== '').sort();
}

describe('Alt+H and Alt+N', () => {
  // Lesson, the keys to its finished sheet, the values for --handout and --netlist (none: the
  // sample example).
  const kCases = [
    ['3', '3m', null],
    ['1', '1w12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}', '12;2;280;;0.62;20;4;20'],
  ];
  for (const [lesson, keys, values] of kCases) {
    test(`Alt+H opens the print view of lesson ${lesson}'s handout (${values ? 'own values' : 'sample'}) ` +
         'with the native handout\'s screens; the program goes on; Alt+N downloads its netlist', async () => {
      const page = await openPrintingPage();
      const folder = mkdtempSync(join(tmpdir(), 'gs-print-'));
      const client = await browser.target().createCDPSession();
      try {
        await client.send('Browser.setDownloadBehavior',
                          { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
        await typeScript(page, keys);
        const before = await canvasPicture(page);
        const tonesBefore = Number(await page.evaluate(() => document.body.dataset.tonesPlayed ?? 0));
        await pressAlt(page, 'KeyH');
        await page.waitForFunction(() => document.body.dataset.prints === '1' &&
                                   window.gsPrintDialogs === 1, { timeout: 30000 });
        await waitUntilAsking(page);
        // The confirmation, two tones, as for a saved handout in the window.
        assert.equal(Number(await page.evaluate(() => document.body.dataset.tonesPlayed)),
                     tonesBefore + 2);
        // The print view as the browser prints it: three A4 pages with the native handout's
        // screens pixel for pixel, at the native pages' sizes, and its texts.
        const printed = join(folder, 'print.pdf');
        writeFileSync(printed, await page.pdf({ preferCSSPageSize: true }));
        const info = run('pdfinfo', [printed]);
        assert.match(info, /^Pages: +3$/m);
        assert.equal(info.match(/^Page size: .*$/gm).length, 1);
        assert.match(info, /^Page size: +59[45]\.\d+ x 841\.\d+ pts \(A4\)$/m);
        const native = join(folder, 'native.pdf');
        run(kBinary, ['--handout', lesson, ...(values ? ['--values', values] : []), '--out', native]);
        const web = embeddedScreens(printed, folder, 'web');
        const expected = embeddedScreens(native, folder, 'native');
        // A screen equal to one shown before stands once (lesson 3's hints page adds nothing to
        // its finished sheet): as many screens as the native handout has, six or seven.
        assert.equal(web.pngs.length, expected.pngs.length);
        assert.ok(web.pngs.length >= 6 && web.pngs.length <= 7, String(web.pngs.length));
        assert.deepEqual(web.ppi, expected.ppi);
        assert.deepEqual(await comparePngsInPage(page, web.pngs.map((png, i) => (
          { name: `screen ${i + 1}`, actual: png, expected: expected.pngs[i] }))), []);
        for (const number of [1, 2, 3]) {
          assert.deepEqual(pageWords(printed, number), pageWords(native, number), `page ${number}`);
        }
        // The program's screen is as before, and its next key works as in the native program.
        assert.equal(await canvasPicture(page), before);
        const screen = await pressAndCapture(page, () => pressKey(page, 'ArrowUp'));
        assert.deepEqual(await comparePngsInPage(page, [
          { name: 'after the up arrow', actual: screen,
            expected: await nativeScreen(`${keys}{UP}`) }]), []);
        // Alt+N: the netlist of the finished sheet as NETZ_01.CIR, NETZ_02.CIR, each as
        // --netlist writes it, confirmed by the two tones.
        const tonesAtNetlist = Number(await page.evaluate(() => document.body.dataset.tonesPlayed));
        for (const number of [1, 2]) {
          await pressAlt(page, 'KeyN');
          await page.waitForFunction((n) => document.body.dataset.netlists === String(n), {},
                                     number);
        }
        const names = ['NETZ_01.CIR', 'NETZ_02.CIR'];
        const deadline = Date.now() + 10000;
        while (!names.every((name) => existsSync(join(folder, name))) && Date.now() < deadline) {
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        const netlistFile = join(folder, 'native.cir');
        run(kBinary, ['--netlist', lesson, ...(values ? ['--values', values] : []), '--out',
                      netlistFile]);
        for (const name of names) {
          assert.equal(readFileSync(join(folder, name), 'utf8'), readFileSync(netlistFile, 'utf8'),
                       name);
        }
        assert.equal(Number(await page.evaluate(() => document.body.dataset.tonesPlayed)),
                     tonesAtNetlist + 4);
        assert.deepEqual(page.errors, []);
      } finally {
        await client.detach();
        rmSync(folder, { recursive: true, force: true });
        await page.close();
      }
    });
  }

  // The keys, the export key, its notice in the prompt line (as in the window). (The main
  // menu refuses as the m/w wait does; its blinking cursor would move the picture under the
  // comparison.)
  const kRefusals = [
    ['1', 'KeyH', 'Arbeitsblatt nur in einer Lektion nach m oder w!'],
    ['1w12{RET}', 'KeyH', 'Arbeitsblatt erst, wenn alle Werte gegeben sind!'],
    ['1', 'KeyN', 'Netzliste nur in einer Lektion nach m oder w!'],
    ['1w', 'KeyN', 'Netzliste erst, wenn das Blatt fertig ist!'],
  ];
  test('Alt+H and Alt+N where the window refuses them: the same notice over the prompt line ' +
       'for two seconds, nothing printed or downloaded, the program unchanged', async () => {
    // The prompt line the notice covers (runtime/grab.h).
    const box = { left: 1, top: 465, right: 460, bottom: 478 };
    for (const [keys, code, notice] of kRefusals) {
      const page = await openPrintingPage();
      try {
        await typeScript(page, keys);
        const expected = await nativeScreen(keys);
        const before = await canvasPicture(page);
        await pressAlt(page, code);
        // The program writes the notice to the console as it draws it.
        const line = `grundschaltungen: ${notice}`;
        const deadline = Date.now() + 10000;
        while (!page.consoleLines.includes(line) && Date.now() < deadline) {
          await new Promise((resolve) => setTimeout(resolve, 20));
        }
        assert.ok(page.consoleLines.includes(line), page.consoleLines.join('\n'));
        await waitUntilAsking(page);
        const shown = await canvasPicture(page);
        const [inside, outside, first] = await page.evaluate(async (a, b, r) => {
          const pixels = async (url) => {
            const image = new Image();
            image.src = url;
            await image.decode();
            const canvas = new OffscreenCanvas(640, 480);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            return new Uint32Array(context.getImageData(0, 0, 640, 480).data.buffer);
          };
          const [p, q] = await Promise.all([pixels(a), pixels(b)]);
          let differInside = 0, differOutside = 0, first = '';
          for (let i = 0; i < p.length; ++i) {
            const x = i % 640, y = Math.floor(i / 640);
            const within = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
            if (p[i] !== q[i]) {
              if (within) {
                ++differInside;
              } else if (++differOutside === 1) {
                first = ` first at (${x}, ${y})`;
              }
            }
          }
          return [differInside, differOutside, first];
        }, shown, `data:image/png;base64,${expected}`, box);
        assert.ok(inside > 0, `${keys} ${code}: no notice drawn`);
        assert.equal(outside, 0, `${keys} ${code}: the picture changed outside the prompt line${first}`);
        // After two seconds the picture is the program's again, as it was before the key (with
        // the prompt's cursor, which the native screen at the question does not show yet).
        const noticeSeen = Date.now();
        let differences;
        do {
          await new Promise((resolve) => setTimeout(resolve, 50));
          differences = await comparePngsInPage(page, [
            { name: `${keys} after the notice`, actual: await canvasPicture(page),
              expected: before }]);
        } while (differences.length > 0 && Date.now() - noticeSeen < 5000);
        assert.deepEqual(differences, []);
        assert.ok(Date.now() - noticeSeen >= 1800, `the notice went after ${Date.now() - noticeSeen} ms`);
        assert.equal(await page.evaluate(() => document.body.dataset.prints ?? '0'), '0');
        assert.equal(await page.evaluate(() => document.body.dataset.netlists ?? '0'), '0');
        assert.equal(await page.evaluate(() => window.gsPrintDialogs), 0);
      } finally {
        await page.close();
      }
    }
  });
});
