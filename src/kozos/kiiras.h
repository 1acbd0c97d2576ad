// Writing a whole file so that it is never left half written.
#ifndef PONTOZAS_KIIRAS_H
#define PONTOZAS_KIIRAS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// What the name nev stands for as a file to write: nothing yet, a regular file (or a symbolic
// link to one), a folder, or another kind of file, such as a device or a FIFO. Found without
// opening it, so that a FIFO never blocks. In WebAssembly, whose files are the page's, nincs or
// fajl.
enum class Cel { nincs, fajl, mappa, mas };
Cel Celja(const std::string& nev);

enum class Kiiras { rendben, nem_fajl, hiba };

// Writes bajtok to the file nev, which must be a regular file or not yet exist (else nem_fajl):
// into a temporary file beside it, renamed over nev only once all is written and flushed, so
// that a full disk or a file-size limit leaves nev as it was (hiba). The new file keeps the
// permissions of the one it replaces; a symbolic link is written through, to the file it names.
// In WebAssembly, whose files are the page's, in memory, directly.
Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok);

// A file to write and its bytes.
struct Kiirando {
    std::string nev;
    std::string_view bajtok;
};

// Writes each of fajlok as EgeszbenIr does, all of them in full before any replaces its old
// file, so that a full disk or a kill before then leaves every one as it was. Sets kesz to how
// many of them, from the first, were put in place, and hibas to the one that failed.
Kiiras MindetIr(const std::vector<Kiirando>& fajlok, std::size_t& kesz, std::size_t& hibas);

} // namespace kozos

#endif
