// The jobs of a Web Worker of the page: each runs a program and keeps what it wrote, and hands
// the page only what it shows (the first rows of a sheet, the first findings, a few lines of the
// file), so that the page's own thread builds little and never waits. The page gives each job
// to a worker of its own, so that the three programs run side by side.
import { contest, csvRows, marks, namesCount, records, sheet, winners, withoutOptions } from './logic.js';
import { load, run } from './runner.js';
import { TEXTS } from './texts.js';

const MOST_MARKS = 60; // marks that a row of the table shows, the rest counted
const MOST_FINDINGS = 200; // findings that the page lists, the rest counted
const FIRST_LINES = 100; // lines of the file that the page shows, besides those of findings
const MOST_CHARACTERS = 300; // characters of a line of the file that the page shows
const MOST_BARS = 50; // competitors of the chart, the best placed of the first ranking
const MOST_JUDGES = 60; // judges that the report on the panel shows, the rest counted

// The programs' environment: their messages in the page's language.
const environment = (language) => [language === 'hu' ? 'LANG=hu_HU.UTF-8' : 'LANG=en_US.UTF-8'];
const text = (bytes) => new TextDecoder('utf-8').decode(bytes);

// What the jobs keep between messages: the sheet's competitors, by place and by line; the file
// that the checker read, and its findings.
const kept = { rows: [], byLine: null, file: null, findings: [] };

// A competitor of the sheet as the page shows it: its marks read as far as they are shown. A
// competitor of a contest's parts shows its scores alone.
function shown(row) {
    return row.parts ? row : { ...row, marks: marks(row.marks, MOST_MARKS) };
}

// The sheet's first ranking, for the chart: the rows up to the first of another category.
function firstRanking(rows) {
    const first = rows.findIndex((row) => row.category !== rows[0].category);
    return rows.slice(0, first < 0 ? rows.length : first);
}

// The results sheet of the file in the form asked for, with the page's options, in the language:
// with the names file when one is given, and, where the names do not fit (another number of
// them), without it, with the program's message as namesError and, in JSON, the counts.
async function sheetRun({ bytes, names, options, language }, form) {
    const files = { 't2.txt': bytes };
    const args = [...form, ...options];
    const env = environment(language);
    if (names) {
        const named = await run('pontozas-eredmeny', [...args, '--names', 'nevek.txt'], env, {
            ...files,
            'nevek.txt': names,
        });
        if (named.status !== 2) {
            return { result: named, namesError: '', counts: null };
        }
        const counts = form.includes('--json') ? namesCount(text(named.stdout)) : null;
        return { result: await run('pontozas-eredmeny', args, env, files), namesError: text(named.stderr), counts };
    }
    return { result: await run('pontozas-eredmeny', args, env, files), namesError: '', counts: null };
}

// What stops the sheet, such as cells it cannot tell apart, as the page says it: without the
// program's name, and with the line of the file in the page's words, not the page's own name for
// the file.
function stopped(stderr, language) {
    return stderr
        .replace(/^pontozas-eredmeny: /gm, '')
        .replace(/^t2\.txt:(\d+): /gm, (_, n) => `${TEXTS[language].line(Number(n))}: `)
        .replace(/^t2\.txt: /gm, '');
}

// The sheet: what it says of the file, its first rows, the chart's, and for an export the marks
// alone, which the scorer then reads.
async function sheetJob(data) {
    // The sheet writes the marks that the scorer reads, which for an export are its marks alone.
    const { result, namesError, counts } = await sheetRun(data, ['--json', '--marks-out', 'pontok.txt']);
    const { note, encoding, rows } = sheet(text(result.stdout));
    kept.rows = rows;
    kept.byLine = null;
    const ranking = firstRanking(rows);
    return {
        error: result.status === 2 && namesError === '' ? stopped(text(result.stderr), data.language) : '',
        namesError,
        namesCount: counts,
        note,
        encoding,
        marks: note === null ? null : result.files['pontok.txt'],
        count: rows.length,
        named: rows.some((row) => row.name !== null),
        started: rows.some((row) => row.start !== null),
        categorised: rows.some((row) => row.category !== null),
        clubbed: rows.some((row) => (row.club ?? null) !== null),
        rows: rows.slice(0, data.first).map(shown),
        chart: ranking
            .filter((row) => row.place !== null)
            .slice(0, MOST_BARS)
            .map(({ place, line, name, score }) => ({ place, line, name, score })),
    };
}

