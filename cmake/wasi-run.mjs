// Runs a wasm32-wasi program under node as a native program runs, with the WASI shim the browser
// page uses (@bjorn3/browser_wasi_shim, from web/): its arguments and the environment, the files
// of the working directory as the only folder it sees, standard output and error written
// through (a write that fails, as on /dev/full, fails for the program too), and its exit status.
// The program's own changes to the folder stay in memory.
//
// Usage: node wasi-run.mjs NODE_MODULES PROGRAM.wasm [ARGUMENT...]
// NODE_MODULES is the folder where npm installed web/'s packages.
import { lstatSync, readdirSync, readFileSync, statSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, program, ...args] = process.argv.slice(2);
const { ConsoleStdout, Directory, File, OpenFile, PreopenDirectory, WASI, wasi } = await import(
    pathToFileURL(join(modules, '@bjorn3/browser_wasi_shim/dist/index.js')).href);

// The folder's files and subfolders, read into memory; what cannot be read (a dangling or
// looping symbolic link, a file without read permission) is left out, as a failed open, and so
// is what is no file, such as a FIFO, whose reading would wait for a writer: the page's files
// are all plain files.
function folder(path) {
    const entries = [];
    for (const name of readdirSync(path)) {
        const full = join(path, name);
        try {
            const kind = lstatSync(full);
            if (kind.isDirectory()) {
                entries.push([name, new Directory(folder(full))]);
            } else if (statSync(full).isFile()) {
                entries.push([name, new File(readFileSync(full))]);
            }
        } catch {
            // unreadable: as good as missing
        }
    }
    return entries;
}

class Output extends ConsoleStdout {
    constructor(fd) {
        super(() => {});
        this.fd = fd;
    }

    fd_write(data) {
        try {
            return { ret: 0, nwritten: writeSync(this.fd, data) };
        } catch (error) {
            return { ret: error.code === 'ENOSPC' ? wasi.ERRNO_NOSPC : wasi.ERRNO_IO, nwritten: 0 };
        }
    }
}

const env = Object.entries(process.env).map(([name, value]) => `${name}=${value}`);
const fds = [
    new OpenFile(new File([])),
    new Output(1),
    new Output(2),
    new PreopenDirectory('.', folder(process.cwd())),
];
const shim = new WASI([program, ...args], env, fds, { debug: false });
const module = await WebAssembly.compile(readFileSync(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: shim.wasiImport });
process.exitCode = shim.start(instance);
