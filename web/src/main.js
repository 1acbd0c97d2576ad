// The page: takes a mark file (chosen, dropped or pasted), runs the scorer, the checker and the
// results sheet on it in a Web Worker, and shows the findings first, then the winners, the
// ranked sheet with names, a chart, and the scorer's output.
import { csvRows, namesColumn, parse, records, sheet, withoutOptions } from './logic.js';
import { handle } from './runner.js';
import { drawChart, drawRows } from './table.js';
import { TEXTS } from './texts.js';

const $ = (id) => document.getElementById(id);
const MOST_ROWS = 2000; // rows the table and the file view show; the output holds them all
const MOST_BARS = 50; // competitors the chart shows, the best placed

let language = (navigator.language || 'en').toLowerCase().startsWith('hu') ? 'hu' : 'en';
let original = null; // the file of the last run as chosen, dropped or pasted
let column = null; // its names column, when it has one (see namesColumn)
let bytes = null; // the mark file that the programs read: the original, or its marks alone
let offset = 0; // lines of the original before a line of bytes: 1 when a heading line is left out
let label = ''; // the file's name, or '' for pasted marks
let chosen = null; // the file chosen or dropped last, { name, bytes }, until marks are pasted
let scored = null; // the scorer's run on the last file, shown again in a new language
let output = ''; // the scorer's standard output of the last run
let ranked = []; // the results sheet of the last run, by place
let printed = []; // the scores as the scorer prints them, by its numbers
let winning = []; // the scorer's winners, by its numbers
let namesError = ''; // why the names given do not fit the file, or ''
let carried = null; // the names file carried over to the mended copy of a file with names
let told = []; // the findings and notes as the page lists them: [line, words]
let mended = null; // the checker's mended copy, when it mended something
let worker = null;
let busy = false;

function t(key, ...args) {
    const text = TEXTS[language][key];
    return typeof text === 'function' ? text(...args) : text;
}

// Every element with data-t gets its text in the language, data-t-label its aria-label.
function translate() {
    document.documentElement.lang = language;
    document.title = t('title');
    for (const element of document.querySelectorAll('[data-t]')) {
        element.textContent = t(element.dataset.t);
    }
    for (const element of document.querySelectorAll('[data-t-label]')) {
        element.setAttribute('aria-label', t(element.dataset.tLabel));
    }
    $('nyelv').textContent = t('switch');
    $('nyelv').lang = language === 'hu' ? 'en' : 'hu';
}

function status(text) {
    $('allapot').textContent = text;
}

// Sends a message to the worker, or, where workers cannot start, handles it on the page.
function send(message) {
    if (worker) {
        worker.postMessage(message);
    } else {
        handle(message, receive);
    }
}

function start() {
    const decode = (id) => Uint8Array.from(atob($(id).textContent.trim()), (c) => c.charCodeAt(0));
    const modules = { kind: 'modules', programs: decode('programs-wasm') };
    try {
        const code = $('worker-code').textContent;
        worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
        worker.onmessage = ({ data }) => receive(data);
        worker.onerror = () => {
            worker = null;
            send(modules);
        };
    } catch {
        worker = null;
    }
    send(modules);
}

// Scores data, the bytes of the file name or, without a name, the pasted marks: the names column,
// when the file has one, is used until the organiser undoes it; carry, a names file, names the
// competitors of a file without names (the mended copy of a file with them).
function score(data, name, carry = null) {
    if (busy) {
        return;
    }
    original = data;
    label = name ?? '';
    column = namesColumn(data);
    carried = carry;
    $('nevoszlop-ki').checked = false;
    run();
}

// Whether the original's names column is in use: it has one, and the organiser has not undone it.
const usingColumn = () => column !== null && !$('nevoszlop-ki').checked;

// Runs the programs on the original, or, with its names column in use, on its marks alone.
function run() {
    busy = true;
    bytes = usingColumn() ? column.marks : original;
    offset = usingColumn() && column.header ? 1 : 0;
    ranked = []; // until the sheet of this file comes, no names of the last one
    $('kimenet').removeAttribute('data-kesz');
    $('haladas').hidden = false;
    status(label ? t('runningfile', label) : t('runningpaste'));
    send({ kind: 'score', bytes, language, options: options(), names: names() });
}

