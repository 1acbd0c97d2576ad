// Tests the page's report on the panel of judges in a headless browser: a judge whose column
// stands apart, or who marks above the others, opens the report and marks the judge's row; a
// panel that agrees leaves it closed; leaving a judge out gives the command line's scores
// without that judge, says so on the screen, in the printout and in the CSV, and taking the
// judge back gives the scorer's own again; in both languages.
//
// Usage: node judges.test.mjs NODE_MODULES PAGE.html E2E_DIR OUT_DIR [BROWSER], as browser.mjs says.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { check, done, downloaded, e2e, finished, firefox, open, score, text } from './browser.mjs';

const checks = join(e2e, 'ellenor');
const zeros = join(checks, 'a-judge-of-zeros-is-one-finding-that-names-the-judge', 't2.txt');
const above = join(checks, 'judges-a-judge-above-the-others-on-every-line-gets-a-note', 't2.txt');
const agrees = join(checks, 'judges-a-panel-that-agrees-gets-no-note-and-a-far-mark-is-still-found', 't2.txt');
const without = join(e2e, 'eredmeny', 'without-judge-scores-a-panel-with-a-judge-of-zeros-by-the-others-marks', 'stdout');

// The scores of the table by competitor number, as the page shows them.
const scores = (tab) =>
    tab.$$eval('#eredmeny tbody tr[data-versenyzo]', (trs) =>
        Object.fromEntries(trs.map((tr) => [tr.dataset.versenyzo, tr.cells[5].textContent.trim()])),
    );

// The scores of the command line's text sheet by competitor number: its rows after the headings.
const sheetScores = (stdout) =>
    Object.fromEntries(
        stdout
            .split('\n')
            .filter((line) => /^\s+\d+\s+\d+\s+\d+\s/.test(line))
            .map((line) => line.trim().split(/\s+/))
            .map(([, , number, score]) => [number, score]),
    );

// The report's state: shown, open, and the judges whose rows are marked.
const report = (tab) =>
    tab.$eval('#birok', (section) => ({
        shown: !section.hidden,
        open: section.open,
        marked: [...section.querySelectorAll('tr.jelzett')].map((tr) => tr.dataset.biro),
        rows: section.querySelectorAll('tbody tr').length,
        bars: section.querySelectorAll('svg rect').length,
    }));

// Ticks or unticks the box that leaves judge n out, and waits for the sheet again.
const leaveOut = (tab, n) => finished(tab, () => tab.click(`#biroi-tabla tr[data-biro="${n}"] input`));

await check('a judge of zeros: the report opens on it, and leaving it out gives the command line’s scores', async () => {
    const { tab } = await open();
    await score(tab, zeros);
    assert.deepEqual(await report(tab), { shown: true, open: true, marked: ['5'], rows: 9, bars: 8 });
    assert.match(await text(tab, '#biroi-tabla tr[data-biro="5"]'), /its column stands apart/);
    assert.match(await text(tab, '#hibak'), /judge 5 gives 0 on all 8 lines it marks/);
    assert.equal(await tab.$eval('#figyelmeztetes', (banner) => banner.hidden), false);
    const scorers = await scores(tab);
    await leaveOut(tab, 5);
    assert.deepEqual(await scores(tab), sheetScores(readFileSync(without, 'utf8')));
    // Left out, the judge's finding is answered: it and the banner go from the screen and the
    // printout.
    assert.doesNotMatch(await text(tab, '#hibak'), /judge 5 gives 0/);
    assert.equal(await tab.$eval('#figyelmeztetes', (banner) => banner.hidden), true);
    assert.match(await text(tab, '#kihagyva'), /^Left out: judge 5\. Whose marks count is the organiser’s call/);
    assert.ok(await tab.$eval('#szabaly', (p) => p.classList.contains('mas')), 'not the scorer’s rule');
    assert.equal(await tab.$eval('#helyek', (p) => p.hidden), true);
    // The printout says who was left out; the report itself stays on the screen. Firefox's
    // remote protocol has no print media to emulate.
    if (!firefox) {
        await tab.emulateMediaType('print');
        const shown = (id) => tab.$eval(`#${id}`, (e) => getComputedStyle(e).display !== 'none');
        assert.deepEqual([await shown('kihagyva'), await shown('birok')], [true, false]);
        await tab.emulateMediaType('screen');
    }
    await leaveOut(tab, 5);
    assert.deepEqual(await scores(tab), scorers);
    assert.equal(await tab.$eval('#kihagyva', (p) => p.hidden), true);
    assert.match(await text(tab, '#hibak'), /judge 5 gives 0 on all 8 lines it marks/);
    assert.equal(await tab.$eval('#figyelmeztetes', (banner) => banner.hidden), false);
});

await check('the CSV of a sheet without a judge says so on every row', async () => {
    const csv = String(await downloaded('en', '#csv', 'eredmeny.csv', [zeros], (tab) => leaveOut(tab, 5)));
    const rows = csv.split('\n').slice(1, 9);
    assert.equal(rows.length, 8);
    assert.ok(rows.every((row) => row.endsWith(',left out: judge 5')), rows.join('\n'));
});

await check('a judge above the others opens the report; a panel that agrees leaves it closed', async () => {
    const { tab } = await open();
    await score(tab, above);
    assert.deepEqual(await report(tab), { shown: true, open: true, marked: ['4'], rows: 5, bars: 5 });
    assert.match(await text(tab, '#biroi-tabla tr[data-biro="4"]'), /^judge 4\s*10\s*\+1\.5\s*10\s*0\s*0\.25/);
    await score(tab, agrees);
    assert.deepEqual(await report(tab), { shown: true, open: false, marked: [], rows: 5, bars: 5 });
    // A file without a panel of three judges has no report.
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.equal((await report(tab)).shown, false);
});

await check('in Hungarian: the report, the judge left out and the rule', async () => {
    const { tab } = await open('hu');
    await score(tab, zeros);
    assert.equal(await text(tab, '#birok summary'), 'A bírók');
    assert.match(await text(tab, '#biroi-tabla tr[data-biro="5"]'), /^5\. bíró\s*az oszlopa kilóg/);
    await leaveOut(tab, 5);
    assert.match(await text(tab, '#kihagyva'), /^Kihagyva: 5\. bíró\. Hogy kinek a pontjai számítanak/);
    assert.deepEqual(await scores(tab), sheetScores(readFileSync(without, 'utf8')));
});

await done();
