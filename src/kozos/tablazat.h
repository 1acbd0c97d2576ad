// What a spreadsheet leaves where a mark should stand: an error value, or a date that it made of
// a mark.
#ifndef PONTOZAS_KOZOS_TABLAZAT_H
#define PONTOZAS_KOZOS_TABLAZAT_H

#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// Whether the word szo is a spreadsheet's error value, in any language: # and then capitals,
// digits, / and accented letters, ended by ! or ? or nothing (#N/A, #HIÁNYZIK, #VALUE!, #NÉV?),
// or LibreOffice's Err: and a number.
bool Hibaertek(std::string_view szo);

// The mark that the word szo, a date as a spreadsheet shows it, was typed as, when it is one:
// a day and a month's name or number, in English or in Hungarian (9-Feb, Feb-09, febr.09,
// márc. 10.), read as the mark day.month (9.2); of day.month and month.day the one nearer the
// median of pontok, the line's other marks, where there are any. Empty for no date.
std::string DatumbolPont(std::string_view szo, const std::vector<float>& pontok);

} // namespace kozos

#endif
