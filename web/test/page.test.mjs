// Tests the page in a headless browser, Debian's Chromium or Firefox ESR, opened from disk as a
// user opens it: every end-to-end case of the scorer whose t2.txt is a plain file gives its
// expected standard output in #kimenet; the example's ranked sheet, places and struck marks; the
// checker's findings on the mistakes file, first; both languages; the downloads; every form in
// which LibreOffice saves a contest, where LibreOffice is installed, and a names list; another
// rule; the printout; 320 px; and that the page asks for nothing outside itself. In Chromium it
// writes a screenshot of the example's sheet with names beside the build.
//
// Usage: node page.test.mjs NODE_MODULES PAGE.html E2E_DIR OUT_DIR [BROWSER], as browser.mjs says.
import assert from 'node:assert/strict';
import { existsSync, lstatSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';

import { browser, check, done, downloaded, e2e, failed, firefox, open, out, score, text, url } from './browser.mjs';

await check('every end-to-end case gives its standard output', async () => {
    const { tab } = await open();
    const cases = join(e2e, 'cases');
    let tried = 0;
    for (const name of readdirSync(cases).sort()) {
        const dir = join(cases, name);
        const file = join(dir, 't2.txt');
        const plain = existsSync(file) && lstatSync(file).isFile() && !existsSync(join(dir, 'prepare'));
        if (!plain || !existsSync(join(dir, 'stdout'))) {
            continue; // a directory, a symbolic link, or made or changed at test time
        }
        await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
        await score(tab, file).catch((error) => {
            throw new Error(`${name}: ${error.message}`);
        });
        assert.equal(await text(tab, '#kimenet'), readFileSync(join(dir, 'stdout'), 'utf8'), name);
        tried++;
    }
    assert.ok(tried >= 10, `only ${tried} cases`);
});

await check('the example: table, places, struck marks, winners, chart', async () => {
    const { tab, outside } = await open();
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    const rows = await tab.$$eval('#eredmeny tbody tr', (trs) =>
        trs.map((tr) => ({
            number: tr.dataset.versenyzo,
            place: tr.dataset.helyezes,
            winner: tr.classList.contains('nyertes'),
            cells: [...tr.cells].map((td) => td.textContent.trim()),
            struck: [...tr.querySelectorAll('s')].map((s) => s.firstChild.textContent),
            told: [...tr.querySelectorAll('s .rejtett')].map((span) => span.textContent),
        })),
    );
    // By place, from the results sheet; ties share a place and the next is skipped.
    assert.deepEqual(
        rows.map((r) => [r.number, r.place, r.winner]),
        [['0', '1', true], ['2', '1', true], ['1', '3', false]],
    );
    // Place, start number, name, club, category (none here), score, line, the scorer's number,
    // each under its heading.
    assert.deepEqual(rows[2].cells.slice(0, 8), ['3', '', '', '', '', '8.16667', '2', '1']);
    const headings = await tab.$$eval('#eredmeny th', (ths) => ths.map((th) => th.textContent));
    assert.deepEqual(headings.slice(0, 8), [
        'Place',
        'Start no.',
        'Name',
        'Club',
        'Category',
        'Score',
        'Line',
        'Competitor',
    ]);
    assert.deepEqual(rows[0].struck, ['7.5', '9']);
    assert.deepEqual(rows[2].struck, ['7', '9']);
    assert.deepEqual(rows[2].told, [' (set aside)', ' (set aside)']);
    assert.equal(await tab.$eval('#figyelmeztetes', (banner) => banner.hidden), true);
    assert.match(await text(tab, '#nyertesek'), /: 0, 2 \(lines 1 and 3 of the file\)$/);
    assert.equal(await tab.$$eval('#grafikon rect.nyertes', (r) => r.length), 2);
    assert.equal(await tab.$$eval('#hibak li', (li) => li.length), 0);
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'eredmenyek-cim');
    // In file order, a switch away, which the worker gives.
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.click('#fajlsorrend');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.deepEqual(
        await tab.$$eval('#eredmeny tbody tr', (trs) => trs.map((tr) => tr.dataset.versenyzo)),
        ['0', '1', '2'],
    );
    await tab.click('#fajlsorrend');
    // The mean of all marks breaks the tie: 8.25 against 8.0.
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.select('#dontes', 'all');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.deepEqual(
        await tab.$$eval('#eredmeny tbody tr', (trs) => trs.map((tr) => [tr.dataset.versenyzo, tr.dataset.helyezes])),
        [['0', '1'], ['2', '2'], ['1', '3']],
    );
    await tab.select('#dontes', 'none');
    assert.deepEqual(outside, []);
});

