// The simulation's lifecycle: creating the slots, starting anew, continuing,
// computing, closing and saving a period, and the slot the reports show.
#include "spiel/Simulation.h"

#include <cstring>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "model/Feldtabelle.h"
#include "persistence/Bitgleich.h"
#include "persistence/Datendateien.h"
#include "spiel/Sicherungen.h"

namespace {

// The values of a game-leader record that neither the game leader's inputs
// nor a computation of period q can change: the history rows of the earlier
// slots, the period block apart from the inputs, the existing plant, Reserve
// and IniNummer. A computation writes only Periodenverlauf[q] and Firmendaten.
bool GleicheHerkunft(const TSLParameter& a, const TSLParameter& b, int q) {
    if (std::memcmp(a.Periodenverlauf, b.Periodenverlauf, sizeof(a.Periodenverlauf[0]) * static_cast<std::size_t>(q)) !=
        0)
        return false;
    if (std::memcmp(&a.Altanlagenblock, &b.Altanlagenblock, sizeof(TSLBlock)) != 0) return false;
    if (std::memcmp(a.Reserve, b.Reserve, sizeof(a.Reserve)) != 0 || a.IniNummer != b.IniNummer) return false;
    // The inputs are the values EingabenKopieren takes over: copy them from b
    // into a copy of a, and the two period blocks must then be equal.
    TSLParameter ohneEingaben = a;
    ohneEingaben.EingabenKopieren(b);
    return std::memcmp(static_cast<const TSLBlock*>(&ohneEingaben), static_cast<const TSLBlock*>(&b),
                       sizeof(TSLBlock)) == 0;
}

std::optional<Schnappschuss> Kopie(const std::optional<Schnappschuss>& s) {
    if (!s) return std::nullopt;
    Schnappschuss k;
    if (s->Spielleitung) k.Spielleitung = std::make_unique<TSLParameter>(*s->Spielleitung);
    for (const auto& f : s->Firmen) k.Firmen.push_back(f ? std::make_unique<TUNParameter>(*f) : nullptr);
    k.Lesefehler = s->Lesefehler;
    return k;
}

}  // namespace

Simulation::Simulation(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen)
    : ordner_(std::move(ordner)), orte_(std::move(orte)), meldungen_(meldungen), satz_(ordner_, IstSpielname) {}

// ------------------------------------------------------------------ steps

struct Simulation::Zustand {
    std::array<std::unique_ptr<TPerioden>, 8> Slots;
    int AktuellePeriode, AnzahlUnternehmen, AktuellesUnternehmen, AnDerReihe;
    bool PeriodeAbgeschlossen, PeriodeBerechnet, Geaendert, SimulationAktiv, SeitBerechnungGeaendert, AllesGelesen;
    std::array<Rechenstand, 8> Stand;
};

Simulation::Zustand Simulation::Merken() const {
    Zustand z{{},
              AktuellePeriode,
              AnzahlUnternehmen,
              AktuellesUnternehmen,
              anDerReihe_,
              PeriodeAbgeschlossen,
              PeriodeBerechnet,
              Geaendert,
              SimulationAktiv,
              SeitBerechnungGeaendert,
              allesGelesen_,
              {}};
    for (std::size_t k = 0; k < Slots.size(); ++k) {
        if (Slots[k]) z.Slots[k] = std::make_unique<TPerioden>(*Slots[k]);
        z.Stand[k] = {stand_[k].Berechnet, Kopie(stand_[k].Eroeffnung), stand_[k].Veraltet};
    }
    return z;
}

void Simulation::Zuruecksetzen(Zustand&& z) {
    Slots = std::move(z.Slots);
    AktuellePeriode = z.AktuellePeriode;
    AnzahlUnternehmen = z.AnzahlUnternehmen;
    AktuellesUnternehmen = z.AktuellesUnternehmen;
    anDerReihe_ = z.AnDerReihe;
    PeriodeAbgeschlossen = z.PeriodeAbgeschlossen;
    PeriodeBerechnet = z.PeriodeBerechnet;
    Geaendert = z.Geaendert;
    SimulationAktiv = z.SimulationAktiv;
    SeitBerechnungGeaendert = z.SeitBerechnungGeaendert;
    allesGelesen_ = z.AllesGelesen;
    stand_ = std::move(z.Stand);
}

