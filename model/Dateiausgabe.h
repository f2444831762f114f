// The one rule for a file the user names for the program's output (a sheet,
// the history, a report, a PDF, the handout's files), shared by both front
// ends:
//
// - a name where nothing stands: the file is made;
// - a regular file: replaced only when that is asked for (--force), and then
//   whole: the new bytes go into a temporary file beside it, which is renamed
//   over it once complete, so a failure never leaves half a file;
// - a terminal or another character device (/dev/null, /dev/tty), and this
//   program's own standard output or error however it is named
//   (/dev/stdout, /proc/self/fd/2, even when that is a pipe or a file):
//   written into, as a user who names one means;
// - a symbolic link leading anywhere else: refused, with or without --force.
//   It is neither followed (it could make the program overwrite any file the
//   user may write, outside the folder too) nor replaced (whoever made it
//   meant it to stay); the message names where it leads;
// - a folder, a named pipe (FIFO), a socket or a block device: refused (a
//   pipe nobody reads would make the program wait for ever).
//
// Nothing at the name is opened before its kind is known.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"

enum class Ausgabeart {
    Neu,      // nothing stands there
    Datei,    // a regular file
    Geraet,   // a character device
    Eigene,   // this program's own standard output or standard error
    Verweis,  // a symbolic link to anything but the above devices
    Andere,   // a folder, a FIFO, a socket, a block device
};

struct Ausgabeziel {
    Ausgabeart Art = Ausgabeart::Neu;
    // For Verweis and Andere, what stands there, for the place after "name: ":
    // "das ist ein symbolischer Verweis auf '../x.txt'", "das ist ein Ordner,
    // keine Datei".
    std::string Grund;
    int Deskriptor = -1;  // for Eigene: 1 or 2
};

// What stands at pfad, by the rule above.
Ausgabeziel AusgabezielPruefen(const std::filesystem::path& pfad);

// Writes inhalt to pfad by the rule above; a regular file there is replaced
// only when ersetzen is set. A refusal (nothing is written) or a failure says
// in its text what and why, in a part of a sentence naming the file ("die
// Datei 'bogen.csv' gibt es schon", "die Datei 'x.csv' kann nicht geschrieben
// werden: kein Platz mehr auf dem Datenträger"). A file that already exists is
// never replaced without ersetzen, also when it appears while the new one is
// being written.
Ergebnis AusgabeSchreiben(const std::filesystem::path& pfad, std::string_view inhalt, bool ersetzen);