await check('the checker: findings by line, linked, and the mended file', async () => {
    const { tab, outside } = await open();
    await score(tab, join(e2e, 'ellenor', 'mistakes', 't2.txt'));
    const findings = await tab.$$eval('#hibak li', (items) =>
        items.map((li) => [li.dataset.sor, li.querySelector('a').getAttribute('href')]),
    );
    const expected = readFileSync(join(e2e, 'ellenor', 'mistakes', 'stdout'), 'utf8')
        .split('\n')
        .map((line) => /^t2\.txt:(\d+):/.exec(line))
        .filter(Boolean)
        .map((match) => [match[1], `#sor-${match[1]}`]);
    assert.deepEqual(findings, expected);
    for (const [, target] of findings) {
        assert.ok(await tab.$(target), `no line ${target}`);
    }
    // The page names its own actions, not the checker's options.
    const words = await tab.$$eval('#hibak li', (items) => items.map((li) => li.textContent));
    assert.deepEqual(
        words.filter((w) => w.includes('--fix')),
        [],
    );
    assert.ok(words.some((w) => w.includes('the mended file (download it below)')));
    // The problems come first, under a banner, above the winners.
    assert.match(await text(tab, '#figyelmeztetes'), /^The file has 8 findings; the results below may be wrong/);
    const before = await tab.evaluate(
        () =>
            document.getElementById('hibak').compareDocumentPosition(document.getElementById('nyertesek')) &
            Node.DOCUMENT_POSITION_FOLLOWING,
    );
    assert.ok(before, 'the findings do not come before the winners');
    if (!firefox) {
        // A printout keeps the banner and the findings, and leaves out the page's own lines.
        await tab.emulateMediaType('print');
        const printed = (id) => tab.$eval(id, (element) => element.getClientRects().length > 0);
        for (const id of ['#figyelmeztetes', '#hibak']) {
            assert.ok(await printed(id), `${id} is not printed`);
        }
        for (const id of ['#szabaly', '#nyertesek', '#helyek']) {
            assert.ok(!(await printed(id)), `${id} is printed`);
        }
        await tab.emulateMediaType('screen');
    }
    assert.equal(await tab.$eval('#javitott', (b) => b.hidden), false);
    // The mended file scores at once, and fewer problems are left.
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.click('#javitottat');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.match(await text(tab, '#allapot'), /Done/);
    assert.ok((await tab.$$eval('#hibak li', (li) => li.length)) < 8);
    assert.deepEqual(outside, []);
});

await check('both languages, and the switch between them', async () => {
    const { tab } = await open('hu-HU');
    assert.equal(await tab.$eval('html', (h) => h.lang), 'hu');
    assert.equal(await text(tab, '#futtat'), 'Kiértékelés');
    await score(tab, join(e2e, 'ellenor', 'mistakes', 't2.txt'));
    assert.match(await text(tab, '#hibak li'), /versenyző/);
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.click('#nyelv');
    assert.equal(await tab.$eval('html', (h) => h.lang), 'en');
    assert.equal(await text(tab, '#futtat'), 'Score');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.match(await text(tab, '#hibak li'), /competitor/);
});

