// The game façade's rules: the phase of play, and what may be done in it.
#include "spiel/Spiel.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "model/Zeichensatz.h"
#include "persistence/Aenderungssatz.h"
#include "persistence/Datendateien.h"
#include "spiel/FassadeInnen.h"

using namespace fassade;

// ------------------------------------------------------------------ state

Phase Spiel::AktuellePhase() const {
    if (!innen_->Sim.SimulationAktiv) return Phase::KeineSimulation;
    if (innen_->Sim.PeriodeAnDerReihe() >= 7) return Phase::Beendet;
    return innen_->Sim.PeriodeBerechnet ? Phase::PeriodeBerechnet : Phase::PeriodeOffen;
}

int Spiel::AktuellePeriode() const { return innen_->Sim.AktuellePeriode; }
int Spiel::PeriodeAnDerReihe() const { return innen_->Sim.PeriodeAnDerReihe(); }
int Spiel::GezeigtePeriode() const { return std::min(AktuellePeriode(), 6); }
int Spiel::AnzahlUnternehmen() const { return innen_->Sim.AnzahlUnternehmen; }
int Spiel::AktuellesUnternehmen() const { return innen_->Sim.AktuellesUnternehmen; }
bool Spiel::Geaendert() const { return innen_->Sim.Geaendert; }
bool Spiel::SeitBerechnungGeaendert() const { return innen_->Sim.SeitBerechnungGeaendert; }

// ------------------------------------------------------------------ rules

Erlaubnis Spiel::SimulationLaeuft() const {
    if (!innen_->Sim.SimulationAktiv) return Nein("es ist keine Simulation begonnen oder fortgesetzt");
    return {};
}

Erlaubnis Spiel::Aenderbar() const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    // A record whose file could not be read holds what the work record held
    // (the company read before it): a save would write that into its file.
    if (innen_->Unvollstaendig)
        return Nein(
            "beim Fortsetzen ließen sich nicht alle Dateien des Spiels lesen; damit keine davon mit falschen Werten "
            "überschrieben wird, lässt sich nichts ändern, nur Berichte zeigen");
    return {};
}

Erlaubnis Spiel::NichtBeendet() const {
    if (Erlaubnis e = Aenderbar(); !e) return e;
    // Inputs of slot 7 could never be computed.
    if (AktuellePhase() == Phase::Beendet) return Nein("die Periode 6 ist abgeschlossen, das Spiel ist beendet");
    return {};
}

Erlaubnis Spiel::DarfStarten() const {
    // A simulation is begun or continued once per program run.
    if (innen_->Sim.SimulationAktiv) return Nein("die Simulation ist schon begonnen");
    return {};
}

Erlaubnis Spiel::DarfFortsetzen() const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    std::error_code ec;
    // A change record, or start data waiting under their temporary name, may
    // be the step that brings the start data: taking the folder puts it
    // right, and then this tells.
    if (!std::filesystem::exists(Ordner() / Startdatei, ec) &&
        !std::filesystem::exists(std::filesystem::symlink_status(Ordner() / Aenderungsdatei, ec)) &&
        !std::filesystem::exists(std::filesystem::symlink_status(Ordner() / (std::string(Startdatei) + ".neu"), ec)))
        return Nein("im Ordner '" + Ordner().string() + "' gibt es keine Simulation (" + Startdatei + " fehlt)");
    return {};
}

Erlaubnis Spiel::DarfBerechnen() const {
    if (Erlaubnis e = NichtBeendet(); !e) return e;
    if (innen_->Sim.EroeffnungFehlt())
        return Nein("der Stand der Periode " + std::to_string(AktuellePeriode()) + " vor ihrer ersten Berechnung (" +
                    Schnappschussdatei +
                    ") fehlt, eine neue Berechnung ginge von schon berechneten Zahlen aus; die berechnete Periode "
                    "lässt sich abschließen oder eine Sicherung zurückholen");
    return {};
}

