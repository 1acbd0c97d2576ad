// Tests what the page reads from the programs' output, under node's own test runner.
//
// Usage: node --test logic.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    contest,
    csvRows,
    factor,
    marks,
    namesCount,
    records,
    sheet,
    winners,
    withoutOptions,
} from '../src/logic.js';

test('winners reads the scorer’s winners from the end of its output', () => {
    assert.deepEqual(winners('8.25:\t7.5\t8\t9\t8.5\nnan:\t9\n8.25:\t8\t8\t9\t9\nA nyertesek:\n0\t2\n'), [0, 2]);
    assert.deepEqual(winners('A nyertesek:\n'), []);
    assert.deepEqual(winners(''), []);
});

test('records: the file’s findings, notes, panel, judges and summary, and whether a copy was written', () => {
    const lines = [
        { file: 't2.txt', line: 2, severity: 'finding', where: 'line 2 (competitor 1)', message: 'a\u2028b\rc', fix: true },
        { file: 't2.txt', line: 4, severity: 'note', where: 'line 4 (competitor 3)', message: 'the same marks', fix: false },
        { file: 't2.txt', severity: 'panel', judges: 3, lines: 4, left_out: 0, spread: 0.25, message: '' },
        { file: 't2.txt', severity: 'judge', judge: 1, level: 0.5, spread: 0.25, message: '' },
        { file: 't2.txt', severity: 'summary', competitors: 4, findings: 1, notes: 1, message: 't2.txt: 4 competitors' },
        { file: 'fixed.txt', severity: 'judge', judge: 1, level: 0, spread: 0, message: '' },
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
    assert.equal(read.panel.judges, 3);
    assert.deepEqual(read.judges.map((j) => [j.judge, j.level]), [[1, 0.5]]);
    assert.equal(read.written, true);
    assert.equal(records('').written, false);
    assert.equal(records('').panel, null);
});

test('sheet reads the results sheet’s records: an export’s note, then the competitors', () => {
    const row = { place: 1, line: 2, number: 0, start: '7', name: 'Kiss, Anna', category: 'U12', score: '9', marks: '[8] 9 [10]', why: '' };
    const note = { note: 'a spreadsheet’s export: tabs between cells', encoding: 'windows-1250' };
    const read = sheet(`${JSON.stringify(note)}\n${JSON.stringify(row)}\n`);
    assert.deepEqual(read, { note: note.note, encoding: 'windows-1250', rows: [row] });
    assert.deepEqual(sheet(`${JSON.stringify(row)}\n`), { note: null, encoding: null, rows: [row] });
});

test('marks reads a row’s marks as far as they are shown, and counts the rest', () => {
    assert.deepEqual(marks('9 [8.5] – 8', 2), {
        shown: [
            { mark: '9', aside: false },
            { mark: '8.5', aside: true },
        ],
        more: 2,
    });
    assert.deepEqual(marks('[7] 8 [9]', 5).shown.map((m) => m.aside), [true, false, true]);
    assert.deepEqual(marks('', 5), { shown: [], more: 0 });
    assert.equal(marks('1 '.repeat(100000).trim(), 60).more, 100000 - 60);
});

test('csvRows writes cells as the sheet’s CSV does, guarding those a spreadsheet would run', () => {
    const rows = [[], ['3', 'line 3: "9,1", not 9.1'], ['4', '=SUM(A1)'], ['5', 'two\nlines; one cell']];
    assert.equal(csvRows(rows, ';'), '\n3;"line 3: ""9,1"", not 9.1"\n' + "4;'=SUM(A1)\n" + '5;"two\nlines; one cell"\n');
    for (const start of ['=', '+', '-', '@']) {
        assert.equal(csvRows([[`${start}1+1`]], ','), `'${start}1+1\n`, `a cell that starts with ${start}`);
    }
    assert.equal(csvRows([['\t1'], ['\r1']], ','), '\'\t1\n"\'\r1"\n');
    for (const text of ['1+1', 'Anna', ' =1', "'=1", '8.5']) {
        assert.equal(csvRows([[text]], ';'), `${text}\n`);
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

test('contest reads the parts’ notes, then the competitors with their totals', () => {
    const note = { part: 'r1', note: 'a spreadsheet’s export', encoding: 'UTF-8' };
    const row = { place: 1, line: 2, number: 0, parts: [{ score: '8', weighted: '4' }], total: '4', why: '' };
    const read = contest(`${JSON.stringify(note)}\n${JSON.stringify(row)}\n`);
    assert.deepEqual(read.notes, [note]);
    assert.deepEqual(read.rows, [row]);
});

test('factor takes a decimal point or comma, and nothing else', () => {
    for (const [typed, taken] of [
        ['0,8', '0.8'],
        [' 1.6 ', '1.6'],
        ['2', '2'],
        ['1,2,3', null],
        ['-1', null],
        ['.5', null],
        ['', null],
        ['1e3', null],
    ]) {
        assert.equal(factor(typed), taken, typed);
    }
});

test('namesCount reads the counts of a names list of another length from the sheet’s record', () => {
    assert.deepEqual(namesCount('{"error":"names-count","names":2,"competitors":3}\n'), { names: 2, competitors: 3 });
    assert.equal(namesCount('{"place":1,"line":1,"number":0}\n'), null);
    assert.equal(namesCount(''), null);
});
