// The names file of the results sheet: line N names the competitor on line N of the mark file.
#ifndef PONTOZAS_NEVEK_H
#define PONTOZAS_NEVEK_H

#include <string>
#include <string_view>
#include <vector>

namespace eredmeny {

// The names in the bytes of a names file, one per line, each without its line end (a line feed,
// one carriage return before it), the blanks at its ends, and, on the first line, a UTF-8
// byte-order mark. An empty line is an empty name; the last line may lack its line feed.
std::vector<std::string> Nevek(std::string_view bajtok);

} // namespace eredmeny

#endif