bool Simulation::Schritt(const std::function<bool()>& aktion) {
    if (schrittTiefe_ > 0) return aktion();
    // A step an interruption left behind lands or goes before anything is
    // read, so that every step (a continuation, a backup the step takes) sees
    // the files as the state before or after it, never a mixture.
    if (!AenderungenVollenden(ordner_, IstSpielname).Zeigen(meldungen_)) return false;
    Zustand vorher = Merken();
    schrittOrte_ = orte_.FuerEinenSchritt();
    // The step ends here even when aktion throws: nothing of it lands then,
    // and the simulation in memory is put back.
    struct Ende {
        Simulation& sim;
        ~Ende() {
            sim.schrittTiefe_ = 0;
            sim.schrittOrte_.reset();
        }
    } ende{*this};
    ++schrittTiefe_;
    bool gelungen;
    try {
        gelungen = aktion();
    } catch (...) {
        // As when the files do not land: memory goes back to the folder's state.
        satz_ = Aenderungssatz(ordner_, IstSpielname);
        Zuruecksetzen(std::move(vorher));
        throw;
    }
    if (satz_.Festschreiben().Zeigen(meldungen_)) return gelungen;
    Zuruecksetzen(std::move(vorher));
    return false;
}

Aenderungssatz& Simulation::LaufenderSatz() {
    if (schrittTiefe_ == 0) throw std::logic_error("no step is running");
    return satz_;
}

// ------------------------------------------------------------------ lifecycle

Simulation::Simulation(Meldungen& meldungen)
    : Simulation(std::filesystem::current_path(), IniOrte::FuerSimulation(std::filesystem::current_path()), meldungen) {
}

bool Simulation::PeriodenAnlegen(const TPeriodenData& data, const Fortschritt& fortschritt) {
    return Schritt([&] { return SlotsAnlegen(data, fortschritt); });
}

bool Simulation::SlotsAnlegen(const TPeriodenData& data, const Fortschritt& fortschritt) {
    try {
        for (int k = 0; k < 8; ++k) {
            // k * 100 / 8 rounded half up: 0, 13, 25, 38, 50, 63, 75, 88.
            if (fortschritt) fortschritt((k * 100 + 4) / 8);
            TPeriodenData d = data;
            d.Periodennummer = static_cast<int16_t>(k + 1);
            Slots[k] = std::make_unique<TPerioden>(d, SchrittOrte());
        }
    } catch (const std::exception& e) {
        for (auto& slot : Slots) slot.reset();
        meldungen_.Zeigen(e.what(), "Exception in bool SpindoraDlgClient::PeriodenAnlegen()", Symbol::Fehler);
        return false;
    }
    stand_ = {};
    return true;
}

bool Simulation::NeueSimulation(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt) {
    return Schritt([&] { return NeuAnlegen(std::move(data), ausgangsloesungBeibehalten, fortschritt); });
}

bool Simulation::NeuAnlegen(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt) {
    SimulationAktiv = true;
    data.Reserviert = 0;
    if (!SlotsAnlegen(data, fortschritt)) {
        SimulationAktiv = false;
        return false;
    }
    // The earlier simulation's files go with the step, its snapshot temp.dat
    // included.
    AlteDateienEntfernen(satz_);
    AnzahlUnternehmen = Slots[0]->Anzahl();
    AktuellePeriode = anDerReihe_ = 0;
    AktuellesUnternehmen = 0;
    PeriodeAbgeschlossen = Geaendert = false;
    AuswahlzustandSetzen();
    if (!ausgangsloesungBeibehalten) return true;
    const bool berechnet = PeriodeBerechnen();
    return PeriodeAbschliessen() && berechnet;
}

bool Simulation::SimulationFortsetzen(const Fortschritt& fortschritt) {
    return Schritt([&] { return Fortsetzen(fortschritt); });
}

bool Simulation::Fortsetzen(const Fortschritt& fortschritt) {
    allesGelesen_ = false;
    const std::optional<TPeriodenData> start = StartdatenLesenUndPruefen();
    if (!start) return false;
    SimulationAktiv = true;
    if (!SlotsAnlegen(*start, fortschritt)) {
        SimulationAktiv = false;
        return false;
    }
    allesGelesen_ = GespeicherteSlotsLaden(*start);
    BeendetesSpielWiederherstellen();
    NieBerechnetePeriodeOeffnen();
    SlotkennungenWiederherstellen();
    SchnappschussUebernehmen();
    return true;
}

