// The page: takes a mark file or a spreadsheet's export (chosen, dropped or pasted), runs the
// results sheet, the checker and the scorer on it in Web Workers, one each, side by side, and
// shows the findings first, then the winners, the ranked sheet with names and categories, a
// chart, and the scorer's output. The workers read and keep everything; the page builds only
// what it shows.
import { drawParts, partList, partsJob, setParts, showPartsSheet } from './contest.js';
import { $, download } from './dom.js';
import { drawFindings, drawLines } from './findings.js';
import { choose, wireInput } from './input.js';
import { clearJudges, drawJudges, judgeArgs, judgesLeftOut, leftOutNames } from './judges.js';
import { sheetWords } from './sheetwords.js';
import { drawChart, drawRows } from './table.js';
import { TEXTS } from './texts.js';
import { WORKERS, send, start } from './workers.js';

const ROWS = 100; // rows that the table shows at first, and adds on each request, in a blink
const PRINTED = 5000; // rows that the page's print button shows before it prints
const FOLDED = 1000000; // characters of the scorer's output beyond which it starts folded

let language = (navigator.language || 'en').toLowerCase().startsWith('hu') ? 'hu' : 'en';
let label = ''; // the file's name, or '' for pasted marks
let bytes = null; // the file of the last run
let carried = null; // the names file that names the competitors of a mended copy
let run = 0; // the last run's number: answers to an earlier one are left alone
let waiting = new Set(); // what the last run still waits for
let seen = null; // the last run's answers: { sheet, score, check }
let shownRows = 0; // rows that the table shows
let fileOrder = false; // whether the table shows the rows in the order of the file
let printing = false; // whether the rows asked for are to be printed
let contest = false; // whether the last run is of several files, the parts of a contest
let again = false; // whether the sheet runs again when the run under way has finished
let ready = 0; // the workers that have compiled the programs
const oneFileHead = $('eredmeny').tHead.rows[0].cloneNode(true); // the table's heading for one file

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

// The names file for the sheet: the list given, else those carried over to a mended copy.
function names() {
    const list = $('nevek').value;
    return list.trim() !== '' ? new TextEncoder().encode(list) : carried;
}

// The marks that each end of a competitor's marks sets aside, as the organiser chose: 1 unless
// a whole number is given.
function drop() {
    const value = $('elhagy').value.trim();
    return /^\d{1,2}$/.test(value) ? Number(value) : 1;
}

// Whether the sheet's rule is the scorer's own: the mean of every judge's marks without one
// lowest and one highest.
const scorersRule = () => drop() === 1 && !$('osszeg').checked && judgeArgs().length === 0;

// The results sheet's options that the page's controls choose; a contest's ties share a place,
// and its judges are its parts'.
function options() {
    const rule = ['--drop', String(drop()), ...($('osszeg').checked ? ['--sum'] : [])];
    return contest ? rule : ['--tie-break', $('dontes').value, ...rule, ...judgeArgs()];
}

// The rule's tie-break: the one chosen, or for a contest a shared place.
const tieBreak = () => (contest ? 'none' : $('dontes').value);

// Scores data, the bytes of the file name or, without a name, the pasted marks; carry, a names
// file, names the competitors of a file without names (the mended copy of a file with them).
function score(data, name, carry = null) {
    oneFile(true);
    clearJudges();
    bytes = data;
    label = name ?? '';
    carried = carry;
    run++;
    again = false;
    seen = {};
    awaiting('sheet', 'score', 'check', 'lines', 'focus');
    $('haladas').hidden = false;
    status(label ? t('runningfile', label) : t('runningpaste'));
    // The sheet, the checker and the scorer start together; for an export the scorer runs again
    // on its marks alone, once the sheet has written them.
    sendSheet();
    send({ kind: 'check', id: run, bytes, language });
    send({ kind: 'score', id: run, bytes, of: 'file' });
}

// What the run waits for, which the page's tests see as the output not yet done.
function awaiting(...what) {
    waiting = new Set(what);
    $('kimenet').removeAttribute('data-kesz');
}

const sendSheet = () => send({ kind: 'sheet', id: run, bytes, names: names(), options: options(), language, first: ROWS });

// Whether the page shows one file, or the parts of a contest: its controls and the scorer's
// output are those of one file.
function oneFile(one) {
    contest = !one;
    $('reszek').hidden = one;
    $('dontes').disabled = !one;
    $('kimenet-resz').hidden = !one;
    $('nevek-doboz').hidden = !one;
    $('sorok-doboz').hidden = !one;
}

