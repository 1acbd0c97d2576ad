# Writes Debian's machine-readable copyright file from the project's MIT LICENSE, whose
# "Copyright (c)" line gives the holders and whose text after it is the licence. Given the
# installed path of the browser page, it adds the page, which bundles the WASI shim: the shim is
# offered under MIT or Apache-2.0, and the page takes it under MIT.
#
# Usage: awk -v package=NAME -v out=FILE [-v page=PATH] -f debian-copyright.awk LICENSE
/^Copyright \(c\) / {
    holders = substr($0, 15)
    print "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" > out
    print "Upstream-Name: " package > out
    print "" > out
    print "Files: *" > out
    print "Copyright: " holders > out
    print "License: Expat" > out
    if (page != "") {
        print "" > out
        print "Files: " page > out
        print "Copyright: " holders > out
        print " bjorn3 and the other authors of @bjorn3/browser_wasi_shim" > out
        print "License: Expat" > out
        print "Comment: The page bundles @bjorn3/browser_wasi_shim, which is offered under" > out
        print " the MIT or the Apache-2.0 licence; the page takes it under the MIT licence." > out
    }
    print "" > out
    print "License: Expat" > out
    body = 1
    next
}
body && !started && /^$/ { next }
body { started = 1; print ($0 == "" ? " ." : " " $0) > out }
