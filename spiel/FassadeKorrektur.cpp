// The game façade's corrections of closed periods: the rule of what may be
// corrected, the values with the checks of the period in turn, the replay
// with its list of what changed, saved with a backup or written as a what-if
// copy into another folder.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "model/Dateilesen.h"
#include "persistence/Aenderungssatz.h"
#include "persistence/Datendateien.h"
#include "persistence/Ordnersperre.h"
#include "spiel/FassadeInnen.h"
#include "spiel/Korrekturvergleich.h"
#include "spiel/Sicherungen.h"
#include "spiel/Spiel.h"

using namespace fassade;

namespace {

// One corrected value: of company Unternehmen, or of the game leader (-1).
struct Korrekturwert {
    int Unternehmen;
    Zuweisung Wert;
};

// A value as the list shows it: exactly, with the decimal comma of the
// sheets.
std::string Wert(const Eingabefeld& feld, uint32_t bits) {
    std::string text = Bogentext(feld, bits);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

}  // namespace

Erlaubnis Spiel::DarfKorrigieren(int periode) const {
    if (Erlaubnis e = Aenderbar(); !e) return e;
    const int p = PeriodeAnDerReihe();
    if (periode < 0 || periode > 6)
        return Nein("eine Periode " + std::to_string(periode) + " gibt es nicht (gespielt wird 0 bis 6)");
    const std::string abgeschlossen = p == 0   ? std::string("abgeschlossen ist noch keine")
                                      : p == 1 ? std::string("abgeschlossen ist die Periode 0")
                                               : "abgeschlossen sind die Perioden 0 bis " + std::to_string(p - 1);
    if (periode == p)
        return Nein(Periode(periode) +
                    " ist an der Reihe und nicht abgeschlossen; ihre Eingaben nehmen set und import, die "
                    "Dialoge der Eingabe");
    if (periode > p) return Nein(Periode(periode) + " ist noch nicht gespielt; " + abgeschlossen);
    if (innen_->Sim.AnDerReiheVeraltet())
        return Nein("die Eingaben der Periode " + std::to_string(p) +
                    " wurden nach ihrer Berechnung geändert, und sie wird mit der Korrektur neu berechnet; zuerst die "
                    "Periode " +
                    std::to_string(p) + " berechnen");
    return {};
}

std::string Spiel::UNAnzeigetextDerPeriode(int periode, int unternehmen, const Eingabefeld& feld) const {
    return Anzeigetext(UNParameter(periode, unternehmen), feld);
}

std::string Spiel::SLAnzeigetextDerPeriode(int periode, const Eingabefeld& feld) const {
    if (periode >= PeriodeAnDerReihe()) return Anzeigetext(SLParameter(periode), feld);
    return Anzeigetext(innen_->Sim.SpielleitungseingabenOderVorgaben(periode), feld);
}

namespace {

// The values of a correction, checked as set and import check them, against
// the inputs the period holds now (a sheet takes back the cells that show
// them unchanged).
Wertergebnis<std::vector<Korrekturwert>> KorrekturwerteLesen(const Korrektur& k, int anzahl, const TSLParameter& sl,
                                                             const std::function<const TUNParameter&(int)>& firma) {
    std::vector<Korrekturwert> werte;
    if (k.Bogen) {
        if (BogenartErkennen(*k.Bogen) == Bogenart::Spielleitung) {
            const auto bisher = [&sl](const Eingabefeld& f) { return LeseBits(FeldZeiger(sl, *f.Feld, f.Index)); };
            const Wertergebnis<std::vector<Zuweisung>> z = SpielleitungsbogenLesen(*k.Bogen, bisher);
            if (!z) return z;
            for (const Zuweisung& w : z.Wert()) werte.push_back({-1, w});
        } else {
            const auto bisher = [&firma](int u, const Eingabefeld& f) {
                return LeseBits(FeldZeiger(firma(u - 1), *f.Feld, f.Index));
            };
            const Wertergebnis<std::vector<Importzeile>> zeilen = ImportzeilenLesen(*k.Bogen, anzahl, bisher);
            if (!zeilen) return zeilen;
            for (const Importzeile& z : zeilen.Wert())
                for (const Zuweisung& w : z.Werte) werte.push_back({z.Unternehmen - 1, w});
        }
        return werte;
    }
    const Wertergebnis<std::vector<Zuweisung>> z =
        k.Unternehmen < 0 ? SLZuweisungenLesen(k.Eingaben) : UNZuweisungenLesen(k.Eingaben);
    if (!z) return z;
    for (const Zuweisung& w : z.Wert()) werte.push_back({k.Unternehmen, w});
    return werte;
}

bool IstAbgabedatei(const std::string& name) {
    if (name == Teamcodedatei) return true;
    for (int k = 0; k < 7; ++k) {
        if (name == Abgabeprotokolldatei(k)) return true;
        for (int i = 0; i < 6; ++i)
            if (name == Abgabebogendatei(i, k)) return true;
    }
    return false;
}

// The parts of a path as it names a place: absolute, links and "." and ".."
// resolved as far as it exists.
std::vector<std::filesystem::path> Teile(const std::filesystem::path& pfad) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(pfad, ec);
    if (ec) p = std::filesystem::absolute(pfad, ec).lexically_normal();
    std::vector<std::filesystem::path> teile;
    for (const std::filesystem::path& t : p)
        if (!t.empty()) teile.push_back(t);
    return teile;
}

// Whether ziel is ordner (true) or lies inside it (false); nothing when
// neither.
std::optional<bool> ImOrdner(const std::filesystem::path& ziel, const std::filesystem::path& ordner) {
    const std::vector<std::filesystem::path> z = Teile(ziel), o = Teile(ordner);
    if (z.size() < o.size() || !std::equal(o.begin(), o.end(), z.begin())) return std::nullopt;
    return z.size() == o.size();
}

uint32_t Bits(const TUNParameter& un, const Eingabefeld& f) { return LeseBits(FeldZeiger(un, *f.Feld, f.Index)); }
uint32_t Bits(const TSLParameter& sl, const Eingabefeld& f) { return LeseBits(FeldZeiger(sl, *f.Feld, f.Index)); }

}  // namespace

