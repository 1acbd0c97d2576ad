// A contest of several parts on the page: the files chosen or dropped at once, in an order that
// the organiser changes with each part's buttons, each with its factor, and the decimals and
// the rule for a missing part, all of which become the results sheet's options.
import { $ } from './dom.js';
import { factor } from './logic.js';
import { drawPartsHead } from './table.js';

const MOST_DECIMALS = 18; // as many as the sheet's --decimals takes

let parts = []; // the parts in their order: { name, as, bytes, factor }

// Makes files, [{ name, bytes }], the parts, in their order, each under a name of its own for the
// programs, as two folders may hold files of one name.
export function setParts(files) {
    const used = new Set();
    parts = files.map((file, k) => {
        const as = used.has(file.name) ? `${k + 1}-${file.name}` : file.name;
        used.add(as);
        return { ...file, as, factor: '1' };
    });
}

export const partList = () => parts;

// A part's heading on the sheet: its file's name without the extension, as the sheet heads it.
export const heading = (part) => part.as.replace(/(.)\.[^.]*$/, '$1');

// Whether the part has a factor other than 1, and so a column of weighted scores.
export const weighted = (part) => Number(part.factor) !== 1;

function button(text, label, enabled, pressed) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = text;
    element.setAttribute('aria-label', label);
    element.disabled = !enabled;
    element.addEventListener('click', pressed);
    return element;
}

// Draws the list of the parts: each part's name, its factor's field, and buttons that move it up
// or down; changed() runs the sheet again on what they choose. t gives the page's words.
export function drawParts(changed, t) {
    const list = $('reszlista');
    list.replaceChildren();
    const move = (k, by) => {
        [parts[k], parts[k + by]] = [parts[k + by], parts[k]];
        drawParts(changed, t);
        changed();
    };
    parts.forEach((part, k) => {
        const item = document.createElement('li');
        item.dataset.resz = part.as;
        const name = document.createElement('span');
        name.className = 'fajlnev';
        name.textContent = part.name;
        const field = document.createElement('input');
        field.className = 'suly';
        field.value = part.factor;
        field.inputMode = 'decimal';
        field.size = 6;
        field.addEventListener('change', () => {
            const value = factor(field.value);
            field.setAttribute('aria-invalid', String(value === null));
            if (value !== null) {
                part.factor = value;
                changed();
            }
        });
        const label = document.createElement('label');
        label.append(t('factor'), ' ', field);
        item.append(
            name,
            ' ',
            label,
            ' ',
            button('↑', t('partup', part.name), k > 0, () => move(k, -1)),
            button('↓', t('partdown', part.name), k < parts.length - 1, () => move(k, 1)),
        );
        list.append(item);
    });
}

// The results sheet's options of the parts: their factors, the decimals, and a missing part as 0.
// A worker's job of kind on the parts, with the sheet's options and the parts' own, in the
// language; more adds to it.
export const partsJob = (kind, id, options, language, more = {}) => ({
    kind,
    id,
    parts,
    args: partArgs(),
    options,
    language,
    ...more,
});

export function partArgs() {
    const args = parts.some(weighted) ? ['--weights', parts.map((part) => part.factor).join(',')] : [];
    const decimals = $('tizedesek').value.trim();
    if (/^\d{1,2}$/.test(decimals) && Number(decimals) <= MOST_DECIMALS) {
        args.push('--decimals', decimals);
    }
    return $('nullaval').checked ? [...args, '--missing', 'zero'] : args;
}

// What a contest's sheet says of its parts: what was read from each export, which competitors a
// later part brings, or what stops it; its first place, as the scorer does not run; and the
// table's heading. t gives the page's words, words the table's.
export function showPartsSheet(sheet, t, words) {
    $('olvasva').hidden = sheet.notes.length === 0;
    $('olvasva').textContent = sheet.notes.map(({ part, note }) => `${part}: ${t('readas', note)}`).join(' ');
    $('nevhiba').hidden = sheet.said.length === 0;
    $('nevhiba').textContent = sheet.said.join('\n');
    // With categories each has its own first place, which the table heads: no line for them all.
    const first = sheet.rows.filter((row) => row.place === 1);
    $('nyertesek').hidden = sheet.categorised;
    $('nyertesek').textContent = first.length
        ? t('partswinners', first.map((row) => row.name ?? t('line', row.line)))
        : t('nowinner');
    drawPartsHead($('eredmeny').tHead.rows[0], words);
}
