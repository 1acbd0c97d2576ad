// A double-clicked program on Windows: its console window closes as soon as it ends.
#ifndef PONTOZAS_KONZOL_H
#define PONTOZAS_KONZOL_H

namespace kozos {

// When the program has a console of its own (see VegenVar), has it show UTF-8, which the
// programs write; otherwise nothing.
void SajatKonzolUtf8();

// Returns allapot, the exit status, after asking on standard error for Enter and reading a line
// when the program has a console of its own: on Windows, when no other process shares the
// console and standard input, output and error are all that console, as after a double-click.
// From a command window, a script, with any stream redirected, or elsewhere, at once.
int VegenVar(int allapot);

} // namespace kozos

#endif
