// Period slots: construction, record access, the slot files, the snapshot of
// the opening state and the carry into the next slot.
#include "spiel/TPerioden.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Periodenrechnung.h"
#include "model/Dateilesen.h"
#include "persistence/Bitgleich.h"
#include "persistence/Datendateien.h"
#include "persistence/Pruefsummen.h"

// A failure while a slot is built (no memory) leaves the exception to the
// caller: a slot with a missing record could not be used safely.
TPerioden::TPerioden(const TPeriodenData& dat, const IniOrte& orte) : Daten(dat) {
    // A slot has room for six companies; every loop over them uses Anzahl().
    Daten.AnzahlUnternehmen = std::clamp<int16_t>(Daten.AnzahlUnternehmen, 0, 6);
    Spielleitung = std::make_unique<TSpielleitung>(orte);
    for (int i = 0; i < Daten.AnzahlUnternehmen; ++i) Firmen[i] = std::make_unique<TUnternehmen>(orte);
    Stempeln();
}

TPerioden::TPerioden(const TPerioden& andere)
    : Daten(andere.Daten), Spielleitung(std::make_unique<TSpielleitung>(*andere.Spielleitung)), Markt(andere.Markt) {
    for (std::size_t i = 0; i < Firmen.size(); ++i)
        if (andere.Firmen[i]) Firmen[i] = std::make_unique<TUnternehmen>(*andere.Firmen[i]);
}

void TPerioden::Stempeln() {
    Spielleitung->Parameter.SetPeriode(Daten.Periodennummer);
    for (int i = 0; i < Anzahl(); ++i) {
        TUNParameter& p = Firmen[static_cast<std::size_t>(i)]->Parameter;
        p.SetPeriode(Daten.Periodennummer);
        p.Unternehmen = static_cast<int16_t>(i);
    }
}

void TPerioden::Berechnen(Meldungen& meldungen) {
    Periodensicht sicht;
    sicht.Periodennummer = Daten.Periodennummer;
    sicht.Anzahl = Anzahl();
    sicht.Spielleitung = &GetSLParameter();
    sicht.Markt = &Markt;
    for (int i = 0; i < Anzahl(); ++i) {
        TUnternehmen& firma = *Firmen[static_cast<std::size_t>(i)];
        firma.Periodenindex = Daten.Periodennummer - 1;
        sicht.Firmen[static_cast<std::size_t>(i)] = {&firma.Parameter, &firma.Finanzbuchhaltung, &firma.Kostenrechnung,
                                                     firma.Periodenindex};
    }
    PeriodeRechnen(sicht, meldungen);
}

void TPerioden::SlotdateienVormerken(Aenderungssatz& satz) const {
    const int k = Daten.Periodennummer - 1;
    for (int i = 0; i < Anzahl(); ++i) UNDateiVormerken(satz, GetUNParameter(i), i, k);
    SLDateiVormerken(satz, GetSLParameter(), k);
}

bool TPerioden::SlotdateienLaden(const std::filesystem::path& ordner, int iPer, const IniOrte& orte,
                                 Meldungen& meldungen, Pruefstelle* pruefstelle) {
    bool alle = true;
    try {
        // One work record serves all companies: a file that cannot be read
        // leaves the values of the company read before it (or the defaults).
        TUNParameter arbeit(orte);
        for (int i = 0; i < Anzahl(); ++i) {
            alle = UNDateiLesen(ordner, arbeit, i, iPer, meldungen, pruefstelle) && alle;
            Firmen[static_cast<std::size_t>(i)]->Parameter = arbeit;
        }
        TSLParameter leitung(orte);
        alle = SLDateiLesen(ordner, leitung, iPer, meldungen, pruefstelle) && alle;
        Spielleitung->Parameter = leitung;
    } catch (const std::exception& e) {
        meldungen.Zeigen(e.what(), "Exception in void TPerioden::laden(int iPer)", Symbol::Fehler);
        alle = false;
    }
    Stempeln();
    return alle;
}

namespace {

std::vector<const TUNParameter*> Firmenzeiger(const Schnappschuss& s) {
    std::vector<const TUNParameter*> firmen;
    for (const auto& f : s.Firmen) firmen.push_back(f.get());
    return firmen;
}

}  // namespace

Schnappschuss SchnappschussKopie(const Schnappschuss& s) {
    Schnappschuss k;
    if (s.Spielleitung) k.Spielleitung = std::make_unique<TSLParameter>(*s.Spielleitung);
    for (const auto& f : s.Firmen) k.Firmen.push_back(f ? std::make_unique<TUNParameter>(*f) : nullptr);
    k.Lesefehler = s.Lesefehler;
    return k;
}

