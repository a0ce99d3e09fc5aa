// The page on the screens it meets: a desktop window, a tablet and a phone held both ways (with
// touch, at pixel ratio 3) and a window of 320 x 480. On each the picture must be as large as
// the room allows and sharp (every canvas pixel a block of equal whole device pixels where a
// whole scale is taken, else nearest-neighbour blocks of the two nearest widths), or a German
// note says it would be too small; every key of the strip must be on the screen, at least
// 44 x 44 CSS pixels, apart from its neighbours and off the picture; pinch zoom must work. Then
// what the file carries: the licence notice, the licence text and the source archive behind
// "Lizenz und Quelltext" (the archive unpacks to the tree), the inline icon.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { serveFolder } from '../../web/serve.mjs';
import {
  comparePngsInPage, kPage, kSourceDir, readNativeFile, runNative, startBrowser,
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

const kPhone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Name, viewport, what the picture must be: the whole scale it takes, or the least share of
// the window's width or height it fills (at a scale that need not be whole), or none (the note
// instead); whether the note on turning the device shows; whether the strip may lie below the
// window's end (the page scrolls to it: a small phone held sideways has no room beside).
const kScreens = [
  ['desktop 1366 x 768', { width: 1366, height: 768 }, { whole: 1 }, false],
  ['tablet 1024 x 768 with touch', { width: 1024, height: 768, hasTouch: true }, { whole: 1 }, false],
  ['phone 390 x 844 (portrait)', { width: 390, height: 844, ...kPhone }, { fillsWidth: 0.99 }, true],
  ['phone 844 x 390 (landscape)', { width: 844, height: 390, ...kPhone }, { fills: 0.9 }, false],
  ['window 320 x 480', { width: 320, height: 480 }, { none: true }, false],
  ['phone 640 x 360 at pixel ratio 2 (landscape)',
   { width: 640, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
   { fills: 0.9 }, false, true],
];

async function openPage(viewport, url = base) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => typeof GS !== 'undefined' && GS.askingNow(),
                             { timeout: 20000, polling: 10 });
  return page;
}

// Where the picture, the strip's keys and the notes are, in CSS pixels.
function layoutOf(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
               height: r.height };
    };
    const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
    return {
      ratio: devicePixelRatio, width: innerWidth, height: innerHeight,
      scrollWidth: document.documentElement.scrollWidth,
      scrollHeight: document.documentElement.scrollHeight,
      scale: Number(document.body.dataset.scale),
      canvas: shown('screen') ? box(document.getElementById('screen')) : null,
      small: shown('small'), turn: shown('turn'), strip: shown('strip'),
      keys: [...document.querySelectorAll('#strip button')].map((b) => ({ label: b.textContent,
                                                                          ...box(b) })),
    };
  });
}

// The runs of equal colour along one row (or column) of the canvas as the screen shows it, in
// device pixels, after the page has painted columns (rows) of alternating colours on it.
async function runsOnScreen(page, layout, across) {
  const { canvas, ratio } = layout;
  await page.evaluate((alongRows) => {
    const context = document.getElementById('screen').getContext('2d');
    for (let i = 0; i < (alongRows ? 640 : 480); ++i) {
      context.fillStyle = i % 2 ? '#ff0000' : '#0000ff';
      if (alongRows) {
        context.fillRect(i, 0, 1, 480);
      } else {
        context.fillRect(0, i, 640, 1);
      }
    }
  }, across === 'columns');
  // The whole screen in device pixels, cut to the picture's device pixels in the page.
  const screen = await page.screenshot({ encoding: 'base64' });
  const box = [canvas.left, canvas.top, canvas.width, canvas.height].map((v) => Math.round(v * ratio));
  return page.evaluate(async (png, alongRows, [left, top, width, height]) => {
    const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    // Across the picture away from the menu's blinking prompt, which the program repaints.
    const line = alongRows
        ? context.getImageData(left, top + Math.floor(height / 3), width, 1).data
        : context.getImageData(left + Math.floor(width / 10), top, 1, height).data;
    const runs = [];
    let foreign = 0, last = null;
    for (let i = 0; i < line.length; i += 4) {
      const colour = `${line[i]},${line[i + 1]},${line[i + 2]}`;
      if (colour !== '255,0,0' && colour !== '0,0,255') {
        foreign += 1; // a blend of the two: not nearest-neighbour
      } else if (colour === last) {
        runs[runs.length - 1] += 1;
      } else {
        runs.push(1);
      }
      last = colour;
    }
    return { size: alongRows ? width : height, runs, foreign };
  }, screen, across === 'columns', box);
}

