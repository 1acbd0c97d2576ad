// How the table and the chart write a row's line, score and label, and a contest's parts and
// the headings of its table, in the page's words.
import { heading, partList, weighted } from './contest.js';

// The headings of a contest's table, by their keys in TEXTS.
const HEADS = ['place', 'start', 'name', 'club', 'category', 'total', 'lineheader', 'competitor'];

// The words, t giving the page's texts; the parts' only for a contest.
export function sheetWords(t, contest) {
    const parts = partList().map((part) => ({ heading: heading(part), weighted: weighted(part), factor: part.factor }));
    return {
        score: (row) => (row.place === null ? t('noscore') : row.score),
        label: (row) => row.name || t('line', row.line),
        aside: t('aside'),
        more: (n) => t('moremarks', n),
        category: (name) => t('categoryheading', name),
        noscore: t('noscore'),
        parts: contest ? parts : null,
        heads: Object.fromEntries(HEADS.map((key) => [key, t(key)])),
    };
}
