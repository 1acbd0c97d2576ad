// Builds the page: one HTML file with the script, the Web Worker and the programs' WebAssembly
// module inside, so that it works opened from disk, with no server and no network.
//
// Usage: node build.mjs NODE_MODULES PONTOZAS-PROGRAMOK.wasm OUT.html
// NODE_MODULES is the folder where npm installed this folder's packages. Beside OUT.html it
// writes OUT-licences.txt: the licences of everything the page holds.
import { createRequire } from 'node:module';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, programs, out] = process.argv.slice(2);
const { build } = createRequire(join(modules, 'index.js'))('esbuild');
const here = new URL('./src/', import.meta.url);

async function bundle(entry) {
    const result = await build({
        entryPoints: [new URL(entry, here).pathname],
        bundle: true,
        format: entry === 'worker.js' ? 'iife' : 'esm',
        minify: true,
        write: false,
        legalComments: 'inline',
        target: 'es2020',
        nodePaths: [modules],
    });
    // Nothing in a script may close the script element it stands in.
    return result.outputFiles[0].text.replaceAll('</script', '<\\/script');
}

const base64 = async (path) => (await readFile(path)).toString('base64');
const parts = {
    '/*STYLE*/': await readFile(new URL('style.css', here), 'utf8'),
    '/*WORKER*/': await bundle('worker.js'),
    '/*PROGRAMS*/': await base64(programs),
    '/*MAIN*/': await bundle('main.js'),
};
let html = await readFile(new URL('index.html', here), 'utf8');
for (const [mark, text] of Object.entries(parts)) {
    html = html.replace(mark, () => text);
}
await writeFile(out, html);

// The page holds pontozas and the WASI shim; esbuild only builds it.
const shim = pathToFileURL(join(modules, '@bjorn3/browser_wasi_shim/'));
const licences = [
    ['pontozas', new URL('../LICENSE', import.meta.url)],
    ['@bjorn3/browser_wasi_shim (MIT or Apache-2.0, at your option): MIT', new URL('LICENSE-MIT', shim)],
    ['@bjorn3/browser_wasi_shim: Apache-2.0', new URL('LICENSE-APACHE', shim)],
];
let notice = '';
for (const [what, file] of licences) {
    notice += `${what}\n${'='.repeat(what.length)}\n\n${await readFile(file, 'utf8')}\n`;
}
await writeFile(out.replace(/\.html$/, '-licences.txt'), notice);
