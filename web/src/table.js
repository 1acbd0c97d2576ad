// The results sheet drawn on the page: its rows in a table, its best placed as bars.

const PODIUM = 3; // places that a printout of the podium holds
const LABEL = 16; // characters of a bar's label, the rest cut to "…"

// Fills body with a row for each of rows, in their order: place, name, score, line, the
// scorer's number, marks. shown gives a row's line and score as the page writes them, and the
// words that tell a screen reader that a mark is set aside. The hooks: data-versenyzo (the
// scorer's number), data-helyezes and, when known, data-nev.
export function drawRows(body, rows, shown) {
    body.replaceChildren();
    for (const row of rows) {
        const tr = body.insertRow();
        tr.dataset.versenyzo = String(row.number);
        tr.dataset.helyezes = row.place ? String(row.place) : '';
        if (row.name !== undefined) {
            tr.dataset.nev = row.name;
        }
        tr.classList.toggle('nyertes', row.place === 1);
        tr.classList.toggle('dobogon-kivul', !(row.place && row.place <= PODIUM));
        tr.insertCell().textContent = row.place ? String(row.place) : '';
        const name = tr.insertCell();
        name.className = 'nevoszlop';
        name.textContent = row.name ?? '';
        tr.insertCell().textContent = shown.score(row);
        tr.insertCell().textContent = String(shown.line(row));
        tr.insertCell().textContent = String(row.number);
        tr.insertCell().append(marks(row, shown.aside));
    }
}

// A row's marks, the set-aside ones struck through and told as such to screen readers, which
// say nothing of a line through a mark. A fragment, as a row may hold more marks than a call
// takes arguments.
function marks(row, aside) {
    const all = document.createDocumentFragment();
    for (const mark of row.marks) {
        const element = document.createElement(mark.aside ? 's' : 'span');
        element.textContent = mark.mark;
        if (mark.aside) {
            const told = document.createElement('span');
            told.className = 'rejtett';
            told.textContent = aside;
            element.append(told);
        }
        all.append(element, ' ');
    }
    return all;
}

// Bars of rows, the best placed, each labelled with shown.label(row), a name or a line, and its
// score as the table writes it; the axis starts below the lowest score shown, so that close
// scores still differ.
export function drawChart(svg, rows, shown) {
    svg.replaceChildren();
    const values = rows.map((row) => Number(row.score));
    const most = Math.max(...values, 0);
    const least = Math.min(...values, most);
    const base = least - (most - least || Math.abs(most) || 1) * 0.1;
    const height = 22;
    svg.setAttribute('viewBox', `0 0 400 ${Math.max(rows.length, 1) * height}`);
    const ns = 'http://www.w3.org/2000/svg';
    const text = (x, y, words) => {
        const element = document.createElementNS(ns, 'text');
        element.setAttribute('x', String(x));
        element.setAttribute('y', String(y));
        element.textContent = words;
        return element;
    };
    rows.forEach((row, k) => {
        const bar = document.createElementNS(ns, 'rect');
        bar.setAttribute('x', '120');
        bar.setAttribute('y', String(k * height + 3));
        bar.setAttribute('height', String(height - 6));
        bar.setAttribute('width', String(Math.max(1, ((values[k] - base) / (most - base)) * 210)));
        bar.setAttribute('class', row.place === 1 ? 'oszlop nyertes' : 'oszlop');
        const words = shown.label(row);
        const cut = [...words].length > LABEL ? `${[...words].slice(0, LABEL - 1).join('')}…` : words;
        svg.append(text(0, k * height + 16, cut), bar, text(335, k * height + 16, shown.score(row)));
    });
}
