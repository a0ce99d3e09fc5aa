// What the browser tests share: Debian's Chromium started through puppeteer-core, the page of
// the WebAssembly build, the native program for comparison, PNG pictures as pixels.
//
// GS_WEB_PAGE names the page (default build-web/grundschaltungen.html), GS_BINARY the native
// program (default build/grundschaltungen), CHROMIUM the browser (default: chromium on PATH).
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const kSourceDir = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const kPage = resolve(process.env.GS_WEB_PAGE || join(kSourceDir, 'build-web/grundschaltungen.html'));
export const kBinary = resolve(process.env.GS_BINARY || join(kSourceDir, 'build/grundschaltungen'));
export const kWidth = 640, kHeight = 480;

function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('Chromium is missing (Debian package chromium, or CHROMIUM=/path/to/it)');
}

// Starts the browser with a fresh profile; close() also removes the profile.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'gs-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
  }
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, userDataDir: profile,
    defaultViewport: { width: 1280, height: 1000 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The page's address: from a file, or from a server's base address, with an optional script.
export function pageUrl(script = null, base = pathToFileURL(kPage).href) {
  return script === null ? base : `${base}#keys=${encodeURIComponent(script)}`;
}

// Opens a scripted run in a page of its own and waits for its end; resolves to what `inspect`
// makes of the page and its result (the final screen and tone log of <body>, the page's errors).
export async function runScript(browser, script, inspect, { timeoutMs = 120000 } = {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pageUrl(script));
    await page.waitForFunction(() => document.body.dataset.end !== undefined,
                               { timeout: timeoutMs, polling: 50 });
    const result = await page.evaluate(() => ({
      end: document.body.dataset.end,
      tones: document.body.dataset.tones,
      ended: document.body.dataset.ended,
      shots: Object.keys(GS.shots),
    }));
    result.errors = errors;
    return await inspect(page, result);
  } finally {
    await context.close();
  }
}

// Runs the native program headless; resolves to its output folder (removed by the caller).
export function runNative(script) {
  const out = mkdtempSync(join(tmpdir(), 'gs-native-'));
  return new Promise((resolvePromise, reject) => {
    const child = spawn(kBinary, ['--headless', '--keys', script, '--out', out],
                        { stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (chunk) => { stderr += chunk; });
    child.on('error', reject);
    child.on('close', (status) => resolvePromise({ out, status, stderr }));
  });
}

// Compares PNG pictures inside the page, where the browser decodes them: items are
// {name, actual, expected}, each picture a data URL or the base64 text of a PNG file. Resolves
// to the differences, {name, difference} for each pair that is not equal pixel for pixel (or
// not 640 x 480).
export function comparePngsInPage(page, items) {
  return page.evaluate(async (pairs, width, height) => {
    async function pixels(picture) {
      const url = picture.startsWith('data:') ? picture : `data:image/png;base64,${picture}`;
      const blob = await (await fetch(url)).blob();
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none',
                                                    premultiplyAlpha: 'none' });
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      return { width: bitmap.width, height: bitmap.height, data,
               words: new Uint32Array(data.buffer, data.byteOffset, data.length / 4) };
    }
    // The same pair of files needs comparing once (a screen often stays as it was).
    const verdicts = new Map();
    async function compare(actual, expected) {
      const key = `${actual}|${expected}`;
      if (!verdicts.has(key)) {
        verdicts.set(key, (async () => {
          const [a, e] = await Promise.all([pixels(actual), pixels(expected)]);
          if (a.width !== width || a.height !== height || e.width !== width ||
              e.height !== height) {
            return `size ${a.width} x ${a.height} against ${e.width} x ${e.height}`;
          }
          for (let i = 0; i < a.words.length; ++i) {
            if (a.words[i] !== e.words[i]) {
              const rgba = (d) => Array.from(d.slice(4 * i, 4 * i + 4)).join(',');
              return `pixel (${i % width}, ${Math.floor(i / width)}) is ${rgba(a.data)} ` +
                     `instead of ${rgba(e.data)}`;
            }
          }
          return null;
        })());
      }
      return verdicts.get(key);
    }
    const differences = [];
    for (const { name, actual, expected } of pairs) {
      const difference = await compare(actual, expected);
      if (difference !== null) {
        differences.push({ name, difference });
      }
    }
    return differences;
  }, items, kWidth, kHeight);
}

// The corpus of the screen manifest (tools/manifest.sh list): [name, keys] pairs.
export function manifestCorpus() {
  const text = execFileSync('bash', [join(kSourceDir, 'tools/manifest.sh'), 'list'],
                            { encoding: 'utf8' });
  return text.trim().split('\n').map((line) => {
    const blank = line.indexOf(' ');
    return [line.slice(0, blank), line.slice(blank + 1)];
  });
}

// The script with a shot before every key and one at the end, "k000", "k001" ..., as the
// screen manifest renders it.
export function withShots(keys) {
  const tokens = keys.match(/\{[^}]*\}|[^{]/gu) || [];
  let script = '';
  tokens.forEach((token, n) => {
    script += `{SHOT k${String(n).padStart(3, '0')}}${token}`;
  });
  return `${script}{SHOT k${String(tokens.length).padStart(3, '0')}}`;
}

export function readNativeFile(out, name) {
  const file = join(out, name);
  return existsSync(file) ? readFileSync(file) : null;
}

// Runs `work` on every item with at most `limit` at a time; resolves to the results in order.
export async function mapLimited(items, limit, work) {
  const results = new Array(items.length);
  let next = 0;
  async function worker() {
    while (next < items.length) {
      const index = next++;
      results[index] = await work(items[index], index);
    }
  }
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, worker));
  return results;
}
