// What the page's browser tests share: the headless browser, Debian's Chromium or Firefox ESR,
// a fresh page opened from disk as a user opens it, a file chosen on it, and the tests' tally.
//
// The tests take the arguments NODE_MODULES PAGE.html E2E_DIR OUT_DIR [BROWSER]: NODE_MODULES is
// the folder where npm installed web/'s packages; BROWSER the path of chromium or firefox-esr.
// Without it they exit 77, skipped.
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const [modules, page, e2e, out, executable] = process.argv.slice(2);
export { e2e, out };
const puppeteer = createRequire(join(modules, 'index.js'))('puppeteer-core');
if (!executable || !existsSync(executable)) {
    console.log('skipped: no browser (Debian package chromium or firefox-esr)');
    process.exit(77);
}
export const firefox = basename(executable).includes('firefox');
export const url = pathToFileURL(page).href;
const profile = mkdtempSync(join(tmpdir(), 'pontozas-browser-'));
const downloads = mkdtempSync(join(tmpdir(), 'pontozas-downloads-'));
export const browser = await puppeteer.launch(
    firefox
        ? {
              browser: 'firefox',
              executablePath: executable,
              headless: true,
              userDataDir: profile,
              // Downloads go to the folder without asking, as Chromium's are told to below.
              extraPrefsFirefox: {
                  'browser.download.dir': downloads,
                  'browser.download.folderList': 2,
                  'browser.download.useDownloadDir': true,
                  'browser.download.always_ask_before_handling_new_types': false,
                  'browser.helperApps.neverAsk.saveToDisk': 'text/plain,text/csv',
              },
          }
        : {
              executablePath: executable,
              headless: true,
              userDataDir: profile,
              args: [
                  '--disable-gpu',
                  '--disable-quic',
                  '--no-first-run',
                  '--disable-background-networking',
                  '--disable-component-update',
                  '--disable-sync',
                  // Chromium refuses to start as root inside its sandbox; users are not root.
                  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
              ],
          },
);
let failures = 0;

// Counts a failure that a test tells without an exception.
export function failed() {
    failures++;
}

export async function check(what, test) {
    try {
        await test();
        console.log(`ok: ${what}`);
    } catch (error) {
        failures++;
        console.log(`FAILED: ${what}\n${error.message}`);
    }
}

// A fresh page in the language asked for, every request outside the page itself recorded.
export async function open(language = 'en') {
    const tab = await browser.newPage();
    const outside = [];
    tab.on('request', (request) => {
        const asked = request.url();
        if (asked !== url && !asked.startsWith('blob:') && !asked.startsWith('data:')) {
            outside.push(asked);
        }
    });
    await tab.evaluateOnNewDocument((lang) => {
        Object.defineProperty(navigator, 'language', { get: () => lang });
    }, language);
    await tab.goto(url);
    await tab.waitForFunction(() => !document.getElementById('futtat').disabled);
    return { tab, outside };
}

// Waits until the page's run has finished, after done() starts it: the mark of the last run
// goes first, so that only this run's can end the wait.
export async function finished(tab, done) {
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await done();
    await tab.waitForSelector('#kimenet[data-kesz]', { timeout: 120000 });
}

// Scores the files' bytes as a user who chose them; returns the page when the run has finished.
export async function score(tab, ...files) {
    const input = await tab.$('#fajl');
    // Firefox fires no change for a file of the same name and size as the one chosen before.
    await input.evaluate((element) => (element.value = ''));
    await finished(tab, () => input.uploadFile(...files));
}

export const text = (tab, selector) => tab.$eval(selector, (element) => element.textContent);

// Scores files (the example) in the language asked for, does what prepare(tab) does, clicks
// button and returns the bytes of the file name that it downloads.
export async function downloaded(
    language,
    button,
    name,
    files = [join(e2e, 'cases', 'worked-example', 't2.txt')],
    prepare = async () => {},
) {
    const { tab } = await open(language);
    if (!firefox) {
        const session = await tab.createCDPSession();
        await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    }
    await score(tab, ...files);
    await prepare(tab);
    await tab.click(button);
    // Firefox makes the file, empty, before it writes it, through a .part file beside it.
    const saved = join(downloads, name);
    const written = () => existsSync(saved) && statSync(saved).size > 0 && !existsSync(`${saved}.part`);
    for (let k = 0; k < 100 && !written(); k++) {
        await new Promise((done) => setTimeout(done, 100));
    }
    const bytes = readFileSync(saved);
    rmSync(saved);
    return bytes;
}

// Closes the browser and exits with the tests' outcome.
export async function done() {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
    rmSync(downloads, { recursive: true, force: true });
    process.exit(failures === 0 ? 0 : 1);
}
