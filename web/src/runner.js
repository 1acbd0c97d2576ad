// Runs the scorer, the checker and the results sheet, the native programs built for WebAssembly
// as one module that runs the program its argv[0] names, on the bytes of a mark file, as t2.txt
// in a file system of their own, and hands back what they wrote.
import { ConsoleStdout, File, OpenFile, PreopenDirectory, WASI, wasi } from '@bjorn3/browser_wasi_shim';

let programs;

// A standard stream that collects what a program writes. It tells the program that it is a
// file, not a terminal, so that the C library buffers whole blocks rather than each line.
class Collected extends ConsoleStdout {
    fd_fdstat_get() {
        return { ret: 0, fdstat: new wasi.Fdstat(wasi.FILETYPE_REGULAR_FILE, 0) };
    }
}

// Runs the program name with its arguments and environment on a folder holding t2.txt and the
// files of more ({ name: bytes }); returns its exit status, standard output and error as bytes,
// and the folder's files afterwards.
async function run(name, bytes, args, env, more = {}) {
    const out = [];
    const err = [];
    const files = [['t2.txt', bytes], ...Object.entries(more)].map(([file, data]) => [file, new File(data)]);
    const folder = new PreopenDirectory('.', files);
    const fds = [
        new OpenFile(new File([])),
        new Collected((data) => out.push(data)),
        new Collected((data) => err.push(data)),
        folder,
    ];
    const wasi = new WASI([name, ...args], env, fds, { debug: false });
    const instance = await WebAssembly.instantiate(programs, {
        wasi_snapshot_preview1: wasi.wasiImport,
    });
    const status = wasi.start(instance);
    const after = {};
    for (const [file, entry] of folder.dir.contents) {
        after[file] = entry.data;
    }
    return { status, stdout: joined(out), stderr: joined(err), files: after };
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

// The results sheet, pontozas-eredmeny --csv with the page's options, in the language of env:
// with the names file when one is given, and, where the names do not fit the file (another
// number of them), without it, with the program's message as namesError. The page finds a
// names column itself and reads the sheet's columns of a mark file, so the sheet reads the
// bytes as the scorer does (--mark-file), whatever they look like.
async function sheet(bytes, given, names, env) {
    const options = ['--mark-file', ...given];
    if (names) {
        const named = await run('pontozas-eredmeny', bytes, ['--csv', '--names', 'nevek.txt', ...options], env, {
            'nevek.txt': names,
        });
        if (named.status !== 2) {
            return named;
        }
        const unnamed = await run('pontozas-eredmeny', bytes, ['--csv', ...options], env);
        return { ...unnamed, namesError: named.stderr };
    }
    return run('pontozas-eredmeny', bytes, ['--csv', ...options], env);
}

// Handles one message of the page: the module's bytes first, then runs. A run of kind
// 'score' runs the scorer, the results sheet (in English, with the page's options and names)
// and then the checker; one of kind 'check' (after the language changed) the checker alone, in
// the language asked for; 'sheet' the sheet alone (after an option changed), 'csv' the sheet in
// the language, for download. The checker runs once: with --json and --fix it writes the file's
// findings as records and the mended copy, if it mends anything. Each result goes to post; a
// run that traps posts 'failed'.
export async function handle(data, post) {
    const { kind, bytes, language } = data;
    if (kind === 'modules') {
        programs = await WebAssembly.compile(data.programs);
        post({ kind: 'ready' });
        return;
    }
    const env = [language === 'hu' ? 'LANG=hu_HU.UTF-8' : 'LANG=en_US.UTF-8'];
    const english = ['LANG=en_US.UTF-8'];
    const options = data.options ?? [];
    const names = data.names ?? null;
    try {
        if (kind === 'sheet' || kind === 'csv') {
            // The results sheet again: in English to read it, or for download in the language.
            post({ kind, sheet: await sheet(bytes, options, names, kind === 'csv' ? env : english) });
            return;
        }
        if (kind === 'score') {
            post({ kind: 'scored', scorer: await run('pontozas', bytes, [], []) });
            post({ kind: 'sheet', sheet: await sheet(bytes, options, names, english) });
        }
        const checker = await run('pontozas-ellenor', bytes, ['--json', '--fix', 'fixed.txt'], env);
        post({ kind: 'checked', checker });
    } catch (error) {
        // A trap, such as memory running out in a program, or no memory for its instance.
        post({ kind: 'failed', error: String(error) });
    }
}