await check('a long file: the first 100 rows in the table, more on request, the whole output folded', async () => {
    const { tab } = await open();
    const rows = 201;
    await tab.$eval('#szoveg', (area, n) => (area.value = '1 2 3\n'.repeat(n)), rows);
    await tab.click('#futtat');
    await tab.waitForSelector('#kimenet[data-kesz]');
    const numbers = Array.from({ length: rows }, (_, k) => k).join('\t');
    assert.equal(await text(tab, '#kimenet'), `${'2:\t1\t2\t3\n'.repeat(rows)}A nyertesek:\n${numbers}\n`);
    assert.equal(await tab.$eval('#kimenet-doboz', (details) => details.open), false);
    const count = () => tab.$$eval('#eredmeny tbody tr', (trs) => trs.length);
    assert.equal(await count(), 100);
    assert.match(await text(tab, '#tobb'), /100 of 201/);
    for (const shown of [200, 201]) {
        await tab.click('#tobbet');
        await tab.waitForFunction((n) => document.querySelectorAll('#eredmeny tbody tr').length === n, {}, shown);
    }
    assert.equal(await tab.$eval('#tobbet', (button) => button.hidden), true);
    assert.equal(await text(tab, '#tobb'), '');
});

await check('the button scores what was chosen last, and says which', async () => {
    const { tab } = await open();
    const example = join(e2e, 'cases', 'worked-example');
    await score(tab, join(example, 't2.txt'));
    assert.equal(await text(tab, '#allapot'), 'Done (t2.txt): the results are below.');
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.click('#futtat');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.equal(await text(tab, '#kimenet'), readFileSync(join(example, 'stdout'), 'utf8'));
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.type('#szoveg', '5 6 7\n');
    await tab.click('#futtat');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.equal(await text(tab, '#kimenet'), '6:\t5\t6\t7\nA nyertesek:\n0\n');
    const accepted = await tab.$eval('#fajl', (input) => input.accept);
    assert.ok(accepted.includes('.csv') && accepted.includes('.tsv'), accepted);
});

await check('the sheet is headed by the contest, its date and the file, and prints so', async () => {
    const { tab } = await open();
    await tab.type('#cim', 'Spring cup');
    await tab.$eval('#datum', (input) => {
        input.value = '2026-04-18';
        input.dispatchEvent(new Event('input'));
    });
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.equal(await text(tab, '#fejlec'), 'Spring cup · 2026-04-18 · t2.txt');
    if (!firefox) {
        await tab.emulateMediaType('print');
        const shown = (id) => tab.$eval(id, (element) => element.getClientRects().length > 0);
        assert.ok(await shown('#fejlec'));
        assert.ok(!(await shown('#fejlec-fajl')), 'the file name is printed');
        assert.ok(await shown('#eredmeny'));
        assert.ok(!(await shown('#bemenet')));
        assert.ok(!(await shown('#csv')));
    }
});

await check('the language switch translates the results too', async () => {
    const { tab } = await open();
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.match(await text(tab, '#nyertesek'), /^Winning/);
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.click('#nyelv');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.match(await text(tab, '#nyertesek'), /^A nyertesek sorszáma: 0, 2 \(a fájl 1\. és 3\. sora\)$/);
});

await check('a row of 130,000 marks: the table and the chart hold it', async () => {
    const { tab } = await open();
    await tab.$eval('#szoveg', (area) => {
        area.value = `${Array.from({ length: 130000 }, (_, k) => k % 10).join(' ')}\n1 2 3\n`;
    });
    await tab.click('#futtat');
    await tab.waitForSelector('#kimenet[data-kesz]', { timeout: 120000 });
    assert.equal(await tab.$$eval('#eredmeny tbody tr', (trs) => trs.length), 2);
    assert.equal(await tab.$$eval('#grafikon rect', (bars) => bars.length), 2);
});

await check('the output downloads as eredmeny.txt', async () => {
    const saved = await downloaded('en', '#letolt', 'eredmeny.txt');
    assert.deepEqual(saved, readFileSync(join(e2e, 'cases', 'worked-example', 'stdout')));
});

