// Tests the page on a contest of several parts in a headless browser: several files chosen at
// once give the results sheet's totals and places of the command line, with the factors typed with
// decimal commas and the decimals chosen, by line and by name, and its CSV to download; the
// parts' order changes with their buttons; each part's findings stand under its file's name; and
// a single file after them gives its own sheet again.
//
// Usage: node parts.test.mjs NODE_MODULES PAGE.html E2E_DIR OUT_DIR [BROWSER], as browser.mjs says.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { check, done, downloaded, e2e, finished, open, score, text } from './browser.mjs';

const sheets = join(e2e, 'eredmeny');
const skating = join(sheets, 'figure-skating-components-add-their-rounded-weighted-scores');
const named = join(sheets, 'figure-skating-components-matched-by-name-in-hungarian');
// The five components' files of a case: C1.txt … C5.txt, or K1.csv … K5.csv.
const components = (dir, stem, ext) => [1, 2, 3, 4, 5].map((k) => join(dir, 'files', `${stem}${k}.${ext}`));

// The rows of the table: each competitor's number, place, name and total, as the hooks give them.
const rows = (tab) =>
    tab.$$eval('#eredmeny tbody tr[data-versenyzo]', (trs) =>
        trs.map((tr) => [tr.dataset.versenyzo, tr.dataset.helyezes, tr.dataset.nev ?? null, tr.dataset.osszeg]),
    );

// Types value in the field, as a user who then leaves it.
const type = (field, value) =>
    field.evaluate((element, typed) => {
        element.value = typed;
        element.dispatchEvent(new Event('change'));
    }, value);

// Types the factors, decimal commas and all, and the decimals, and waits for the sheet again:
// after each, or, where together, once, as a quick user's changes come while the sheet runs.
async function choose(tab, factors, decimals, together = false) {
    const fields = [...(await tab.$$('#reszlista .suly')), await tab.$('#tizedesek')];
    const values = [...factors, decimals];
    assert.equal(fields.length, values.length);
    if (together) {
        await finished(tab, () => Promise.all(fields.map((field, k) => type(field, values[k]))));
        return;
    }
    for (const [k, field] of fields.entries()) {
        await finished(tab, () => type(field, values[k]));
    }
}

const factors = ['0,8', '0,8', '1,6', '1,6', '2,0'];

await check('five components by line: the totals and places of the command line, to the cent', async () => {
    const { tab, outside } = await open();
    await score(tab, ...components(skating, 'C', 'txt'));
    await choose(tab, factors, '2');
    // The command line's CSV: Place, Line, No., each part and its weighted score, Total, Note.
    const expected = readFileSync(join(skating, 'stdout'), 'utf8')
        .replace(/^\uFEFF/, '')
        .split('\n')
        .slice(1)
        .filter(Boolean)
        .map((line) => line.split(','))
        .map((cells) => [cells[2], cells[0], null, cells[cells.length - 2]]);
    assert.deepEqual(await rows(tab), expected);
    const headings = await tab.$$eval('#eredmeny thead th', (ths) => ths.map((th) => th.textContent));
    assert.deepEqual(headings.slice(5, 8), ['C1', 'C1 ×0.8', 'C2']);
    assert.equal(headings[headings.length - 3], 'Total');
    assert.match(await text(tab, '#nyertesek'), /^First place: line 1\.$/);
    // The parts' order changes with their buttons; the totals do not.
    await finished(tab, () => tab.click('#reszlista li:first-child button:last-child'));
    const moved = await tab.$$eval('#reszlista li', (items) => items.map((li) => li.dataset.resz));
    assert.deepEqual(moved.slice(0, 2), ['C2.txt', 'C1.txt']);
    assert.deepEqual(
        (await tab.$$eval('#eredmeny thead th', (ths) => ths.map((th) => th.textContent))).slice(5, 7),
        ['C2', 'C2 ×0.8'],
    );
    assert.deepEqual(await rows(tab), expected);
    assert.deepEqual(outside, []);
});