std::optional<Schnappschuss> SchnappschussKopie(const std::optional<Schnappschuss>& s) {
    if (!s) return std::nullopt;
    return SchnappschussKopie(*s);
}

bool Bitgleich(const Schnappschuss& a, const Schnappschuss& b) {
    const auto gleich = [](const auto& x, const auto& y) { return x && y ? Bitgleich(*x, *y) : !x && !y; };
    if (!gleich(a.Spielleitung, b.Spielleitung) || a.Firmen.size() != b.Firmen.size()) return false;
    for (std::size_t i = 0; i < a.Firmen.size(); ++i)
        if (!gleich(a.Firmen[i], b.Firmen[i])) return false;
    return true;
}

void SchnappschussVormerken(Aenderungssatz& satz, const Schnappschuss& eroeffnung) {
    ::SchnappschussVormerken(satz, *eroeffnung.Spielleitung, Firmenzeiger(eroeffnung));
}

bool TPerioden::SchnappschussPruefen(const std::filesystem::path& ordner, const Schnappschuss& eroeffnung,
                                     Meldungen& meldungen, Pruefstelle* pruefstelle) const {
    const std::string titel = "void  TPerioden::Restore()";
    const std::string soll = SchnappschussBytes(*eroeffnung.Spielleitung, Firmenzeiger(eroeffnung));
    // Bytes read before that are these decode as eroeffnung, so nothing
    // would be shown.
    if (pruefstelle && pruefstelle->HaeltNoch(Schnappschussdatei, soll)) return true;
    std::string bytes;
    try {
        const std::optional<Schnappschuss> s = SchnappschussLesen(ordner, Anzahl(), meldungen, pruefstelle, &bytes);
        if (!s) return false;  // not opened: reported
        const bool firmaFehlt = std::any_of(s->Firmen.begin(), s->Firmen.end(), [](const auto& f) { return !f; });
        if (firmaFehlt) meldungen.Zeigen("kein unpar", titel, Symbol::Fehler);
        if (!s->Spielleitung) meldungen.Zeigen("kein slpar", titel, Symbol::Fehler);
        if (firmaFehlt || !s->Spielleitung) return false;
    } catch (const std::exception& e) {
        meldungen.Zeigen(e.what(), "Fehler in void  TPerioden::Restore()", Symbol::Fehler);
        return false;
    }
    // Exactly these bytes: a continuation takes nothing else for the opening state.
    return bytes == soll;
}

Schnappschuss TPerioden::Abbild() const {
    Schnappschuss s;
    s.Spielleitung = std::make_unique<TSLParameter>(GetSLParameter());
    for (int i = 0; i < Anzahl(); ++i) s.Firmen.push_back(std::make_unique<TUNParameter>(GetUNParameter(i)));
    return s;
}

void TPerioden::Einsetzen(const Schnappschuss& eroeffnung) {
    // Each record of the opening state takes the inputs entered since and then
    // replaces the current one.
    if (eroeffnung.Spielleitung) {
        TSLParameter sl = *eroeffnung.Spielleitung;
        sl.EingabenKopieren(GetSLParameter());
        GetSLParameter() = sl;
    }
    for (int i = 0; i < Anzahl() && static_cast<std::size_t>(i) < eroeffnung.Firmen.size(); ++i) {
        if (!eroeffnung.Firmen[static_cast<std::size_t>(i)]) continue;
        TUNParameter un = *eroeffnung.Firmen[static_cast<std::size_t>(i)];
        un.EingabenKopieren(GetUNParameter(i));
        GetUNParameter(i) = un;
    }
    Stempeln();
}

void Uebernehmen(TPerioden& ziel, TPerioden& quelle, bool mitDefaults, const IniOrte& orte) {
    ziel.Daten.Abgeschlossen = mitDefaults;
    for (int i = 0; i < std::min(ziel.Anzahl(), quelle.Anzahl()); ++i)
        ziel.Firmen[i]->Parameter = quelle.Firmen[i]->Parameter;
    // The defaults of the receiving period are applied to the source record
    // itself before the copy, so the closed slot's file carries them too.
    if (mitDefaults) quelle.Spielleitung->Parameter.DefaultsLaden(ziel.Daten.Periodennummer, orte);
    ziel.Spielleitung->Parameter = quelle.Spielleitung->Parameter;
    ziel.Stempeln();
}
