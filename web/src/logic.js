// What the page reads from the programs' output, apart from the page itself, so that node's test
// runner tests it: the scorer's winners, the checker's records, the results sheet's records, of
// one file and of a contest's parts, a row's marks, a part's factor as typed, and the rows of a
// CSV that the page writes.

const WINNERS = 'A nyertesek:\n';

// The scorer's winners, by its numbers: the line after "A nyertesek:", its last line but one.
// Read from the end, as the table before it may be long.
export function winners(out) {
    const at = out.lastIndexOf(WINNERS);
    const line = at < 0 ? '' : out.slice(at + WINNERS.length).split('\n')[0];
    return line === '' ? [] : line.split('\t').map(Number);
}

// The lines of text that stand alone on each line, without the empty last one.
const lines = (text) => text.split('\n').filter((line) => line !== '');

// The checker's records (JSON Lines, --json --fix --judges): the findings and notes of t2.txt,
// its panel of judges and each judge's report, its summary, and whether a mended copy was
// written. Each record is one line whatever bytes the
// file holds, as JSON escapes every line end within a message. That a spreadsheet's export is no
// mark file for the scorer is no finding here, as the page scores its marks alone and says what
// it read.
export function records(stdout) {
    const all = lines(stdout).map((line) => JSON.parse(line));
    const own = all.filter((r) => r.file === 't2.txt' && r.kind !== 'spreadsheet-export');
    return {
        findings: own.filter((r) => r.severity === 'finding' || r.severity === 'note'),
        panel: own.find((r) => r.severity === 'panel') ?? null,
        judges: own.filter((r) => r.severity === 'judge'),
        summary: own.find((r) => r.severity === 'summary'),
        written: all.some((r) => r.severity === 'fix' && r.written),
    };
}

// The results sheet's records (pontozas-eredmeny --json): the note of an export and its code
// page, when it is one, and the competitors in the sheet's order.
export function sheet(stdout) {
    const all = lines(stdout).map((line) => JSON.parse(line));
    const head = all.length > 0 && 'note' in all[0] ? all.shift() : null;
    return { note: head?.note ?? null, encoding: head?.encoding ?? null, rows: all };
}

// The counts of a names list of another length than the file, { names, competitors }, from the
// record that the results sheet writes of it in JSON; null for none.
export function namesCount(stdout) {
    const record = lines(stdout)
        .map((line) => JSON.parse(line))
        .find((r) => r.error === 'names-count');
    return record ? { names: record.names, competitors: record.competitors } : null;
}

// The results sheet's records of a contest's parts (pontozas-eredmeny --json FILE FILE...): what
// was read from each part that is an export, { part, note }, and the competitors in the sheet's
// order, each with a score a part and its total.
export function contest(stdout) {
    const all = lines(stdout).map((line) => JSON.parse(line));
    return { notes: all.filter((r) => 'part' in r), rows: all.filter((r) => !('part' in r)) };
}

// A part's factor as the organiser types it, with a decimal point or a comma ("0,8"), as the
// sheet's --weights takes it ("0.8"); null for anything else.
export function factor(typed) {
    const point = typed.trim().replace(',', '.');
    return /^\d{1,9}(\.\d{1,9})?$/.test(point) ? point : null;
}

// The first most marks of a row as the sheet writes them ("9 [8.5] – 8"), each with whether it
// is set aside, and how many more there are. Reads no further than it needs, as one row may
// hold millions.
export function marks(text, most) {
    const shown = [];
    let at = 0; // where the next mark starts
    const next = (k) => (text.indexOf(' ', k) < 0 ? text.length : text.indexOf(' ', k) + 1);
    while (at < text.length && shown.length < most) {
        const mark = text.slice(at, next(at)).trimEnd();
        const aside = mark.startsWith('[');
        shown.push({ mark: aside ? mark.slice(1, -1) : mark, aside });
        at = next(at);
    }
    let more = 0;
    for (; at < text.length; at = next(at)) {
        more++;
    }
    return { shown, more };
}

// A finding's message without the advice to run the checker with --max, which the page has no
// control for: "; --max 10 reports every mark above 10", or its Hungarian words.
export function withoutOptions(message) {
    return message
        .replace(/; --max (\S+) reports every mark above \1/, '')
        .replace(/; a --max (\S+) kapcsolóval az ellenőrző minden \1 fölötti bírói pontot jelez/, '');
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
