// Drawing, writing, reading and comparing the teams' codes.
#include "spiel/Teamcodes.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace {

// Draws codes from the system's random source, keeps them as a text and finds the company a typed
// code belongs to. A code has two forms: nine bare characters for comparing, made by
// TeamcodeNormalform, and the dashed form made by Geschrieben, which the list and the file hold.
// Typed codes and codes from the file both pass TeamcodeNormalform, so it alone decides what can
// be a code.
constexpr std::string_view Alphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
static_assert(Alphabet.size() == 31);

bool ImAlphabet(char c) { return Alphabet.find(c) != std::string_view::npos; }

uint8_t Zufallsbyte() {
    uint8_t b = 0;
    Zufallsbytes({&b, 1});
    return b;
}

// One character, uniform over the alphabet: bytes of 248 and above (8 x 31)
// are drawn again.
char Zeichen() {
    for (;;) {
        const uint8_t b = Zufallsbyte();
        // Taking the remainder of all 256 values would give the characters 2 to 9 nine bytes each
        // and the others eight.
        if (b < 8 * Alphabet.size()) return Alphabet[b % Alphabet.size()];
    }
}

// Needs all nine characters: "K7M2QXHT9" becomes "K7M-2QX-HT9", while substr throws on fewer than
// six.
std::string Geschrieben(std::string_view normal) {
    return std::string(normal.substr(0, 3)) + "-" + std::string(normal.substr(3, 3)) + "-" +
           std::string(normal.substr(6, 3));
}

}  // namespace

// getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the loop goes
// on behind what is already filled. An empty span returns without a call.
void Zufallsbytes(std::span<uint8_t> ziel) {
    std::size_t gelesen = 0;
    while (gelesen < ziel.size()) {
        const ssize_t n = getrandom(ziel.data() + gelesen, ziel.size() - gelesen, 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes count as a failure too, otherwise the loop might never end.
        if (n <= 0) throw std::runtime_error("the system's random source cannot be read");
        gelesen += static_cast<std::size_t>(n);
    }
}

std::string Zufallshex(std::size_t n) {
    std::vector<uint8_t> bytes(n);
    Zufallsbytes(bytes);
    static constexpr char Ziffern[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += Ziffern[b >> 4];
        text += Ziffern[b & 15];
    }
    return text;
}

std::string TeamcodeZiehen() {
    std::string normal;
    for (std::size_t i = 0; i < Teamcodelaenge; ++i) normal += Zeichen();
    return Geschrieben(normal);
}

std::optional<std::string> TeamcodeNormalform(std::string_view getippt) {
    // A slip's text copied with its blanks, or typed in small letters.
    if (getippt.size() > 32) return std::nullopt;
    std::string normal;
    for (char c : getippt) {
        if (c == ' ' || c == '-') continue;
        // Capitals come before the alphabet check: "k7m 2qx-ht9" gives "K7M2QXHT9". A typed 0 or 1
        // is refused, not guessed at.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!ImAlphabet(c)) return std::nullopt;
        normal += c;
    }
    if (normal.size() != Teamcodelaenge) return std::nullopt;
    return normal;
}

std::optional<int> Teamcodes::Unternehmen(std::string_view getippt) const {
    const std::optional<std::string> normal = TeamcodeNormalform(getippt);
    // The same work for a text that cannot be a code as for one that can.
    const std::string probe = normal.value_or(std::string(Teamcodelaenge, '\0'));
    int gefunden = -1;
    for (std::size_t u = 0; u < Codes.size(); ++u) {
        const std::optional<std::string> code = TeamcodeNormalform(Codes[u]);
        // The filler differs from the one in probe, and neither is in the alphabet, so a text that
        // is no code does not match a company without one.
        const std::string soll = code.value_or(std::string(Teamcodelaenge, '\x01'));
        // Every character is looked at, wherever the first difference lies.
        volatile uint8_t unterschied = 0;
        for (std::size_t i = 0; i < Teamcodelaenge; ++i)
            unterschied = static_cast<uint8_t>(unterschied | (probe[i] ^ soll[i]));
        const bool gleich = unterschied == 0 && normal && code;
        // The loop runs on after a match. Should two companies hold the same code, the later one
        // would win; TeamcodesZiehen and TeamcodesLesen keep duplicates out.
        if (gleich) gefunden = static_cast<int>(u);
    }
    if (gefunden < 0) return std::nullopt;
    return gefunden;
}

Teamcodes TeamcodesZiehen(int anzahl) {
    Teamcodes codes;
    while (static_cast<int>(codes.Codes.size()) < anzahl) {
        std::string neu = TeamcodeZiehen();
        bool doppelt = false;
        for (const std::string& c : codes.Codes) doppelt = doppelt || c == neu;
        if (!doppelt) codes.Codes.push_back(std::move(neu));
    }
    return codes;
}

std::string TeamcodesText(const Teamcodes& codes) {
    std::string text;
    for (std::size_t u = 0; u < codes.Codes.size(); ++u) text += std::to_string(u + 1) + "\t" + codes.Codes[u] + "\n";
    return text;
}

std::optional<Teamcodes> TeamcodesLesen(std::string_view text, int anzahl) {
    Teamcodes codes;
    for (int u = 0; u < anzahl; ++u) {
        // The numbers must run from 1 to anzahl without a gap, in this order.
        const std::string vorn = std::to_string(u + 1) + "\t";
        if (!text.starts_with(vorn)) return std::nullopt;
        text.remove_prefix(vorn.size());
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view code = text.substr(0, ende);
        const std::optional<std::string> normal = TeamcodeNormalform(code);
        // Only the exact written form counts here: "k7m-2qx-ht9" could be typed, but in the file
        // it is refused. That way the comparison for duplicates below can work on the plain text.
        if (!normal || Geschrieben(*normal) != code) return std::nullopt;
        for (const std::string& c : codes.Codes)
            if (c == code) return std::nullopt;
        codes.Codes.emplace_back(code);
        text.remove_prefix(ende + 1);
    }
    // Anything after the last expected line, even an empty line, makes the file unusable.
    if (!text.empty()) return std::nullopt;
    return codes;
}