// The part of Korrigieren and WasWaereWenn before anything is written: the
// values checked, the replay in memory and its list. The simulation is left
// replayed; the caller keeps or discards the replay.
struct Korrekturlauf {
    Simulation::Nachspiel Nachspiel;
    Korrekturbericht Bericht;
};

static Wertergebnis<Korrekturlauf> KorrekturRechnen(Spiel& spiel, Simulation& sim, const Korrektur& korrektur) {
    if (Erlaubnis e = spiel.DarfKorrigieren(korrektur.Periode); !e) return e;
    const int k = korrektur.Periode;
    if (!korrektur.Bogen && korrektur.Unternehmen >= 0)
        if (Erlaubnis e = spiel.DarfUnternehmenWaehlen(korrektur.Unternehmen); !e) return e;
    if (korrektur.Bogen && !korrektur.FremderBogen)
        if (Erlaubnis e = spiel.BogenPasstZurKorrektur(*korrektur.Bogen, k); !e) return e;
    const TSLParameter sl = sim.SpielleitungseingabenOderVorgaben(k);
    const auto firma = [&sim, k](int u) -> const TUNParameter& { return sim.Slots[k]->GetUNParameter(u); };
    const Wertergebnis<std::vector<Korrekturwert>> werte =
        KorrekturwerteLesen(korrektur, sim.AnzahlUnternehmen, sl, firma);
    if (!werte) return werte;

    // The corrected inputs that really change, before -> after, by company
    // and then the game leader.
    std::vector<Aenderungsgruppe> eingaben;
    for (int u = 0; u <= sim.AnzahlUnternehmen; ++u) {
        const int wer = u < sim.AnzahlUnternehmen ? u : -1;
        Aenderungsgruppe g{k, wer, {}};
        for (const Korrekturwert& w : werte.Wert()) {
            if (w.Unternehmen != wer) continue;
            const Eingabefeld& f = *w.Wert.Feld;
            const uint32_t vorher = wer < 0 ? Bits(sl, f) : Bits(firma(wer), f);
            if (vorher == w.Wert.Bits) continue;
            g.Werte.push_back({f.Bezeichnung, Wert(f, vorher), Wert(f, w.Wert.Bits), f.Einheit});
        }
        if (!g.Werte.empty()) eingaben.push_back(std::move(g));
    }

    // The warnings set and import give for a value outside its usual range.
    Warnungen plausibel;
    for (int u = -1; u < sim.AnzahlUnternehmen; ++u) {
        std::vector<Zuweisung> z;
        for (const Korrekturwert& w : werte.Wert())
            if (w.Unternehmen == u) z.push_back(w.Wert);
        for (std::string& w : Plausibilitaetswarnungen(z, u + 1)) plausibel.push_back(std::move(w));
    }

    const std::vector<Korrekturwert> liste = werte.Wert();
    Wertergebnis<Simulation::Nachspiel> nachspiel = sim.Nachspielen(k, [&liste](TPerioden& slot) {
        for (const Korrekturwert& w : liste) {
            if (w.Unternehmen < 0) WertSetzen(slot.GetSLParameter(), *w.Wert.Feld, w.Wert.Bits);
            else WertSetzen(slot.GetUNParameter(w.Unternehmen), *w.Wert.Feld, w.Wert.Bits);
        }
    });
    if (!nachspiel) return nachspiel;
    Korrekturlauf lauf{std::move(nachspiel).Wert(), {}};
    const Simulation::Nachspiel& n = lauf.Nachspiel;
    const int p = sim.PeriodeAnDerReihe();
    const int letzte = p >= 7 ? 6 : sim.AnDerReiheBerechnet() ? p : p - 1;
    lauf.Bericht = KorrekturVergleichen(k, letzte, std::min(p, 6), n.Vorher, sim.Slots, n.EroeffnungVorher,
                                        n.EroeffnungNachher, n.EingabenVorher, n.EingabenNachher);
    lauf.Bericht.Eingaben = std::move(eingaben);
    lauf.Bericht.Eingabewarnungen = std::move(plausibel);
    return lauf;
}

