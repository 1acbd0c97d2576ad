// The checker's findings drawn on the page, each linked to its line of the file, and those lines.

import { $ } from './dom.js';

// Fills list with the file's lines, [number, text], the first ones and those of the findings, so
// that each finding links to its line.
export function drawLines(list, lines) {
    list.replaceChildren();
    for (const [n, line] of lines) {
        const item = document.createElement('li');
        item.id = `sor-${n}`;
        item.value = n;
        item.textContent = line;
        list.append(item);
    }
}

// The findings and notes of check as a list, its counts, the downloads it offers, and the
// banner, with the findings first where there are any; t gives the page's words. A contest's
// findings stand under their part's file, which the page does not list line by line.
export function drawFindings(check, t) {
    const list = $('hibak');
    list.replaceChildren();
    let part = null;
    for (const finding of check.findings) {
        if (finding.part !== undefined && finding.part !== part) {
            part = finding.part;
            const heading = document.createElement('li');
            heading.className = 'reszcim';
            heading.textContent = t('partsfile', part);
            list.append(heading);
        }
        const item = document.createElement('li');
        item.dataset.sor = String(finding.line);
        const link = document.createElement(part === null ? 'a' : 'span');
        if (part === null) {
            link.href = `#sor-${finding.line}`;
        } else {
            item.dataset.resz = part;
        }
        link.textContent = finding.where;
        item.append(link, finding.words);
        list.append(item);
    }
    const more = check.count - check.findings.length;
    $('hibak-tobb').textContent = more > 0 ? t('morefindings', check.findings.length, check.count) : '';
    // The page's own count, as it leaves out what it handles itself (an export's reading).
    $('osszegzes').textContent =
        check.competitors === null
            ? t('partssummary', check.parts, check.problems, check.notes)
            : t('summary', check.competitors, check.problems, check.notes);
    // For an export the checker writes its marks alone and its names; for a mark file, a mended
    // copy when it mends something.
    const exported = check.names !== null;
    $('javitott').hidden = check.mended === null || exported;
    $('javitottat').hidden = check.mended === null || exported;
    $('csakpontok').hidden = !exported;
    $('nevfajl').hidden = !exported;
    // Findings come first, above any result, under a banner; with none, the check's summary
    // follows the results, and the printout leaves it out.
    $('figyelmeztetes').hidden = check.problems === 0;
    $('figyelmeztetes').textContent = check.problems ? t('banner', check.problems) : '';
    document.body.classList.toggle('hibas', check.problems > 0);
    if (check.problems) {
        $('figyelmeztetes').after($('ellenorzes'));
    } else {
        $('ellenorzes-helye').append($('ellenorzes'));
    }
}
