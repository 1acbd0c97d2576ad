// Tests what the page reads from the programs' output, under node's own test runner.
//
// Usage: node --test logic.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { csv, csvRows, namesColumn, parse, records, sheet, withoutOptions } from '../src/logic.js';

test('parse reads the score table and the winners, marks as the scorer prints them', () => {
    const { rows, winners } = parse('8.25:\t7.5\t8\t9\t8.5\nnan:\t9\n8.25:\t8\t8\t9\t9\nA nyertesek:\n0\t2\n');
    assert.deepEqual(winners, [0, 2]);
    assert.deepEqual(
        rows.map((r) => [r.number, r.score, r.marks]),
        [
            [0, '8.25', ['7.5', '8', '9', '8.5']],
            [1, 'nan', ['9']],
            [2, '8.25', ['8', '8', '9', '9']],
        ],
    );
    assert.deepEqual(parse('A nyertesek:\n'), { rows: [], winners: [] });
    assert.deepEqual(parse('nan:\t\nA nyertesek:\n').rows[0].marks, []);
});

test('records: the file’s findings, notes and summary, and whether a copy was written', () => {
    const lines = [
        { file: 't2.txt', line: 2, severity: 'finding', where: 'line 2 (competitor 1)', message: 'a\u2028b\rc', fix: true },
        { file: 't2.txt', line: 4, severity: 'note', where: 'line 4 (competitor 3)', message: 'the same marks', fix: false },
        { file: 't2.txt', severity: 'summary', competitors: 4, findings: 1, notes: 1, message: 't2.txt: 4 competitors' },
        { file: 't2.txt', line: 2, severity: 'mending', message: 'decimal commas to points' },
        { file: 't2.txt', severity: 'fix', out: 'fixed.txt', written: true },
        { file: 'fixed.txt', line: 4, severity: 'note', where: 'line 4', message: 'the same marks', fix: false },
        { file: 'fixed.txt', severity: 'summary', competitors: 4, findings: 0, notes: 1, message: '' },
    ];
    const read = records(lines.map((r) => JSON.stringify(r)).join('\n') + '\n');
    assert.deepEqual(
        read.findings.map((f) => [f.line, f.severity, f.message]),
        [
            [2, 'finding', 'a\u2028b\rc'],
            [4, 'note', 'the same marks'],
        ],
    );
    assert.equal(read.summary.competitors, 4);
    assert.equal(read.written, true);
    assert.equal(records('').written, false);
});

test('csv reads quoted cells, doubled quotation marks, line ends and the byte-order mark', () => {
    assert.deepEqual(csv('\uFEFFa,b\r\n"x, ""y""",2\n'), [
        ['a', 'b'],
        ['x, "y"', '2'],
    ]);
    assert.deepEqual(csv('1;2,5\n', ';'), [['1', '2,5']]);
});

test('sheet reads the results sheet: places, lines, numbers, names, marks set aside', () => {
    const text =
        '\uFEFFPlace,Line,No.,Name,Score,Marks,Note\n1,1,0,"Kiss, Anna",9,[8] 9 [10],\n' +
        ',2,1,Béla,,8 9,"no score: 2 marks, fewer than 3"\n';
    const [first, second] = sheet(text);
    assert.deepEqual(first, {
        place: 1,
        line: 1,
        number: 0,
        name: 'Kiss, Anna',
        score: '9',
        marks: [
            { mark: '8', aside: true },
            { mark: '9', aside: false },
            { mark: '10', aside: true },
        ],
        note: '',
    });
    assert.equal(second.place, null);
    assert.equal(sheet('Place,Line,No.,Score,Marks,Note\n3,3,2,8,[7] 8 [9],\n')[0].name, undefined);
});

test('namesColumn takes the first cells of a TAB or semicolon export and keeps every other byte', () => {
    const bytes = (text) => new TextEncoder().encode(text);
    const read = (text) => {
        const found = namesColumn(bytes(text));
        return found && [found.names, new TextDecoder().decode(found.marks), found.header];
    };
    const cases = [
        ['Anna\t8\t9\t7\nBéla\t9,5\t9\t8', [['Anna', 'Béla'], '8\t9\t7\n9,5\t9\t8', false]],
        ['Név;B1;B2;B3\r\nAnna;8;9;7\r\n Béla ;9;-;8\r\n', [['Anna', 'Béla'], 'Anna;8;9;7\r\n'.slice(5) + '9;-;8\r\n', true]],
        // Lines after the first empty one are not the scorer's competitors: they stay whole.
        ['Anna\t8 9 7\nBéla\t9 9 8\n\nCili\t7 7 7\n', [['Anna', 'Béla'], '8 9 7\n9 9 8\n\nCili\t7 7 7\n', false]],
        // A first competitor who did not start is no heading.
        ['Anna\tDNS\nBéla\t9\t9\t8\nCili\t7\t7\t7\n', [['Anna', 'Béla', 'Cili'], 'DNS\n9\t9\t8\n7\t7\t7\n', false]],
        // A name standing alone on a line is not cut out; marks stay marks.
        ['Anna\t8\t9\t7\nBéla\n', null],
        ['8\t9\t7\n9\t9\t8\n', null],
        ['8,5;9;7\n9;9,5;8\n', null],
        ['Anna 8 9 7\nBéla 9 9 8\n', null],
        ['Anna\t8\t9\t7\n', null],
    ];
    for (const [text, expected] of cases) {
        assert.deepEqual(read(text), expected, JSON.stringify(text));
    }
    const found = namesColumn(bytes('\uFEFFAnna\t8\t9\t7\nBéla\t9\t9\t8\n'));
    assert.deepEqual(found.names, ['Anna', 'Béla']);
    assert.equal(new TextDecoder().decode(found.namesFile), 'Anna\nBéla\n');
});

test('csvRows writes cells as the sheet’s CSV does, and csv reads them back', () => {
    const rows = [[], ['3', 'line 3: "9,1", not 9.1'], ['4', '=SUM(A1)'], ['5', 'two\nlines; one cell']];
    const written = csvRows(rows, ';');
    assert.equal(written, '\n3;"line 3: ""9,1"", not 9.1"\n' + "4;'=SUM(A1)\n" + '5;"two\nlines; one cell"\n');
    assert.deepEqual(csv(written, ';').slice(1), [['3', 'line 3: "9,1", not 9.1'], ['4', "'=SUM(A1)"], ['5', 'two\nlines; one cell']]);
});

test('csvRows guards each cell that a spreadsheet would run as a formula, and only those', () => {
    const cellOf = (text) => csv(csvRows([[text]], ';'), ';')[0][0];
    for (const start of ['=', '+', '-', '@', '\t', '\r']) {
        assert.equal(cellOf(`${start}1+1`), `'${start}1+1`, `a cell that starts with ${JSON.stringify(start)}`);
    }
    for (const text of ['1+1', 'Anna', ' =1', "'=1", '8.5']) {
        assert.equal(cellOf(text), text);
    }
});

test('withoutOptions leaves out the advice to give --max, in either language', () => {
    assert.equal(
        withoutOptions('the mark 98 lies far from the other marks of its line: a typing error, 98 for 9.8?; --max 10 reports every mark above 10'),
        'the mark 98 lies far from the other marks of its line: a typing error, 98 for 9.8?',
    );
    assert.equal(
        withoutOptions('elírás, 98 a 9.8 helyett?; a --max 10 kapcsolóval az ellenőrző minden 10 fölötti bírói pontot jelez'),
        'elírás, 98 a 9.8 helyett?',
    );
    assert.equal(withoutOptions('a decimal comma'), 'a decimal comma');
});
