// The commands of the backups and the folder: backups lists them, restore
// puts one back, repair sets a damaged change record aside.
#include <chrono>
#include <ctime>
#include <optional>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"

namespace {

// Local date and time as a German reader writes them ("18.12.2026 22:40").
std::string Datumszeit(std::filesystem::file_time_type zeit) {
    // file_clock counts from an epoch of its own, so the file time goes through system_clock
    // first; only that clock converts to a time_t.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(zeit));
    std::tm lokal{};
    localtime_r(&t, &lokal);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &lokal);
    return text;
}

// An empty optional reads as "nicht lesbar". A state that was found but is not Vollstaendig keeps
// its description and gets a suffix, so that a partly readable folder does not pass for a whole
// one.
std::string Beschreiben(const std::optional<Spielstand>& stand) {
    if (!stand) return "nicht lesbar";
    return Standtext(*stand) + (stand->Vollstaendig ? "" : " (nicht alle Dateien lesbar)");
}

}  // namespace

int BefehlSicherungen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "backups")) return StatusErfolg;
    KeineOperanden(args, "backups");
    OrdnerPruefen(aufruf.Ordner);
    Spiel spiel(aufruf.Ordner, meldungen);
    OrdnerNehmen(spiel, Ordnernutzung::Lesen, "backups");
    const Sicherungsliste sicherungen = spiel.Sicherungen();
    if (!sicherungen.Fehler.empty())
        throw Befehlsfehler("backups: die Sicherungen lassen sich nicht lesen (" + sicherungen.Fehler + ")",
                            StatusKernfehler);
    const std::vector<Sicherung>& liste = sicherungen.Sicherungen;
    if (liste.empty()) {
        Ausgeben("Keine Sicherungen; vor jedem Abschluss einer Periode wird eine angelegt.\n");
        return StatusErfolg;
    }
    // A backup's name is the name of a folder on the disk, which anything may
    // have made: shown escaped.
    std::size_t breite = 0;
    for (const Sicherung& s : liste) breite = std::max(breite, Steuerzeichenfrei(s.Name).size());
    std::string text;
    for (const Sicherung& s : liste) {
        std::string name = Steuerzeichenfrei(s.Name);
        name.resize(breite + 2, ' ');
        text += name + Datumszeit(s.Angelegt) + "  " + Beschreiben(Spiel::Vorgefunden(s.Pfad)) + "\n";
    }
    Ausgeben(text);
    return StatusErfolg;
}

int BefehlZurueckholen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "restore")) return StatusErfolg;
    if (args.Operanden.size() != 1)
        throw Befehlsfehler("restore: erwartet den Namen einer Sicherung (die Liste zeigt spindora-cli backups)");
    const std::string& name = args.Operanden.front();
    OrdnerPruefen(aufruf.Ordner);
    Spiel spiel(aufruf.Ordner, meldungen);
    OrdnerNehmen(spiel, Ordnernutzung::Aendern, "restore");
    Erlaubt(spiel.DarfZurueckholen(name), spiel, "restore");
    const std::optional<Spielstand> vorher = Spiel::Vorgefunden(aufruf.Ordner);
    Verlangen(spiel.Zurueckholen(name), "restore", StatusKernfehler);
    std::string text = "Sicherung " + name + " zurückgeholt: " + Beschreiben(Spiel::Vorgefunden(aufruf.Ordner)) + ".";
    if (!spiel.LetzteSicherung().empty())
        text += "\nDer Stand davor (" + Beschreiben(vorher) + ") liegt in " + Sicherungsordner + "/" +
                spiel.LetzteSicherung() + ".";
    return Bestaetigen(spiel, Ergebnis::Ok(), text);
}

int BefehlReparieren(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "repair")) return StatusErfolg;
    KeineOperanden(args, "repair");
    OrdnerPruefen(aufruf.Ordner);
    Spiel spiel(aufruf.Ordner, meldungen);
    const Ergebnis genommen = spiel.OrdnerSperren(Ordnernutzung::Aendern, "spindora-cli repair");
    if (genommen.SchonGemeldet) return StatusKernfehler;
    if (genommen)
        return Bestaetigen(spiel, genommen, "Im Ordner liegt kein beschädigter Änderungssatz; nichts zu tun.");
    // Only a damaged record is set aside; one that cannot be finished (a file
    // that cannot be renamed) waits for its cause to go.
    if (!spiel.SatzBeschaedigt()) throw Befehlsfehler(genommen.Zeigen(meldungen), StatusKernfehler);
    const Wertergebnis<std::string> beiseite = spiel.SatzBeiseitelegen();
    if (!beiseite) throw Befehlsfehler(beiseite.Zeigen(meldungen), StatusKernfehler);
    const std::string text = "Der beschädigte Änderungssatz liegt jetzt unter " + beiseite.Wert() + ". ";
    // The game as its files stand, opened as any call opens it: what cannot
    // be read, and what no longer matches the check record, is said.
    if (const Erlaubnis e = spiel.DarfFortsetzen(); !e) return Bestaetigen(spiel, Ergebnis::Ok(), text + e.Text + ".");
    const Ergebnis gelesen = spiel.Fortsetzen();
    std::optional<Spielstand> stand;
    if (spiel.AktuellePhase() != Phase::KeineSimulation) {
        stand = spiel.Stand();
        stand->Vollstaendig = gelesen.Erfolg;
    }
    return Bestaetigen(spiel, Ergebnis::Ok(),
                       text + "Das Spiel steht, wie seine Dateien es beschreiben: " + Beschreiben(stand) + ".");
}
