#include "kozos/nyelv.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace kozos {

Nyelv NyelvKornyezetbol()
{
    for (const char* nev : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* ertek = std::getenv(nev);
        if (ertek != nullptr && *ertek != '\0') {
            return std::strncmp(ertek, "hu", 2) == 0 ? Nyelv::magyar : Nyelv::angol;
        }
    }
#ifdef _WIN32
    // Windows keeps the user's language in the user's locale, which "" names.
    const char* helyi = std::setlocale(LC_ALL, "");
    const bool magyar = helyi != nullptr && (std::strncmp(helyi, "Hungarian", 9) == 0 ||
                                             std::strncmp(helyi, "hu", 2) == 0);
    std::setlocale(LC_ALL, "C");
    if (magyar) {
        return Nyelv::magyar;
    }
#endif
    return Nyelv::angol;
}

} // namespace kozos
