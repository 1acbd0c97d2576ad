// A mark file read as its organiser means it where the scorer reads it otherwise: text in UTF-16
// or UTF-32, as Notepad's "Unicode" saves it, and marks with decimal commas, as a Hungarian
// spreadsheet's tab-separated text writes them.
#ifndef PONTOZAS_KOZOS_JEGYSZOVEG_H
#define PONTOZAS_KOZOS_JEGYSZOVEG_H

#include "kozos/kodlap.h"
#include "kozos/nyelv.h"

#include <string>
#include <string_view>

namespace kozos {

// How the text was read: its code page, and whether its decimal commas were read as points.
struct Jegyszoveg {
    Kodlap kodlap = Kodlap::utf8;
    bool vesszok = false;

    bool Atirt() const { return kodlap != Kodlap::utf8 || vesszok; }
};

// Makes the mark file bajtok what it means, in place: UTF-16 and UTF-32 in UTF-8, and each
// decimal comma a point where every mark of the file is a number so and none has a comma before
// three digits (1,180), which may separate thousands; else leaves bajtok as they are. Returns
// what was done.
Jegyszoveg JegyfajltAlakit(std::string& bajtok);

// What JegyfajltAlakit did, in one sentence without a line feed, and that pontozas-ellenor --fix
// writes the file that the scorer reads so.
std::string JegyszovegLeiras(const Jegyszoveg& j, Nyelv nyelv);

} // namespace kozos

#endif