await check('the contest’s table downloads as the command line writes it', async () => {
    const saved = await downloaded('en', '#csv', 'eredmeny.csv', components(skating, 'C', 'txt'), (tab) =>
        choose(tab, factors, '2'),
    );
    assert.deepEqual(saved, readFileSync(join(skating, 'stdout')));
});

await check('five components by name, each file in its own order, in Hungarian, the factors typed quickly', async () => {
    const { tab } = await open('hu');
    await score(tab, ...components(named, 'K', 'csv'));
    await choose(tab, factors, '2', true);
    // The command line's text sheet: its first table's rows, each ending in the total.
    const table = readFileSync(join(named, 'stdout'), 'utf8').split('\n\n')[0].split('\n').slice(3);
    const expected = table.map((line) => {
        const cells = line.trim().split(/\s{2,}/);
        return [cells[0].replace('.', ''), cells[3], cells[cells.length - 1]];
    });
    assert.deepEqual(
        (await rows(tab)).map(([, place, name, total]) => [place, name, total]),
        expected,
    );
    assert.match(await text(tab, '#olvasva'), /^K1: Táblázatból mentett fájl: /);
    assert.match(await text(tab, '#nyertesek'), /^Első hely: Kiss Anna\.$/);
});

await check('parts under LibreOffice’s export names, accents and all, give the sheet of plain names', async () => {
    const { tab } = await open('hu');
    await score(tab, ...components(named, 'K', 'csv'));
    const plain = await rows(tab);
    const dir = mkdtempSync(join(tmpdir(), 'pontozas-parts-'));
    const sheets = ['Korcsolyázás', 'Átmenetek', 'Előadás', 'Kompozíció', 'Zene'];
    const renamed = components(named, 'K', 'csv').map((file, k) => {
        const to = join(dir, `c-mukorcsolya-${sheets[k]}.csv`);
        writeFileSync(to, readFileSync(file));
        return to;
    });
    await score(tab, ...renamed);
    assert.deepEqual(await rows(tab), plain);
    const headings = await tab.$$eval('#eredmeny thead th', (ths) => ths.map((th) => th.textContent));
    assert.ok(sheets.every((sheet) => headings.includes(`c-mukorcsolya-${sheet}`)), headings.join(', '));
});

await check('each part’s findings stand under its file’s name, and one file then scores as before', async () => {
    const { tab } = await open();
    const dir = mkdtempSync(join(tmpdir(), 'pontozas-parts-'));
    writeFileSync(join(dir, 'first.txt'), '8 8 8\n7 7 7\n');
    writeFileSync(join(dir, 'second.txt'), '8 8 8\n7,5 8 9\n');
    await score(tab, join(dir, 'first.txt'), join(dir, 'second.txt'));
    const items = await tab.$$eval('#hibak li', (lis) =>
        lis.map((li) => [li.className, li.dataset.resz ?? null, li.dataset.sor ?? null]),
    );
    assert.deepEqual(items[0], ['reszcim', null, null]);
    assert.ok(items.slice(1).every(([, part]) => part === 'second.txt'));
    assert.ok(items.some(([, , line]) => line === '2'));
    assert.match(await text(tab, '#osszegzes'), /^2 parts, [1-9]/);
    assert.equal(await tab.$eval('#kimenet-resz', (element) => element.hidden), true);
    // One file again: the scorer's output, the one-file table, and no parts.
    const example = join(e2e, 'cases', 'worked-example');
    await score(tab, join(example, 't2.txt'));
    assert.equal(await text(tab, '#kimenet'), readFileSync(join(example, 'stdout'), 'utf8'));
    assert.equal(await tab.$eval('#reszek', (element) => element.hidden), true);
    const headings = await tab.$$eval('#eredmeny thead th', (ths) => ths.map((th) => th.textContent));
    assert.deepEqual(headings.slice(0, 6), ['Place', 'Start no.', 'Name', 'Club', 'Category', 'Score']);
    assert.deepEqual(
        (await rows(tab)).map(([number, place]) => [number, place]),
        [['0', '1'], ['2', '1'], ['1', '3']],
    );
});

await done();