Erlaubnis Spiel::DarfAbschliessen() const {
    if (Erlaubnis e = NichtBeendet(); !e) return e;
    const int q = AktuellePeriode();
    // Closing carries the period into the next slot and makes that the game's
    // position; closing a later one would skip the periods before it for good.
    if (q != PeriodeAnDerReihe())
        return Nein(Periode(q) + " ist nicht an der Reihe; zuerst wird " + Periode(PeriodeAnDerReihe()) +
                    " abgeschlossen");
    if (!innen_->Sim.PeriodeBerechnet) return Nein(Periode(q) + " ist nicht berechnet");
    // Its results would be stored beside decisions they were not computed from.
    if (innen_->Sim.SeitBerechnungGeaendert)
        return Nein("die Eingaben der Periode " + std::to_string(q) + " wurden nach der Berechnung geändert");
    return {};
}

Erlaubnis Spiel::DarfSpeichern() const { return Aenderbar(); }
Erlaubnis Spiel::DarfEingeben() const {
    if (Erlaubnis e = NichtBeendet(); !e) return e;
    // Closing a period copies its records whole into the next slot, so an
    // input typed into a later period would be lost without a word.
    const int k = AktuellePeriode(), q = PeriodeAnDerReihe();
    if (k > q)
        return Nein("die Eingaben der Periode " + std::to_string(k) +
                    " werden eingegeben, wenn sie an der Reihe ist (jetzt ist es die Periode " + std::to_string(q) +
                    "): der Abschluss der Periode " + std::to_string(k - 1) +
                    " trägt deren Ergebnisse in die Periode " + std::to_string(k) +
                    " und ersetzt dabei alle Eingaben dort");
    // Without its opening state the computed period cannot be computed again,
    // so a changed input would hold its close for good.
    if (innen_->Sim.EroeffnungFehlt())
        return Nein("der Stand der Periode " + std::to_string(k) + " vor ihrer ersten Berechnung (" +
                    Schnappschussdatei +
                    ") fehlt, eine geänderte Eingabe ließe sich nicht mehr berechnen; die berechnete Periode lässt "
                    "sich abschließen oder eine Sicherung zurückholen");
    return {};
}
Erlaubnis Spiel::DarfBerichteZeigen() const { return SimulationLaeuft(); }

Erlaubnis Spiel::DarfPeriodeWaehlen(int periode) const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (periode < 0 || periode > 6) return Nein("eine Periode " + std::to_string(periode) + " gibt es nicht");
    if (periode < PeriodeAnDerReihe()) return Nein(Periode(periode) + " ist abgeschlossen");
    return {};
}

Erlaubnis Spiel::DarfUnternehmenWaehlen(int unternehmen) const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (unternehmen < 0 || unternehmen >= AnzahlUnternehmen())
        return Nein("das Unternehmen " + std::to_string(unternehmen + 1) + " nimmt nicht teil (1 bis " +
                    std::to_string(AnzahlUnternehmen()) + ")");
    return {};
}

std::string Standtext(const Spielstand& stand) {
    switch (stand.Spielphase) {
        case Phase::Beendet: return "beendet (Periode 6 abgeschlossen)";
        case Phase::PeriodeBerechnet:
            return "Periode " + std::to_string(stand.Periode) + " berechnet" +
                   (stand.SeitBerechnungGeaendert ? ", Eingaben seit der Berechnung geändert" : "");
        case Phase::PeriodeOffen:
        case Phase::KeineSimulation: break;
    }
    return "Periode " + std::to_string(stand.Periode) + " offen";
}

Spielstand Spiel::Stand() const {
    Spielstand stand;
    stand.Spielphase = AktuellePhase();
    if (stand.Spielphase == Phase::KeineSimulation) return stand;
    stand.Periode = std::min(PeriodeAnDerReihe(), 6);
    stand.AnzahlUnternehmen = AnzahlUnternehmen();
    stand.SeitBerechnungGeaendert = SeitBerechnungGeaendert();
    stand.Dozent = Cp1252NachUtf8(Startdaten(AktuellePeriode()).Dozent);
    return stand;
}