// The names file for the sheet: the list given, else the names column in use, else those
// carried over, else none.
function names() {
    const list = $('nevek').value;
    if (list.trim() !== '') {
        return new TextEncoder().encode(list);
    }
    return usingColumn() ? column.namesFile : carried;
}

// The marks that each end of a competitor's marks sets aside, as the organiser chose: 1 unless
// a whole number is given.
function drop() {
    const value = $('elhagy').value.trim();
    return /^\d{1,2}$/.test(value) ? Number(value) : 1;
}

// Whether the sheet's rule is the scorer's own: the mean without one lowest and one highest.
const scorersRule = () => drop() === 1 && !$('osszeg').checked;

// The results sheet's options that the page's controls choose.
function options() {
    const rule = ['--drop', String(drop()), ...($('osszeg').checked ? ['--sum'] : [])];
    return ['--tie-break', $('dontes').value, ...rule];
}

// Runs the sheet again, on the same file, after an option or the names changed.
function sheetAgain() {
    if (bytes && !busy) {
        send({ kind: 'sheet', bytes, language, options: options(), names: names() });
    }
}

// The run ended: the page is ready for the next file.
function finished(words) {
    busy = false;
    $('haladas').hidden = true;
    $('kimenet').setAttribute('data-kesz', '');
    status(words);
}

function receive(message) {
    if (message.kind === 'ready') {
        status(t('ready'));
        $('futtat').disabled = false;
    } else if (message.kind === 'scored') {
        scored = message.scorer;
        showOutput(scored);
    } else if (message.kind === 'sheet') {
        ranked = sheet(text(message.sheet.stdout));
        namesError = message.sheet.namesError ? text(message.sheet.namesError) : '';
        showSheet();
        if (!busy) {
            finished(t('done', label));
        }
    } else if (message.kind === 'csv') {
        // The sheet as pontozas-eredmeny --csv writes it, then, when the check found something,
        // its findings, in the same spreadsheet form.
        const sep = language === 'hu' ? ';' : ',';
        const more = told.length ? csvRows([[], [t('lineheader'), t('finding')], ...told], sep) : '';
        download('eredmeny.csv', [message.sheet.stdout, more], 'text/csv');
    } else if (message.kind === 'checked') {
        showFindings(message.checker);
        finished(t('done', label));
        $('eredmenyek-cim').focus();
    } else if (message.kind === 'failed') {
        // A program ran out of memory or trapped: the page stays ready for another file.
        finished(t('toolarge'));
    }
}

const text = (data) => new TextDecoder('utf-8').decode(data);

function showOutput(scorer) {
    output = text(scorer.stdout);
    const { rows, winners } = parse(output);
    // Laying out a long output takes the browser seconds: it stays folded until asked for.
    $('kimenet-doboz').open = rows.length <= MOST_ROWS;
    $('kimenet').textContent = output;
    printed = rows.map((r) => r.score);
    winning = winners;
    showWinners();
    $('tobb').textContent = rows.length > MOST_ROWS ? t('more', MOST_ROWS, rows.length) : '';
    $('beillesztve').hidden = label !== '';
    $('eredmenyek').hidden = false; // the file's lines follow with the findings
}

// The scorer's winners, with their lines and, once the sheet names them, their names.
function showWinners() {
    const named = new Map(ranked.map((row) => [row.number, row.name ?? '']));
    $('nyertesek').textContent = winning.length
        ? t(
              'winners',
              winning,
              winning.map((n) => n + 1 + offset),
              winning.map((n) => named.get(n) ?? ''),
          )
        : t('nowinner');
}

// The sheet's head line: the contest, its date and the file scored, as the organiser gave them.
function showHeading() {
    $('fejlec').textContent = t('heading2', $('cim').value.trim(), $('datum').value, label);
}