// Scores the parts of a contest, files chosen at once: the sheet of them all and the checker on
// each; not the scorer, which reads one file. Files chosen again keep their order and factors.
function scoreParts(files) {
    if (files !== seen?.files) {
        setParts(files);
    }
    oneFile(false);
    clearJudges();
    bytes = null;
    label = files.map((file) => file.name).join(', ');
    run++;
    again = false;
    seen = { files };
    awaiting('sheet', 'check', 'focus');
    $('kimenet').textContent = '';
    $('haladas').hidden = false;
    status(t('runningfile', label));
    askParts();
}

// The parts' list, their sheet and their check, as the page's language says them.
function askParts() {
    drawParts(sheetAgain, t);
    sendParts();
    send({ kind: 'checkparts', id: run, parts: partList(), language });
}

const sendParts = () => send(partsJob('parts', run, options(), language, { first: ROWS }));

// Runs the sheet again, on the same file or parts, after an option, the names, the parts' order
// or a factor changed; once the run under way has finished, where one is.
// The check as the page shows it: without the findings that the organiser's choices answer, a
// judge's column that stands apart once that judge is left out, and counted so.
function answered(check) {
    const out = judgesLeftOut();
    if (!check.apart || out.length === 0) {
        return check;
    }
    const gone = check.apart.filter((judge) => out.includes(judge)).length;
    return {
        ...check,
        findings: check.findings.filter((finding) => !out.includes(finding.answeredBy)),
        count: check.count - gone,
        problems: check.problems - gone,
    };
}

function sheetAgain() {
    if (seen.check) {
        drawFindings(answered(seen.check), t);
    }
    if (waiting.size !== 0) {
        again = Boolean(bytes) || contest;
    } else if (bytes || contest) {
        awaiting('sheet');
        (contest ? sendParts : sendSheet)();
    }
}

// One of the last run's answers has come: when nothing is left, the page is ready for the next.
function arrived(what) {
    waiting.delete(what);
    if (waiting.size === 1 && waiting.has('focus')) {
        // A new file's results are all shown: the reader moves to them.
        waiting.delete('focus');
        $('eredmenyek-cim').focus();
    }
    if (waiting.has('lines') && !waiting.has('sheet') && !waiting.has('check')) {
        // The file's lines are read in its code page, which the sheet found, for the findings.
        send({ kind: 'lines', id: run, numbers: seen.check.findings.map((f) => f.line), encoding: seen.sheet.encoding });
    }
    if (waiting.size === 0 && again) {
        again = false;
        sheetAgain();
    } else if (waiting.size === 0) {
        $('haladas').hidden = true;
        $('kimenet').setAttribute('data-kesz', '');
        status(t('done', label));
    }
}

function receive(message) {
    if (message.kind === 'ready') {
        ready++;
        if (ready === WORKERS.length) {
            status(t('ready'));
            $('futtat').disabled = false;
        }
        return;
    }
    if (message.id !== run) {
        return; // an answer to a run that another has replaced
    }
    if (message.kind === 'failed') {
        // A program ran out of memory or trapped: the page stays ready for another file.
        waiting = new Set();
        $('haladas').hidden = true;
        $('kimenet').setAttribute('data-kesz', '');
        status(t('toolarge'));
    } else if (message.kind === 'sheet') {
        sheetCame(message);
    } else if (message.kind === 'parts') {
        seen.sheet = message;
        showSheet(message);
        arrived('sheet');
    } else if (message.kind === 'score') {
        scoreCame(message);
    } else if (message.kind === 'check' || message.kind === 'checkparts') {
        seen.check = message;
        drawFindings(answered(message), t);
        if (message.kind === 'check') {
            drawJudges(message, t, sheetAgain);
        }
        arrived('check');
    } else if (message.kind === 'lines') {
        drawLines($('sorok'), message.lines);
        arrived('lines');
    } else if (message.kind === 'rows') {
        (message.from === 0 ? replaceRows : addRows)(message.rows, message.count);
        arrived('rows');
        if (printing) {
            printing = false;
            window.print();
        }
    } else if (message.kind === 'who') {
        showWinners(message.rows);
    } else if (message.kind === 'findings' && contest) {
        send(partsJob('partscsv', run, options(), language, { findings: message.csv }));
    } else if (message.kind === 'findings') {
        send({ kind: 'csv', id: run, bytes, names: names(), options: options(), language, findings: message.csv });
    } else if (message.kind === 'csv' || message.kind === 'partscsv') {
        // The sheet as pontozas-eredmeny --csv writes it, with the findings after it.
        download('eredmeny.csv', [message.csv, message.findings], 'text/csv');
    }
}

