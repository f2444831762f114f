// Correcting a closed period: the period and every later one computed again,
// in memory, from the inputs they had and the new results before them, after
// a replay without the change has shown that the stored inputs give the
// stored records.
#include <algorithm>
#include <exception>
#include <string>

#include "model/Feldtabelle.h"
#include "persistence/Bitgleich.h"
#include "persistence/Datendateien.h"
#include "spiel/Eingabefelder.h"
#include "spiel/Sicherungen.h"
#include "spiel/Simulation.h"

namespace {

// The records of eroeffnung with the inputs of eingaben: temp.dat keeps the
// inputs of a period's first computation, which a later one may have changed.
Schnappschuss MitEingaben(const Schnappschuss& eroeffnung, const Schnappschuss& eingaben) {
    Schnappschuss s = SchnappschussKopie(eroeffnung);
    if (s.Spielleitung && eingaben.Spielleitung) s.Spielleitung->EingabenKopieren(*eingaben.Spielleitung);
    for (std::size_t i = 0; i < s.Firmen.size() && i < eingaben.Firmen.size(); ++i)
        if (s.Firmen[i] && eingaben.Firmen[i]) s.Firmen[i]->EingabenKopieren(*eingaben.Firmen[i]);
    return s;
}

// The inputs the correction changed in the opening state of the corrected
// period (vorher against nachher) go into s too: a snapshot of that period
// keeps the inputs of its first computation, and the game played from the
// start had the corrected ones then.
void KorrekturEintragen(Schnappschuss& s, const Schnappschuss& vorher, const Schnappschuss& nachher) {
    const auto eintragen = [](auto& ziel, const auto& alt, const auto& neu, std::span<const Eingabefeld> felder) {
        for (const Eingabefeld& f : felder) {
            const uint32_t a = LeseBits(FeldZeiger(alt, *f.Feld, f.Index));
            const uint32_t n = LeseBits(FeldZeiger(neu, *f.Feld, f.Index));
            if (a != n) SchreibeBits(FeldZeiger(ziel, *f.Feld, f.Index), n);
        }
    };
    if (s.Spielleitung && vorher.Spielleitung && nachher.Spielleitung)
        eintragen(*s.Spielleitung, *vorher.Spielleitung, *nachher.Spielleitung, SLEingaben());
    for (std::size_t i = 0; i < s.Firmen.size() && i < vorher.Firmen.size() && i < nachher.Firmen.size(); ++i)
        if (s.Firmen[i] && vorher.Firmen[i] && nachher.Firmen[i])
            eintragen(*s.Firmen[i], *vorher.Firmen[i], *nachher.Firmen[i], UNEingaben());
}

}  // namespace

void Simulation::Nachrechnen(int k, const Eingabenaenderung& aendern,
                             std::array<std::optional<Schnappschuss>, 8>& eroeffnungen) {
    const int p = anDerReihe_;
    // The computation's one message, the balance warning, is the real
    // computation's to show: a replay that only checks shows nothing.
    StilleMeldungen still;
    Meldungen& melder = aendern ? meldungen_ : still;
    for (int j = k; j <= std::min(p, 6); ++j) {
        TPerioden& slot = *Slots[j];
        const bool geschlossen = j < p;
        // A closed slot's game-leader record holds the next period's defaults,
        // as its close left them.
        const TSLParameter abgeschlossen = slot.GetSLParameter();
        // The records a new simulation begins with: the initial situation's
        // opening state.
        std::optional<TPerioden> anfang;
        if (j == 0) anfang.emplace(slot.Daten, SchrittOrte());
        const TPerioden& davor = j == 0 ? *anfang : *Slots[j - 1];
        // The period's inputs into its records: the companies' stand there,
        // the game leader's of a closed period were kept at its close.
        if (geschlossen) slot.GetSLParameter().EingabenKopieren(SpielleitungseingabenOderVorgaben(j));
        if (j == k && aendern) aendern(slot);
        // The opening state: the period before as its close left it (its
        // results, the defaults of this period), with this period's inputs.
        slot.Einsetzen(davor.Abbild());
        eroeffnungen[static_cast<std::size_t>(j)] = slot.Abbild();
        if (!geschlossen && !stand_[static_cast<std::size_t>(j)].Berechnet) continue;
        slot.Berechnen(melder);
        if (!geschlossen) continue;
        eingaben_[static_cast<std::size_t>(j)] = slot.GetSLParameter();
        // Its close: the next period's defaults as this game received them,
        // not as the INI files may read today.
        TSLParameter& sl = slot.GetSLParameter();
        static_cast<TSLBlock&>(sl) = static_cast<const TSLBlock&>(abgeschlossen);
        sl.Altanlagenblock = abgeschlossen.Altanlagenblock;
        sl.IniNummer = abgeschlossen.IniNummer;
    }
    if (p == 7) {
        // The finished game: slot 7 holds what closing period 6 carried.
        const TPeriodenData daten = Slots[7]->Daten;
        Uebernehmen(*Slots[7], *Slots[6], false, SchrittOrte());
        Slots[7]->Daten = daten;
    }
}

