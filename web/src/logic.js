// What the page reads from the programs' output, apart from the page itself, so that node's test
// runner tests it: the scorer's table and winners, places, the checker's records, the results
// sheet.

// The scorer's output: table lines "score:\tmark\tmark...", "A nyertesek:", the winners.
export function parse(out) {
    const lines = out.split('\n');
    const heading = lines.indexOf('A nyertesek:');
    const rows = lines.slice(0, Math.max(heading, 0)).map((line, i) => {
        const colon = line.indexOf(':\t');
        const marks = line.slice(colon + 2);
        return { number: i, score: line.slice(0, colon), marks: marks === '' ? [] : marks.split('\t') };
    });
    const winners = heading >= 0 && lines[heading + 1] ? lines[heading + 1].split('\t').map(Number) : [];
    return { rows, winners };
}

// Standard competition ranking: the winners are first; the others follow by their printed
// scores, after all the winners.
export function places(rows, winners) {
    const first = new Set(winners);
    // The others' scores, highest first: a row's place follows from how many stand above it.
    const others = rows
        .filter((r) => r.score !== 'nan' && !first.has(r.number))
        .map((r) => Number(r.score))
        .sort((a, b) => b - a);
    const above = (score) => {
        let low = 0;
        let high = others.length;
        while (low < high) {
            const middle = (low + high) >> 1;
            if (others[middle] > score) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    };
    for (const row of rows) {
        if (first.has(row.number)) {
            row.place = 1;
        } else if (row.score !== 'nan') {
            row.place = first.size + above(Number(row.score)) + 1;
        }
    }
}

// The checker's records (JSON Lines, --json --fix): the findings and notes of t2.txt, its
// summary, and whether a mended copy was written. Each record is one line whatever bytes the
// file holds, as JSON escapes every line end within a message.
export function records(stdout) {
    const all = stdout
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => JSON.parse(line));
    const own = all.filter((r) => r.file === 't2.txt');
    return {
        findings: own.filter((r) => r.severity === 'finding' || r.severity === 'note'),
        summary: own.find((r) => r.severity === 'summary'),
        written: all.some((r) => r.severity === 'fix' && r.written),
    };
}

// The rows of a CSV text, each a list of its cells: fields separated by sep, a field in
// quotation marks holding separators, line ends and doubled quotation marks; a byte-order mark
// first is no part of it.
export function csv(text, sep = ',') {
    const rows = [];
    let row = [];
    let cell = '';
    let quoted = false;
    const body = text.replace(/^\uFEFF/, '');
    for (let k = 0; k < body.length; k++) {
        const c = body[k];
        if (quoted) {
            if (c === '"' && body[k + 1] === '"') {
                cell += '"';
                k++;
            } else if (c === '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c === '"') {
            quoted = true;
        } else if (c === sep) {
            row.push(cell);
            cell = '';
        } else if (c === '\n' || c === '\r') {
            if (c === '\r' && body[k + 1] === '\n') {
                k++;
            }
            row.push(cell);
            rows.push(row);
            row = [];
            cell = '';
        } else {
            cell += c;
        }
    }
    if (cell !== '' || row.length > 0) {
        row.push(cell);
        rows.push(row);
    }
    return rows;
}

// The results sheet, from the English CSV of pontozas-eredmeny: one entry a competitor, in the
// sheet's order (by place), with its place (null without a score), line (from 1), the scorer's
// number (from 0), name (when the sheet has names), score, and marks, each with whether it
// is set aside; and the note.
export function sheet(text) {
    const [header = [], ...rows] = csv(text);
    const named = header.includes('Name');
    return rows.map((cells) => {
        const [place, line, number, ...rest] = cells;
        const name = named ? rest.shift() : undefined;
        const [score = '', marks = '', note = ''] = rest;
        return {
            place: place === '' ? null : Number(place),
            line: Number(line),
            number: Number(number),
            name,
            score,
            marks: marks
                .split(' ')
                .filter((m) => m !== '')
                .map((m) => ({ mark: m.replace(/^\[|\]$/g, ''), aside: m.startsWith('[') })),
            note,
        };
    });
}
