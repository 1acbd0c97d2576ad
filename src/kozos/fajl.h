// Named files: opening one and reading its bytes, and the messages of what cannot be done with
// one, shared by the checker and the results sheet.
#ifndef PONTOZAS_KOZOS_FAJL_H
#define PONTOZAS_KOZOS_FAJL_H

#include "kozos/kiiras.h"
#include "kozos/nyelv.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kozos {

// A C stream that closes itself.
using Fajl = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file nev opened for reading in binary mode, so that every platform sees the same bytes;
// empty when it cannot be opened.
Fajl Megnyit(const std::string& nev);

// Appends the bytes of f, from where it stands to its end, to bajtok; false on a read error.
// Reads once, so that a pipe serves as well as a file.
bool Bajtok(std::FILE* f, std::string& bajtok);

// What cannot be done with a file: read it, write it (and it is left as it was), write a new one
// (and none is made), write it as it is a folder, or another kind of file than a regular one,
// write standard output, or find memory.
// Of a run that writes several files and fails on one: uj, another already written anew;
// valtozatlan, another left as it was.
// valtozott: the file read changed while it was read.
enum class Fajlhiba {
    olvasas,
    valtozott,
    iras,
    uj_iras,
    uj,
    valtozatlan,
    mappa,
    nem_fajl,
    kimenet,
    memoria
};

// The message of the program's failure about the file fajl (none for kimenet and memoria), with
// its line feed. Here and in every message of the programs, a file's name is shown as Lathato
// escapes it, so that no byte of it acts on the terminal.
std::string Fajlhibaja(std::string_view program, Fajlhiba hiba, const std::string& fajl,
                       Nyelv nyelv);

// The file nev opened as Megnyit opens it. When it cannot be: empty, after the program's message
// on standard error and, when a file beside it may be the one meant (nev with ".txt" or ".csv"
// after it, as Windows hides such endings, or its name in capitals or in small letters), a line
// that names it.
Fajl Olvasasra(std::string_view program, const std::string& nev, Nyelv nyelv);

// Reads the whole file nev into bajtok, opened as Olvasasra opens it; false, after the program's
// message on standard error, when it cannot be read.
bool Beolvas(std::string_view program, const std::string& nev, std::string& bajtok, Nyelv nyelv);

// Whether the names a and b stand for the same file.
bool UgyanazFajl(const std::string& a, const std::string& b);

// Whether the file nev, which the option kapcsolo names, may be written, looked at before anything
// is opened, as a FIFO there would block its opening; sets cel to what it is. False, after the
// program's message, where it is the input file bemenet, a folder or another kind of file than a
// regular one.
bool IrhatoCel(std::string_view program, std::string_view kapcsolo, const std::string& bemenet,
               const std::string& nev, Cel& cel, Nyelv nyelv);

// Whether each output of kimenetek (its option and its file) stands apart from every input of
// bemenetek and from every other output, as a file, whatever their names; false, after the
// program's message that names the option and the file it would overwrite.
bool KulonFajlok(std::string_view program,
                 const std::vector<std::pair<std::string_view, std::string>>& kimenetek,
                 const std::vector<std::string>& bemenetek, Nyelv nyelv);

// Writes each of fajlok, which IrhatoCel found to be of celok, as MindetIr writes; false, after
// the program's message, which says which files stand old and which new, when one fails.
bool MindetKiir(std::string_view program, const std::vector<Kiirando>& fajlok,
                const std::vector<Cel>& celok, Nyelv nyelv);

// Writes bajtok to the file nev, which IrhatoCel found to be cel, as EgeszbenIr writes; false,
// after the program's message, when it cannot.
bool Kiir(std::string_view program, const std::string& nev, std::string_view bajtok, Cel cel,
          Nyelv nyelv);

} // namespace kozos

#endif
