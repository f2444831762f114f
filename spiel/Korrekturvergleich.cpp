// Comparing a game before and after a replay: the named figures per company
// and period, the stored values that moved, and the odd decisions.
#include "spiel/Korrekturvergleich.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Feldtabelle.h"
#include "reports/Kennzahlen.h"
#include "reports/Zahlenformat.h"
#include "spiel/Eingabefelder.h"

namespace {

std::string OhneRand(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A figure as the reports write it, with two decimals; when two different
// values read alike so, with as many digits as tell them apart.
std::string Zahltext(float x, bool genau) {
    if (!genau) return OhneRand(FormatZahl(x, 2));
    char text[64];
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    if (fehler != std::errc()) return OhneRand(FormatZahl(x, 3));
    std::string t(text, ende);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// One figure of the list: a company's amount or a grade of its balance
// analysis, read from its record of the period.
struct Kennwert {
    const char* Bezeichnung;
    const char* Einheit;
    float (*Betrag)(const TUNParameter&);      // nullptr for a grade
    std::string (*Note)(const TUNParameter&);  // nullptr for an amount
};

std::string Note(std::string text) { return OhneRand(std::move(text)); }

const Kennwert kennwerte[] = {
    {"Absatz", "Mio. m", [](const TUNParameter& u) { return u.Absatz; }, nullptr},
    {"Marktanteil Menge", "%", [](const TUNParameter& u) { return u.MarktanteilMenge; }, nullptr},
    {"Marktanteil Wert", "%", [](const TUNParameter& u) { return u.MarktanteilWert; }, nullptr},
    {"Umsatz", "Mio. DM", [](const TUNParameter& u) { return u.Umsatzerloese; }, nullptr},
    {"Jahresüberschuss nach Steuern", "Mio. DM", [](const TUNParameter& u) { return u.JahresueberschussNachSteuern; },
     nullptr},
    {"Kasse", "Mio. DM", [](const TUNParameter& u) { return u.Kasse; }, nullptr},
    {"Eigenkapital", "Mio. DM", [](const TUNParameter& u) { return u.Eigenkapital; }, nullptr},
    {"Note Eigenkapitalquote", "", nullptr,
     [](const TUNParameter& u) { return Note(kennzahlen::NoteEigenkapitalquote(kennzahlen::Eigenkapitalquote(u))); }},
    {"Note Schuldentilgungsdauer", "", nullptr,
     [](const TUNParameter& u) {
         bool negativ = false;
         const float y = kennzahlen::Schuldentilgungsdauer(u, negativ);
         return Note(kennzahlen::NoteSchuldentilgungsdauer(y, negativ));
     }},
    {"Note Cash-flow-Rate", "", nullptr,
     [](const TUNParameter& u) { return Note(kennzahlen::NoteCashflowRate(kennzahlen::CashflowRate(u))); }},
    {"Note Gesamtkapitalrentabilität", "", nullptr,
     [](const TUNParameter& u) {
         return Note(kennzahlen::NoteGesamtkapitalrentabilitaet(kennzahlen::Gesamtkapitalrentabilitaet(u)));
     }},
};

std::optional<Wertaenderung> Vergleichen(const Kennwert& k, const TUNParameter& a, const TUNParameter& b) {
    if (k.Note) {
        const std::string vorher = k.Note(a), nachher = k.Note(b);
        if (vorher == nachher) return std::nullopt;
        return Wertaenderung{k.Bezeichnung, vorher, nachher, k.Einheit};
    }
    const float x = k.Betrag(a), y = k.Betrag(b);
    if (std::memcmp(&x, &y, sizeof x) == 0) return std::nullopt;
    const bool genau = Zahltext(x, false) == Zahltext(y, false);
    return Wertaenderung{k.Bezeichnung, Zahltext(x, genau), Zahltext(y, genau), k.Einheit};
}

// The 32-bit words of a record's values that differ.
std::size_t Woerter(const void* a, const void* b, std::size_t bytes) {
    std::size_t n = 0;
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i + 4 <= bytes; i += 4) n += std::memcmp(x + i, y + i, 4) != 0;
    return n;
}

std::size_t Geaendert(const TUNParameter& a, const TUNParameter& b) {
    return Woerter(static_cast<const TUNWerte*>(&a), static_cast<const TUNWerte*>(&b), sizeof(TUNWerte));
}

std::size_t Geaendert(const TSLParameter& a, const TSLParameter& b) {
    return Woerter(static_cast<const TSLBlock*>(&a), static_cast<const TSLBlock*>(&b), sizeof(TSLBlock)) +
           Woerter(a.Periodenverlauf, b.Periodenverlauf, sizeof a.Periodenverlauf) +
           Woerter(a.Firmendaten, b.Firmendaten, sizeof a.Firmendaten) +
           Woerter(&a.Altanlagenblock, &b.Altanlagenblock, sizeof(TSLBlock)) +
           Woerter(a.Reserve, b.Reserve, sizeof a.Reserve) + (a.IniNummer != b.IniNummer);
}

// The game leader's inputs that differ: the rest of a kept record repeats
// what the slot files hold.
std::size_t GeaenderteEingaben(const TSLParameter& a, const TSLParameter& b) {
    std::size_t n = 0;
    for (const Eingabefeld& f : SLEingaben())
        n += LeseBits(FeldZeiger(a, *f.Feld, f.Index)) != LeseBits(FeldZeiger(b, *f.Feld, f.Index));
    return n;
}

// A decision the opening state makes odd, in the words of the warning, with
// what the computation makes of it; nothing when it is not odd.
struct Pruefung {
    std::optional<std::string> (*Pruefen)(const TUNParameter& eroeffnung);
};

uint64_t Maschinenbestand(const TUNParameter& u) {
    uint64_t n = uint64_t{u.Anlagen} + u.Investitionen;
    for (uint32_t m : u.NeueMaschinen) n += m;
    return n;
}

const Pruefung pruefungen[] = {
    {[](const TUNParameter& u) -> std::optional<std::string> {
        const uint64_t bestand = Maschinenbestand(u);
        if (u.Desinvestitionen <= bestand) return std::nullopt;
        return std::to_string(u.Desinvestitionen) + " Maschinen sollen verkauft werden, vorhanden sind (mit den " +
               "gekauften) nur " + std::to_string(bestand) + "; verkauft werden " + std::to_string(bestand) + ".";
    }},
    {[](const TUNParameter& u) -> std::optional<std::string> {
        const uint64_t bestand = uint64_t{u.Fertigungspersonal} + u.Einstellung;
        if (u.Entlassung <= bestand) return std::nullopt;
        return std::to_string(u.Entlassung) + " Entlassungen, beschäftigt sind in der Fertigung (mit den " +
               "Einstellungen) nur " + std::to_string(bestand) + "; entlassen werden " + std::to_string(bestand) + ".";
    }},
};

std::string Wo(int periode, int unternehmen) {
    return "Periode " + std::to_string(periode) + ", Unternehmen " + std::to_string(unternehmen + 1) + ": ";
}

}  // namespace

Korrekturbericht KorrekturVergleichen(int k, int letzte, int bisSlot, const Slotreihe& vorher, const Slotreihe& nachher,
                                      const Eroeffnungsreihe& eroeffnungVorher,
                                      const Eroeffnungsreihe& eroeffnungNachher, const Eingabenreihe& eingabenVorher,
                                      const Eingabenreihe& eingabenNachher) {
    Korrekturbericht b;
    b.Periode = k;
    b.LetztePeriode = letzte;
    for (int j = k; j <= letzte; ++j) {
        const TPerioden& a = *vorher[static_cast<std::size_t>(j)];
        const TPerioden& n = *nachher[static_cast<std::size_t>(j)];
        for (int i = 0; i < n.Anzahl(); ++i) {
            Aenderungsgruppe g{j, i, {}};
            for (const Kennwert& kw : kennwerte)
                if (auto w = Vergleichen(kw, a.GetUNParameter(i), n.GetUNParameter(i))) g.Werte.push_back(*w);
            if (!g.Werte.empty()) b.Ergebnisse.push_back(std::move(g));
        }
    }
    std::size_t werte = 0;
    for (int j = k; j <= bisSlot; ++j) {
        const TPerioden& a = *vorher[static_cast<std::size_t>(j)];
        const TPerioden& n = *nachher[static_cast<std::size_t>(j)];
        werte += Geaendert(a.GetSLParameter(), n.GetSLParameter());
        for (int i = 0; i < n.Anzahl(); ++i) werte += Geaendert(a.GetUNParameter(i), n.GetUNParameter(i));
    }
    for (std::size_t j = 0; j < eingabenVorher.size(); ++j)
        if (eingabenVorher[j] && eingabenNachher[j])
            werte += GeaenderteEingaben(*eingabenVorher[j], *eingabenNachher[j]);
    b.GeaenderteWerte = static_cast<int>(werte);
    for (int j = k; j <= std::min(bisSlot, 6); ++j) {
        const std::optional<Schnappschuss>& alt = eroeffnungVorher[static_cast<std::size_t>(j)];
        const std::optional<Schnappschuss>& neu = eroeffnungNachher[static_cast<std::size_t>(j)];
        if (!alt || !neu) continue;
        for (std::size_t i = 0; i < neu->Firmen.size() && i < alt->Firmen.size(); ++i) {
            if (!neu->Firmen[i] || !alt->Firmen[i]) continue;
            for (const Pruefung& p : pruefungen) {
                const std::optional<std::string> jetzt = p.Pruefen(*neu->Firmen[i]);
                if (jetzt && !p.Pruefen(*alt->Firmen[i])) b.Warnungen.push_back(Wo(j, static_cast<int>(i)) + *jetzt);
            }
        }
    }
    return b;
}