function sheetCame(message) {
    const first = seen.sheet === undefined;
    seen.sheet = message;
    if (first && message.marks) {
        // An export: the scorer reads its marks alone, and its run on the file is left alone.
        seen.score = undefined;
        send({ kind: 'score', id: run, bytes: message.marks, of: 'marks' });
    } else if (first && seen.score) {
        showOutput(seen.score);
    }
    showSheet(message);
    askWinners();
    arrived('sheet');
}

function scoreCame(message) {
    const exported = seen.sheet?.marks;
    if ((message.of === 'marks') !== Boolean(exported) && seen.sheet) {
        return; // the run on an export's own bytes
    }
    seen.score = message;
    if (seen.sheet) {
        showOutput(message);
        askWinners();
    }
}

// The scorer's output, folded when long, as laying it out takes the browser seconds.
function showOutput(scorer) {
    $('kimenet-doboz').open = scorer.lines <= ROWS && scorer.output.length <= FOLDED;
    $('kimenet').textContent = scorer.output;
    $('beillesztve').hidden = label !== '';
    $('eredmenyek').hidden = false;
    arrived('score');
}

// The winners' lines and names come from the sheet, once both are there.
function askWinners() {
    if (seen.sheet && seen.score) {
        if (seen.score.winners.length === 0) {
            showWinners([]);
        } else {
            send({ kind: 'who', id: run, numbers: seen.score.winners });
        }
    }
}

// The scorer's winners, with their lines and names as the sheet gives them; none above a sheet of
// categories, whose winners are each category's first places, which the scorer does not know.
function showWinners(rows) {
    const numbers = seen.score?.winners ?? [];
    $('nyertesek').hidden = Boolean(seen.sheet?.categorised);
    $('nyertesek').textContent = numbers.length
        ? t(
              'winners',
              numbers,
              rows.map((row, k) => (row ? row.line : numbers[k] + 1)),
              rows.map((row) => row?.name ?? ''),
          )
        : t('nowinner');
}

// The sheet's head line: the contest and its date as the organiser gave them, and on the screen
// the file scored.
function showHeading() {
    const [title, date] = [$('cim').value.trim(), $('datum').value];
    $('fejlec-cim').textContent = [title, date].filter(Boolean).join(' · ');
    $('fejlec-fajl').textContent = label && (title || date) ? ` · ${label}` : label;
}

// The rule of the sheet's places, and, where it is not the scorer's, a warning that says so.
function showRule() {
    const rule = t('rule', drop(), $('osszeg').checked, tieBreak());
    const scorers = scorersRule() && !contest;
    $('szabaly').textContent = scorers || contest ? rule : `${rule} ${t('notscorer')}`;
    $('szabaly').classList.toggle('mas', !scorers && !contest);
    const left = contest ? [] : leftOutNames(t);
    $('kihagyva').hidden = left.length === 0;
    $('kihagyva').textContent = left.length ? t('leftout', left) : '';
    // First place holds the scorer's winners under its rule alone, and in one ranking.
    $('helyek').hidden = !scorers || Boolean(seen?.sheet?.categorised);
}

// What the sheet says of the file and of the names, its first rows, and its chart.
function showSheet(sheet) {
    showHeading();
    showRule();
    if (contest) {
        showPartsSheet(sheet, t, words());
    } else {
        showOneFile(sheet);
    }
    const table = $('eredmeny');
    table.classList.toggle('nevtelen', !sheet.named);
    table.classList.toggle('rajtszamtalan', !sheet.started);
    table.classList.toggle('kategoriatlan', !sheet.categorised);
    table.classList.toggle('klubtalan', !sheet.clubbed);
    fileOrder = $('fajlsorrend').checked;
    if (fileOrder) {
        // The rows in file order come from the worker; the table keeps its rows until then.
        waiting.add('rows');
        $('kimenet').removeAttribute('data-kesz');
        send({ kind: 'rows', id: run, from: 0, count: ROWS, order: 'file' });
    } else {
        replaceRows(sheet.rows, sheet.count);
    }
    drawChart($('grafikon'), sheet.chart, words());
    $('eredmenyek').hidden = false;
}