namespace {

// The first record of slot j that differs between a and b, as the file that
// holds it; empty when none does.
std::string Abweichung(const TPerioden& a, const TPerioden& b, int j) {
    for (int i = 0; i < a.Anzahl(); ++i)
        if (!Bitgleich(a.GetUNParameter(i), b.GetUNParameter(i))) return UNDateiname(i, j);
    if (!Bitgleich(a.GetSLParameter(), b.GetSLParameter())) return SLDateiname(j);
    return {};
}

}  // namespace

TSLParameter Simulation::SpielleitungseingabenOderVorgaben(int k) const {
    if (const TSLParameter* kept = Spielleitungseingaben(k)) return *kept;
    if (k == 0) return TSLParameter(SchrittOrte());
    return Slots[static_cast<std::size_t>(k - 1)]->GetSLParameter();
}

Wertergebnis<Simulation::Nachspiel> Simulation::Nachspielen(int k, const Eingabenaenderung& aendern) {
    Nachladen();
    const int p = anDerReihe_;
    if (!SimulationAktiv || k < 0 || k >= p || p > 7)
        return Ergebnis::Abgelehnt("die Periode " + std::to_string(k) + " ist nicht abgeschlossen");
    Nachspiel n;
    n.Zuvor = std::make_shared<Zustand>(Merken());
    const Zustand& zuvor = *n.Zuvor;
    for (std::size_t j = 0; j < Slots.size(); ++j)
        if (zuvor.Slots[j]) n.Vorher[j] = std::make_unique<TPerioden>(*zuvor.Slots[j]);
    for (int j = k; j < std::min(p, 7); ++j)
        n.EingabenVorher[static_cast<std::size_t>(j)] = SpielleitungseingabenOderVorgaben(j);

    // temp.dat: for the computed period in turn the opening state this run
    // knows; while the period in turn is open it may hold that of the period
    // closed last.
    std::optional<Schnappschuss> schnappschuss;
    if (p <= 6 && stand_[static_cast<std::size_t>(p)].Berechnet) {
        schnappschuss = SchnappschussKopie(stand_[static_cast<std::size_t>(p)].Eroeffnung);
    } else {
        StilleMeldungen still;
        try {
            schnappschuss = SchnappschussLesen(ordner_, AnzahlUnternehmen, still);
        } catch (const std::exception&) {
            // A foreign class: not this game's opening state.
        }
    }

    // The replay without the change must give every record as it stands.
    Zustand fuerDenLauf = Merken();
    Nachrechnen(k, {}, n.EroeffnungVorher);
    for (int j = k; j <= std::min(p, 7); ++j) {
        std::string datei = Abweichung(*Slots[j], *zuvor.Slots[j], j);
        const std::size_t jj = static_cast<std::size_t>(j);
        if (datei.empty() && j < p && zuvor.Eingaben[jj] && !Bitgleich(*zuvor.Eingaben[jj], *eingaben_[jj]))
            datei = EingabenDateiname(j);
        if (datei.empty()) continue;
        std::string grund = "die Periode " + std::to_string(std::min(j, 6)) +
                            " lässt sich aus den gespeicherten Eingaben nicht genau nachrechnen (" + datei +
                            " ergäbe andere Werte)";
        // What is left to do then: the lecturer's values of that period are
        // nowhere, and only playing on from a backup takes them again.
        if (j < p && !zuvor.Eingaben[jj])
            grund += "; die Eingaben der Spielleitung dieser Periode sind nicht aufbewahrt (weder " +
                     EingabenDateiname(j) + " noch eine Sicherung " + VorAbschluss(j) +
                     " hält sie), und ihre Vorgabewerte geben nicht die gespeicherten Ergebnisse; eine Korrektur der "
                     "Periode " +
                     std::to_string(j) +
                     " oder einer früheren geht so nicht, es bleibt nur, eine Sicherung von davor zurückzuholen "
                     "(spindora-cli backups, restore) und die Perioden danach noch einmal einzugeben";
        Zuruecksetzen(std::move(*n.Zuvor));
        return Ergebnis::Abgelehnt(grund);
    }
    // temp.dat is this game's opening state of a replayed period t when the
    // replay gives it again, with the inputs it holds.
    int t = -1;
    if (schnappschuss && schnappschuss->Spielleitung) {
        const int periode = schnappschuss->Spielleitung->GetPeriode();
        const std::size_t pp = static_cast<std::size_t>(std::clamp(periode, 0, 7));
        if (periode >= k && periode <= std::min(p, 6) && n.EroeffnungVorher[pp] &&
            Bitgleich(MitEingaben(*n.EroeffnungVorher[pp], *schnappschuss), *schnappschuss))
            t = periode;
    }

    // The replay with the change, from the state as it was.
    Zuruecksetzen(std::move(fuerDenLauf));
    Nachrechnen(k, aendern, n.EroeffnungNachher);
    if (t >= 0) {
        const std::size_t tt = static_cast<std::size_t>(t);
        n.NeuerSchnappschuss = MitEingaben(*n.EroeffnungNachher[tt], *schnappschuss);
        if (t == k) KorrekturEintragen(*n.NeuerSchnappschuss, *n.EroeffnungVorher[tt], *n.EroeffnungNachher[tt]);
    } else if (p <= 6 && stand_[static_cast<std::size_t>(p)].Berechnet) {
        // The period in turn had no opening state on disk: it has one now.
        n.NeuerSchnappschuss = SchnappschussKopie(n.EroeffnungNachher[static_cast<std::size_t>(p)]);
    }
    if (p <= 6 && stand_[static_cast<std::size_t>(p)].Berechnet)
        stand_[static_cast<std::size_t>(p)] = {true, SchnappschussKopie(n.NeuerSchnappschuss), false};
    for (int j = k; j < std::min(p, 7); ++j)
        n.EingabenNachher[static_cast<std::size_t>(j)] = eingaben_[static_cast<std::size_t>(j)];
    // Later periods computed out of turn went from records that are gone.
    for (int j = p + 1; j < 8; ++j) stand_[static_cast<std::size_t>(j)] = {};
    AktuellePeriode = p;
    Geaendert = true;
    AuswahlzustandSetzen();
    return n;
}

void Simulation::NachspielVerwerfen(Nachspiel&& nachspiel) {
    if (nachspiel.Zuvor) Zuruecksetzen(std::move(*nachspiel.Zuvor));
}

void Simulation::NachspielVormerken(Aenderungssatz& satz, const Nachspiel& nachspiel) {
    SpeichernIn(satz);
    for (int j = 0; j < std::min(anDerReihe_, 7); ++j)
        if (const TSLParameter* sl = Spielleitungseingaben(j)) EingabenDateiVormerken(satz, *sl, j);
    if (nachspiel.NeuerSchnappschuss) ::SchnappschussVormerken(satz, *nachspiel.NeuerSchnappschuss);
}
