// The messages of the checker's findings, in English and in Hungarian.
#ifndef PONTOZAS_SZOVEGEK_H
#define PONTOZAS_SZOVEGEK_H

#include "eszrevetel.h"

#include <string>

// A finding's message, with no file name, line or column.
std::string Uzenet(const Eszrevetel& e, Nyelv nyelv);

#endif
