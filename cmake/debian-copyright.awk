# Writes Debian's machine-readable copyright file from the project's MIT LICENSE, whose
# "Copyright (c)" line gives the holders and whose text after it is the licence.
#
# Usage: awk -v package=NAME -v out=FILE -f debian-copyright.awk LICENSE
/^Copyright \(c\) / {
    print "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" > out
    print "Upstream-Name: " package > out
    print "" > out
    print "Files: *" > out
    print "Copyright: " substr($0, 15) > out
    print "License: Expat" > out
    body = 1
    next
}
body && !started && /^$/ { next }
body { started = 1; print ($0 == "" ? " ." : " " $0) > out }
