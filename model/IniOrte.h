// Where the optional INI files with default values are looked up.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A section or key name in the form the lookup compares (as UTF-8, in lower
// case, trimmed), made once: the records ask for the same hundred names at
// every slot they create.
class Ininame {
public:
    explicit Ininame(std::string_view name);
    const std::string& Form() const { return form_; }

private:
    std::string form_;
};

// An ordered list of folders. A bare INI file name ("planor3.ini") is resolved
// to the first folder that holds a file of that name; with no folders (the
// default) only the built-in defaults apply.
//
// Creating the slots of a simulation looks up some 2 600 keys in two files.
// A copy made by FuerEinenSchritt finds and reads each file once, at its first
// key, and answers every later key from what it read; copies made from that
// copy share it. A lifecycle step (continuing, closing a period) takes such a
// copy and drops it at its end, so a file the game leader edits while the
// desktop program runs is read afresh at the next step. An IniOrte made
// directly reads the file again at every key.
class IniOrte {
public:
    IniOrte() = default;
    explicit IniOrte(std::vector<std::filesystem::path> ordner) : ordner_(std::move(ordner)) {}

    // The simulation folder first, then $XDG_CONFIG_HOME/spindora/
    // (default ~/.config/spindora/).
    static IniOrte FuerSimulation(const std::filesystem::path& simulationsordner);

    // The same folders, reading each file at most once (see above).
    IniOrte FuerEinenSchritt() const;

    // INI files given by name with their text, in place of folders: each
    // taken apart once, by the same parser as a file read from a folder;
    // every other name counts as a missing file. Copies, also those of
    // FuerEinenSchritt, share the texts. (The fuzz target reads its inputs so,
    // millions of times, without a file system.)
    static IniOrte AusTexten(const std::vector<std::pair<std::string, std::string>>& dateien);

    // Looks up key in section of the file named datei and returns its value text
    // (after the first "=", trimmed, cut after 16 characters), or fallback when
    // the file, the section or the key is missing. Names compare without regard
    // to case; umlauts match whether the file is Windows-1252 or UTF-8.
    std::string Wert(std::string_view datei, std::string_view abschnitt, std::string_view schluessel,
                     std::string_view fallback) const;
    std::string Wert(std::string_view datei, const Ininame& abschnitt, const Ininame& schluessel,
                     std::string_view fallback) const;

private:
    struct Gelesen;
    std::vector<std::filesystem::path> ordner_;
    std::shared_ptr<Gelesen> schritt_;  // null: every key reads its file again
    bool texte_ = false;                // schritt_ holds the given texts (AusTexten)
};
