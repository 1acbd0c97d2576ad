// Runs the scorer, the checker and the results sheet, the native programs built for WebAssembly
// as one module that runs the program its argv[0] names, on files in a file system of their own,
// and hands back what they wrote.
import { ConsoleStdout, File, OpenFile, PreopenDirectory, WASI, wasi } from '@bjorn3/browser_wasi_shim';

let programs;

const encoder = new TextEncoder();

// The sizes of the arguments, in the UTF-8 bytes that the shim writes them in: it counts UTF-16
// units, so that an argument with accents, as a file's name, overran the buffer of the
// arguments and the program found no name of its own.
function argumentSizes(wasi) {
    return (count, size) => {
        const view = new DataView(wasi.inst.exports.memory.buffer);
        view.setUint32(count, wasi.args.length, true);
        view.setUint32(size, wasi.args.reduce((n, arg) => n + encoder.encode(arg).length + 1, 0), true);
        return 0;
    };
}

// Compiles the module's bytes, once, before the first run.
export async function load(bytes) {
    programs = await WebAssembly.compile(bytes);
}

// A standard stream that collects what a program writes. It tells the program that it is a
// file, not a terminal, so that the C library buffers whole blocks rather than each line.
class Collected extends ConsoleStdout {
    fd_fdstat_get() {
        return { ret: 0, fdstat: new wasi.Fdstat(wasi.FILETYPE_REGULAR_FILE, 0) };
    }
}

// Runs the program name with its arguments and environment on a folder of the files given
// ({ name: bytes }); returns its exit status, standard output and error as bytes, and the
// folder's files afterwards. A trap, such as memory running out, throws.
export async function run(name, args, env, files) {
    const out = [];
    const err = [];
    const folder = new PreopenDirectory(
        '.',
        Object.entries(files).map(([file, data]) => [file, new File(data)]),
    );
    const fds = [
        new OpenFile(new File([])),
        new Collected((data) => out.push(data)),
        new Collected((data) => err.push(data)),
        folder,
    ];
    const wasi = new WASI([name, ...args], env, fds, { debug: false });
    wasi.wasiImport.args_sizes_get = argumentSizes(wasi);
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