describe('the picture and the strip on every screen', () => {
  for (const [name, viewport, want, turnNote, scrolls = false] of kScreens) {
    test(name, async () => {
      const page = await openPage(viewport);
      const layout = await layoutOf(page);
      const facts = `${name}: ${JSON.stringify({ ...layout, keys: layout.keys.length })}`;
      console.log(`${name}: scale ${layout.scale}, picture ${layout.canvas
          ? `${layout.canvas.width.toFixed(2)} x ${layout.canvas.height.toFixed(2)} CSS px, ` +
            `${Math.round(layout.canvas.width * layout.ratio)} x ` +
            `${Math.round(layout.canvas.height * layout.ratio)} device px` : 'none (note)'}`);
      assert.equal(layout.turn, turnNote, facts);
      if (want.none) {
        assert.equal(layout.canvas, null, facts);
        assert.equal(layout.small, true, facts);
        assert.match(await page.$eval('#small', (note) => note.textContent), /zu wenig Platz/);
      } else {
        const { canvas, ratio } = layout;
        assert.equal(layout.small, false, facts);
        // Edges on device pixels, the size a whole number of device pixels of the scale.
        for (const edge of ['left', 'top', 'width', 'height']) {
          const device = canvas[edge] * ratio;
          assert.ok(Math.abs(device - Math.round(device)) < 0.02, `${edge} ${device}: ${facts}`);
        }
        assert.ok(Math.abs(canvas.width * ratio - 640 * layout.scale) < 0.02, facts);
        assert.ok(Math.abs(canvas.height * ratio - 480 * layout.scale) < 0.02, facts);
        assert.ok(layout.scale >= 1.5 || Number.isInteger(layout.scale), facts);
        if (want.whole) {
          assert.equal(layout.scale, want.whole, facts);
        }
        if (want.fillsWidth) {
          assert.ok(canvas.width >= want.fillsWidth * layout.width, facts);
        }
        if (want.fills) {
          assert.ok(canvas.width >= want.fills * layout.width ||
                    canvas.height >= want.fills * layout.height, facts);
        }
        // Sharp: each canvas column and row one run of device pixels of the scale's width
        // (whole) or of its two nearest whole widths; no blended pixels.
        for (const across of ['columns', 'rows']) {
          const { size, runs, foreign } = await runsOnScreen(page, layout, across);
          assert.equal(foreign, 0, `${across}: ${foreign} blended pixels; ${facts}`);
          assert.equal(runs.length, across === 'columns' ? 640 : 480, `${across}; ${facts}`);
          assert.equal(size, Math.round((across === 'columns' ? 640 : 480) * layout.scale));
          const widths = [...new Set(runs)].sort();
          const allowed = Number.isInteger(layout.scale) ? [layout.scale]
              : [Math.floor(layout.scale), Math.ceil(layout.scale)];
          assert.ok(widths.every((w) => allowed.includes(w)),
                    `${across} ${widths.join(' ')} device pixels wide; ${facts}`);
        }
      }
      // The strip: every key on the screen without scrolling, large enough, apart from its
      // neighbours and off the picture; c (the start-up colours) among them.
      assert.equal(layout.strip, true, facts);
      assert.ok(layout.scrollWidth <= layout.width, facts);
      const bottom = scrolls ? layout.scrollHeight : layout.height;
      assert.ok(layout.scrollHeight <= bottom, facts);
      const labels = layout.keys.map((key) => key.label);
      for (const label of ['c', 'RETURN', 's', 'w', 'f', '1', '0', '⌫', 'ESC', '↑', 'F1', 'x']) {
        assert.ok(labels.includes(label), `${label} is on the strip`);
      }
      for (const key of layout.keys) {
        assert.ok(key.left >= 0 && key.top >= 0 && key.right <= layout.width &&
                  key.bottom <= bottom, `${key.label} off the screen: ${facts}`);
        assert.ok(key.width >= 44 && key.height >= 44, `${key.label} ${key.width} x ${key.height}`);
        if (layout.canvas) {
          const c = layout.canvas;
          assert.ok(key.right <= c.left || key.left >= c.right || key.bottom <= c.top ||
                    key.top >= c.bottom, `${key.label} covers the picture: ${facts}`);
        }
      }
      for (const a of layout.keys) {
        for (const b of layout.keys) {
          if (a !== b) {
            const apart = a.right + 4 <= b.left || b.right + 4 <= a.left ||
                          a.bottom + 4 <= b.top || b.bottom + 4 <= a.top;
            assert.ok(apart, `${a.label} and ${b.label} less than 4 px apart`);
          }
        }
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('pinch zoom is not blocked: the viewport allows it, and a pinch on the picture zooms', async () => {
    const page = await openPage({ width: 844, height: 390, ...kPhone });
    const meta = await page.$eval('meta[name=viewport]', (m) => m.content);
    assert.doesNotMatch(meta, /user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/);
    const touchActions = await page.evaluate(() => ['html', 'body', '#screen', '#strip button']
        .map((selector) => getComputedStyle(document.querySelector(selector)).touchAction));
    assert.ok(touchActions.every((action) => action !== 'none'), touchActions.join(', '));
    const before = await page.evaluate(() => window.visualViewport.scale);
    const asks = await page.evaluate(() => document.body.dataset.asks);
    // Headless Chromium pinches only with its default source (as a touchpad would); a page
    // with user-scalable=no or maximum-scale=1 does not zoom from it either.
    const client = await page.createCDPSession();
    const box = (await layoutOf(page)).canvas;
    await client.send('Input.synthesizePinchGesture', {
      x: box.left + box.width / 2, y: box.top + box.height / 2, scaleFactor: 2,
      gestureSourceType: 'default',
    });
    await page.waitForFunction((s) => window.visualViewport.scale > s * 1.5, {}, before);
    // The pinch was no tap and no key for the program.
    assert.equal(await page.evaluate(() => GS.askingNow()), true);
    assert.equal(await page.evaluate(() => document.body.dataset.asks), asks);
    await client.detach();
    await page.close();
  });

  test('the strip goes with a key of a real keyboard and comes back when the screen is touched', async () => {
    const page = await openPage({ width: 1024, height: 768, hasTouch: true });
    const stripShown = () => page.$eval('#strip', (s) => getComputedStyle(s).display !== 'none');
    assert.equal(await stripShown(), true);
    await page.keyboard.press('f'); // the colour menu
    await page.waitForFunction(() => GS.askingNow(), { polling: 10 });
    assert.equal(await stripShown(), false);
    const before = await layoutOf(page);
    assert.equal(before.canvas.width, 640);
    // A touch on the picture outside any key box: the strip is back, the picture placed anew
    // beside or above it, and every key on the screen again.
    await page.touchscreen.tap(before.canvas.left + 320, before.canvas.top + 20);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('strip')).display
                                     !== 'none');
    const after = await layoutOf(page);
    for (const key of after.keys) {
      assert.ok(key.bottom <= after.height && key.right <= after.width, key.label);
    }
    // c on the strip is the colour menu's c: the main menu in the start-up colours, as the
    // native program shows it after the same keys.
    await page.evaluate(() => { window.gsNext = GS.captureAtNextAsk(); });
    const labels = await page.$$eval('#strip button', (buttons) => buttons.map((b) => b.textContent));
    await (await page.$$('#strip button'))[labels.indexOf('c')].tap();
    const screen = await page.evaluate(() => window.gsNext);
    const native = await runNative('fc');
    try {
      assert.deepEqual(await comparePngsInPage(page, [{
        name: 'fc', actual: screen,
        expected: readNativeFile(native.out, 'end.png').toString('base64') }]), []);
    } finally {
      rmSync(native.out, { recursive: true, force: true });
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('what the file carries', () => {
  test('a licence notice in the head, the licence text and the source behind "Lizenz und Quelltext"', async () => {
    const html = readFileSync(kPage, 'utf8');
    const head = html.slice(0, html.indexOf('</head>'));
    assert.match(head, /<!-- [^\n]*GNU General Public License, Version 2[^\n]*-->/);
    const page = await openPage({ width: 1366, height: 768 });
    const downloads = mkdtempSync(join(tmpdir(), 'gs-source-'));
    try {
      const client = await browser.target().createCDPSession();
      await client.send('Browser.setDownloadBehavior',
                        { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
      const link = await page.$('#licence-link');
      assert.equal(await link.evaluate((a) => a.textContent), 'Lizenz und Quelltext');
      await link.click();
      const text = await page.$eval('#licence-pre', (pre) => pre.textContent);
      assert.equal(text, readFileSync(join(kSourceDir, 'LICENSE'), 'utf8').trim());
      assert.equal(await page.$eval('#licence', (panel) => getComputedStyle(panel).display),
                   'block');
      const name = await page.$eval('#source-download', (a) => a.download);
      assert.match(name, /^grundschaltungen-[0-9.]+-quelltext\.tar\.xz$/);
      await page.click('#source-download');
      const deadline = Date.now() + 20000;
      while (!existsSync(join(downloads, name)) && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const unpacked = join(downloads, 'unpacked');
      execFileSync('mkdir', ['-p', unpacked]);
      execFileSync('tar', ['-xJf', join(downloads, name), '-C', unpacked]);
      const [top] = readdirSync(unpacked);
      assert.equal(top, name.replace(/-quelltext\.tar\.xz$/, ''));
      // The tree: the files git tracks (as they are now), without the README's pictures and the
      // screen manifest (both made by the tools in the tree).
      const tracked = execFileSync('git', ['-C', kSourceDir, 'ls-files', '-z'], { encoding: 'utf8' })
          .split('\0').filter((file) => file && existsSync(join(kSourceDir, file)) &&
                                        !/^docs\/.*\.png$/.test(file) &&
                                        file !== 'tests/screen_manifest.txt').sort();
      const packed = execFileSync('find', ['.', '-type', 'f', '-printf', '%P\\n'],
                                  { cwd: join(unpacked, top), encoding: 'utf8' })
          .trim().split('\n').sort();
      // (A file changed since the page was built differs too: build it again first.)
      assert.deepEqual(packed, tracked);
      const differing = tracked.filter((file) => !readFileSync(join(unpacked, top, file))
          .equals(readFileSync(join(kSourceDir, file))));
      assert.deepEqual(differing, [], 'packed files unlike the tree (page older than the tree?)');
      assert.ok(tracked.includes('src/main.cpp') && tracked.includes('LICENSE'));
      // ESC closes the panel without reaching the program.
      const asks = await page.evaluate(() => document.body.dataset.asks);
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#licence', (panel) => getComputedStyle(panel).display), 'none');
      assert.equal(await page.evaluate(() => document.body.dataset.asks), asks);
      assert.equal(await page.evaluate(() => GS.askingNow()), true);
      await client.detach();
    } finally {
      rmSync(downloads, { recursive: true, force: true });
      await page.close();
    }
  });

  test('the icon is the program\'s, inline; the page asks the server for nothing else', async () => {
    const requests = [];
    const page = await browser.newPage();
    page.on('request', (request) => requests.push(request.url()));
    page.on('response', (response) => {
      if (response.status() >= 400) {
        requests.push(`${response.status()} ${response.url()}`);
      }
    });
    await page.goto(base);
    await page.waitForFunction(() => typeof GS !== 'undefined' && GS.askingNow(), { polling: 10 });
    const href = await page.$eval('link[rel=icon]', (link) => link.getAttribute('href'));
    const prefix = 'data:image/svg+xml;base64,';
    assert.ok(href.startsWith(prefix));
    assert.equal(Buffer.from(href.slice(prefix.length), 'base64').toString('utf8'),
                 readFileSync(join(kSourceDir, 'dist/grundschaltungen.svg'), 'utf8'));
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(requests.filter((url) => !url.startsWith('data:')), [base]);
    await page.close();
  });
});

describe('the web server of ./web.sh', () => {
  test('a port that is taken ends it with one German line, without a stack trace', () => {
    const port = String(server.address().port); // the tests' own server holds it
    let result;
    try {
      execFileSync(process.execPath, [join(kSourceDir, 'web/serve.mjs'), dirname(kPage), port],
                   { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], timeout: 10000 });
      result = { status: 0, stderr: '' };
    } catch (error) {
      result = { status: error.status, stderr: error.stderr };
    }
    assert.equal(result.status, 1);
    assert.equal(result.stderr,
                 `web.sh: Port ${port} ist schon belegt (läuft ./web.sh schon?): ` +
                 `mit ./web.sh --port ${Number(port) + 1} einen anderen nehmen.\n`);
  });
});
