// The language of the messages of the checker and the results sheet. (The scorer's few messages
// are its own, in Hungarian without accents.)
#ifndef PONTOZAS_NYELV_H
#define PONTOZAS_NYELV_H

namespace kozos {

enum class Nyelv { angol, magyar };

// Hungarian when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty starts with
// "hu", or, with none of them set, on Windows when the user's locale is Hungarian; English
// otherwise.
Nyelv NyelvKornyezetbol();

} // namespace kozos

#endif
