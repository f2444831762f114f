// The teams' codes for handing in their decisions over the classroom network:
// one per company and game, drawn from the system's random source, easy to
// read aloud and to type from a slip of paper.
//
// A code is nine characters from an alphabet of 31 (the digits 2 to 9 and the
// capital letters without I, L and O, so that nothing reads as 0, O, 1, l or
// I), about 44.6 bits, written in three groups of three ("K7M-2QX-HT9").
// Typed, letter case, blanks and dashes do not matter.
//
// The codes file "teamcodes.txt" (persistence/Datendateien.h) beside the data files holds one line per
// company, its number (1 to 6), a tab and its code, in the written form:
//
//   1\tK7M-2QX-HT9\n
//
// It belongs to the game (written in the game's steps, kept in its backups)
// and is read bounded: anything else in it makes it unusable as a whole, and
// new codes must then be made.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t Teamcodelaenge = 9;  // characters without the dashes

// Bytes from the system's random source (getrandom), for codes and for the
// tokens of the hand-in's pages; std::runtime_error when it cannot be read.
void Zufallsbytes(std::span<uint8_t> ziel);
// n random bytes as 2n lower-case hex digits.
std::string Zufallshex(std::size_t n);

// A new code in its written form, from the system's random source
// (std::runtime_error when that cannot be read).
std::string TeamcodeZiehen();

// The code as typed, in the form codes compare in (capitals, no blanks or
// dashes); nothing when it cannot be a code (wrong length or a character
// outside the alphabet).
std::optional<std::string> TeamcodeNormalform(std::string_view getippt);

// The codes of a game, index = company index 0..5; an empty string for a
// company without one.
struct Teamcodes {
    std::vector<std::string> Codes;  // written form

    // The company whose code was typed, or nothing. Compares against every
    // code of the game in the same time whatever the text, so that the time of
    // an answer tells nothing about how much of a code was right.
    std::optional<int> Unternehmen(std::string_view getippt) const;
};

// New codes for anzahl companies, each different from the others.
Teamcodes TeamcodesZiehen(int anzahl);

std::string TeamcodesText(const Teamcodes& codes);
// The file's text read back; nothing when it is not a codes file for anzahl
// companies as described above.
std::optional<Teamcodes> TeamcodesLesen(std::string_view text, int anzahl);