Wertergebnis<Korrekturbericht> Spiel::Korrigieren(const Korrektur& korrektur, bool vorschau) {
    innen_->LetzteSicherung.clear();
    Simulation& sim = innen_->Sim;
    if (vorschau) {
        Wertergebnis<Korrekturlauf> lauf = KorrekturRechnen(*this, sim, korrektur);
        if (!lauf) return lauf;
        sim.NachspielVerwerfen(std::move(lauf.Wert().Nachspiel));
        return std::move(lauf.Wert().Bericht);
    }
    std::optional<Korrekturbericht> bericht;
    const std::string periode = std::to_string(korrektur.Periode);
    const Ergebnis e = InEinemSchritt([&]() -> Ergebnis {
        Wertergebnis<Korrekturlauf> lauf = KorrekturRechnen(*this, sim, korrektur);
        if (!lauf) return lauf;
        bericht = lauf.Wert().Bericht;
        // Nothing to save and nothing to keep.
        if (bericht->AendertNichts()) {
            sim.NachspielVerwerfen(std::move(lauf.Wert().Nachspiel));
            return Ergebnis::Ok();
        }
        if (!innen_->Sichern("vor-Korrektur-Periode-" + periode,
                             "Vor der Korrektur der Periode " + periode +
                                 " kann der Stand nicht gesichert werden; das Spiel bleibt, wie es war.")) {
            sim.NachspielVerwerfen(std::move(lauf.Wert().Nachspiel));
            return Ergebnis::Gemeldet();
        }
        bericht->Sicherung = innen_->LetzteSicherung;
        sim.NachspielVormerken(sim.LaufenderSatz(), lauf.Wert().Nachspiel);
        return Ergebnis::Ok();
    });
    if (!e) {
        innen_->LetzteSicherung.clear();
        return e;
    }
    return std::move(*bericht);
}

