// The page: takes a mark file (chosen, dropped or pasted), runs the scorer and the checker on it
// in a Web Worker, and shows the scorer's output, a results table, a chart and the findings.
import { parse, places, records, sheet } from './logic.js';
import { handle } from './runner.js';
import { TEXTS } from './texts.js';

const $ = (id) => document.getElementById(id);
const MOST_ROWS = 2000; // rows the table and the file view show; the output holds them all
const MOST_BARS = 50; // competitors the chart shows, the best placed

let language = (navigator.language || 'en').toLowerCase().startsWith('hu') ? 'hu' : 'en';
let bytes = null; // the mark file of the last run
let chosen = null; // the file chosen or dropped last, { name, bytes }, until marks are pasted
let scored = null; // the scorer's run on the last file, shown again in a new language
let output = ''; // the scorer's standard output of the last run
let ranked = []; // the results sheet of the last run, by place
let winning = new Set(); // the scorer's winners
let printed = []; // the scores as the scorer prints them, by its numbers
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

// Scores data, the bytes of the file name or, without a name, the pasted marks.
function score(data, name) {
    if (busy) {
        return;
    }
    busy = true;
    bytes = data;
    $('kimenet').removeAttribute('data-kesz');
    $('haladas').hidden = false;
    status(name ? t('runningfile', name) : t('runningpaste'));
    send({ kind: 'score', bytes, language, options: options() });
}

// The results sheet's options that the page's controls choose.
function options() {
    return ['--tie-break', $('dontes').value];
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
        showSheet();
        if (!busy) {
            finished(t('done'));
        }
    } else if (message.kind === 'csv') {
        download('eredmeny.csv', message.sheet.stdout, 'text/csv');
    } else if (message.kind === 'checked') {
        showFindings(message.checker);
        finished(t('done'));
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
    places(rows, winners);
    winning = new Set(winners);
    printed = rows.map((r) => r.score);
    $('nyertesek').textContent = winners.length
        ? t('winners', winners.join(', '), winners.map((n) => n + 1).join(', '))
        : t('nowinner');
    $('tobb').textContent = rows.length > MOST_ROWS ? t('more', MOST_ROWS, rows.length) : '';
    chart(rows, winning);
    $('eredmenyek').hidden = false; // the file's lines follow with the findings
}

// The sheet's head line: the contest, its date and the file scored, as the organiser gave them.
function showHeading() {
    $('fejlec').textContent = t('heading2', $('cim').value.trim(), $('datum').value, chosen?.name ?? '');
}

// A score as the scorer prints it, or with the digits that tell it apart where another
// competitor's score prints alike but is placed otherwise: placed holds the places of each
// printed score.
function shown(row, placed) {
    const print = printed[row.number];
    return print === undefined || placed.get(print).size > 1 ? row.score : print;
}

// The results sheet as a table: by place, or in the order of the file.
function showSheet() {
    showHeading();
    const rows = $('fajlsorrend').checked ? [...ranked].sort((a, b) => a.line - b.line) : ranked;
    const placed = new Map();
    for (const row of ranked) {
        const print = printed[row.number];
        placed.set(print, (placed.get(print) ?? new Set()).add(row.place));
    }
    const body = $('eredmeny').tBodies[0];
    body.replaceChildren();
    for (const row of rows.slice(0, MOST_ROWS)) {
        const tr = body.insertRow();
        tr.dataset.versenyzo = String(row.number);
        tr.dataset.helyezes = row.place ? String(row.place) : '';
        if (row.name !== undefined) {
            tr.dataset.nev = row.name;
        }
        tr.classList.toggle('nyertes', winning.has(row.number));
        for (const value of [row.place ?? '', row.number, row.line]) {
            tr.insertCell().textContent = String(value);
        }
        tr.insertCell().textContent = row.place === null ? t('noscore') : shown(row, placed);
        const marks = tr.insertCell();
        for (const { mark, aside } of row.marks) {
            const element = document.createElement(aside ? 's' : 'span');
            element.textContent = mark;
            if (aside) {
                // Screen readers say nothing of a line through a mark.
                const told = document.createElement('span');
                told.className = 'rejtett';
                told.textContent = t('aside');
                element.append(told);
            }
            marks.append(element, ' ');
        }
    }
}

function chart(rows, winning) {
    const scored = rows.filter((r) => r.place).sort((a, b) => a.place - b.place).slice(0, MOST_BARS);
    const svg = $('grafikon');
    svg.replaceChildren();
    const most = Math.max(...scored.map((r) => Math.abs(Number(r.score))), 1e-30);
    const height = 22;
    svg.setAttribute('viewBox', `0 0 400 ${Math.max(scored.length, 1) * height}`);
    scored.forEach((row, k) => {
        const ns = 'http://www.w3.org/2000/svg';
        const bar = document.createElementNS(ns, 'rect');
        bar.setAttribute('x', '60');
        bar.setAttribute('y', String(k * height + 3));
        bar.setAttribute('height', String(height - 6));
        bar.setAttribute('width', String(Math.max(1, (Math.abs(Number(row.score)) / most) * 260)));
        bar.setAttribute('class', winning.has(row.number) ? 'oszlop nyertes' : 'oszlop');
        const label = document.createElementNS(ns, 'text');
        label.setAttribute('x', '0');
        label.setAttribute('y', String(k * height + 16));
        label.textContent = t('line', row.number + 1);
        const value = document.createElementNS(ns, 'text');
        value.setAttribute('x', '330');
        value.setAttribute('y', String(k * height + 16));
        value.textContent = row.score;
        svg.append(label, bar, value);
    });
}

// The file's lines, so that each finding can link to its line.
function showLines(extra = []) {
    const list = $('sorok');
    list.replaceChildren();
    const lines = text(bytes).split('\n');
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
    const { findings, summary, written } = records(text(checker.stdout));
    $('osszegzes').textContent = summary ? summary.message.replace(/^t2\.txt: /, '') : '';
    for (const finding of findings) {
        const item = document.createElement('li');
        item.dataset.sor = String(finding.line);
        const link = document.createElement('a');
        link.href = `#sor-${finding.line}`;
        link.textContent = finding.where || t('line', finding.line);
        const words = finding.severity === 'note' ? ` ${t('note')} ` : ' ';
        item.append(link, `:${words}${finding.message}${finding.fix ? t('fixes') : ''}`);
        list.append(item);
    }
    showLines(findings.map((f) => f.line));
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

function download(name, data, type = 'text/plain') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
}

function wire() {
    // A file chosen or dropped is scored at once, and again by the button until marks are
    // pasted or typed in the box, which the button then scores.
    const take = async (file) => {
        if (file) {
            chosen = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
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
    $('masol').addEventListener('click', () => navigator.clipboard?.writeText(output));
    $('fajlsorrend').addEventListener('change', showSheet);
    $('cim').addEventListener('input', showHeading);
    $('datum').addEventListener('input', showHeading);
    $('dontes').addEventListener('change', () => {
        if (bytes && !busy) {
            send({ kind: 'sheet', bytes, language, options: options() });
        }
    });
    $('csv').addEventListener('click', () => {
        if (bytes) {
            send({ kind: 'csv', bytes, language, options: options() });
        }
    });
    $('letolt').addEventListener('click', () => download('eredmeny.txt', output));
    $('javitott').addEventListener('click', () => mended && download('t2.txt', mended));
    $('javitottat').addEventListener('click', () => {
        if (mended) {
            chosen = { name: t('mendedname'), bytes: mended };
            score(chosen.bytes, chosen.name);
        }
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
wire();
start();
