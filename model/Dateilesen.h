// The one way the program opens a file it reads: the data files, the INI
// files, a team's sheet, the record of a change set. Only a regular file is
// read, found out without blocking and without opening anything else (a pipe
// at the name would make a plain open wait for a writer for ever, a device
// could act on being opened), and only up to a bound. A refusal says, in the
// user's words, what stands at the name or why it cannot be read. (Data files
// are written through persistence/Aenderungssatz, files the user names
// through model/Dateiausgabe.)
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The largest file the readers take in. The biggest data file, temp.dat with
// six companies, holds about 11 KB, an INI file or a sheet a few; a larger
// file is not read at all, so a foreign file cannot make a reader allocate
// much.
inline constexpr std::size_t GroessteDatei = 1 << 20;

// Which file a name stood for when it was read: the same device, node, size
// and times later mean the bytes have not changed since (the change sets never
// change a file in place; they put a new file at the name).
struct Dateikennung {
    unsigned long long Geraet = 0, Knoten = 0, Groesse = 0;
    long long Geaendert = 0, Umbenannt = 0;  // modification and status change, in nanoseconds
    bool operator==(const Dateikennung&) const = default;
};

// What a read gave: the bytes, or why there are none. Not an Ergebnis on
// purpose: its reason names no file, so every caller puts it into a sentence
// of its own, and a read cannot be handed up as a command's outcome by
// mistake.
struct Gelesen {
    std::optional<std::string> Inhalt;
    // Without Inhalt: what stands at the name or why it cannot be read
    // ("die Datei gibt es nicht", "das ist ein Ordner, keine Datei", "keine
    // Berechtigung"), for the place after "name: " in a message.
    std::string Grund;
    bool Fehlt = false;    // nothing stands at the name
    Dateikennung Kennung;  // of the file read (with Inhalt)
    explicit operator bool() const { return Inhalt.has_value(); }
};

// The bytes of the regular file at datei (a link to one is followed); a
// pipe, a folder, a device or a socket there is never opened for reading.
Gelesen DateiEinlesen(const std::filesystem::path& datei);
// The identity of a stat record, as DateiEinlesen gives it for the file it read.
struct stat;
Dateikennung KennungAus(const struct stat& st);

// The bytes alone, or nothing when DateiEinlesen gives a reason.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei);

// "'datei' kann nicht gelesen werden: " and the reason.
std::string Nichtlesbar(const std::filesystem::path& datei, const std::string& grund);

// What stands at a name that is not a regular file, for the place after
// "name: " ("das ist eine benannte Pipe (FIFO), keine Datei"), from a stat
// mode.
std::string Dateiartgrund(unsigned int modus);

// The system's reason for a failed file operation in the user's words, for
// the line under a message ("kein Platz mehr auf dem Datenträger").
std::string Systemgrund(int fehlernummer);
