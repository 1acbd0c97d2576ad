# The scoring rule as a short awk script, the baseline a user would reach for. It sums the marks
# as whole tenths, so that its sums are exact; on files of tenths, as the benchmark's generator
# writes, it prints what pontozas prints.
BEGIN { OFS = "\t" }
$0 == "" { exit }
{
    score = "nan"
    if (NF >= 3) {
        sum = lo = hi = int($1 * 10 + 0.5)
        for (j = 2; j <= NF; j++) {
            m = int($j * 10 + 0.5)
            sum += m
            if (m < lo) lo = m
            if (m > hi) hi = m
        }
        score = (sum - lo - hi) / (10 * (NF - 2))
        if (winners == "" || score > best) { best = score; winners = NR - 1 }
        else if (score == best) winners = winners "\t" (NR - 1)
    }
    $1 = $1
    printf "%g:\t%s\n", score, $0
}
END {
    print "A nyertesek:"
    if (winners != "") print winners
}