// The results sheet of a contest's parts, [{ as, bytes }], each under its own name, in the form
// asked for, with the page's options and the parts' own, in the language.
function partsRun({ parts, args, options, language }, form) {
    const files = Object.fromEntries(parts.map((part) => [part.as, part.bytes]));
    const names = parts.map((part) => part.as);
    return run('pontozas-eredmeny', [...form, ...options, ...args, ...names], environment(language), files);
}

// The contest's sheet: what was read from each export, what the sheet says of the parts (a
// competitor that a later part brings, or what stops it), its first rows, and the chart's.
async function partsJob(data) {
    const result = await partsRun(data, ['--json']);
    const { notes, rows } = contest(text(result.stdout));
    kept.rows = rows;
    kept.byLine = null;
    // The sheet's messages, without the program's name, but for what it read, which the notes say.
    const read = new Set(notes.map((n) => n.note));
    const said = text(result.stderr)
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => line.replace(/^pontozas-eredmeny: /, ''))
        .filter((line) => !read.has(line.slice(line.indexOf(': ') + 2)));
    return {
        notes: notes.map(({ part, note }) => ({ part, note })),
        said,
        count: rows.length,
        named: rows.some((row) => row.name !== null),
        started: rows.some((row) => row.start !== null),
        categorised: rows.some((row) => row.category !== null),
        clubbed: rows.some((row) => (row.club ?? null) !== null),
        rows: rows.slice(0, data.first),
        chart: firstRanking(rows)
            .filter((row) => row.place !== null)
            .slice(0, MOST_BARS)
            .map(({ place, line, name, total }) => ({ place, line, name, score: total })),
    };
}

// Rows of the sheet from a place on, by place or in the order of the file.
function rowsJob({ from, count, order }) {
    if (order === 'file' && kept.byLine === null) {
        kept.byLine = [...kept.rows].sort((a, b) => a.line - b.line);
    }
    const rows = order === 'file' ? kept.byLine : kept.rows;
    return { from, rows: rows.slice(from, from + count).map(shown), count: rows.length };
}

// The scorer's output on the file, or on an export's marks alone (of says which), its count of
// lines, and its winners.
async function scoreJob({ bytes, of }) {
    const result = await run('pontozas', [], [], { 't2.txt': bytes });
    const output = text(result.stdout);
    let lines = 0;
    for (let at = output.indexOf('\n'); at >= 0; at = output.indexOf('\n', at + 1)) {
        lines++;
    }
    return { of, output, lines, winners: winners(output) };
}

// The sheet's rows of the competitors numbered so, in that order.
function whoJob({ numbers }) {
    const wanted = new Set(numbers);
    const found = new Map(kept.rows.filter((row) => wanted.has(row.number)).map((row) => [row.number, row]));
    return { rows: numbers.map((n) => found.get(n) ?? null) };
}

// A finding as the page lists it: where, a note or not, and what, with the page's words.
function told(finding, language) {
    const words = TEXTS[language];
    const where = finding.where || words.line(finding.line);
    const note = finding.severity === 'note' ? ` ${words.note} ` : ' ';
    const fix = finding.fix ? words.fixes : '';
    return {
        line: finding.line,
        where,
        words: `:${note}${withoutOptions(finding.message)}${fix}`,
        // A judge's column that stands apart is answered by leaving that judge out.
        answeredBy: finding.kind === 'judge-column' ? finding.judge : 0,
        problem: finding.severity === 'finding',
    };
}

// The kinds of the findings and notes about a judge, which open the report on the panel and mark
// the judge's row.
const JUDGE_KINDS = new Set(['judge-column', 'judge-level', 'judge-spread']);

// The checker, once, with --json, --fix and --judges: the file's findings and notes as records,
// the report on its panel of judges, the mended copy, and for an export its names, when it mends
// anything.
async function checkJob({ bytes, language }) {
    const args = ['--json', '--judges', '--fix', 'fixed.txt', '--names-out', 'nevek.txt'];
    const result = await run('pontozas-ellenor', args, environment(language), { 't2.txt': bytes });
    const { findings, panel, judges, summary, written } = records(text(result.stdout));
    kept.file = bytes;
    kept.findings = findings.map((finding) => told(finding, language));
    return {
        findings: kept.findings.slice(0, MOST_FINDINGS),
        count: findings.length,
        problems: findings.filter((finding) => finding.severity === 'finding').length,
        competitors: summary?.competitors ?? 0,
        notes: findings.filter((finding) => finding.severity === 'note').length,
        mended: written ? result.files['fixed.txt'] : null,
        names: written ? (result.files['nevek.txt'] ?? null) : null,
        panel,
        judges: judges.slice(0, MOST_JUDGES),
        noted: findings.filter((finding) => JUDGE_KINDS.has(finding.kind)).map((finding) => finding.judge),
        // The judges whose columns stand apart, a finding each, wherever they stand in the list.
        apart: findings
            .filter((finding) => finding.kind === 'judge-column' && finding.severity === 'finding')
            .map((finding) => finding.judge),
    };
}

