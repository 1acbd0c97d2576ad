// The panel of judges on the page: the checker's report on each judge against the others, as a
// table and a small chart of their levels, and the choice to leave a judge out, which the sheet
// then scores without.
import { $ } from './dom.js';

const HEIGHT = 22; // the chart's row for a judge
const MIDDLE = 230; // where the chart's axis of no difference stands
const HALF = 100; // the longest bar, either way
const NS = 'http://www.w3.org/2000/svg';

let leftOut = new Set(); // the numbers of the judges that the sheet leaves out
let shown = []; // the judges of the report shown

// The judges left out, by number in rising order.
const numbers = () => [...leftOut].sort((a, b) => a - b);
export const judgesLeftOut = () => numbers();

// The sheet's options for the judges left out.
export const judgeArgs = () => (leftOut.size ? ['--without-judge', numbers().join(',')] : []);

// A new file: no report shown, and nobody left out.
export function clearJudges() {
    leftOut = new Set();
    shown = [];
    $('birok').hidden = true;
    $('birok').open = false;
}

// A judge as the page names it: by number, with its heading where it has one.
const named = (judge, t) => t('judgename', judge.judge, judge.name);

// The judges left out, as the page names them, for the sheet's rule.
export const leftOutNames = (t) =>
    numbers().map((n) => named(shown.find((j) => j.judge === n) ?? { judge: n, name: null }, t));

// A difference with its sign, as the report writes it.
const signed = (x) => (x > 0 ? `+${x}` : String(x));

// Draws the report of check: its panel, a row and a bar for each judge, the rows of judges that
// a finding or a note is about marked; opens it where there is one. changed runs the sheet again
// once a judge is left out or taken back.
export function drawJudges(check, t, changed) {
    const section = $('birok');
    section.hidden = !check.panel || check.judges.length === 0;
    if (section.hidden) {
        return;
    }
    shown = check.judges;
    section.open = section.open || check.noted.length > 0;
    $('birok-panel').textContent = `${check.panel.message.charAt(0).toUpperCase()}${check.panel.message.slice(1)}.`;
    const body = $('biroi-tabla').tBodies[0];
    body.replaceChildren();
    for (const judge of check.judges) {
        body.append(row(judge, check.noted.includes(judge.judge), t, changed));
    }
    drawLevels($('biroi-grafikon'), check.judges, t);
}

// A judge's row of the table, with its box to leave it out.
function row(judge, noted, t, changed) {
    const tr = document.createElement('tr');
    tr.dataset.biro = String(judge.judge);
    tr.classList.toggle('jelzett', noted);
    const cell = (text) => {
        const td = document.createElement('td');
        td.textContent = text;
        tr.append(td);
        return td;
    };
    cell(named(judge, t));
    if (judge.stands_apart) {
        cell(t('standsapart')).colSpan = 6;
    } else {
        const furthest = judge.furthest.map((f) => `${t('line', f.line)} (${signed(f.by)})`).join(', ');
        const figures = [judge.lines, signed(judge.level), judge.above, judge.below, judge.spread, furthest];
        figures.forEach((x) => cell(String(x)));
    }
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.checked = leftOut.has(judge.judge);
    box.setAttribute('aria-label', t('leaveout', named(judge, t)));
    box.addEventListener('change', () => {
        (box.checked ? leftOut.add : leftOut.delete).call(leftOut, judge.judge);
        changed();
    });
    cell('').append(box);
    return tr;
}

// The chart: each judge's level as a bar from the axis of no difference, its spread as a line
// about the bar's end; a judge whose column stands apart has none.
function drawLevels(svg, judges, t) {
    svg.replaceChildren();
    svg.setAttribute('viewBox', `0 0 400 ${Math.max(judges.length, 1) * HEIGHT}`);
    const most = Math.max(...judges.filter((j) => !j.stands_apart).map((j) => Math.abs(j.level) + j.spread), 0);
    const x = (value) => MIDDLE + (most > 0 ? (value / most) * HALF : 0);
    const element = (name, attributes, text) => {
        const e = document.createElementNS(NS, name);
        Object.entries(attributes).forEach(([key, value]) => e.setAttribute(key, String(value)));
        e.textContent = text ?? '';
        return e;
    };
    svg.append(element('line', { x1: MIDDLE, x2: MIDDLE, y1: 0, y2: judges.length * HEIGHT, class: 'tengely' }));
    judges.forEach((judge, k) => {
        const y = k * HEIGHT;
        svg.append(element('text', { x: 0, y: y + 16 }, named(judge, t)));
        if (judge.stands_apart) {
            svg.append(element('text', { x: MIDDLE + 4, y: y + 16 }, '–'));
            return;
        }
        const [from, to] = [x(Math.min(0, judge.level)), x(Math.max(0, judge.level))];
        const [low, end, high] = [-1, 0, 1].map((side) => x(judge.level + side * judge.spread));
        svg.append(
            element('rect', { x: from, y: y + 5, width: Math.max(1, to - from), height: HEIGHT - 10, class: 'szint' }),
            element('line', { x1: low, x2: high, y1: y + 11, y2: y + 11, class: 'szoras' }),
            element('line', { x1: end, x2: end, y1: y + 3, y2: y + HEIGHT - 3, class: 'szoras' }),
            element('text', { x: 345, y: y + 16 }, signed(judge.level)),
        );
    });
}
