// The language of the messages of the checker and the results sheet. (The scorer's few messages
// are its own, in Hungarian without accents.)
#ifndef PONTOZAS_NYELV_H
#define PONTOZAS_NYELV_H

namespace kozos {

enum class Nyelv { angol, magyar };

// The language of the environment, as GNU gettext finds it: the first of "hu" and "en" in the
// list that LANGUAGE holds ("hu:en"), unless the locale is C or POSIX; else Hungarian when the
// locale, the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, starts with "hu".
// With none of them set, English (the C locale), but on Windows LANGUAGE, then the user's locale.
Nyelv NyelvKornyezetbol();

} // namespace kozos

#endif
