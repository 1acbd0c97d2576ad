// Input and listings: the mark file, the score table and the one-line lists on standard output.
#ifndef PONTOZAS_INPUTOUTPUT_H
#define PONTOZAS_INPUTOUTPUT_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Reads the mark file fname, byte for byte on every platform, and appends to t one row per
// line, up to the first empty line or the end of the file. A row holds the line's leading
// marks, each the nearest float to the longest start of the text shaped like a decimal number,
// up to the first token that is no mark or is beyond the float range.
// On a file that cannot be opened or read: "Hibas fajlnev!" on standard error, t as it was,
// false. Otherwise true, also when no row was read.
bool AdatokFajlbol(std::string fname, std::vector<std::vector<float>>& t);

// Writes the score table of t to standard output: per row, its score, ":", a tab and its marks
// separated by tabs, then a line feed.
void MatrixLista(std::vector<std::vector<float>>& t);

// Writes the marks of v to standard output, separated by tabs, and ends the line with a flush.
// An empty v writes nothing, not even the line end.
void ValosvektorLista(std::vector<float>& v);

// Writes the integers of v like ValosvektorLista: tab-separated, one flushed line, nothing if
// empty.
void EgeszvektorLista(std::vector<int>& v);

// The reader's parts, which the checker shares so that it reads every line as the scorer does.

// Whether c separates marks: a space, tab, vertical tab, form feed or carriage return.
bool Ures(char c);

// Reads the next line of f into sor without its line end: the line feed, and one carriage return
// before it. puffer and eleje carry the bytes read ahead from one call to the next; they start
// empty and 0. False when no line is left, or on a read error, which std::ferror then tells.
bool SortOlvas(std::FILE* f, std::string& puffer, std::size_t& eleje, std::string& sor);

// Removes a UTF-8 byte-order mark from the start of sor, the file's first line.
void BomotLevag(std::string& sor);

// Replaces the contents of fsor with the marks that the line sor starts with, up to the first
// token that is no mark or is beyond the float range. Returns where reading stopped: the offset
// of that token, or sor.size(). vegek, when given, receives the offset just past each mark.
std::size_t Sorbontas(const std::string& sor, std::vector<float>& fsor,
                      std::vector<std::size_t>* vegek = nullptr);

#endif
