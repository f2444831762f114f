// The INI file lookup: finding the file, and reading one value from it by the
// rules of the platform's profile files.
#include "IniOrte.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "Dateilesen.h"
#include "Zeichensatz.h"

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

// A section or key name in one comparable form: as UTF-8 when it is valid
// UTF-8, else converted from Windows-1252 (so "gebäude" matches in both
// encodings), then in lower case (ASCII and Latin-1, the umlauts included).
std::string Schluesselform(std::string_view name) {
    return IstUtf8(name) ? Kleinschreibung(name) : Kleinschreibung(Cp1252NachUtf8(name));
}

// One file as the lookup sees it: for the first section of each name, the
// value of the first line of each key. Names in their comparable form.
// Hashed: a step looks up some hundred keys in each file.
using Schluessel = std::unordered_map<std::string, std::string>;
struct IniInhalt {
    std::unordered_map<std::string, Schluessel> Abschnitte;
};

// Lines that are neither a section header nor hold an "=" (comments, junk, a
// header without "]") are skipped, and so is everything before the first
// section.
IniInhalt Zerlegen(std::string_view inhalt) {
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    IniInhalt datei;
    Schluessel* abschnitt = nullptr;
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
            auto [eintrag, neu] = datei.Abschnitte.try_emplace(Schluesselform(Getrimmt(zeile.substr(1, zu - 1))));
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
        abschnitt->try_emplace(Schluesselform(Getrimmt(zeile.substr(0, gleich))), wert);
    }
    return datei;
}

// The file of that name in the first folder that holds one; nothing when no
// folder has it. The first folder that holds the file decides, even if a key
// is missing there; an unreadable file counts as a missing one.
std::shared_ptr<const IniInhalt> Finden(const std::vector<std::filesystem::path>& ordner, std::string_view name) {
    for (const auto& o : ordner) {
        const std::filesystem::path pfad = o / std::filesystem::path(std::string(name));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(pfad, ec)) continue;
        if (auto inhalt = DateiLesen(pfad)) return std::make_shared<const IniInhalt>(Zerlegen(*inhalt));
        return nullptr;
    }
    return nullptr;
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

// What one step has read: each file name once, found (its contents) or not
// (null). Files of the same text share them.
struct IniOrte::Gelesen {
    std::map<std::string, std::shared_ptr<const IniInhalt>, std::less<>> Dateien;
};

Ininame::Ininame(std::string_view name) : form_(Schluesselform(Getrimmt(name))) {}

IniOrte IniOrte::FuerEinenSchritt() const {
    // Given texts do not change between steps.
    if (texte_) return *this;
    IniOrte kopie(ordner_);
    kopie.schritt_ = std::make_shared<Gelesen>();
    return kopie;
}

IniOrte IniOrte::AusTexten(const std::vector<std::pair<std::string, std::string>>& dateien) {
    IniOrte orte;
    orte.schritt_ = std::make_shared<Gelesen>();
    orte.texte_ = true;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        std::shared_ptr<const IniInhalt> inhalt;
        for (std::size_t k = 0; k < i && !inhalt; ++k)
            if (dateien[k].second == dateien[i].second) inhalt = orte.schritt_->Dateien.at(dateien[k].first);
        if (!inhalt) inhalt = std::make_shared<const IniInhalt>(Zerlegen(dateien[i].second));
        orte.schritt_->Dateien.insert_or_assign(dateien[i].first, std::move(inhalt));
    }
    return orte;
}

std::string IniOrte::Wert(std::string_view datei, std::string_view abschnitt, std::string_view schluessel,
                          std::string_view fallback) const {
    return Wert(datei, Ininame(abschnitt), Ininame(schluessel), fallback);
}

std::string IniOrte::Wert(std::string_view datei, const Ininame& abschnitt, const Ininame& schluessel,
                          std::string_view fallback) const {
    std::shared_ptr<const IniInhalt> einmal;
    const IniInhalt* inhalt;
    if (schritt_) {
        auto gefunden = schritt_->Dateien.find(datei);
        if (gefunden == schritt_->Dateien.end())
            gefunden = schritt_->Dateien.emplace(std::string(datei), Finden(ordner_, datei)).first;
        inhalt = gefunden->second.get();
    } else {
        einmal = Finden(ordner_, datei);
        inhalt = einmal.get();
    }
    std::string ergebnis(fallback);
    if (inhalt) {
        const auto& abschnitte = inhalt->Abschnitte;
        if (auto a = abschnitte.find(abschnitt.Form()); a != abschnitte.end())
            if (auto w = a->second.find(schluessel.Form()); w != a->second.end()) ergebnis = w->second;
    }
    if (ergebnis.size() > WertLaenge) ergebnis.resize(WertLaenge);
    return ergebnis;
}
