#include "kozos/nyelv.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace kozos {

namespace {

bool Kezdete(std::string_view nev, std::string_view eleje)
{
    return nev.substr(0, eleje.size()) == eleje;
}

// Sets nyelv to the first language of the list that LANGUAGE holds (as "hu:en") that the
// programs speak; false when it names none of them.
bool Listabol(std::string_view lista, Nyelv& nyelv)
{
    while (!lista.empty()) {
        const std::string_view elem = lista.substr(0, lista.find(':'));
        if (Kezdete(elem, "hu") || Kezdete(elem, "en")) {
            nyelv = Kezdete(elem, "hu") ? Nyelv::magyar : Nyelv::angol;
            return true;
        }
        lista.remove_prefix(elem.size() < lista.size() ? elem.size() + 1 : elem.size());
    }
    return false;
}

// The locale that the environment names for messages: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty; nullptr for none.
const char* Helyi()
{
    for (const char* nev : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* ertek = std::getenv(nev);
        if (ertek != nullptr && *ertek != '\0') {
            return ertek;
        }
    }
    return nullptr;
}

} // namespace

Nyelv NyelvKornyezetbol()
{
    const char* helyi = Helyi();
#if !defined(_WIN32)
    if (helyi == nullptr) {
        return Nyelv::angol; // the C locale, where LANGUAGE counts for nothing
    }
#endif
    // As in gettext, LANGUAGE goes before the locale, except in the C locale.
    const bool c =
        helyi != nullptr && (std::strcmp(helyi, "C") == 0 || std::strcmp(helyi, "POSIX") == 0);
    const char* lista = std::getenv("LANGUAGE");
    Nyelv nyelv = Nyelv::angol;
    if (!c && lista != nullptr && Listabol(lista, nyelv)) {
        return nyelv;
    }
    if (helyi != nullptr) {
        return Kezdete(helyi, "hu") ? Nyelv::magyar : Nyelv::angol;
    }
#if defined(_WIN32)
    // Windows keeps the user's language in the user's locale, which "" names.
    const char* sajat = std::setlocale(LC_ALL, "");
    const bool magyar = sajat != nullptr && (std::strncmp(sajat, "Hungarian", 9) == 0 ||
                                             std::strncmp(sajat, "hu", 2) == 0);
    std::setlocale(LC_ALL, "C");
    nyelv = magyar ? Nyelv::magyar : Nyelv::angol;
#endif
    return nyelv;
}

} // namespace kozos
