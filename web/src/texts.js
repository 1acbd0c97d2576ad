// Every text of the page, in Hungarian and in English.

// A list of words as a sentence writes it: "1, 3 and 5".
const both = (words, and) =>
    words.length > 1 ? `${words.slice(0, -1).join(', ')} ${and} ${words[words.length - 1]}` : String(words[0]);

export const TEXTS = {
    hu: {
        title: 'Pontozás – versenyeredmények',
        heading: 'Pontozás',
        intro:
            'Válassza ki vagy húzza ide a bírói pontok t2.txt fájlját vagy a táblázatkezelőből mentett ' +
            'CSV-fájlt (nevekkel, kategóriákkal), vagy másolja be a pontokat. Az egyszerre választott ' +
            'vagy idehúzott fájlok egy verseny részei (fordulók, komponensek). A fájl a számítógépén ' +
            'marad: a lap semmit sem küld el sehová.',
        choose: 'A t2.txt vagy a CSV-fájl kiválasztása',
        paste: 'Vagy másolja be ide a pontokat, soronként egy versenyzőét:',
        run: 'Kiértékelés',
        switch: 'English',
        loading: 'A program betöltése…',
        ready: 'Kész a kiértékelésre.',
        noworkers: 'A böngésző nem indítja el a lap programjait (Web Worker). Próbálja meg egy másik böngészőben, vagy használja a telepített programokat.',
        running: 'Számolás…',
        runningfile: (name) => `Számolás: ${name}…`,
        runningpaste: 'A bemásolt pontok kiértékelése…',
        toolarge:
            'A fájl túl nagy ehhez a laphoz: a program kifogyott a memóriából. Használja a telepített ' +
            'programokat (pontozas, pontozas-ellenor).',
        done: (name) => `Kész (${name || 'a bemásolt pontok'}): lent az eredmény.`,
        results: 'Eredmény',
        // winners: the scorer's numbers of the winners, and for each its line and name (or '').
        winners: (numbers, lines, names) =>
            `A nyertesek sorszáma: ${numbers.join(', ')} ` +
            (names.some(Boolean)
                ? `(${names.map((name, k) => `${name || '–'}, ${lines[k]}. sor`).join('; ')})`
                : `(a fájl ${both(lines.map((n) => `${n}.`), 'és')} sora)`),
        nowinner: 'Egyetlen versenyzőnek sincs pontszáma, így nincs nyertes.',
        table: 'A versenyzők helyezése és pontszáma',
        place: 'Helyezés',
        competitor: 'Versenyző',
        lineheader: 'Sor',
        score: 'Pontszám',
        marks: 'Bírói pontok (áthúzva az elhagyott legalacsonyabb és legmagasabb)',
        noscore: 'nincs pontszám',
        more: (shown, all) =>
            `A táblázat az első ${shown} versenyzőt mutatja a ${all} közül; a lenti kimenet mindet tartalmazza.`,
        showmore: 'További versenyzők',
        moremarks: (n) => `… és még ${n} bírói pont `,
        morefindings: (shown, all) => `A lap az első ${shown} észrevételt mutatja a ${all} közül; a többit a pontozas-ellenor program írja ki.`,
        start: 'Rajtszám',
        category: 'Kategória',
        club: 'Egyesület',
        categoryheading: (name) => `Kategória: ${name}`,
        readas: (note) => `${note.charAt(0).toUpperCase()}${note.slice(1)}.`,
        chart: 'A pontszámok grafikonja (a legjobb helyezettek)',
        findings: 'Az ellenőrzés észrevételei',
        finding: 'Észrevétel',
        summary: (competitors, findings, notes) =>
            `${competitors} versenyző, ${findings} észrevétel${notes ? `, ${notes} megjegyzés` : ''}`,
        line: (n) => `${n}. sor`,
        note: 'megjegyzés:',
        fixes: '; a javított fájlban (lent letölthető) ez javítva van',
        mended: 'A javított fájl letöltése',
        scoremended: 'A javított fájl kiértékelése',
        tiebreak: 'Holtverseny esetén:',
        sheettitle: 'A verseny neve:',
        sheetdate: 'Dátuma:',
        name: 'Név',
        namesopen: 'A versenyzők nevei (nem kötelező)',
        namesintro:
            'Soronként egy név, a pontok fájljának sorrendjében: az N. sor neve a fájl N. sorában ' +
            'álló versenyzőé. A táblázatból mentett fájlból a lap maga olvassa ki a neveket.',
        nameschoose: 'A nevek fájljának kiválasztása',
        namespaste: 'Vagy írja vagy másolja be ide a neveket, soronként egyet:',
        nameserror: (names, competitors) =>
            `A névsorban ${names} név van, a fájlban ${competitors} versenyző: az N. sor neve a fájl ` +
            'N. sorában álló versenyzőé, ezért versenyzőnként egy név kell. A táblázat nevek nélkül készült.',
        marksonly: 'Csak a bírói pontok letöltése (t2.txt)',
        namesfile: 'A nevek letöltése (nevek.txt)',
        pasted:
            'A pontok bemásolva érkeztek. A böngésző a bemásolt szöveg sorvégeit egységesíti, ezért a ' +
            'lap a bemásolt sorokat értékelte; egy fájlt pontosan úgy értékel, ahogy van, ha kiválasztja ' +
            'vagy idehúzza.',
        drop: 'Elhagyott bírói pontok alul és felül:',
        sum: 'az összeg dönt, nem az átlag',
        rule: (k, sum, tiebreak) =>
            'Szabály: ' +
            (k === 0 ? 'az összes bírói pont ' : 'a bírói pontok ') +
            (sum ? 'összege' : 'átlaga') +
            (k === 1 ? ', a legalacsonyabb és a legmagasabb pont elhagyásával' : '') +
            (k > 1 ? `, a legalacsonyabb és a legmagasabb ${k}-${k} pont elhagyásával` : '') +
            {
                none: '; holtverseny esetén a helyezés megosztott.',
                all: '; holtversenyben az összes bírói pont átlaga dönt.',
                best: '; holtversenyben a legmagasabb bírói pontok döntenek.',
            }[tiebreak],
        notscorer:
            'Ez nem a pontozas program szabálya: a helyezések eltérhetnek a program fenti nyerteseitől.',
        printwhat: 'Nyomtatás:',
        printall: 'minden versenyző',
        printtop: 'az első három helyezett',
        print: 'Eredménylap nyomtatása',
        tbnone: 'közös helyezés',
        tball: 'döntsön az összes bírói pont átlaga',
        tbbest: 'döntsenek a legmagasabb bírói pontok',
        fileorder: 'a fájl sorrendjében',
        csv: 'Táblázat letöltése (eredmeny.csv)',
        banner: (n) => `A fájlban ${n} észrevétel van: a lenti eredmény téves lehet. Előbb javítsa a fájlt.`,
        aside: ' (elhagyva)',
        mendedname: 'a javított fájl',
        file: 'A fájl sorai',
        output: 'A program kimenete',
        outputshow: 'A kimenet, ahogy a program kiírja',
        copy: 'Másolás',
        download: 'Letöltés (eredmeny.txt)',
        about: 'A lapról',
        abouttext:
            'A lap a pontozas, a pontozas-ellenor és a pontozas-eredmeny program ' +
            'WebAssembly-változatát futtatja a böngészőben, ugyanazzal a kimenettel, mint a ' +
            'telepített programok. Licencek: pontozas – MIT; ' +
            '@bjorn3/browser_wasi_shim – MIT vagy Apache-2.0; esbuild (a lap összeállításához) – MIT.',
        places:
            'A helyezéseket a pontozas-eredmeny adja, amely a pontszámokat pontosan, a programmal ' +
            'egyezően hasonlítja össze: az első helyen pontosan a program nyertesei állnak.',
        partsheading: 'A verseny részei',
        partsintro:
            'Több fájl egy verseny részei (fordulók, ugrások, komponensek), ebben a sorrendben; a nyilakkal ' +
            'átrendezhetők. Mindegyiknek lehet szorzója (tizedesvesszővel is írható), és a pontszámok ' +
            'kerekíthetők. A részek versenyzőit a lap rajtszám, név vagy sor szerint párosítja.',
        factor: 'szorzó:',
        partup: (name) => `${name} előrébb`,
        partdown: (name) => `${name} hátrébb`,
        decimals: 'Kerekítés tizedesjegyre (üresen: pontos):',
        missingzero: 'a hiányzó rész 0 pont (különben a több részben pontozottak mögé kerül)',
        total: 'Összesen',
        partswinners: (names) => `Első hely: ${names.join('; ')}.`,
        partssummary: (parts, findings, notes) =>
            `${parts} rész, ${findings} észrevétel${notes ? `, ${notes} megjegyzés` : ''}`,
        partsfile: (name) => `A(z) ${name} fájl`,
        judges: 'A bírók',
        judgesintro:
            'Minden bíró a többi bíróval összevetve, ugyanazokban a sorokban. A szint a bíró pontja és a ' +
            'többiek mediánja közti különbségek mediánja; a szórás azt mutatja, mennyire térnek el ezek a ' +
            'különbségek a bíró saját szintjétől. Megjegyzés jelzi, ha egy bíró a véletlennél jobban eltér. ' +
            'Egy verseny nem bizonyítja, hogy egy bíró elfogult, és egyetlen pontszám sem változik, hacsak ' +
            'lent ki nem hagy egy bírót: ez a verseny szabályai szerint a szervező döntése.',
        judgestable: 'A bírók a többiekhez képest',
        judge: 'Bíró',
        judgelines: 'Sorok',
        level: 'Szint',
        above: 'Fölöttük',
        below: 'Alattuk',
        spread: 'Szórás',
        furthest: 'Legtávolabb',
        leaveouthead: 'Kihagyás',
        leaveout: (name) => `${name} kihagyása`,
        judgename: (n, name) => `${n}. bíró${name ? ` (${name})` : ''}`,
        standsapart: 'az oszlopa kilóg a többi közül (lásd az észrevételt)',
        judgeschart: 'A bírók szintje a többiekhez képest, a szórásukkal',
        leftout: (names) =>
            `Kihagyva: ${names.join(', ')}. Hogy kinek a pontjai számítanak, azt a verseny szabályai ` +
            'szerint a szervező dönti el; a pontozas program a fájl minden bírói pontját beszámítja.',
    },
    en: {
        title: 'Pontozás – contest results',
        heading: 'Pontozás',
        intro:
            'Choose or drop the t2.txt file of the marks, or a CSV file saved from a spreadsheet (with ' +
            'names and categories), or paste the marks. Files chosen or dropped at once are the parts of ' +
            'one contest (rounds, components). The file stays on your computer: the page sends ' +
            'nothing anywhere.',
        choose: 'Choose the t2.txt or CSV file',
        paste: 'Or paste the marks here, one competitor per line:',
        run: 'Score',
        switch: 'Magyarul',
        loading: 'Loading the program…',
        ready: 'Ready to score.',
        noworkers: 'The browser does not start the page’s programs (Web Workers). Try another browser, or use the installed programs.',
        running: 'Scoring…',
        runningfile: (name) => `Scoring ${name}…`,
        runningpaste: 'Scoring the pasted marks, line by line…',
        toolarge:
            'The file is too large for the page: a program ran out of memory. Use the installed ' +
            'programs (pontozas, pontozas-ellenor).',
        done: (name) => `Done (${name || 'the pasted marks'}): the results are below.`,
        results: 'Results',
        winners: (numbers, lines, names) =>
            `Winning competitor number(s): ${numbers.join(', ')} ` +
            (names.some(Boolean)
                ? `(${names.map((name, k) => `${name || '–'}, line ${lines[k]}`).join('; ')})`
                : `(${lines.length > 1 ? 'lines' : 'line'} ${both(lines, 'and')} of the file)`),
        nowinner: 'No competitor has a score, so there is no winner.',
        table: 'Each competitor’s place and score',
        place: 'Place',
        competitor: 'Competitor',
        lineheader: 'Line',
        score: 'Score',
        marks: 'Marks (the lowest and highest left out are struck through)',
        noscore: 'no score',
        more: (shown, all) => `The table shows the first ${shown} of ${all} competitors; the output below holds them all.`,
        showmore: 'More competitors',
        moremarks: (n) => `… and ${n} more ${n === 1 ? 'mark' : 'marks'} `,
        morefindings: (shown, all) => `The page lists the first ${shown} of ${all} findings; pontozas-ellenor lists them all.`,
        start: 'Start no.',
        category: 'Category',
        club: 'Club',
        categoryheading: (name) => `Category: ${name}`,
        readas: (note) => `${note.charAt(0).toUpperCase()}${note.slice(1)}.`,
        chart: 'Chart of the scores (the best placed)',
        findings: 'What the check found',
        finding: 'Finding',
        summary: (competitors, findings, notes) =>
            `${competitors} ${competitors === 1 ? 'competitor' : 'competitors'}, ${findings} ` +
            `${findings === 1 ? 'finding' : 'findings'}` +
            (notes ? `, ${notes} ${notes === 1 ? 'note' : 'notes'}` : ''),
        line: (n) => `line ${n}`,
        note: 'note:',
        fixes: '; the mended file (download it below) has this mended',
        mended: 'Download the mended file',
        scoremended: 'Score the mended file',
        tiebreak: 'For a tie:',
        sheettitle: 'The contest:',
        sheetdate: 'Its date:',
        name: 'Name',
        namesopen: 'The competitors’ names (if you like)',
        namesintro:
            'One name a line, in the order of the mark file: the name on line N is that of the ' +
            'competitor on line N of the file. The page reads the names of a spreadsheet’s file itself.',
        nameschoose: 'Choose a file of names',
        namespaste: 'Or type or paste the names here, one a line:',
        nameserror: (names, competitors) =>
            `The list has ${names} ${names === 1 ? 'name' : 'names'} and the file ${competitors} ` +
            `${competitors === 1 ? 'competitor' : 'competitors'}: the name on line N is that of the ` +
            'competitor on line N, so it needs one name for each. The table is made without names.',
        marksonly: 'Download the marks alone (t2.txt)',
        namesfile: 'Download the names (nevek.txt)',
        pasted:
            'The marks were pasted. Browsers make the line ends of pasted text alike, so the page ' +
            'scored the pasted lines; to score a file exactly as it is, choose it or drop it here.',
        drop: 'Marks left out at each end:',
        sum: 'the sum decides, not the mean',
        rule: (k, sum, tiebreak) =>
            `Rule: the ${sum ? 'sum' : 'mean'}` +
            (k === 0 ? ' of all marks' : ' of the marks') +
            (k === 1 ? ' without the lowest and the highest' : '') +
            (k > 1 ? ` without the ${k} lowest and the ${k} highest` : '') +
            {
                none: '; a tie shares its place.',
                all: '; a tie is broken by the mean of all marks.',
                best: '; a tie is broken by the highest marks.',
            }[tiebreak],
        notscorer: 'This is not the scorer’s rule: the places may differ from the scorer’s winners above.',
        printwhat: 'Print:',
        printall: 'every competitor',
        printtop: 'the first three places',
        print: 'Print the results sheet',
        tbnone: 'a shared place',
        tball: 'the mean of all marks decides',
        tbbest: 'the highest marks decide',
        fileorder: 'in file order',
        csv: 'Download the table (eredmeny.csv)',
        banner: (n) => `The file has ${n} ${n === 1 ? 'finding' : 'findings'}; the results below may be wrong. Mend the file first.`,
        aside: ' (set aside)',
        mendedname: 'the mended file',
        file: 'The lines of the file',
        output: 'The scorer’s output',
        outputshow: 'The output, as the scorer writes it',
        copy: 'Copy',
        download: 'Download (eredmeny.txt)',
        about: 'About this page',
        abouttext:
            'The page runs the programs pontozas, pontozas-ellenor and pontozas-eredmeny, built for ' +
            'WebAssembly, in the browser, with the same output as the installed programs. Licences: ' +
            'pontozas – MIT; @bjorn3/browser_wasi_shim – MIT or ' +
            'Apache-2.0; esbuild (to build the page) – MIT.',
        places:
            'The places come from pontozas-eredmeny, which compares the scores exactly, as the ' +
            'scorer does: first place holds exactly its winners.',
        partsheading: 'The parts of the contest',
        partsintro:
            'Several files are the parts of one contest (rounds, dives, components), in this order, ' +
            'which the arrows change. Each may have a factor (a decimal comma is fine too), and the ' +
            'scores may be rounded. The page matches the parts’ competitors by start number, name or line.',
        factor: 'factor:',
        partup: (name) => `${name} earlier`,
        partdown: (name) => `${name} later`,
        decimals: 'Round to decimals (empty: exact):',
        missingzero: 'a missing part counts as 0 (else ranked after those scored in more parts)',
        total: 'Total',
        partswinners: (names) => `First place: ${names.join('; ')}.`,
        partssummary: (parts, findings, notes) =>
            `${parts} parts, ${findings} finding${findings === 1 ? '' : 's'}${notes ? `, ${notes} note${notes === 1 ? '' : 's'}` : ''}`,
        partsfile: (name) => `The file ${name}`,
        judges: 'The judges',
        judgesintro:
            'Each judge against the other judges on the same lines. The level is the median of the ' +
            'judge’s mark minus the other judges’ median; the spread, how far those differences stray ' +
            'from the judge’s own level. A note marks a judge who stands apart beyond chance. One contest ' +
            'cannot prove a judge biased, and no score changes unless you leave a judge out below, which ' +
            'is the organiser’s call under the contest’s rules.',
        judgestable: 'The judges against the others',
        judge: 'Judge',
        judgelines: 'Lines',
        level: 'Level',
        above: 'Above',
        below: 'Below',
        spread: 'Spread',
        furthest: 'Furthest',
        leaveouthead: 'Leave out',
        leaveout: (name) => `Leave out ${name}`,
        judgename: (n, name) => `judge ${n}${name ? ` (${name})` : ''}`,
        standsapart: 'its column stands apart (see the finding)',
        judgeschart: 'Each judge’s level against the others, with its spread',
        leftout: (names) =>
            `Left out: ${names.join(', ')}. Whose marks count is the organiser’s call under the ` +
            'contest’s rules; the scorer counts every mark of the file.',
    },
};