std::optional<TPeriodenData> Simulation::StartdatenLesenUndPruefen() {
    TPeriodenData start;
    if (!StartdatenLesen(ordner_, start, meldungen_)) return std::nullopt;
    // Start data that no save can have written would address slots that do not
    // exist: they count as unreadable.
    const int aktuell = start.Periodennummer - 1 - (start.Abgeschlossen ? 0 : 1);
    const int letzter = start.Abgeschlossen ? aktuell : aktuell + 1;
    if (start.AnzahlUnternehmen < 1 || start.AnzahlUnternehmen > 6 || aktuell < 0 || letzter > 7) {
        meldungen_.Zeigen("Lesefehler in Startdatei.", "Fehler", Symbol::Fehler);
        return std::nullopt;
    }
    return start;
}

bool Simulation::GespeicherteSlotsLaden(const TPeriodenData& start) {
    // After a close the start data name the slot of the new current period;
    // after a computation without close they name the slot after it, which
    // the save filled with a copy of the computed period.
    PeriodeAbgeschlossen = start.Abgeschlossen;
    AktuellePeriode = anDerReihe_ = start.Periodennummer - 1 - (PeriodeAbgeschlossen ? 0 : 1);
    const int letzter = PeriodeAbgeschlossen ? AktuellePeriode : AktuellePeriode + 1;
    bool alle = true;
    for (int k = 0; k <= letzter; ++k) alle = Slots[k]->SlotdateienLaden(ordner_, k, SchrittOrte(), meldungen_) && alle;
    AnzahlUnternehmen = start.AnzahlUnternehmen;
    AktuellesUnternehmen = 0;
    stand_[AktuellePeriode].Berechnet = !PeriodeAbgeschlossen;
    Geaendert = false;
    AuswahlzustandSetzen();
    return alle;
}

void Simulation::BeendetesSpielWiederherstellen() {
    // A finished simulation is saved with slot 6 as the last slot, like an open
    // period 6. Closing period 6 applied the (empty) defaults of slot number 8
    // to slot 6's game-leader record, so its IniNummer 8 tells the two apart;
    // the finished state is restored by carrying slot 6 into slot 7 again.
    if (PeriodeAbgeschlossen && AktuellePeriode == 6 && Slots[6]->GetSLParameter().IniNummer == 8) {
        Tragen(7, true);
        AktuellePeriode = anDerReihe_ = 7;
        AuswahlzustandSetzen();
    }
}

void Simulation::NieBerechnetePeriodeOeffnen() {
    // Start data that are not closed also stand for period 0 saved before it
    // was ever computed (a new simulation whose initial situation is to be
    // modified). That period is continued as it was saved: open, so it cannot
    // be closed uncomputed, and its first computation snapshots the loaded
    // records, which are its opening state.
    if (PeriodeBerechnet && !PeriodeWarBerechnet()) {
        stand_[AktuellePeriode].Berechnet = false;
        AuswahlzustandSetzen();
    }
}

void Simulation::SlotkennungenWiederherstellen() {
    // The start data are one record, so every slot was created with the same
    // flags. In the run that saved them, slots 1 up to the current one were
    // filled by closing the period before, the others were not, and only the
    // file carries the saved mark Reserviert. Restoring that makes a later
    // save (and the start data it writes from its last slot) the same as in
    // one uninterrupted run.
    for (int k = 0; k < 8; ++k) {
        if (!Slots[k]) continue;
        Slots[k]->Daten.Reserviert = 0;
        Slots[k]->Daten.Abgeschlossen = k >= 1 && k <= AktuellePeriode;
    }
}

void Simulation::SchnappschussUebernehmen() {
    // temp.dat may be left from another simulation. Only a snapshot that is
    // recognisably this simulation's opening state of the computed period q
    // may be restored; without one the period cannot be computed again (see
    // EroeffnungFehlt), and a missing file is reported when that is tried.
    if (!PeriodeBerechnet) return;
    Rechenstand& stand = stand_[AktuellePeriode];
    stand.Eroeffnung = EigenerSchnappschuss();
    // Each call of the command line is a program run of its own, so an input
    // changed after the computation is found again here: computing from the
    // opening state with the inputs as saved must give the saved results.
    stand.Veraltet = stand.Eroeffnung && ErgebnisseVeraltet(AktuellePeriode);
    AuswahlzustandSetzen();
}