// What the page says of the names: the names column it uses, or why the names given do not fit.
function showNames() {
    const found = column !== null;
    $('nevoszlop').hidden = !found;
    $('csakpontok').hidden = !found || $('nevoszlop-ki').checked;
    if (found) {
        const first = column.names.slice(0, 3).join(', ');
        $('nevoszlop-szoveg').textContent = $('nevoszlop-ki').checked
            ? t('columnoff')
            : t('columnon', first, column.header);
    }
    const counts = /(\d+) names? for (\d+) competitor/.exec(namesError);
    $('nevhiba').hidden = namesError === '';
    $('nevhiba').textContent = counts ? t('nameserror', Number(counts[1]), Number(counts[2])) : namesError;
}

// The rule of the sheet's places, and, where it is not the scorer's, a warning that says so.
function showRule() {
    const rule = t('rule', drop(), $('osszeg').checked, $('dontes').value);
    $('szabaly').textContent = scorersRule() ? rule : `${rule} ${t('notscorer')}`;
    $('szabaly').classList.toggle('mas', !scorersRule());
    $('helyek').hidden = !scorersRule(); // first place holds the scorer's winners under its rule alone
}

// A score as the scorer prints it, or with the digits that tell it apart where another
// competitor's score prints alike but is placed otherwise: placed holds the places of each
// printed score. Under another rule the sheet's own score.
function shown(row, placed) {
    const print = printed[row.number];
    return !scorersRule() || print === undefined || placed.get(print).size > 1 ? row.score : print;
}

// The results sheet as a table, by place or in the order of the file, and its chart.
function showSheet() {
    showHeading();
    showWinners();
    showNames();
    showRule();
    const rows = $('fajlsorrend').checked ? [...ranked].sort((a, b) => a.line - b.line) : ranked;
    const placed = new Map();
    for (const row of ranked) {
        const print = printed[row.number];
        placed.set(print, (placed.get(print) ?? new Set()).add(row.place));
    }
    $('eredmeny').classList.toggle('nevtelen', !ranked.some((row) => row.name !== undefined));
    const words = {
        line: (row) => row.line + offset,
        score: (row) => (row.place === null ? t('noscore') : shown(row, placed)),
        label: (row) => row.name || t('line', row.line + offset),
        aside: t('aside'),
    };
    drawRows($('eredmeny').tBodies[0], rows.slice(0, MOST_ROWS), words);
    drawChart($('grafikon'), ranked.filter((row) => row.place !== null).slice(0, MOST_BARS), words);
}

// The file's lines as chosen, so that each finding can link to its line.
function showLines(extra = []) {
    const list = $('sorok');
    list.replaceChildren();
    const lines = text(original).split('\n');
    const shown = new Set(extra);
    lines.forEach((line, k) => {
        if (k < MOST_ROWS || shown.has(k + 1)) {
            const item = document.createElement('li');
            item.id = `sor-${k + 1}`;
            item.value = k + 1;
            item.textContent = line.replace(/\r$/, '');
            list.append(item);
        }
    });
}

function showFindings(checker) {
    const list = $('hibak');
    list.replaceChildren();
    told = [];
    const { findings, summary, written } = records(text(checker.stdout));
    $('osszegzes').textContent = summary ? summary.message.replace(/^t2\.txt: /, '') : '';
    // Lines of the marks alone are lines of the file as chosen once the left-out heading counts.
    const line = (finding) => finding.line + offset;
    const where = (finding) => finding.where.replace(/\d+/, (n) => String(Number(n) + offset));
    for (const finding of findings) {
        const item = document.createElement('li');
        item.dataset.sor = String(line(finding));
        const link = document.createElement('a');
        link.href = `#sor-${line(finding)}`;
        link.textContent = finding.where ? where(finding) : t('line', line(finding));
        const words = finding.severity === 'note' ? ` ${t('note')} ` : ' ';
        item.append(link, `:${words}${withoutOptions(finding.message)}${finding.fix ? t('fixes') : ''}`);
        list.append(item);
        told.push([String(line(finding)), item.textContent]);
    }
    showLines(findings.map(line));
    mended = written ? checker.files['fixed.txt'] : null;
    $('javitott').hidden = mended === null;
    $('javitottat').hidden = mended === null;
    // Findings come first, above any result, under a banner; with none, the check's summary
    // follows the results.
    const problems = findings.filter((f) => f.severity === 'finding').length;
    $('figyelmeztetes').hidden = problems === 0;
    $('figyelmeztetes').textContent = problems ? t('banner', problems) : '';
    const check = $('ellenorzes');
    if (problems) {
        $('figyelmeztetes').after(check);
    } else {
        $('ellenorzes-helye').append(check);
    }
}

