// The browser build against the native one: every key script of the screen manifest's corpus
// runs in the page's scripted mode and in the native headless program, with a picture before
// every key. Every picture, the final screen (the page's data-end, a PNG of exactly the canvas)
// and the tone log must be the same, pixel for pixel and line for line. On a difference the two
// pictures are written to build-web/compare/ for looking at.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  comparePngsInPage, kSourceDir, manifestCorpus, mapLimited, readNativeFile, runNative,
  runScript, startBrowser, withShots,
} from './support.mjs';

// Each page in a browser of its own, so that the pages run side by side.
const kBrowsers = Math.max(1, Number(process.env.GS_WEB_JOBS || Math.min(8, availableParallelism())));
const kCompareDir = join(kSourceDir, 'build-web/compare');

const browsers = [];
before(async () => {
  rmSync(kCompareDir, { recursive: true, force: true });
  for (let i = 0; i < kBrowsers; ++i) {
    browsers.push(await startBrowser());
  }
});
after(async () => {
  await Promise.all(browsers.map((browser) => browser.close()));
});

const sha1 = (data) => createHash('sha1').update(data).digest('hex');
// Verdicts of picture pairs already compared, by the hashes of both files: a screen that
// recurs in many runs (the main menu, a lesson's explanation) is compared once.
const verdicts = new Map();

// The differences of one run, as lines; the pictures of the first one go to kCompareDir.
async function differences(name, page, web, native) {
  const found = [];
  if (web.errors.length > 0) {
    found.push(`${name}: page errors: ${web.errors.join('; ')}`);
  }
  if (String(native.status) !== web.ended) {
    found.push(`${name}: the page ended with status ${web.ended}, the program with ${native.status}`);
  }
  const nativeTones = readNativeFile(native.out, 'tones.txt')?.toString('utf8') ?? '';
  if (web.tones !== nativeTones) {
    found.push(`${name}: tone log ${JSON.stringify(web.tones)} instead of ` +
               `${JSON.stringify(nativeTones)}`);
  }
  const pictures = readdirSync(native.out).filter((file) => file.endsWith('.png'))
                                          .map((file) => file.slice(0, -4)).sort();
  const missing = pictures.filter((shot) => shot !== 'end' && !web.shots.includes(shot));
  const extra = web.shots.filter((shot) => !pictures.includes(shot));
  if (missing.length > 0 || extra.length > 0) {
    found.push(`${name}: pictures only the program took: ${missing.join(' ') || '-'}; ` +
               `only the page: ${extra.join(' ') || '-'}`);
  }
  // The page's pictures once each (an unchanged screen is the same data URL), then the pairs
  // not compared before.
  const { unique, index } = await page.evaluate(() => {
    const unique = [...new Set(Object.values(GS.shots))];
    return { unique, index: Object.fromEntries(Object.entries(GS.shots)
                                                 .map(([shot, url]) => [shot, unique.indexOf(url)])) };
  });
  const pairs = [];
  const keys = new Map();
  for (const shot of pictures.filter((picture) => !missing.includes(picture))) {
    const actual = shot === 'end' ? web.end : unique[index[shot]];
    const expected = readNativeFile(native.out, `${shot}.png`).toString('base64');
    const key = `${sha1(actual)} ${sha1(expected)}`;
    keys.set(shot, key);
    if (!verdicts.has(key) && !pairs.some((pair) => pair.key === key)) {
      pairs.push({ name: shot, key, actual, expected });
    }
  }
  for (const { name: shot, difference } of await comparePngsInPage(page, pairs)) {
    verdicts.set(pairs.find((pair) => pair.name === shot).key, difference);
  }
  for (const pair of pairs) {
    if (!verdicts.has(pair.key)) {
      verdicts.set(pair.key, null);
    }
  }
  let first = true;
  for (const [shot, key] of keys) {
    const difference = verdicts.get(key);
    if (difference === null) {
      continue;
    }
    found.push(`${name}/${shot}: ${difference}`);
    const pair = pairs.find((candidate) => candidate.key === key);
    if (first && pair) {
      first = false;
      mkdirSync(kCompareDir, { recursive: true });
      const bytes = (picture) => Buffer.from(picture.slice(picture.indexOf(',') + 1), 'base64');
      writeFileSync(join(kCompareDir, `${name}-${shot}-browser.png`), bytes(pair.actual));
      writeFileSync(join(kCompareDir, `${name}-${shot}-native.png`), Buffer.from(pair.expected, 'base64'));
    }
  }
  return { found, pictures: keys.size, compared: pairs.length };
}

test('every screen of the manifest corpus is the same in the browser as in the native program', async () => {
  const corpus = manifestCorpus();
  assert.ok(corpus.length >= 100, `the corpus has only ${corpus.length} scripts`);
  let pictures = 0, compared = 0, done = 0;
  const started = Date.now();
  // Progress every tenth of the corpus: the whole run takes a minute or more.
  const step = Math.max(1, Math.round(corpus.length / 10));
  const idle = [...browsers];
  const results = await mapLimited(corpus, browsers.length, async ([name, keys]) => {
    const script = withShots(keys);
    const browser = idle.pop();
    const native = await runNative(script);
    try {
      const result = await runScript(browser, script,
                                     (page, web) => differences(name, page, web, native));
      pictures += result.pictures;
      compared += result.compared;
      done += 1;
      if (done % step === 0 || done === corpus.length) {
        console.log(`corpus: ${done} of ${corpus.length} key scripts run, ${pictures} pictures ` +
                    `so far (${((Date.now() - started) / 1000).toFixed(0)} s)`);
      }
      return result.found;
    } finally {
      idle.push(browser);
      rmSync(native.out, { recursive: true, force: true });
    }
  });
  const found = results.flat();
  console.log(`corpus: ${corpus.length} key scripts, ${pictures} pictures (${compared} different ` +
              `pairs compared pixel for pixel) and ${corpus.length} tone logs`);
  assert.deepEqual(found.slice(0, 20), [], `${found.length} differences`);
});

// Scripts that run out in the middle of an entry: the end picture is the screen at that
// question, the line editor's cursor included, as the native program's end.png.
const kEndingInEntries = [
  ['colours s, lesson 1 in its third value', 'fs1w24{RET}0.5{RET}400{RET}'],
  ['lesson 1, first value half typed', '1w12'],
  ['lesson 2, a value being corrected', '2w12{RET}2{RET}28{BS}'],
  ['lesson 5s, at the first value', '5s'],
];

test('a script that runs out inside an entry ends on the native end picture, cursor included', async () => {
  const browser = browsers[0];
  const found = [];
  for (const [name, keys] of kEndingInEntries) {
    const native = await runNative(keys);
    try {
      found.push(...await runScript(browser, keys, async (page, web) => {
        const expected = readNativeFile(native.out, 'end.png').toString('base64');
        return (await comparePngsInPage(page, [{ name, actual: web.end, expected }]))
            .map(({ difference }) => `${name} (${keys}): ${difference}`);
      }));
    } finally {
      rmSync(native.out, { recursive: true, force: true });
    }
  }
  assert.deepEqual(found, []);
});
