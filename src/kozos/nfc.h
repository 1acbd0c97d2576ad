// Names compared as they look: a letter and its accent typed as two characters (NFD, as macOS
// writes file names and some exports write text) made the one character that NFC writes.
#ifndef PONTOZAS_KOZOS_NFC_H
#define PONTOZAS_KOZOS_NFC_H

#include <string>
#include <string_view>

namespace kozos {

// The UTF-8 text s with each Latin letter followed by a combining accent that composes with it
// (e and U+0301, o and U+030B) written as the composed letter (é, ő), as NFC writes them; other
// bytes as they are.
std::string Nfc(std::string_view s);

} // namespace kozos

#endif
