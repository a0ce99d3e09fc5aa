// The README's picture of the page in Chromium: lesson 1's sample sheet with its oscillogram at
// twice the size, reached by taps on the key strip (which therefore stays in view, below it).
//
//   node tools/web_screenshot.mjs [FILE]    (build the page first: ./web.sh --build;
//                                            default FILE docs/browser.png)
import { resolve } from 'node:path';
import { pageUrl, startBrowser } from '../tests/web/support.mjs';

const file = resolve(process.argv[2] || 'docs/browser.png');
const browser = await startBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1320, height: 1110 });
  await page.goto(pageUrl());
  const asking = () => page.waitForFunction(() => GS.askingNow(), { polling: 10 });
  for (const label of ['1', 'm', '↑']) {
    await asking();
    const buttons = await page.$$('#strip button');
    for (const button of buttons) {
      if (await button.evaluate((b) => b.textContent) === label) {
        await button.tap();
        break;
      }
    }
  }
  await asking();
  await page.screenshot({ path: file });
  console.log(`${file} written`);
} finally {
  await browser.close();
}
