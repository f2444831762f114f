// The INI file lookup: finding the file, and reading one value from it by the
// rules of the platform's profile files.
#include "IniOrte.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>

#include "Dateilesen.h"

namespace {

// An INI value text is cut after this many characters (bytes; the values are
// numbers, so a multi-byte character never matters).
constexpr std::size_t WertLaenge = 16;

bool IstBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && IstBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IstBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Windows-1252 bytes 0x80..0x9F as code points (undefined bytes keep their
// value); the bytes from 0xA0 are Latin-1.
constexpr char32_t Cp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Decodes s as UTF-8; nothing if s is not valid UTF-8.
std::optional<std::u32string> AlsUtf8(std::string_view s) {
    std::u32string ergebnis;
    ergebnis.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t laenge;
        char32_t cp;
        if (b < 0x80) laenge = 1, cp = b;
        else if (b >= 0xC2 && b <= 0xDF) laenge = 2, cp = b & 0x1Fu;
        else if (b >= 0xE0 && b <= 0xEF) laenge = 3, cp = b & 0x0Fu;
        else if (b >= 0xF0 && b <= 0xF4) laenge = 4, cp = b & 0x07u;
        else return std::nullopt;
        if (i + laenge > s.size()) return std::nullopt;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0u) != 0x80u) return std::nullopt;
            cp = (cp << 6) | (f & 0x3Fu);
        }
        if ((laenge == 3 && cp < 0x800) || (laenge == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        ergebnis.push_back(cp);
        i += laenge;
    }
    return ergebnis;
}

// A section or key name in one comparable form: decoded from UTF-8 when it is
// valid UTF-8, else from Windows-1252 (so "gebäude" matches in both encodings),
// then with upper-case letters folded to lower case (ASCII and Latin-1,
// including the umlauts).
std::u32string Vergleichsform(std::string_view name) {
    std::u32string zeichen;
    if (auto utf8 = AlsUtf8(name)) {
        zeichen = std::move(*utf8);
    } else {
        for (char c : name) {
            const auto b = static_cast<unsigned char>(c);
            zeichen.push_back(b >= 0x80 && b < 0xA0 ? Cp1252[b - 0x80] : char32_t{b});
        }
    }
    for (char32_t& c : zeichen) {
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
        else if (c == 0x0160 || c == 0x0152 || c == 0x017D) c += 1;  // Š Œ Ž
        else if (c == 0x0178) c = 0xFF;                              // Ÿ
    }
    return zeichen;
}

// One file as the lookup sees it: for the first section of each name, the
// value of the first line of each key. Names in their comparable form.
struct IniInhalt {
    std::map<std::u32string, std::map<std::u32string, std::string>> Abschnitte;
};

// Lines that are neither a section header nor hold an "=" (comments, junk, a
// header without "]") are skipped, and so is everything before the first
// section.
IniInhalt Zerlegen(std::string_view inhalt) {
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    IniInhalt datei;
    std::map<std::u32string, std::string>* abschnitt = nullptr;
    while (!inhalt.empty()) {
        const std::size_t ende = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, ende);
        inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeile = Getrimmt(zeile);
        if (!zeile.empty() && zeile.front() == '[') {
            const std::size_t zu = zeile.find(']');
            if (zu == std::string_view::npos) continue;
            // Only the first section of a name counts, as with the profile files.
            auto [eintrag, neu] = datei.Abschnitte.try_emplace(Vergleichsform(Getrimmt(zeile.substr(1, zu - 1))));
            abschnitt = neu ? &eintrag->second : nullptr;
            continue;
        }
        if (!abschnitt) continue;
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos) continue;
        std::string_view wert = Getrimmt(zeile.substr(gleich + 1));
        // As with the profile files, one pair of quotes around the value goes.
        if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front())
            wert = wert.substr(1, wert.size() - 2);
        abschnitt->try_emplace(Vergleichsform(Getrimmt(zeile.substr(0, gleich))), wert);
    }
    return datei;
}

// The file of that name in the first folder that holds one; nothing when no
// folder has it. The first folder that holds the file decides, even if a key
// is missing there; an unreadable file counts as a missing one.
std::optional<IniInhalt> Finden(const std::vector<std::filesystem::path>& ordner, std::string_view name) {
    for (const auto& o : ordner) {
        const std::filesystem::path pfad = o / std::filesystem::path(std::string(name));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(pfad, ec)) continue;
        if (auto inhalt = DateiLesen(pfad)) return Zerlegen(*inhalt);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

IniOrte IniOrte::FuerSimulation(const std::filesystem::path& simulationsordner) {
    std::vector<std::filesystem::path> ordner{simulationsordner};
    // The user's configuration folder by the XDG rules: an absolute
    // $XDG_CONFIG_HOME, else ~/.config when HOME is known.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        ordner.push_back(std::filesystem::path(xdg) / "spindora");
    else if (home && *home) ordner.push_back(std::filesystem::path(home) / ".config" / "spindora");
    return IniOrte(std::move(ordner));
}

// What one step has read: each file name once, found or not.
struct IniOrte::Gelesen {
    std::map<std::string, std::optional<IniInhalt>, std::less<>> Dateien;
};

IniOrte IniOrte::FuerEinenSchritt() const {
    IniOrte kopie(Ordner);
    kopie.Schritt = std::make_shared<Gelesen>();
    return kopie;
}

std::string IniOrte::Wert(std::string_view datei, std::string_view abschnitt, std::string_view schluessel,
                          std::string_view fallback) const {
    std::optional<IniInhalt> einmal;
    const std::optional<IniInhalt>* inhalt = &einmal;
    if (Schritt) {
        auto gefunden = Schritt->Dateien.find(datei);
        if (gefunden == Schritt->Dateien.end())
            gefunden = Schritt->Dateien.emplace(std::string(datei), Finden(Ordner, datei)).first;
        inhalt = &gefunden->second;
    } else {
        einmal = Finden(Ordner, datei);
    }
    std::string ergebnis(fallback);
    if (*inhalt) {
        const auto& abschnitte = (*inhalt)->Abschnitte;
        if (auto a = abschnitte.find(Vergleichsform(Getrimmt(abschnitt))); a != abschnitte.end())
            if (auto w = a->second.find(Vergleichsform(Getrimmt(schluessel))); w != a->second.end())
                ergebnis = w->second;
    }
    if (ergebnis.size() > WertLaenge) ergebnis.resize(WertLaenge);
    return ergebnis;
}
