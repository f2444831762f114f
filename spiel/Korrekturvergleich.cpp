// Comparing a game before and after a replay: the named figures per company
// and period, the stored values that moved, and the odd decisions.
#include "spiel/Korrekturvergleich.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/Feldtabelle.h"
#include "spiel/Eingabefelder.h"
#include "spiel/Messgroessen.h"

namespace {

// The figures the list names, by the debrief's measures: sales, market
// shares, turnover, profit after tax, cash, equity and the four grades of
// the balance analysis.
constexpr std::string_view kennwerte[] = {
    "Absatz",
    "MarktanteilMenge",
    "MarktanteilWert",
    "Umsatz",
    "JahresueberschussNachSteuern",
    "Kasse",
    "Eigenkapital",
    "NoteEigenkapitalquote",
    "NoteSchuldentilgungsdauer",
    "NoteCashflowRate",
    "NoteGesamtkapitalrentabilitaet",
};

// The records of the slots 0 to letzte as the measures read them.
Spielakten Akten(const Slotreihe& slots, int letzte) {
    Spielakten akten;
    akten.AnzahlUnternehmen = slots[0]->Anzahl();
    for (int k = 0; k <= letzte; ++k) {
        const TPerioden& slot = *slots[static_cast<std::size_t>(k)];
        Periodenakte akte;
        akte.Spielleitung = &slot.GetSLParameter();
        for (int c = 0; c < slot.Anzahl(); ++c) akte.Firmen[static_cast<std::size_t>(c)] = &slot.GetUNParameter(c);
        akten.Perioden.push_back(akte);
    }
    return akten;
}

// A value that moved, as the debrief's tables show it; where two different
// figures read alike so, exactly, with as many digits as tell them apart.
std::optional<Wertaenderung> Vergleichen(const Messgroesse& m, double vorher, double nachher) {
    if (vorher == nachher || (std::isnan(vorher) && std::isnan(nachher))) return std::nullopt;
    std::string a = Anzeigetext(m, vorher), b = Anzeigetext(m, nachher);
    if (a == b) {
        if (m.Art == Wertart::Note) return std::nullopt;
        a = Exporttext(m, vorher);
        b = Exporttext(m, nachher);
    }
    return Wertaenderung{std::string(m.Bezeichnung), a, b, std::string(m.Einheit)};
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
    const Spielakten alt = Akten(vorher, letzte), akten = Akten(nachher, letzte);
    for (int j = k; j <= letzte; ++j) {
        for (int i = 0; i < akten.AnzahlUnternehmen; ++i) {
            Aenderungsgruppe g{j, i, {}};
            for (std::string_view name : kennwerte) {
                const Messgroesse& m = *MessgroesseSuchen(name);
                if (auto w = Vergleichen(m, m.Wert(alt, j, i), m.Wert(akten, j, i))) g.Werte.push_back(*w);
            }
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
