# The scoring rule as a short awk script, the baseline a user would reach for. On files of
# plain numbers, as the benchmark's generator writes, it prints what pontozas prints.
BEGIN { OFS = "\t" }
$0 == "" { exit }
{
    score = "nan"
    if (NF >= 3) {
        sum = lo = hi = $1 + 0
        for (j = 2; j <= NF; j++) {
            m = $j + 0
            sum += m
            if (m < lo) lo = m
            if (m > hi) hi = m
        }
        score = (sum - lo - hi) / (NF - 2)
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
