// Tests what the page reads from the programs' output, under node's own test runner.
//
// Usage: node --test logic.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parse, places, records, struck } from '../src/logic.js';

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

test('places: the winners share first place, then the next place skips', () => {
    const table = [
        { number: 0, score: '9' },
        { number: 1, score: '8' },
        { number: 2, score: '9' },
        { number: 3, score: 'nan' },
        { number: 4, score: '8' },
        { number: 5, score: '7' },
    ];
    places(table, [0, 2]);
    assert.deepEqual(
        table.map((r) => r.place),
        [1, 3, 1, undefined, 3, 5],
    );
});

test('struck: one lowest and one highest mark, the first of equal ones, none under three', () => {
    const cases = [
        [['7.5', '8', '9', '8.5'], [0, 2]],
        [['9', '9', '9'], [0, 1]],
        [['8', '9'], []],
        [['10', '1', '5', '1', '10'], [0, 1]],
    ];
    for (const [marks, expected] of cases) {
        assert.deepEqual([...struck(marks)].sort(), expected, marks.join(' '));
    }
    // A row wider than a call takes arguments.
    const wide = Array.from({ length: 300000 }, (_, k) => String(k % 7));
    assert.deepEqual([...struck(wide)].sort((a, b) => a - b), [0, 6]);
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