bool Simulation::PeriodeWarBerechnet() {
    // Every computation of period q writes the companies' history rows of
    // slot q; nothing else does. Rows that are all zero mean the period was
    // saved before it was ever computed: its records are then the opening
    // state, and any temp.dat (left by another simulation or period) is not.
    const int q = AktuellePeriode;
    const auto& verlauf = Slots[q]->GetSLParameter().Periodenverlauf[q];
    bool berechnet = false;
    for (const auto& zeile : verlauf)
        for (float wert : zeile) berechnet = berechnet || wert != 0.0f;
    return berechnet;
}

std::optional<Schnappschuss> Simulation::EigenerSchnappschuss() {
    const int q = AktuellePeriode;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ordner_ / Schnappschussdatei, ec)) return std::nullopt;
    StilleMeldungen still;  // a check, not an operation: nothing to report
    std::optional<Schnappschuss> s;
    try {
        s = SchnappschussLesen(ordner_, 6, still);
    } catch (const std::exception&) {
        return std::nullopt;  // a foreign class or no memory: certainly not our snapshot
    }
    if (!s || !s->Spielleitung || s->Spielleitung->Periode != q) return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        const TUNParameter* firma = s->Firmen[static_cast<std::size_t>(i)].get();
        if (i >= AnzahlUnternehmen) {
            if (firma) return std::nullopt;  // more companies than this simulation has
        } else if (!firma || firma->Periode != q || firma->Unternehmen != i) {
            return std::nullopt;
        }
    }
    if (!GleicheHerkunft(*s->Spielleitung, Slots[q]->GetSLParameter(), q)) return std::nullopt;
    s->Firmen.resize(static_cast<std::size_t>(AnzahlUnternehmen));  // the places beyond were checked empty
    return s;
}

bool Simulation::ErgebnisseVeraltet(int k) {
    TPerioden& slot = *Slots[k];
    const Rechenstand& stand = stand_[k];
    if (!stand.Berechnet || !stand.Eroeffnung) return false;
    // A scratch slot with the same records, computed as PeriodeBerechnen
    // would compute slot k now. The computation is deterministic, so with
    // unchanged inputs the records come out bit for bit as they are.
    TPerioden probe(slot.Daten, IniOrte());
    Uebernehmen(probe, slot, false, IniOrte());
    probe.Daten = slot.Daten;
    probe.Einsetzen(*stand.Eroeffnung);
    StilleMeldungen still;  // the balance warning was shown by the real computation
    probe.Berechnen(still);
    if (!Bitgleich(probe.GetSLParameter(), slot.GetSLParameter())) return true;
    for (int i = 0; i < slot.Anzahl(); ++i)
        if (!Bitgleich(probe.GetUNParameter(i), slot.GetUNParameter(i))) return true;
    return false;
}

bool Simulation::PeriodeBerechnen() {
    return Schritt([this] { return Berechnen(); });
}

bool Simulation::Berechnen() {
    const int q = AktuellePeriode;
    if (q < 0 || q > 6 || !Slots[q]) return false;
    Rechenstand& stand = stand_[q];
    const bool inDerReihe = q == anDerReihe_;
    if (stand.Berechnet && !stand.Eroeffnung) {
        // The records hold computed figures, and a computation from them would
        // pass them off as the period's results: refused, nothing changes.
        SchnappschussFehltMelden();
        return false;
    }
    if (stand.Berechnet) {
        // A further computation starts again from the opening state this run
        // knows. For the period in turn temp.dat holds it too, for a later
        // continuation: it is only checked, and written again with the step
        // when it no longer holds it (unless this step has only just written
        // it and the folder does not hold it yet).
        if (inDerReihe && !satz_.Vorgemerkt(Schnappschussdatei) &&
            !Slots[q]->SchnappschussPruefen(ordner_, *stand.Eroeffnung, meldungen_))
            SchnappschussVormerken(satz_, *stand.Eroeffnung);
        Slots[q]->Einsetzen(*stand.Eroeffnung);
    } else {
        stand.Eroeffnung = Slots[q]->Abbild();
        // temp.dat holds the opening state of the period being played; a
        // period computed out of turn keeps its own in memory only, so that
        // it never replaces the other one's. If the snapshot cannot be
        // written, the step does not land and the period stays uncomputed:
        // a computation without its opening state on disk could not be
        // repeated after a continuation.
        if (inDerReihe) SchnappschussVormerken(satz_, *stand.Eroeffnung);
    }
    Slots[q]->Berechnen(meldungen_);
    stand.Berechnet = true;
    stand.Veraltet = false;
    if (inDerReihe) PeriodeAbgeschlossen = false;
    Geaendert = true;
    AuswahlzustandSetzen();
    return true;
}

