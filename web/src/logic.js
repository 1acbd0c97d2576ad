// What the page reads from the programs' output and from a file, apart from the page itself, so
// that node's test runner tests it: the scorer's table and winners, the checker's records, the
// results sheet, a names column.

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

// A finding's message without the advice to run the checker with --max, which the page has no
// control for: "; --max 10 reports every mark above 10", or its Hungarian words.
export function withoutOptions(message) {
    return message
        .replace(/; --max (\S+) reports every mark above \1/, '')
        .replace(/; a --max (\S+) kapcsolóval az ellenőrző minden \1 fölötti bírói pontot jelez/, '');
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

// Rows of cells as pontozas-eredmeny --csv writes them, each line ended by a line feed: cells
// separated by sep; a cell that holds sep, a quotation mark or a line end in quotation marks,
// its quotation marks doubled; one that a spreadsheet would take for a formula after an
// apostrophe.
export function csvRows(rows, sep) {
    const cell = (text) => {
        const safe = /^[=+\-@\t\r]/.test(text) ? `'${text}` : text;
        return safe.includes(sep) || /["\r\n]/.test(safe) ? `"${safe.replaceAll('"', '""')}"` : safe;
    };
    return rows.map((row) => `${row.map(cell).join(sep)}\n`).join('');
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

const TAB = 0x09;
const SEMICOLON = 0x3b;
const LINE_FEED = 0x0a;
const CARRIAGE_RETURN = 0x0d;

// A cell that a judge's mark stands in: a number with a decimal point or comma, or a lone "-"
// for an absent judge.
const MARK = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$|^-$/;
const isMark = (cell) => MARK.test(cell.trim());
// A cell that says why a competitor has no marks: did not start, did not finish, disqualified.
const NO_SCORE = /^(DNS|DNF|DSQ|DQ|DNQ|DNC|DNP|ABS|WD)$/i;

// The lines of a file's bytes, each without its line feed; the last one only if it holds bytes.
function byteLines(bytes) {
    const lines = [];
    let start = 0;
    for (let k = 0; k <= bytes.length; k++) {
        if (k === bytes.length ? k > start : bytes[k] === LINE_FEED) {
            lines.push(bytes.subarray(start, k));
            start = k + 1;
        }
    }
    return lines;
}

const ascii = (bytes) => String.fromCharCode(...bytes.subarray(0, 64));
const withoutCr = (line) => (line[line.length - 1] === CARRIAGE_RETURN ? line.subarray(0, -1) : line);

// A line's first cell and the rest after its separator, or null when it has no separator.
function split(line, separator) {
    const at = line.indexOf(separator);
    return at < 0 ? null : { first: line.subarray(0, at), rest: line.subarray(at + 1) };
}

// A names column: the first cell of each line of a TAB-separated or semicolon export, which is
// not a mark on most lines while the rest of each line holds marks. Returns null without one;
// else the names, a names file (one per line, as --names reads) for the competitors the scorer
// reads (the lines before the first empty one), the mark file without the names (every other
// byte as it was), and whether line 1, a heading of the columns with no mark, was left out.
export function namesColumn(bytes) {
    const lines = byteLines(bytes);
    const end = lines.findIndex((line) => withoutCr(line).length === 0);
    const read = end < 0 ? lines : lines.slice(0, end);
    if (read.length < 2) {
        return null;
    }
    for (const separator of [TAB, SEMICOLON]) {
        const cells = read.map((line) => split(line, separator));
        const rest = (c) => ascii(c.rest).split(separator === TAB ? /\s+/ : /[;\s]+/);
        // Line 1 heads the columns when no cell after its first is a mark or says why there is none.
        const told = (word) => isMark(word) || NO_SCORE.test(word);
        const heading = (c) => c !== null && !isMark(ascii(c.first)) && !rest(c).some(told);
        const header = heading(cells[0]);
        const body = cells.slice(header ? 1 : 0);
        const named = body.filter((c) => c !== null && !isMark(ascii(c.first)) && rest(c).some(isMark));
        if (body.length > 0 && body.every((c) => c !== null) && named.length * 2 > body.length) {
            return column(bytes, lines, cells, header, read.length);
        }
    }
    return null;
}

// The parts of namesColumn's answer, from the file's lines and their cells at the separator:
// the first read lines lose their first cells, and line 1 goes whole when it is the heading.
function column(bytes, lines, cells, header, read) {
    const from = header ? 1 : 0;
    const names = cells.slice(from).map((c) => new TextDecoder('utf-8').decode(c.first).trim());
    const parts = lines.slice(from).map((line, k) => (k + from < read ? cells[k + from].rest : line));
    const ended = bytes[bytes.length - 1] === LINE_FEED;
    const marks = new Uint8Array(Math.max(0, parts.reduce((n, part) => n + part.length + 1, ended ? 0 : -1)));
    let at = 0;
    parts.forEach((part, k) => {
        marks.set(part, at);
        at += part.length;
        if (k < parts.length - 1 || ended) {
            marks[at++] = LINE_FEED;
        }
    });
    const namesFile = new TextEncoder().encode(names.map((name) => `${name}\n`).join(''));
    return { names, namesFile, marks, header };
}
