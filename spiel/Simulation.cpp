// The simulation's lifecycle: creating the slots, starting anew, continuing,
// computing, closing and saving a period, and the slot the reports show.
#include "spiel/Simulation.h"

#include <cstring>
#include <exception>
#include <system_error>

#include "model/Feldtabelle.h"
#include "persistence/Datendateien.h"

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

}  // namespace

Simulation::Simulation(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen)
    : ordner_(std::move(ordner)), orte_(std::move(orte)), meldungen_(meldungen) {}

Simulation::Simulation(Meldungen& meldungen)
    : Simulation(std::filesystem::current_path(), IniOrte::FuerSimulation(std::filesystem::current_path()), meldungen) {
}

bool Simulation::PeriodenAnlegen(const TPeriodenData& data, const Fortschritt& fortschritt) {
    try {
        for (int k = 0; k < 8; ++k) {
            // k * 100 / 8 rounded half up: 0, 13, 25, 38, 50, 63, 75, 88.
            if (fortschritt) fortschritt((k * 100 + 4) / 8);
            TPeriodenData d = data;
            d.Periodennummer = static_cast<int16_t>(k + 1);
            Slots[k] = std::make_unique<TPerioden>(d, orte_);
        }
    } catch (const std::exception& e) {
        for (auto& slot : Slots) slot.reset();
        meldungen_.Zeigen(e.what(), "Exception in bool SpindoraDlgClient::PeriodenAnlegen()", Symbol::Fehler);
        return false;
    }
    return true;
}

void Simulation::NeueSimulation(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt) {
    SimulationAktiv = true;
    // The earlier simulation's files go, its snapshot temp.dat included.
    AlteDateienLoeschen(ordner_);
    schnappschussGueltig_ = schnappschussVerloren_ = false;
    data.Reserviert = 0;
    if (!PeriodenAnlegen(data, fortschritt)) {
        SimulationAktiv = false;
        return;
    }
    AnzahlUnternehmen = Slots[0]->Anzahl();
    AktuellePeriode = 0;
    AktuellesUnternehmen = 0;
    PeriodeAbgeschlossen = PeriodeBerechnet = Geaendert = false;
    if (ausgangsloesungBeibehalten) {
        PeriodeBerechnen();
        PeriodeAbschliessen();
    }
}

bool Simulation::SimulationFortsetzen(const Fortschritt& fortschritt) {
    TPeriodenData start;
    if (!StartdatenLesen(ordner_, start, meldungen_)) return false;
    // Start data that no save can have written would address slots that do not
    // exist: they count as unreadable.
    const bool abgeschlossen = start.Abgeschlossen;
    const int aktuell = start.Periodennummer - 1 - (abgeschlossen ? 0 : 1);
    const int letzter = abgeschlossen ? aktuell : aktuell + 1;
    if (start.AnzahlUnternehmen < 1 || start.AnzahlUnternehmen > 6 || aktuell < 0 || letzter > 7) {
        meldungen_.Zeigen("Lesefehler in Startdatei.", "Fehler", Symbol::Fehler);
        return false;
    }
    SimulationAktiv = true;
    if (!PeriodenAnlegen(start, fortschritt)) {
        SimulationAktiv = false;
        return false;
    }
    PeriodeAbgeschlossen = abgeschlossen;
    AktuellePeriode = aktuell;
    for (int k = 0; k <= letzter; ++k) Slots[k]->SlotdateienLaden(ordner_, k, orte_, meldungen_);
    AnzahlUnternehmen = start.AnzahlUnternehmen;
    AktuellesUnternehmen = 0;
    PeriodeBerechnet = !PeriodeAbgeschlossen;
    Geaendert = false;

    // A finished simulation is saved with slot 6 as the last slot, like an open
    // period 6. Closing period 6 applied the (empty) defaults of slot number 8
    // to slot 6's game-leader record, so its IniNummer 8 tells the two apart;
    // the finished state is restored by carrying slot 6 into slot 7 again.
    if (PeriodeAbgeschlossen && AktuellePeriode == 6 && Slots[6]->GetSLParameter().IniNummer == 8) {
        Uebernehmen(*Slots[7], *Slots[6], true, orte_);
        AktuellePeriode = 7;
    }

    // Start data that are not closed also stand for period 0 saved before it
    // was ever computed (a new simulation whose initial situation is to be
    // modified). That period is continued as it was saved: open, so it cannot
    // be closed uncomputed, and its first computation snapshots the loaded
    // records, which are its opening state.
    if (PeriodeBerechnet && !PeriodeWarBerechnet()) PeriodeBerechnet = false;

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

    // temp.dat may be left from another simulation. Only a snapshot that is
    // recognisably this simulation's opening state of the computed period q
    // may be restored; a missing or foreign one is reported at the next
    // computation, which then goes on with the computed records.
    schnappschussGueltig_ = PeriodeBerechnet && SchnappschussPasst();
    schnappschussVerloren_ = PeriodeBerechnet && !schnappschussGueltig_;
    return true;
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

bool Simulation::SchnappschussPasst() {
    const int q = AktuellePeriode;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ordner_ / Schnappschussdatei, ec)) return false;
    StilleMeldungen still;  // a check, not an operation: nothing to report
    std::optional<Schnappschuss> s;
    try {
        s = SchnappschussLesen(ordner_, 6, still);
    } catch (const std::exception&) {
        return false;  // a foreign class or no memory: certainly not our snapshot
    }
    if (!s || !s->Spielleitung || s->Spielleitung->Periode != q) return false;
    for (int i = 0; i < 6; ++i) {
        const TUNParameter* firma = s->Firmen[static_cast<std::size_t>(i)].get();
        if (i >= AnzahlUnternehmen) {
            if (firma) return false;  // more companies than this simulation has
        } else if (!firma || firma->Periode != q || firma->Unternehmen != i) {
            return false;
        }
    }
    return GleicheHerkunft(*s->Spielleitung, Slots[q]->GetSLParameter(), q);
}