// Downloads data, bytes or text or a list of them, as the file name.
function download(name, data, type = 'text/plain') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data].flat(), { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
}

// The file, the paste box and the names: what the button and a drop score.
function wireInput() {
    // A file chosen or dropped is scored at once, and again by the button until marks are
    // pasted or typed in the box, which the button then scores.
    const take = async (file) => {
        if (file) {
            chosen = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
            // Cleared, so that choosing the same file again, mended meanwhile, reads it again.
            $('fajl').value = '';
            score(chosen.bytes, chosen.name);
        }
    };
    $('fajl').addEventListener('change', () => take($('fajl').files[0]));
    $('szoveg').addEventListener('input', () => {
        chosen = null;
    });
    // A file dropped anywhere on the page is taken, never opened by the browser in its place.
    const zone = $('bemenet');
    document.addEventListener('dragover', (event) => {
        event.preventDefault();
        zone.classList.add('huzas');
    });
    document.addEventListener('dragleave', (event) => {
        if (event.relatedTarget === null) {
            zone.classList.remove('huzas');
        }
    });
    document.addEventListener('drop', (event) => {
        event.preventDefault();
        zone.classList.remove('huzas');
        take(event.dataTransfer.files[0]);
    });
    $('futtat').addEventListener('click', () =>
        chosen ? score(chosen.bytes, chosen.name) : score(new TextEncoder().encode($('szoveg').value)),
    );
    // A names list, chosen as a file or typed, names the competitors of the sheet at once.
    $('nevek-fajl').addEventListener('change', async () => {
        const file = $('nevek-fajl').files[0];
        if (file) {
            $('nevek').value = await file.text();
            sheetAgain();
        }
    });
    $('nevek').addEventListener('change', sheetAgain);
    $('nevoszlop-ki').addEventListener('change', () => !busy && run());
    $('csakpontok').addEventListener('click', () => column && download('t2.txt', column.marks));
}

// The sheet's controls, the downloads, the printout and the language.
function wireResults() {
    $('masol').addEventListener('click', () => navigator.clipboard?.writeText(output));
    $('fajlsorrend').addEventListener('change', showSheet);
    $('cim').addEventListener('input', showHeading);
    $('datum').addEventListener('input', showHeading);
    for (const id of ['dontes', 'elhagy', 'osszeg']) {
        $(id).addEventListener('change', sheetAgain);
    }
    $('csv').addEventListener('click', () => {
        if (bytes) {
            send({ kind: 'csv', bytes, language, options: options(), names: names() });
        }
    });
    $('letolt').addEventListener('click', () => download('eredmeny.txt', output));
    $('javitott').addEventListener('click', () => mended && download('t2.txt', mended));
    $('javitottat').addEventListener('click', () => {
        if (mended) {
            // The names of the file as chosen name the mended marks too.
            chosen = { name: t('mendedname'), bytes: mended };
            score(chosen.bytes, chosen.name, names());
        }
    });
    $('nyomtatas').addEventListener('click', () => {
        document.body.classList.toggle('dobogo', $('nyomtat').value === 'dobogo');
        window.print();
    });
    $('nyelv').addEventListener('click', () => {
        language = language === 'hu' ? 'en' : 'hu';
        translate();
        if (scored && !busy) {
            showOutput(scored); // the winners line and the table's words in the new language
            showSheet();
        }
        if (bytes && !busy) {
            // The findings again in the new language; the scorer's output has no words to change.
            busy = true;
            $('kimenet').removeAttribute('data-kesz');
            send({ kind: 'check', bytes, language });
        }
    });
}

translate();
wireInput();
wireResults();
start();
