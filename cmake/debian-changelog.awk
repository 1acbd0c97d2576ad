# Writes Debian's changelog format from CHANGELOG.md: each "## VERSION (YYYY-MM-DD HH:MM UTC)"
# heading starts an entry, its "- " items become "* " items, and their indented lines follow them.
#
# Usage: awk -v package=NAME -v maintainer="NAME <ADDRESS>" -v out=FILE \
#            -f debian-changelog.awk CHANGELOG.md
function trailer() {
    if (version != "") {
        printf "\n -- %s  %s\n", maintainer, date > out
    }
}

# The date and time as RFC 5322 writes them. Sakamoto's rule gives the day of the week.
function rfcdate(ymd, hm,    p, y, m, d, t, w) {
    split(ymd, p, "-")
    y = p[1] + 0; m = p[2] + 0; d = p[3] + 0
    split("0 3 2 5 0 3 5 1 4 6 2 4", t, " ")
    w = y - (m < 3)
    w = (w + int(w / 4) - int(w / 100) + int(w / 400) + t[m] + d) % 7
    return sprintf("%s, %02d %s %d %s:00 +0000", substr("SunMonTueWedThuFriSat", w * 3 + 1, 3),
                   d, substr("JanFebMarAprMayJunJulAugSepOctNovDec", m * 3 - 2, 3), y, hm)
}

/^## / {
    trailer()
    if (version != "") {
        print "" > out
    }
    version = $2
    date = rfcdate(substr($3, 2), $4)
    printf "%s (%s) unstable; urgency=medium\n\n", package, version > out
    next
}
version != "" && /^- / { print "  * " substr($0, 3) > out; next }
version != "" && /^  [^ ]/ { print "    " substr($0, 3) > out; next }
END { trailer() }
