// The game façade's view of the folder's game and its backups: what a folder
// holds, the game a new one replaces, taking a backup and restoring one.
#include "spiel/Spiel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Datendateien.h"
#include "spiel/FassadeInnen.h"
#include "spiel/Sicherungen.h"

using namespace fassade;

// ------------------------------------------------------------------ the folder's game and its backups

namespace {

std::string Beschreibung(const Spielstand& stand) {
    return std::to_string(stand.AnzahlUnternehmen) + " Unternehmen, " + Standtext(stand) + ", " +
           (stand.Dozent.empty() ? std::string("ohne Dozent") : "Dozent: " + stand.Dozent);
}

}  // namespace

std::optional<Spielstand> Spiel::Vorgefunden(const std::filesystem::path& ordner) {
    // Reading a folder to describe it shows nothing: what cannot be read is
    // said by the description itself. No INI file is read: the records a
    // continuation reads replace every default. Like any continuation, it
    // first finishes a step an interruption left committed.
    StilleMeldungen still;
    Spiel probe(ordner, IniOrte(std::vector<std::filesystem::path>{}), still);
    if (!probe.DarfFortsetzen()) return std::nullopt;
    const Ergebnis gelesen = probe.Fortsetzen();
    if (probe.AktuellePhase() == Phase::KeineSimulation) return std::nullopt;
    Spielstand stand = probe.Stand();
    stand.Vollstaendig = gelesen.Erfolg;
    return stand;
}

bool Spiel::SpielVorhanden() const { return !Spieldateien(Ordner()).empty(); }

std::optional<Spiel::VorhandenesSpiel> Spiel::ZuErsetzendesSpiel() const {
    if (!SpielVorhanden()) return std::nullopt;
    const std::optional<Spielstand> stand = Vorgefunden(Ordner());
    const std::string ort = "im Ordner '" + Ordner().string() + "'";
    return VorhandenesSpiel{stand
                                ? ort + " liegt schon ein Spiel (" + Beschreibung(*stand) + ")"
                                : ort + " liegen Dateien eines Spiels (" + Startdatei + " fehlt oder ist nicht lesbar)",
                            FreierSicherungsname(Ordner(), VorNeubeginn)};
}

Erlaubnis Spiel::DarfNeuBeginnen(const Startangaben& angaben) const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    if (angaben.VorhandenesSpielErsetzen) return {};
    if (const std::optional<VorhandenesSpiel> vorhanden = ZuErsetzendesSpiel()) return Nein(vorhanden->Beschreibung);
    return {};
}

std::vector<Sicherung> Spiel::Sicherungen() const { return SicherungenListen(Ordner()); }

Erlaubnis Spiel::DarfZurueckholen(std::string_view name) const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    const std::vector<Sicherung> liste = Sicherungen();
    const auto gefunden = std::find_if(liste.begin(), liste.end(), [&](const Sicherung& s) { return s.Name == name; });
    if (gefunden == liste.end()) {
        std::string namen;
        for (const Sicherung& s : liste) namen += (namen.empty() ? "" : ", ") + s.Name;
        return Nein("eine Sicherung '" + std::string(name) + "' gibt es nicht" +
                    (namen.empty() ? std::string("; es gibt noch keine") : "; vorhanden: " + namen));
    }
    const std::optional<Spielstand> stand = Vorgefunden(gefunden->Pfad);
    if (!stand || !stand->Vollstaendig)
        return Nein("die Sicherung '" + std::string(name) + "' lässt sich nicht als Spiel öffnen");
    return {};
}

Ergebnis Spiel::Zurueckholen(std::string_view name) {
    innen_->LetzteSicherung.clear();
    // Everything is read inside the step, after it has finished a step an
    // interruption left behind: that may have been writing a backup.
    const Ergebnis e = InEinemSchritt([&] {
        if (Erlaubnis erlaubt = DarfZurueckholen(name); !erlaubt) return erlaubt;
        const std::vector<Sicherung> liste = Sicherungen();
        const Sicherung ziel =
            *std::find_if(liste.begin(), liste.end(), [&](const Sicherung& s) { return s.Name == name; });
        const std::string grund =
            "Die Sicherung '" + ziel.Name + "' kann nicht zurückgeholt werden; das Spiel bleibt, wie es war.";
        const Wertergebnis<std::vector<Spieldatei>> dateien = SpieldateienLesen(ziel.Pfad);
        if (!dateien) {
            innen_->Melder.Zeigen(grund + "\n" + dateien.Text, "Dateifehler", Symbol::Fehler);
            return Ergebnis::Gemeldet();
        }
        // The state it replaces is kept first, in the same step.
        if (!innen_->Sichern("vor-Wiederherstellung",
                             "Der Stand vor dem Zurückholen kann nicht gesichert werden; es wird nichts zurückgeholt."))
            return Ergebnis::Gemeldet();
        SpieldateienErsetzen(innen_->Sim.LaufenderSatz(), Ordner(), dateien.Wert(),
                             {grund, "Dateifehler", Symbol::Fehler});
        return Ergebnis::Ok();
    });
    if (!e) innen_->LetzteSicherung.clear();
    return e;
}

const std::string& Spiel::LetzteSicherung() const { return innen_->LetzteSicherung; }

bool Spiel::Innen::Sichern(std::string_view grundname, const std::string& was) {
    // Nothing to keep where there is no game yet.
    if (Spieldateien(Sim.Ordner()).empty()) return true;
    const Wertergebnis<std::vector<Spieldatei>> dateien = SpieldateienLesen(Sim.Ordner());
    if (!dateien) {
        Melder.Zeigen(was + "\n" + dateien.Text, "Dateifehler", Symbol::Fehler);
        return false;
    }
    const std::string name = FreierSicherungsname(Sim.Ordner(), grundname);
    SicherungVormerken(Sim.LaufenderSatz(), name, dateien.Wert(), {was, "Dateifehler", Symbol::Fehler});
    LetzteSicherung = name;
    return true;
}
