// What the page reads from the programs' output, apart from the page itself, so that node's test
// runner tests it: the scorer's table and winners, places, the marks set aside, the checker's
// records.

// The scorer's output: table lines "score:\tmark\tmark...", "A nyertesek:", the winners.
export function parse(out) {
    const lines = out.split('\n');
    const heading = lines.indexOf('A nyertesek:');
    const rows = lines.slice(0, Math.max(heading, 0)).map((line, i) => {
        const colon = line.indexOf(':\t');
        const marks = line.slice(colon + 2);
        return { number: i, score: line.slice(0, colon), marks: marks === '' ? [] : marks.split('\t') };
    });
    const winners = heading >= 0 && lines[heading + 1] ? lines[heading + 1].split('\t').map(Number) : [];
    return { rows, winners };
}

// Standard competition ranking: the winners are first; the others follow by their printed
// scores, after all the winners.
export function places(rows, winners) {
    const first = new Set(winners);
    // The others' scores, highest first: a row's place follows from how many stand above it.
    const others = rows
        .filter((r) => r.score !== 'nan' && !first.has(r.number))
        .map((r) => Number(r.score))
        .sort((a, b) => b - a);
    const above = (score) => {
        let low = 0;
        let high = others.length;
        while (low < high) {
            const middle = (low + high) >> 1;
            if (others[middle] > score) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    };
    for (const row of rows) {
        if (first.has(row.number)) {
            row.place = 1;
        } else if (row.score !== 'nan') {
            row.place = first.size + above(Number(row.score)) + 1;
        }
    }
}

// The positions of one lowest and one highest mark, which the score leaves out.
export function struck(marks) {
    if (marks.length < 3) {
        return new Set();
    }
    // A loop, not Math.min(...values): a row may hold more marks than a call takes arguments.
    const values = marks.map(Number);
    let low = 0;
    let high = 0;
    values.forEach((x, k) => {
        low = x < values[low] ? k : low;
        high = x > values[high] ? k : high;
    });
    if (high === low) {
        high = low === 0 ? 1 : 0;
    }
    return new Set([low, high]);
}

// The checker's records (JSON Lines, --json --fix): the findings and notes of t2.txt, its
// summary, and whether a mended copy was written. Each record is one line whatever bytes the
// file holds, as JSON escapes every line end within a message.
export function records(stdout) {
    const all = stdout
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => JSON.parse(line));
    const own = all.filter((r) => r.file === 't2.txt');
    return {
        findings: own.filter((r) => r.severity === 'finding' || r.severity === 'note'),
        summary: own.find((r) => r.severity === 'summary'),
        written: all.some((r) => r.severity === 'fix' && r.written),
    };
}
