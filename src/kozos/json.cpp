/*
 * Quotes a text for JSON, escaping the quote, the backslash and the control characters and copying
 * other bytes unchanged.
 */
#include "kozos/json.h"

namespace kozos {

namespace {

constexpr char hexa[] = "0123456789abcdef";

} // namespace

std::string JsonSzoveg(std::string_view s)
{
    std::string ki = "\"";
    for (char c : s) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            ki += {'\\', c};
        } else if (c == '\t') {
            ki += "\\t";
        } else if (b < 0x20) {
            ki += {'\\', 'u', '0', '0', hexa[b >> 4], hexa[b & 0xF]};
        } else {
            ki += c;
        }
    }
    return ki + "\"";
}

} // namespace kozos
