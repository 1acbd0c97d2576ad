// Runs the scorer, the checker and the results sheet, the native programs built for WebAssembly
// as one module that runs the program its argv[0] names, on the bytes of a mark file, as t2.txt
// in a file system of their own, and hands back what they wrote.
import { ConsoleStdout, File, OpenFile, PreopenDirectory, WASI } from '@bjorn3/browser_wasi_shim';

let programs;

// Runs the program name with its arguments and environment on a folder holding t2.txt; returns
// its exit status, standard output and error as bytes, and the folder's files afterwards.
async function run(name, bytes, args, env) {
    const out = [];
    const err = [];
    const folder = new PreopenDirectory('.', [['t2.txt', new File(bytes)]]);
    const fds = [
        new OpenFile(new File([])),
        new ConsoleStdout((data) => out.push(data)),
        new ConsoleStdout((data) => err.push(data)),
        folder,
    ];
    const wasi = new WASI([name, ...args], env, fds, { debug: false });
    const instance = await WebAssembly.instantiate(programs, {
        wasi_snapshot_preview1: wasi.wasiImport,
    });
    const status = wasi.start(instance);
    const files = {};
    for (const [file, entry] of folder.dir.contents) {
        files[file] = entry.data;
    }
    return { status, stdout: joined(out), stderr: joined(err), files };
}

function joined(parts) {
    const all = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const part of parts) {
        all.set(part, at);
        at += part.length;
    }
    return all;
}

// Handles one message of the page: the module's bytes first, then runs. A run of kind
// 'score' runs the scorer, the results sheet (pontozas-eredmeny --csv, in English, with the
// page's options) and then the checker; one of kind 'check' (after the language changed) the
// checker alone, in the language asked for; 'sheet' the sheet alone (after an option changed),
// 'csv' the sheet in the language, for download. The checker runs once: with --json and --fix it
// writes the file's findings as records and the mended copy, if it mends anything. Each result
// goes to post; a run that traps posts 'failed'.
export async function handle(data, post) {
    const { kind, bytes, language } = data;
    if (kind === 'modules') {
        programs = await WebAssembly.compile(data.programs);
        post({ kind: 'ready' });
        return;
    }
    const env = [language === 'hu' ? 'LANG=hu_HU.UTF-8' : 'LANG=en_US.UTF-8'];
    const options = data.options ?? [];
    try {
        if (kind === 'sheet' || kind === 'csv') {
            // The results sheet again: in English to read it, or for download in the language.
            const sheetEnv = kind === 'csv' ? env : ['LANG=en_US.UTF-8'];
            post({ kind, sheet: await run('pontozas-eredmeny', bytes, ['--csv', ...options], sheetEnv) });
            return;
        }
        if (kind === 'score') {
            post({ kind: 'scored', scorer: await run('pontozas', bytes, [], []) });
            const sheet = await run('pontozas-eredmeny', bytes, ['--csv', ...options], ['LANG=en_US.UTF-8']);
            post({ kind: 'sheet', sheet });
        }
        const checker = await run('pontozas-ellenor', bytes, ['--json', '--fix', 'fixed.txt'], env);
        post({ kind: 'checked', checker });
    } catch (error) {
        // A trap, such as memory running out in a program, or no memory for its instance.
        post({ kind: 'failed', error: String(error) });
    }
}