void Simulation::PeriodeBerechnen() {
    const int q = AktuellePeriode;
    if (q < 0 || q > 6 || !Slots[q]) return;
    PeriodeAbgeschlossen = false;
    // A further computation starts again from this period's opening state,
    // but only from a snapshot known to be this simulation's (see
    // SimulationFortsetzen); otherwise the current records are the opening
    // state and are snapshot now.
    if (PeriodeBerechnet && schnappschussGueltig_) {
        Slots[q]->SchnappschussZurueckholen(ordner_, meldungen_);
    } else if (PeriodeBerechnet && schnappschussVerloren_) {
        // As when temp.dat cannot be opened: the records stay as they are and
        // the computation goes on with them. Not snapshotting them keeps
        // computed figures from ever passing for an opening state.
        meldungen_.Zeigen("Spielleitungsdatei kann nicht geöffnet werden.", "Dateifehler", Symbol::Fehler);
    } else {
        Slots[q]->SchnappschussSichern(ordner_, meldungen_);
        // Even a failed write counts: it removed the file, so the next
        // computation reports the missing snapshot instead of snapshotting
        // computed records as the opening state.
        schnappschussGueltig_ = true;
    }
    Slots[q]->Berechnen(meldungen_);
    PeriodeBerechnet = true;
    Geaendert = true;
}

void Simulation::PeriodeAbschliessen() {
    const int q = AktuellePeriode;
    if (q < 0 || q > 6 || !Slots[q]) return;
    PeriodeAbgeschlossen = true;
    Geaendert = true;
    Uebernehmen(*Slots[q + 1], *Slots[q], true, orte_);
    AktuellePeriode = q + 1;
    PeriodeBerechnet = false;
    schnappschussGueltig_ = schnappschussVerloren_ = false;  // temp.dat holds the closed period
    Speichern();
}

void Simulation::Speichern() {
    const int q = AktuellePeriode;
    if (q < 0 || q > 7 || !Slots[q]) return;
    int letzter = q;
    if (!PeriodeAbgeschlossen && q < 7) {
        Uebernehmen(*Slots[q + 1], *Slots[q], false, orte_);
        letzter = q + 1;
    }
    // After period 6 is closed, slot 6 is the last one saved. A computed but
    // unclosed period 6 saves slot 7 as well: its start data then name slot 7
    // unclosed, so a continuation finds period 6 computed, as for any other
    // period, instead of taking its computed records for an opening state.
    if (PeriodeAbgeschlossen && letzter >= 7) {
        letzter = 6;
        // Slot 7's files only ever stood for that computed period 6; once it
        // is closed they are stale, and a game finished with or without a save
        // in between leaves the same files.
        SlotdateienLoeschen(ordner_, 7);
    }
    for (int k = 0; k <= letzter; ++k) Slots[k]->SlotdateienSichern(ordner_, meldungen_);
    TPeriodenData start = Slots[letzter]->Daten;
    start.Reserviert = 1;
    StartdatenSchreiben(ordner_, start, meldungen_);
    Geaendert = false;
}

int Simulation::Berichtsslot() {
    const int q = AktuellePeriode;
    // Without slots (no simulation started) there is nothing to carry.
    if (PeriodeAbgeschlossen || q < 0 || q >= 7 || !Slots[q] || !Slots[q + 1]) return q;
    Uebernehmen(*Slots[q + 1], *Slots[q], false, orte_);
    return q + 1;
}
