// Runs a wasm32-wasi program under node's WASI as a native program runs: with its arguments and
// the environment, the working directory as the only folder it sees, and its exit status.
//
// Usage: node wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({
    version: 'preview1',
    args: [program, ...args],
    env: process.env,
    preopens: { '.': process.cwd() },
    returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
// Exit at once: node 20 can crash freeing a large WebAssembly memory at its normal exit.
process.exit(wasi.start(instance));
