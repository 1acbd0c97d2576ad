// Every text of the page, in Hungarian and in English.
export const TEXTS = {
    hu: {
        title: 'Pontozás – versenyeredmények',
        heading: 'Pontozás',
        intro:
            'Válassza ki vagy húzza ide a bírói pontok t2.txt fájlját, vagy másolja be a pontokat. ' +
            'A fájl a számítógépén marad: a lap semmit sem küld el sehová.',
        choose: 'A t2.txt fájl kiválasztása',
        paste: 'Vagy másolja be ide a pontokat, soronként egy versenyzőét:',
        run: 'Kiértékelés',
        switch: 'English',
        loading: 'A program betöltése…',
        ready: 'Kész a kiértékelésre.',
        running: 'Számolás…',
        runningfile: (name) => `Számolás: ${name}…`,
        runningpaste: 'Számolás: a bemásolt pontok, soronként…',
        toolarge:
            'A fájl túl nagy a lapnak, a program kifogyott a memóriából. Használja a telepített ' +
            'programokat (pontozas, pontozas-ellenor).',
        done: 'Kész: lent az eredmény.',
        results: 'Eredmény',
        winners: (list, lines) => `A nyertes versenyző(k) sorszáma: ${list} (a fájl ${lines}. sora)`,
        nowinner: 'Egyetlen versenyzőnek sincs pontszáma, így nincs nyertes.',
        table: 'A versenyzők helyezése és pontszáma',
        place: 'Helyezés',
        competitor: 'Versenyző',
        lineheader: 'Sor',
        score: 'Pontszám',
        marks: 'Bírói pontok (áthúzva a kihagyott legalacsonyabb és legmagasabb)',
        noscore: 'nincs pontszám',
        more: (shown, all) => `A táblázat az első ${shown} versenyzőt mutatja a ${all} közül; a lenti, összecsukott kimenet mindet tartalmazza.`,
        chart: 'A pontszámok grafikonja (a legjobb helyezettek)',
        findings: 'Az ellenőrzés észrevételei',
        line: (n) => `${n}. sor`,
        note: 'megjegyzés:',
        fixes: '; a javított fájlban (lent letölthető) ez javítva van',
        mended: 'A javított fájl letöltése',
        scoremended: 'A javított fájl kiértékelése',
        tiebreak: 'Holtverseny esetén:',
        tbnone: 'közös helyezés',
        tball: 'döntsön az összes bírói pont átlaga',
        tbbest: 'döntsenek a legmagasabb bírói pontok',
        fileorder: 'a fájl sorrendjében',
        csv: 'Táblázat letöltése (eredmeny.csv)',
        banner: (n) => `A fájlban ${n} hiba van: a lenti eredmény téves lehet. Előbb javítsa a fájlt.`,
        aside: ' (kihagyva)',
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
    },
    en: {
        title: 'Pontozás – contest results',
        heading: 'Pontozás',
        intro:
            'Choose or drop the t2.txt file of the marks, or paste the marks. The file stays on your ' +
            'computer: the page sends nothing anywhere.',
        choose: 'Choose the t2.txt file',
        paste: 'Or paste the marks here, one competitor per line:',
        run: 'Score',
        switch: 'Magyarul',
        loading: 'Loading the program…',
        ready: 'Ready to score.',
        running: 'Scoring…',
        runningfile: (name) => `Scoring ${name}…`,
        runningpaste: 'Scoring the pasted marks, line by line…',
        toolarge:
            'The file is too large for the page: a program ran out of memory. Use the installed ' +
            'programs (pontozas, pontozas-ellenor).',
        done: 'Done: the results are below.',
        results: 'Results',
        winners: (list, lines) => `Winning competitor number(s): ${list} (line ${lines} of the file)`,
        nowinner: 'No competitor has a score, so there is no winner.',
        table: 'Each competitor’s place and score',
        place: 'Place',
        competitor: 'Competitor',
        lineheader: 'Line',
        score: 'Score',
        marks: 'Marks (the lowest and highest left out are struck through)',
        noscore: 'no score',
        more: (shown, all) => `The table shows the first ${shown} of ${all} competitors; the output below, folded, holds them all.`,
        chart: 'Chart of the scores (the best placed)',
        findings: 'What the check found',
        line: (n) => `line ${n}`,
        note: 'note:',
        fixes: '; the mended file (download it below) has this mended',
        mended: 'Download the mended file',
        scoremended: 'Score the mended file',
        tiebreak: 'For a tie:',
        tbnone: 'a shared place',
        tball: 'the mean of all marks decides',
        tbbest: 'the highest marks decide',
        fileorder: 'in file order',
        csv: 'Download the table (eredmeny.csv)',
        banner: (n) => `The file has ${n} ${n === 1 ? 'problem' : 'problems'}; the results below may be wrong. Mend the file first.`,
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
    },
};
