// The game façade's view of the folder's game and its backups: what a folder
// holds, the game a new one replaces, taking a backup and restoring one.
#include "spiel/Spiel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Datendateien.h"
#include "persistence/Pruefsummen.h"
#include "spiel/FassadeInnen.h"
#include "spiel/Sicherungen.h"

using namespace fassade;

// ------------------------------------------------------------------ the folder's game and its backups

namespace {

std::string Beschreibung(const Spielstand& stand) {
    return std::to_string(stand.AnzahlUnternehmen) + " Unternehmen, " + Standtext(stand) + ", " +
           (stand.Dozent.empty() ? std::string("ohne Dozent") : "Dozent: " + stand.Dozent);
}

// Whether a file that is lost or cannot be read is told by its own reader:
// the start data and the slots' records when the game opens, the snapshot
// when a computation needs it. The others (the kept inputs, the teams' codes
// and hand-ins) are read quietly where they are used.
bool MeldetSichSelbst(const std::string& name) {
    if (name == Startdatei || name == Schnappschussdatei) return true;
    for (int k = 0; k < 8; ++k) {
        if (name == SLDateiname(k)) return true;
        for (int i = 0; i < 6; ++i)
            if (name == UNDateiname(i, k)) return true;
    }
    return false;
}

}  // namespace

namespace {

// Keeps the first message, as the reason for a refusal; answers as nobody is
// asked.
class ErsteMeldung final : public Meldungen {
public:
    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol, Knoepfe knoepfe) override {
        if (Text.empty()) Text = text;
        return still_.Zeigen(text, titel, symbol, knoepfe);
    }
    std::string Text;

private:
    StilleMeldungen still_;
};

// What the data files of a folder describe, and the first message reading
// them gave (why they do not open as a game).
struct Befund {
    std::optional<Spielstand> Stand;
    std::string Grund;
};

Befund Untersuchen(const std::filesystem::path& ordner) {
    // Reading a folder to describe it shows nothing: what cannot be read is
    // said by the description itself. No INI file is read: the records a
    // continuation reads replace every default. Like any continuation, it
    // first finishes a step an interruption left committed.
    ErsteMeldung erste;
    Spiel probe(ordner, IniOrte(std::vector<std::filesystem::path>{}), erste);
    Befund befund;
    if (const Erlaubnis e = probe.DarfFortsetzen(); !e) {
        befund.Grund = e.Text;
        return befund;
    }
    const Ergebnis gelesen = probe.Fortsetzen();
    // A message of several lines (the file and its reason below) reads on one.
    befund.Grund = erste.Text;
    std::replace(befund.Grund.begin(), befund.Grund.end(), '\n', ' ');
    if (probe.AktuellePhase() == Phase::KeineSimulation) return befund;
    befund.Stand = probe.Stand();
    befund.Stand->Vollstaendig = gelesen.Erfolg;
    return befund;
}

}  // namespace

std::optional<Spielstand> Spiel::Vorgefunden(const std::filesystem::path& ordner) { return Untersuchen(ordner).Stand; }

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

Sicherungsliste Spiel::Sicherungen() const { return SicherungenListen(Ordner()); }

Erlaubnis Spiel::DarfZurueckholen(std::string_view name) const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    const Sicherungsliste liste = Sicherungen();
    const auto& s = liste.Sicherungen;
    const auto gefunden = std::find_if(s.begin(), s.end(), [&](const Sicherung& x) { return x.Name == name; });
    if (gefunden == s.end()) {
        if (!liste.Fehler.empty()) return Nein("die Sicherungen lassen sich nicht lesen (" + liste.Fehler + ")");
        std::string namen;
        for (const Sicherung& x : s) namen += (namen.empty() ? "" : ", ") + x.Name;
        return Nein("eine Sicherung '" + std::string(name) + "' gibt es nicht" +
                    (namen.empty() ? std::string("; es gibt noch keine") : "; vorhanden: " + namen));
    }
    const Befund befund = Untersuchen(gefunden->Pfad);
    if (!befund.Stand || !befund.Stand->Vollstaendig)
        return Nein("die Sicherung '" + std::string(name) + "' lässt sich nicht als Spiel öffnen" +
                    (befund.Grund.empty() ? std::string() : ": " + befund.Grund));
    return {};
}