bool Simulation::EroeffnungFehlt() const {
    const int q = AktuellePeriode;
    return PeriodeBerechnet && !stand_[q].Eroeffnung;
}

void Simulation::SchnappschussFehltMelden() {
    // SchnappschussLesen shows that the file cannot be opened; what it holds
    // otherwise was found foreign at the continuation and is not shown again.
    try {
        SchnappschussLesen(ordner_, AnzahlUnternehmen, meldungen_);
    } catch (const std::exception&) {
        // A foreign class: the file opens, and it is certainly not the opening state.
    }
}

bool Simulation::PeriodeAbschliessen() {
    return Schritt([this] {
        const int q = AktuellePeriode;
        if (q < 0 || q > 6 || !Slots[q]) return false;
        PeriodeAbgeschlossen = true;
        Geaendert = true;
        Tragen(q + 1, true);
        stand_[q] = {};  // a closed period is never computed again
        AktuellePeriode = anDerReihe_ = q + 1;
        AuswahlzustandSetzen();
        return Speichern();
    });
}

bool Simulation::Speichern() {
    return Schritt([this] {
        // The files describe the game as it stands, whatever period is
        // selected: the start data name the period in turn, so that a
        // continuation resumes there and not at a period looked at or
        // computed out of turn.
        const int p = anDerReihe_;
        if (p < 0 || p > 7 || !Slots[p]) return true;  // no simulation: nothing to save
        int letzter = p;
        if (!PeriodeAbgeschlossen && p < 7) {
            Tragen(p + 1, false);
            letzter = p + 1;
        }
        // After period 6 is closed, slot 6 is the last one saved. A computed
        // but unclosed period 6 saves slot 7 as well: its start data then name
        // slot 7 unclosed, so a continuation finds period 6 computed, as for
        // any other period, instead of taking its computed records for an
        // opening state.
        if (PeriodeAbgeschlossen && letzter >= 7) {
            letzter = 6;
            // Slot 7's files only ever stood for that computed period 6; once
            // it is closed they are stale, and a game finished with or without
            // a save in between leaves the same files.
            SlotdateienEntfernen(satz_, 7);
        }
        for (int k = 0; k <= letzter; ++k) Slots[k]->SlotdateienVormerken(satz_);
        TPeriodenData start = Slots[letzter]->Daten;
        start.Reserviert = 1;
        StartdatenVormerken(satz_, start);
        // If the files do not land, the step puts this back: "&Speichern"
        // stays offered.
        Geaendert = false;
        return true;
    });
}

int Simulation::Berichtsslot() {
    const int q = AktuellePeriode;
    // Without slots (no simulation started) there is nothing to carry.
    if (q < 0 || q >= 7 || !Slots[q] || !Slots[q + 1]) return q;
    // Right after a close the current slot holds the closed period's results;
    // a period selected out of turn and not computed shows its own records,
    // which a carry would only copy.
    if (q == anDerReihe_ ? PeriodeAbgeschlossen : !stand_[q].Berechnet) return q;
    Tragen(q + 1, false);
    return q + 1;
}

void Simulation::AuswahlLesen(int periode, int unternehmen) {
    // After period 6 is closed no period button is checked, and the close has
    // made slot 7 current already.
    if (periode >= anDerReihe_ && periode <= 6) AktuellePeriode = periode;
    if (unternehmen >= 0 && unternehmen < AnzahlUnternehmen) AktuellesUnternehmen = unternehmen;
    AuswahlzustandSetzen();
}

void Simulation::EingabenGeaendert() {
    Geaendert = true;
    const int q = AktuellePeriode;
    if (q < 0 || q > 6 || !stand_[q].Berechnet) return;
    // Without a known opening state there is nothing to compare with: any
    // change counts.
    stand_[q].Veraltet = !stand_[q].Eroeffnung || ErgebnisseVeraltet(q);
    AuswahlzustandSetzen();
}

void Simulation::Tragen(int ziel, bool mitDefaults) {
    Uebernehmen(*Slots[ziel], *Slots[ziel - 1], mitDefaults, SchrittOrte());
    stand_[ziel] = {};
    AuswahlzustandSetzen();
}

void Simulation::AuswahlzustandSetzen() {
    const int q = AktuellePeriode;
    const bool offen = q >= anDerReihe_ && q >= 0 && q <= 6;
    PeriodeBerechnet = offen && stand_[q].Berechnet;
    SeitBerechnungGeaendert = PeriodeBerechnet && stand_[q].Veraltet;
}