// What one file's sheet says of the file and of the names.
function showOneFile(sheet) {
    if (!$('eredmeny').tHead.rows[0].cells[0].dataset.t) {
        // After a contest, the table's heading is one file's again.
        $('eredmeny').tHead.rows[0].replaceWith(oneFileHead.cloneNode(true));
        translate();
    }
    $('olvasva').hidden = sheet.note === null;
    $('olvasva').textContent = sheet.note === null ? '' : t('readas', sheet.note);
    // A names list of another length than the file, in the page's words, from the sheet's counts.
    const counts = sheet.namesCount;
    $('nevhiba').hidden = sheet.namesError === '' && sheet.error === '';
    $('nevhiba').textContent = counts
        ? t('nameserror', counts.names, counts.competitors)
        : sheet.namesError || sheet.error;
}

const words = () => sheetWords(t, contest);

// Shows rows in the table in place of those it shows, of count in all.
function replaceRows(rows, count) {
    for (const body of [...$('eredmeny').tBodies]) {
        body.remove();
    }
    shownRows = 0;
    addRows(rows, count);
}

// Adds rows to the table, after those it shows, of count in all.
function addRows(rows, count) {
    drawRows($('eredmeny'), rows, words(), !fileOrder);
    shownRows += rows.length;
    $('tobb').textContent = shownRows < count ? t('more', shownRows, count) : '';
    $('tobbet').hidden = shownRows >= count;
}

// The sheet's controls, the downloads, the printout and the language.
function wireResults() {
    $('masol').addEventListener('click', () => navigator.clipboard?.writeText($('kimenet').textContent));
    $('fajlsorrend').addEventListener('change', () => seen?.sheet && showSheet(seen.sheet));
    $('tobbet').addEventListener('click', () =>
        send({ kind: 'rows', id: run, from: shownRows, count: ROWS, order: fileOrder ? 'file' : 'place' }),
    );
    $('cim').addEventListener('input', showHeading);
    $('datum').addEventListener('input', showHeading);
    for (const id of ['dontes', 'elhagy', 'osszeg', 'tizedesek', 'nullaval']) {
        $(id).addEventListener('change', sheetAgain);
    }
    $('csv').addEventListener('click', () => {
        if (bytes || contest) {
            send({ kind: 'findings', id: run, language, sep: language === 'hu' ? ';' : ',' });
        }
    });
    $('letolt').addEventListener('click', () => download('eredmeny.txt', $('kimenet').textContent));
    $('javitott').addEventListener('click', () => seen?.check?.mended && download('t2.txt', seen.check.mended));
    $('csakpontok').addEventListener('click', () => seen?.check?.mended && download('t2.txt', seen.check.mended));
    $('nevfajl').addEventListener('click', () => seen?.check?.names && download('nevek.txt', seen.check.names));
    $('javitottat').addEventListener('click', () => {
        const mended = seen?.check?.mended;
        if (mended) {
            // The names given for the file as chosen name the mended marks too.
            choose({ name: t('mendedname'), bytes: mended });
            score(mended, t('mendedname'), names());
        }
    });
    // The choice of what to print holds for the browser's own print too.
    const printWhat = () => document.body.classList.toggle('dobogo', $('nyomtat').value === 'dobogo');
    $('nyomtat').addEventListener('change', printWhat);
    printWhat();
    // The page's print button shows every row first, of all but the largest files.
    $('nyomtatas').addEventListener('click', () => {
        const count = seen?.sheet?.count ?? 0;
        if (shownRows < count && count <= PRINTED) {
            printing = true;
            send({ kind: 'rows', id: run, from: shownRows, count: count - shownRows, order: fileOrder ? 'file' : 'place' });
        } else {
            window.print();
        }
    });
    $('nyelv').addEventListener('click', () => {
        language = language === 'hu' ? 'en' : 'hu';
        translate();
        showHeading();
        if (contest && waiting.size === 0) {
            awaiting('sheet', 'check');
            askParts();
        } else if (bytes && waiting.size === 0) {
            // The sheet's and the checker's words again in the new language; the scorer's
            // output has none to change.
            awaiting('sheet', 'check');
            sendSheet();
            send({ kind: 'check', id: run, bytes, language });
        }
    });
}

translate();
wireInput(score, sheetAgain, scoreParts);
wireResults();
start(receive, () => status(t('noworkers')));
