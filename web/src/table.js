// The results sheet drawn on the page: its rows in a table, its best placed as bars.

const PODIUM = 3; // places that a printout of the podium holds
const LABEL = 16; // characters of a bar's label, the rest cut to "…"
const COLUMNS = 9; // the table's columns, which a category's heading spans, for one file

// Adds a row to table for each of rows, in their order: place, start number, name, club,
// category, score, line, the scorer's number, marks. By place (grouped), each category has a body of its
// own under its heading; in the order of the file, one body holds them all. words gives a row's
// score, the words that tell a screen reader that a mark is set aside, those for the marks a row
// does not show, and a category's heading. The hooks: data-versenyzo (the scorer's number),
// data-helyezes, and, where known, data-nev and data-kategoria. A contest's row has its parts'
// scores in place of the score and the marks, and its total in data-osszeg, as words.parts says.
export function drawRows(table, rows, words, grouped) {
    let body = table.tBodies[table.tBodies.length - 1];
    for (const row of rows) {
        if (!body || (grouped && row.category !== null && body.dataset.kategoria !== row.category)) {
            body = table.createTBody();
            if (grouped && row.category !== null) {
                body.dataset.kategoria = row.category;
                const heading = document.createElement('th');
                heading.colSpan = words.parts ? table.tHead.rows[0].cells.length : COLUMNS;
                heading.scope = 'rowgroup';
                heading.textContent = words.category(row.category);
                body.insertRow().append(heading);
                body.rows[0].className = 'kategoriasor';
            }
        }
        (row.parts ? drawPartsRow : drawRow)(body.insertRow(), row, words);
    }
}

// The heading of a contest's table: the first columns, each part's score (and its weighted score
// where words.parts says it has one), the total and the line, in the words of words.heads.
export function drawPartsHead(row, words) {
    row.replaceChildren();
    const { place, start, name, club, category, total, lineheader, competitor } = words.heads;
    const heads = [
        [place],
        [start, 'rajtoszlop'],
        [name, 'nevoszlop'],
        [club, 'kluboszlop'],
        [category, 'kategoriaoszlop'],
        ...words.parts.flatMap(({ heading, weighted, factor }) => [
            [heading],
            ...(weighted ? [[`${heading} ×${factor}`]] : []),
        ]),
        [total],
        [lineheader, 'technikai'],
        [competitor, 'technikai'],
    ];
    for (const [text, kind] of heads) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = text;
        if (kind) {
            cell.className = kind;
        }
        row.append(cell);
    }
}

// The first cells of a row, from its place to its category, and the row's hooks. A sheet without
// clubs gives its rows none.
function firstCells(tr, row) {
    tr.dataset.versenyzo = String(row.number);
    tr.dataset.helyezes = row.place === null ? '' : String(row.place);
    if (row.name !== null) {
        tr.dataset.nev = row.name;
    }
    if (row.category !== null) {
        tr.dataset.kategoria = row.category;
    }
    tr.classList.toggle('nyertes', row.place === 1);
    tr.classList.toggle('dobogon-kivul', !(row.place !== null && row.place <= PODIUM));
    return [
        [row.place === null ? '' : String(row.place)],
        [row.start ?? '', 'rajtoszlop'],
        [row.name ?? '', 'nevoszlop'],
        [row.club ?? '', 'kluboszlop'],
        [row.category ?? '', 'kategoriaoszlop'],
    ];
}

function addCells(tr, cells) {
    for (const [text, kind] of cells) {
        const cell = tr.insertCell();
        cell.textContent = text;
        if (kind) {
            cell.className = kind;
        }
    }
}

// A competitor of a contest: each part's score, a dash for none, the total and why it lacks one.
function drawPartsRow(tr, row, words) {
    tr.dataset.osszeg = row.total ?? '';
    addCells(tr, [
        ...firstCells(tr, row),
        ...row.parts.flatMap((part, k) => [
            [part.score ?? '–'],
            ...(words.parts[k].weighted ? [[part.weighted ?? '–']] : []),
        ]),
        [row.total ?? words.noscore],
        [String(row.line), 'technikai'],
        [String(row.number), 'technikai'],
    ]);
    if (row.why) {
        tr.title = row.why;
    }
}

function drawRow(tr, row, words) {
    addCells(tr, [
        ...firstCells(tr, row),
        [words.score(row)],
        [String(row.line), 'technikai'],
        [String(row.number), 'technikai'],
    ]);
    tr.insertCell().append(marks(row, words));
}

// A row's marks, the set-aside ones struck through and told as such to screen readers, which
// say nothing of a line through a mark; then how many more it has than it shows. A fragment, as
// a row may hold more marks than a call takes arguments.
function marks(row, words) {
    const all = document.createDocumentFragment();
    for (const mark of row.marks.shown) {
        const element = document.createElement(mark.aside ? 's' : 'span');
        element.textContent = mark.mark;
        if (mark.aside) {
            const told = document.createElement('span');
            told.className = 'rejtett';
            told.textContent = words.aside;
            element.append(told);
        }
        all.append(element, ' ');
    }
    if (row.marks.more > 0) {
        all.append(words.more(row.marks.more));
    }
    if (row.why) {
        all.append(`(${row.why})`);
    }
    return all;
}

// Bars of rows, the best placed, each labelled with words.label(row), a name or a line, and its
// score as the table writes it; every bar starts from zero, so that close scores look close.
export function drawChart(svg, rows, words) {
    svg.replaceChildren();
    const values = rows.map((row) => Number(row.score));
    const most = Math.max(...values, 0);
    const height = 22;
    svg.setAttribute('viewBox', `0 0 400 ${Math.max(rows.length, 1) * height}`);
    const ns = 'http://www.w3.org/2000/svg';
    const text = (x, y, said) => {
        const element = document.createElementNS(ns, 'text');
        element.setAttribute('x', String(x));
        element.setAttribute('y', String(y));
        element.textContent = said;
        return element;
    };
    rows.forEach((row, k) => {
        const bar = document.createElementNS(ns, 'rect');
        bar.setAttribute('x', '120');
        bar.setAttribute('y', String(k * height + 3));
        bar.setAttribute('height', String(height - 6));
        bar.setAttribute('width', String(most > 0 ? Math.max(1, (Math.max(values[k], 0) / most) * 210) : 1));
        bar.setAttribute('class', row.place === 1 ? 'oszlop nyertes' : 'oszlop');
        const said = words.label(row);
        const cut = [...said].length > LABEL ? `${[...said].slice(0, LABEL - 1).join('')}…` : said;
        svg.append(text(0, k * height + 16, cut), bar, text(335, k * height + 16, words.score(row)));
    });
}