Ergebnis Spiel::Zurueckholen(std::string_view name) {
    innen_->LetzteSicherung.clear();
    // Everything is read inside the step, after it has finished a step an
    // interruption left behind: that may have been writing a backup.
    const Ergebnis e = InEinemSchritt([&] {
        if (Erlaubnis erlaubt = DarfZurueckholen(name); !erlaubt) return erlaubt;
        // Listed again: the backup found a moment ago may be gone, or the
        // folder of backups unreadable, by now.
        const Sicherungsliste liste = Sicherungen();
        const auto& s = liste.Sicherungen;
        const auto ziel = std::find_if(s.begin(), s.end(), [&](const Sicherung& x) { return x.Name == name; });
        const std::string grund =
            "Die Sicherung '" + std::string(name) + "' kann nicht zurückgeholt werden; das Spiel bleibt, wie es war.";
        if (ziel == s.end()) {
            innen_->Melder.Zeigen(grund + "\n" +
                                      (liste.Fehler.empty() ? std::string(Sicherungsordner) + "/" + std::string(name) +
                                                                  ": die Sicherung fehlt"
                                                            : liste.Fehler),
                                  "Dateifehler", Symbol::Fehler);
            return Ergebnis::Gemeldet();
        }
        // The state it replaces is kept first, in the same step.
        if (!innen_->Sichern("vor-Wiederherstellung",
                             "Der Stand vor dem Zurückholen kann nicht gesichert werden; es wird nichts zurückgeholt."))
            return Ergebnis::Gemeldet();
        SpieldateienErsetzen(innen_->Sim.LaufenderSatz(), Ordner(), ziel->Name, {grund, "Dateifehler", Symbol::Fehler});
        return Ergebnis::Ok();
    });
    if (!e) innen_->LetzteSicherung.clear();
    return e;
}

const std::string& Spiel::LetzteSicherung() const { return innen_->LetzteSicherung; }

bool Spiel::Innen::Sichern(std::string_view grundname, const std::string& was) {
    // Nothing to keep where there is no game yet.
    if (Spieldateien(Sim.Ordner()).empty()) return true;
    const std::string name = FreierSicherungsname(Sim.Ordner(), grundname);
    SicherungVormerken(Sim.LaufenderSatz(), Sim.Ordner(), name, {was, "Dateifehler", Symbol::Fehler});
    LetzteSicherung = name;
    return true;
}

void Spiel::Innen::PruefsummenMelden(bool auchUngelesene) {
    // The files the continuation read were checked as they were read; the
    // others the record lists are read for the check alone, unless the call
    // looks at the state of play only.
    const std::vector<Pruefstelle::Unlesbar> unlesbare =
        auchUngelesene ? Sim.Pruefung().UngeleseneLesen() : std::vector<Pruefstelle::Unlesbar>{};
    std::string dateien;
    for (const std::string& name : Sim.Pruefung().NeueAbweichungen()) dateien += (dateien.empty() ? "" : ", ") + name;
    for (const Pruefstelle::Unlesbar& u : unlesbare)
        if (!MeldetSichSelbst(u.Name))
            dateien +=
                (dateien.empty() ? "" : ", ") + u.Name + (u.Fehlt ? " (fehlt)" : " (nicht lesbar: " + u.Grund + ")");
    if (dateien.empty()) return;
    // The newest backup is the state to fall back on.
    const Sicherungsliste liste = SicherungenListen(Sim.Ordner());
    const std::string zurueck = liste.Sicherungen.empty()
                                    ? "Eine Sicherung des Spiels gibt es noch nicht."
                                    : "Die letzte Sicherung ist '" + liste.Sicherungen.back().Name +
                                          "'; stimmen die Zahlen des Spiels nicht, holt sie zurück: spindora-cli -C '" +
                                          Sim.Ordner().string() + "' restore " + liste.Sicherungen.back().Name;
    Melder.Zeigen("Dateien des Spiels haben sich verändert, seit das Programm sie geschrieben hat: " + dateien +
                      ". Das Spiel wird geöffnet, wie diese Dateien es beschreiben. " + zurueck,
                  "Dateifehler", Symbol::Ausrufezeichen);
}
