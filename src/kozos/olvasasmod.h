// The options of the checker and the results sheet that say how a file is read, over what
// would be guessed.
#ifndef PONTOZAS_KOZOS_OLVASASMOD_H
#define PONTOZAS_KOZOS_OLVASASMOD_H

#include "kozos/munkalap.h"
#include "kozos/parancssor.h"

#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// The options that take a value, and the one that takes none.
extern const std::vector<std::string_view> olvasas_ertekesek;
constexpr std::string_view jegyfajl_kapcsolo = "--mark-file";

// The lines of --help that tell these options, after the program's own.
const char* OlvasasSugo(Nyelv nyelv);

// The list a, then the list b.
std::vector<std::string_view> Es(std::vector<std::string_view> a,
                                 const std::vector<std::string_view>& b);

// Reads the option k into mod where it is one of them, and sets kezelt. False where its value
// is wrong, with r saying why and valasztasok listing the choices.
bool Olvasasbol(const Kapcsolo& k, Olvasasmod& mod, bool& kezelt, Rossz& r,
                std::string& valasztasok);

} // namespace kozos

#endif