Erlaubnis Spiel::DarfKopierenNach(const std::filesystem::path& ziel) const {
    std::error_code ec;
    const std::string zielname = "der Ordner '" + ziel.string() + "'";
    const std::optional<bool> gleich = ImOrdner(ziel, Ordner());
    // The same folder under another name (a link, a mount) too.
    if ((gleich && *gleich) || (std::filesystem::exists(ziel, ec) && std::filesystem::equivalent(ziel, Ordner(), ec)))
        return Nein(zielname + " ist der Ordner dieses Spiels; die Kopie braucht einen eigenen Ordner");
    // Inside the game's folder the copy would change it: written over one of
    // its backups, or standing among them as one to restore.
    if (gleich)
        return Nein(zielname +
                    " liegt im Ordner dieses Spiels; die Kopie braucht einen eigenen Ordner außerhalb davon");
    return {};
}

Wertergebnis<Korrekturbericht> Spiel::WasWaereWenn(const Korrektur& korrektur, const std::filesystem::path& ziel,
                                                   bool ersetzen, std::string_view programm) {
    if (Erlaubnis e = DarfKorrigieren(korrektur.Periode); !e) return e;
    if (Erlaubnis e = DarfKopierenNach(ziel); !e) return e;
    std::error_code ec;
    const std::string zielname = "der Ordner '" + ziel.string() + "'";
    const Wertergebnis<std::vector<Spieldatei>> original = SpieldateienLesen(Ordner());
    if (!original) return Nein(original.Text);
    // The replay in memory comes first, so that a correction it refuses
    // leaves no folder made for the copy behind; the game in memory is put
    // back however this ends.
    Simulation& sim = innen_->Sim;
    Wertergebnis<Korrekturlauf> lauf = KorrekturRechnen(*this, sim, korrektur);
    if (!lauf) return lauf;
    struct Zuruecklegen {
        Simulation& Sim;
        Simulation::Nachspiel& Nachspiel;
        ~Zuruecklegen() { Sim.NachspielVerwerfen(std::move(Nachspiel)); }
    } zuruecklegen{sim, lauf.Wert().Nachspiel};

    // The reason in the words of every other file message, not the system's
    // English.
    if (std::filesystem::exists(ziel, ec) && !std::filesystem::is_directory(ziel, ec))
        return Nein(zielname + " kann nicht angelegt werden (an dieser Stelle steht eine Datei)");
    if (!std::filesystem::is_directory(ziel, ec) && !std::filesystem::create_directories(ziel, ec))
        return Nein(zielname + " kann nicht angelegt werden (" + Systemgrund(ec.value()) + ")");
    // The copy's folder is this program's while it is written, and put right
    // first, as any folder a step writes into. Held by another program, it is
    // refused as any held folder is: shown as the failure it is, not as a
    // wrong request.
    Wertergebnis<Ordnersperre> sperre = Ordnersperre::Nehmen(ziel, Zugriff::Aendern, programm);
    if (!sperre) return sperre.Zeigen(innen_->Melder);
    if (!AenderungenVollenden(ziel, IstSpielname).Zeigen(innen_->Melder)) return Ergebnis::Gemeldet();
    const bool belegt = !Spieldateien(ziel).empty();
    if (belegt && !ersetzen)
        return Nein("im Ordner '" + ziel.string() +
                    "' liegt schon ein Spiel; es wird nur ersetzt, wenn es ersetzt werden soll (--force)");

    const Fehlermeldung meldung{
        "Die Kopie des Spiels kann nicht geschrieben werden; " + zielname + " bleibt, wie er war.", "Dateifehler",
        Symbol::Fehler};
    Aenderungssatz satz(ziel, IstSpielname);
    if (belegt) {
        SicherungVormerken(satz, ziel, FreierSicherungsname(ziel, VorNeubeginn), meldung);
        AlteDateienEntfernen(satz);
    }
    // The game's files as they are, then what the replay writes over them.
    // The classroom hand-in's codes, log and pending sheets stay with this
    // game: the copy is another one, which the teams do not hand in to.
    for (const Spieldatei& d : original.Wert())
        if (!IstAbgabedatei(d.Name)) satz.Schreiben(d.Name, d.Inhalt, meldung);

    sim.NachspielVormerken(satz, lauf.Wert().Nachspiel);
    if (!satz.Festschreiben().Zeigen(innen_->Melder)) return Ergebnis::Gemeldet();
    return std::move(lauf.Wert().Bericht);
}