// The checker on each of a contest's parts, [{ name, bytes }]: their findings and notes, each
// with its part's name, as one list, and their counts; nothing to mend or download.
async function checkPartsJob({ parts, language }) {
    const all = [];
    for (const part of parts) {
        const result = await run('pontozas-ellenor', ['--json'], environment(language), { 't2.txt': part.bytes });
        const { findings } = records(text(result.stdout));
        const said = findings.map((finding) => ({ ...told(finding, language), severity: finding.severity }));
        all.push(...said.map((finding) => ({ ...finding, part: part.name })));
    }
    kept.file = null;
    kept.findings = all;
    return {
        findings: all.slice(0, MOST_FINDINGS),
        count: all.length,
        problems: all.filter((finding) => finding.severity === 'finding').length,
        competitors: null,
        parts: parts.length,
        notes: all.filter((finding) => finding.severity === 'note').length,
        mended: null,
        names: null,
    };
}

// A decoder of the code page that the programs name; browsers have none for UTF-32, whose lines
// the page then shows as UTF-8.
function decoder(encoding) {
    try {
        return new TextDecoder(encoding ?? 'utf-8');
    } catch {
        return new TextDecoder('utf-8');
    }
}

// The lines of the file that the checker read, in its code page: the first ones and those asked
// for, each cut to what the page shows.
function linesJob({ numbers, encoding }) {
    const all = decoder(encoding).decode(kept.file ?? new Uint8Array());
    const wanted = new Set(numbers);
    const last = Math.max(FIRST_LINES, ...numbers);
    const lines = [];
    let at = 0;
    for (let n = 1; n <= last && at < all.length; n++) {
        const found = all.indexOf('\n', at);
        const end = found < 0 ? all.length : found;
        if (n <= FIRST_LINES || wanted.has(n)) {
            const line = all.slice(at, Math.min(end, at + MOST_CHARACTERS + 1)).replace(/\r$/, '');
            lines.push([n, line.length > MOST_CHARACTERS ? `${line.slice(0, MOST_CHARACTERS)}…` : line]);
        }
        at = end + 1;
    }
    return { lines };
}

// The sheet for download, pontozas-eredmeny --csv in the language, and the findings that go
// after it.
async function csvJob(data) {
    const { result } = await sheetRun(data, ['--csv']);
    return { csv: result.stdout, findings: data.findings };
}

// The contest's sheet for download, pontozas-eredmeny --csv of its parts.
async function partsCsvJob(data) {
    const result = await partsRun(data, ['--csv']);
    return { csv: result.stdout, findings: data.findings };
}

// Every finding of the check, as rows of the sheet's CSV below it, after an empty row: the line,
// then what the page lists, after its part's name in a contest.
function findingsJob({ language, sep }) {
    const words = TEXTS[language];
    const rows = kept.findings.map((f) => [String(f.line), `${f.part ? `${f.part}, ` : ''}${f.where}${f.words}`]);
    return { csv: rows.length ? csvRows([[], [words.lineheader, words.finding], ...rows], sep) : '' };
}

const JOBS = {
    sheet: sheetJob,
    rows: rowsJob,
    score: scoreJob,
    who: whoJob,
    check: checkJob,
    lines: linesJob,
    csv: csvJob,
    findings: findingsJob,
    parts: partsJob,
    checkparts: checkPartsJob,
    partscsv: partsCsvJob,
};

let loading = null; // the module's compiling, which every job waits for

// Handles one message of the page: the module's bytes first, then jobs, which wait for it to
// compile, each answered with its kind and id; a job that traps is answered with kind 'failed'.
export async function handle(data, post) {
    if (data.kind === 'modules') {
        loading = load(data.programs);
        await loading;
        post({ kind: 'ready' });
        return;
    }
    try {
        await loading;
        post({ kind: data.kind, id: data.id, ...(await JOBS[data.kind](data)) });
    } catch (error) {
        post({ kind: 'failed', id: data.id, error: String(error) });
    }
}
