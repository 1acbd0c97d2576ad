// Text as a JSON string, for the records that the checker and the results sheet write.
#ifndef PONTOZAS_KOZOS_JSON_H
#define PONTOZAS_KOZOS_JSON_H

#include <string>
#include <string_view>

namespace kozos {

// s as a JSON string, quotes included; s must be valid UTF-8, as Lathato makes any text.
std::string JsonSzoveg(std::string_view s);

} // namespace kozos

#endif
