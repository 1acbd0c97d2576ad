// What the page scores: a file chosen or dropped, or marks pasted, and a names list.

import { $ } from './dom.js';

let chosen = null; // the file chosen or dropped last, { name, bytes }, until marks are pasted
let chosenParts = null; // the files chosen or dropped last at once, likewise

// Makes entry, { name, bytes }, what the button scores, as a mended copy once it is scored.
export function choose(entry) {
    chosen = entry;
    chosenParts = null;
}

// Wires the file, the paste box and the names to score(bytes, name), several files, the parts of
// a contest, to scoreParts([{ name, bytes }]), and a names list to sheetAgain().
export function wireInput(score, sheetAgain, scoreParts) {
    // A file chosen or dropped is scored at once, and again by the button until marks are
    // pasted or typed in the box, which the button then scores.
    const take = async (files) => {
        const read = await Promise.all(
            [...files].map(async (file) => ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) })),
        );
        // Cleared, so that choosing the same file again, mended meanwhile, reads it again.
        $('fajl').value = '';
        if (read.length > 1) {
            chosenParts = read;
            chosen = null;
            scoreParts(read);
        } else if (read.length === 1) {
            choose(read[0]);
            score(chosen.bytes, chosen.name);
        }
    };
    $('fajl').addEventListener('change', () => take($('fajl').files));
    $('szoveg').addEventListener('input', () => {
        chosen = null;
        chosenParts = null;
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
        take(event.dataTransfer.files);
    });
    $('futtat').addEventListener('click', () => {
        if (chosenParts) {
            scoreParts(chosenParts);
        } else if (chosen) {
            score(chosen.bytes, chosen.name);
        } else {
            score(new TextEncoder().encode($('szoveg').value));
        }
    });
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