await check('the table downloads as eredmeny.csv, in the language’s spreadsheet form, with the findings', async () => {
    const saved = await downloaded('hu-HU', '#csv', 'eredmeny.csv');
    const expected = join(e2e, 'eredmeny', 'csv-of-the-worked-example-in-hungarian', 'stdout');
    assert.deepEqual(saved, readFileSync(expected));
    // Under the table, after an empty row, a row for each finding.
    const mistakes = (await downloaded('en', '#csv', 'eredmeny.csv', [join(e2e, 'ellenor', 'mistakes', 't2.txt')])).toString();
    const [, findings] = mistakes.split('\n\nLine,Finding\n');
    assert.equal(findings.split('\n').filter((row) => /^\d+,/.test(row)).length, 8);
    assert.match(findings, /^\d+,"?line \d+ \(competitor \d+\)/);
});

// The example as a spreadsheet saves it as text: a heading, a names column, an empty cell where
// a judge gave no mark.
const named = join(mkdtempSync(join(tmpdir(), 'pontozas-names-')), 'nevek.tsv');
{
    const { writeFileSync } = await import('node:fs');
    const lines = readFileSync(join(e2e, 'cases', 'worked-example', 't2.txt'), 'utf8').split('\n');
    const names = ['Anna', 'Béla', 'Cili'];
    const cells = (line) => [...line.split(' '), '', '', '', '', ''].slice(0, 5).join('\t');
    writeFileSync(named, `Név\tB1\tB2\tB3\tB4\tB5\n${names.map((n, k) => `${n}\t${cells(lines[k])}\n`).join('')}`);
}

// The sheet's rows: name, place, category and line.
const sheetRows = (tab) =>
    tab.$$eval('#eredmeny tbody tr[data-versenyzo]', (trs) =>
        trs.map((tr) => [tr.dataset.nev, tr.dataset.helyezes, tr.querySelector('.technikai').textContent]),
    );

await check('an export: names from its column, the scorer on its marks alone, no second click', async () => {
    const { tab } = await open();
    await score(tab, named);
    assert.equal(await text(tab, '#kimenet'), readFileSync(join(e2e, 'cases', 'worked-example', 'stdout'), 'utf8'));
    assert.equal(await tab.$eval('#figyelmeztetes', (banner) => banner.hidden), true);
    assert.match(await text(tab, '#olvasva'), /^A spreadsheet's export: tabs between cells, a heading on line 1, names in column A/);
    // The lines are those of the file as chosen, its heading line 1.
    assert.deepEqual(await sheetRows(tab), [['Anna', '1', '2'], ['Cili', '1', '4'], ['Béla', '3', '3']]);
    assert.match(await text(tab, '#nyertesek'), /: 0, 2 \(Anna, line 2; Cili, line 4\)$/);
    const bars = await tab.$$eval('#grafikon text', (labels) => labels.map((l) => l.textContent));
    assert.deepEqual(bars, ['Anna', '8.25', 'Cili', '8.25', 'Béla', '8.16667']);
    // The bars start from zero: 8.16667 is nearly as long as 8.25.
    const widths = await tab.$$eval('#grafikon rect', (r) => r.map((bar) => Number(bar.getAttribute('width'))));
    assert.ok(widths[2] / widths[0] > 0.98, widths.join(' '));
    // That an export is no mark file for the scorer is the page's own business, no finding; its
    // fifth judge, who gave two competitors no mark, is a note.
    assert.equal(await text(tab, '#osszegzes'), '3 competitors, 0 findings, 1 note');
    assert.equal(await tab.$eval('#csakpontok', (button) => button.hidden), false);
    if (!firefox) {
        await tab.setViewport({ width: 900, height: 1000 });
        await tab.$eval('#eredmenyek', (element) => element.scrollIntoView());
        await tab.screenshot({ path: join(out, 'web-example.png'), fullPage: false });
    }
});

await check('above a sheet of categories no winners’ line names the best of them all', async () => {
    const { tab } = await open('hu');
    await score(tab, join(e2e, 'eredmeny', 'a-club-column-is-kept-beside-the-names', 'files', 'verseny.csv'));
    assert.equal(await tab.$eval('#nyertesek', (line) => line.hidden), false);
    await score(tab, join(e2e, 'eredmeny', 'abbreviated-headings-name-start-numbers-and-categories', 'files', 'verseny.csv'));
    assert.equal(await tab.$eval('#nyertesek', (line) => line.hidden), true);
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.equal(await tab.$eval('#nyertesek', (line) => line.hidden), false);
});

await check('a club column stands beside the names, and none where the file has no clubs', async () => {
    const { tab } = await open('hu');
    const shownClubs = () =>
        tab.$$eval('#eredmeny tbody td.kluboszlop', (tds) =>
            tds.filter((td) => getComputedStyle(td).display !== 'none').map((td) => td.textContent),
        );
    await score(tab, join(e2e, 'eredmeny', 'a-club-column-is-kept-beside-the-names', 'files', 'verseny.csv'));
    assert.deepEqual(await shownClubs(), ['Szegedi SE', 'MTK']);
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.deepEqual(await shownClubs(), []);
});

await check('an export: findings name its lines, no formula guard shows, what stops the sheet is said', async () => {
    const { tab } = await open();
    const { writeFileSync } = await import('node:fs');
    const file = join(mkdtempSync(join(tmpdir(), 'pontozas-names-')), 'verseny.csv');
    writeFileSync(file, 'Name;Judge 1;Judge 2;Judge 3\n+Anna;7;8;9\nBéla;8;eight;9\n=Cili;-1;7;8\n');
    await score(tab, file);
    const findings = await tab.$$eval('#hibak li', (items) => items.map((li) => li.dataset.sor));
    assert.ok(findings.includes('3'), findings.join(' '));
    const rows = await tab.$$eval('#eredmeny tbody tr[data-versenyzo]', (trs) =>
        trs.map((tr) => [tr.dataset.nev, tr.textContent]),
    );
    assert.deepEqual(rows.map((row) => row[0]).sort(), ['+Anna', '=Cili', 'Béla']);
    assert.ok(!rows.some((row) => row[1].includes("'")), rows.join(' '));
    // What stops the sheet is said on the page.
    writeFileSync(file, 'Name,J1,J2,J3\nAnna,8,5,9,7\nBela,7,8,9\n');
    await score(tab, file);
    assert.match(await text(tab, '#nevhiba'), /^line 2: line 2 has 5 cells, the first line 4/);
});

await check('320 pixels wide: the page never scrolls sideways, the table within itself', async () => {
    const { tab } = await open();
    await tab.setViewport({ width: 320, height: 800 });
    const { writeFileSync } = await import('node:fs');
    // A Latin-1 export whose cells the checker quotes, long and without a space.
    const latin = join(mkdtempSync(join(tmpdir(), 'pontozas-latin-')), 'verseny.csv');
    writeFileSync(latin, Buffer.from(`N\xe9v,B1,B2,B3\nNagy P\xe9ter,"8,6","8,6","8,6${',8'.repeat(60)}"\nKiss,7,8,9\n`, 'latin1'));
    for (const file of [join(e2e, 'ellenor', 'mistakes', 't2.txt'), named, latin]) {
        await score(tab, file);
        const wide = await tab.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(wide <= 320, `the page is ${wide} px wide on ${basename(file)}`);
    }
    // The chart gives way to the ranked list.
    assert.equal(await tab.$eval('#grafikon', (chart) => chart.getClientRects().length), 0);
});

await check('an export’s marks alone download as t2.txt, an absent judge a dash, and its names as nevek.txt', async () => {
    const saved = await downloaded('en', '#csakpontok', 't2.txt', [named]);
    // The example's marks, each line of four followed by a dash for the fifth judge's empty cell,
    // where the scorer stops reading.
    const example = readFileSync(join(e2e, 'cases', 'worked-example', 't2.txt'), 'utf8');
    const dashed = example.replace(/^(\S+ \S+ \S+ \S+)$/gm, '$1 -');
    assert.equal(saved.toString(), dashed);
    const names = await downloaded('en', '#nevfajl', 'nevek.txt', [named]);
    assert.equal(names.toString(), 'Anna\nBéla\nCili\n');
});

// Every form in which LibreOffice saves the tests' contest, in both locales, where LibreOffice
// is installed: the first screen gives the places, numbers, names and categories that the
// results sheet gives (spreadsheet/places.txt).
await check('every LibreOffice export gives the places, names and categories of the sheet', async () => {
    const { execFileSync } = await import('node:child_process');
    const forms = mkdtempSync(join(tmpdir(), 'pontozas-forms-'));
    try {
        execFileSync('sh', [join(e2e, '..', 'spreadsheet', 'exports.sh'), forms], { stdio: 'pipe' });
    } catch (error) {
        if (error.status === 77) {
            console.log('skipped: no LibreOffice');
            return;
        }
        throw error;
    }
    for (const language of ['en', 'hu-HU']) {
        const { tab } = await open(language);
        for (const locale of readdirSync(forms).sort()) {
            for (const form of readdirSync(join(forms, locale)).sort()) {
                const dir = join(forms, locale, form);
                await score(tab, join(dir, 'verseny.csv'));
                const rows = await tab.$$eval('#eredmeny tbody tr[data-versenyzo]', (trs) =>
                    trs.map((tr) => [tr.dataset.helyezes, tr.dataset.versenyzo, tr.dataset.nev, tr.dataset.kategoria]),
                );
                const expected = readFileSync(join(dir, 'expected'), 'utf8')
                    .split('\n')
                    .filter(Boolean)
                    .map((line) => line.split(',').slice(0, 4));
                assert.deepEqual(rows, expected, `${language}: ${locale} ${form}`);
                assert.equal(await tab.$eval('#olvasva', (note) => note.hidden), false);
            }
        }
        await tab.close();
    }
    rmSync(forms, { recursive: true, force: true });
});

await check('a names list names the competitors, when it names as many', async () => {
    const { tab } = await open('hu-HU');
    await tab.$eval('#nevek', (area) => (area.value = 'Anna\nBéla\nCili\n'));
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.deepEqual(await sheetRows(tab), [['Anna', '1', '1'], ['Cili', '1', '3'], ['Béla', '3', '2']]);
    assert.equal(await tab.$eval('#nevhiba', (notice) => notice.hidden), true);
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.$eval('#nevek', (area) => (area.value = 'Anna\nBéla\n'));
    await tab.click('#futtat');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.match(await text(tab, '#nevhiba'), /^A névsorban 2 név van, a fájlban 3 versenyző/);
    assert.equal(await tab.$$eval('#eredmeny tr[data-nev]', (trs) => trs.length), 0);
});

await check('another rule is the organiser’s choice, labelled as not the scorer’s', async () => {
    const { tab } = await open();
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    assert.match(await text(tab, '#szabaly'), /^Rule: the mean of the marks without the lowest and the highest; a tie shares its place\.$/);
    await tab.$eval('#kimenet', (element) => element.removeAttribute('data-kesz'));
    await tab.$eval('#elhagy', (input) => {
        input.value = '0';
        input.dispatchEvent(new Event('change'));
    });
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.match(await text(tab, '#szabaly'), /^Rule: the mean of all marks; .* not the scorer’s rule/);
    assert.equal(await tab.$eval('#helyek', (note) => note.hidden), true);
    // 8.25, 8.1 and 8.0: no tie under this rule.
    assert.deepEqual(
        (await sheetRows(tab)).map((row) => row[1]),
        ['1', '2', '3'],
    );
});

await check('a printout of the podium leaves out the places after the third, however it is printed', async () => {
    const { tab } = await open();
    await tab.$eval('#szoveg', (area) => (area.value = '1 2 3\n2 3 4\n3 4 5\n4 5 6\n5 6 7\n'));
    await tab.click('#futtat');
    await tab.waitForSelector('#kimenet[data-kesz]');
    assert.equal(await tab.$eval('#beillesztve', (notice) => notice.hidden), false);
    // The choice holds for the browser's own print, not only for the page's button.
    await tab.select('#nyomtat', 'dobogo');
    if (!firefox) {
        await tab.emulateMediaType('print');
        const printed = await tab.$$eval('#eredmeny tbody tr', (trs) =>
            trs.filter((tr) => tr.getClientRects().length > 0).map((tr) => tr.dataset.helyezes),
        );
        assert.deepEqual(printed, ['1', '2', '3']);
    }
});

// With PONTOZAS_WEB_BENCH=MARKGEN:FOLDER (the benchmark's generator and the folder of the native
// programs), the page's time on 100,000 and 1,000,000 rows of tenths and on one line of 20 MB,
// beside the native programs run one after another as the page runs them, from choosing the file
// to the finished page, and the longest pause of the page's own thread meanwhile (a timer that
// ticks every 10 ms, and how late it ticks); #kimenet must be the native scorer's output. Then
// the time from opening the page to its being ready, and to the example's finished results.
if (process.env.PONTOZAS_WEB_BENCH) {
    const [markgen, folder] = process.env.PONTOZAS_WEB_BENCH.split(':').map((p) => resolve(p));
    const { execFileSync } = await import('node:child_process');
    const { writeFileSync } = await import('node:fs');
    const runs = [
        ['pontozas'],
        ['pontozas-eredmeny', '--json', '--marks-out', 'pontok.txt'],
        ['pontozas-ellenor', '--json', '--judges', '--fix', 'fixed.txt', '--names-out', 'nevek.txt'],
    ];
    const shapes = [
        ['100,000 rows', () => execFileSync(markgen, ['100000', '1'], { maxBuffer: 1 << 30 })],
        ['1,000,000 rows', () => execFileSync(markgen, ['1000000', '1'], { maxBuffer: 1 << 30 })],
        ['a 20 MB line', () => `9 8 7\n${'8.5 '.repeat(5000000)}\n7 7 7\n`],
    ];
    console.log('file             page s   native s   page/native   longest pause ms');
    for (const [shape, made] of shapes) {
        const dir = mkdtempSync(join(tmpdir(), 'pontozas-bench-'));
        writeFileSync(join(dir, 't2.txt'), made());
        const begin = process.hrtime.bigint();
        const outputs = runs.map(([program, ...args]) =>
            execFileSync(join(folder, program), args, { cwd: dir, maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'inherit'] }),
        );
        const nativeSeconds = Number(process.hrtime.bigint() - begin) / 1e9;
        const tab = await browser.newPage();
        await tab.evaluateOnNewDocument(() => {
            let last = performance.now();
            window.longestPause = 0;
            setInterval(() => {
                const now = performance.now();
                window.longestPause = Math.max(window.longestPause, now - last - 10);
                last = now;
            }, 10);
        });
        await tab.goto(url);
        await tab.waitForFunction(() => !document.getElementById('futtat').disabled);
        await tab.evaluate(() => (window.longestPause = 0));
        const started = Date.now();
        await score(tab, join(dir, 't2.txt'));
        const pageSeconds = (Date.now() - started) / 1000;
        const pause = await tab.evaluate(() => window.longestPause);
        const same = (await text(tab, '#kimenet')) === outputs[0].toString();
        await tab.close();
        rmSync(dir, { recursive: true, force: true });
        const ratio = (pageSeconds / nativeSeconds).toFixed(2);
        const line = `${shape.padEnd(15)}  ${pageSeconds.toFixed(2)}   ${nativeSeconds.toFixed(2)}   ${ratio}   ${pause.toFixed(0)}`;
        console.log(same ? line : `${line}   FAILED: the output is not the scorer's`);
        if (!same) {
            failed();
        }
    }
    const tab = await browser.newPage();
    const opened = Date.now();
    await tab.goto(url);
    await tab.waitForFunction(() => !document.getElementById('futtat').disabled);
    const ready = (Date.now() - opened) / 1000;
    await score(tab, join(e2e, 'cases', 'worked-example', 't2.txt'));
    const done = (Date.now() - opened) / 1000;
    console.log(`from opening the page: ready in ${ready.toFixed(2)} s, the example's results in ${done.toFixed(2)} s`);
}

await done();
