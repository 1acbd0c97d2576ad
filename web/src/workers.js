// The page's Web Workers, one for each program, each with the programs' module, and the jobs sent
// to them. The page never runs a program itself, which would stop it answering.
import { $ } from './dom.js';

// The worker of each job but the checker's; the sheet's worker keeps the rows its jobs ask for.
const JOBS = {
    sheet: 'sheet',
    rows: 'sheet',
    who: 'sheet',
    csv: 'sheet',
    parts: 'sheet',
    partscsv: 'sheet',
    score: 'score',
};
export const WORKERS = ['sheet', 'score', 'check']; // a worker for each program; the rest is the checker's

const workers = {}; // the workers by their names in WORKERS

// The module's bytes from the page's base64, in a plain loop, which is many times faster than a
// call for each character.
function programs() {
    const text = atob($('programs-wasm').textContent.trim());
    const all = new Uint8Array(text.length);
    for (let k = 0; k < text.length; k++) {
        all[k] = text.charCodeAt(k);
    }
    return all;
}

// Starts the workers, each with the programs' module, their answers to receive(message); where
// workers cannot start, failed() says so.
export function start(receive, failed) {
    const modules = { kind: 'modules', programs: programs() };
    const code = URL.createObjectURL(new Blob([$('worker-code').textContent], { type: 'text/javascript' }));
    try {
        for (const name of WORKERS) {
            workers[name] = new Worker(code);
            workers[name].onmessage = ({ data }) => receive(data);
            workers[name].onerror = failed;
            workers[name].postMessage(modules);
        }
    } catch {
        failed();
    }
}

// Sends a job to its worker.
export function send(message) {
    workers[JOBS[message.kind] ?? 'check'].postMessage(message);
}
