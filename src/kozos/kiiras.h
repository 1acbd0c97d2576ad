// Writing a whole file so that it is never left half written.
#ifndef PONTOZAS_KIIRAS_H
#define PONTOZAS_KIIRAS_H

#include <string>
#include <string_view>

namespace kozos {

enum class Kiiras { rendben, nem_fajl, hiba };

// Writes bajtok to the file nev, which must be a regular file or not yet exist (else nem_fajl):
// into a temporary file beside it, renamed over nev only once all is written and flushed, so
// that a full disk or a file-size limit leaves nev as it was (hiba). In WebAssembly, whose files
// are the page's, in memory, directly.
Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok);

} // namespace kozos

#endif
