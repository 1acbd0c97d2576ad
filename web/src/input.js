// What the page scores: a file chosen or dropped, or marks pasted, and a names list.

import { $ } from './dom.js';

let chosen = null; // the file chosen or dropped last, { name, bytes }, until marks are pasted

// Makes entry, { name, bytes }, what the button scores, as a mended copy once it is scored.
export function choose(entry) {
    chosen = entry;
}

// Wires the file, the paste box and the names to score(bytes, name), and a names list to
// sheetAgain().
export function wireInput(score, sheetAgain) {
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
}
