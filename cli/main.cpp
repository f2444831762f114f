// spindora-cli: runs one operation of the main dialog on the simulation saved
// in a folder and saves, so that a script of calls plays a whole game.
#include <cstdio>
#include <exception>
#include <string>

#include "Argumente.h"
#include "Befehle.h"
#include "BefehlePdf.h"
#include "Befehlsfehler.h"
#include "Hilfe.h"
#include "Selbstbeschreibung.h"
#include "StderrMeldungen.h"

namespace {

// One command of the call.
int Befehl(Aufruf& aufruf, StderrMeldungen& meldungen) {
    // Names are compared exactly, case included. The handler's return value travels through
    // Ausfuehren and main and becomes the exit status.
    const std::string& b = aufruf.Befehl;
    if (b == "new") return BefehlNeu(aufruf, meldungen);
    if (b == "status") return BefehlStatus(aufruf, meldungen);
    if (b == "set") return BefehlSetzen(aufruf, meldungen);
    if (b == "import") return BefehlImport(aufruf, meldungen);
    if (b == "compute") return BefehlBerechnen(aufruf, meldungen);
    if (b == "close") return BefehlAbschliessen(aufruf, meldungen);
    if (b == "dump") return BefehlDump(aufruf, meldungen);
    if (b == "report") return BefehlBericht(aufruf, meldungen);
    if (b == "show") return BefehlZeigen(aufruf, meldungen);
    if (b == "sheet") return BefehlBogen(aufruf, meldungen);
    if (b == "export") return BefehlVerlauf(aufruf, meldungen);
    if (b == "teams") return BefehlTeams(aufruf, meldungen);
    if (b == "backups") return BefehlSicherungen(aufruf, meldungen);
    if (b == "restore") return BefehlZurueckholen(aufruf, meldungen);
    if (b == "repair") return BefehlReparieren(aufruf, meldungen);
    if (b == "handout") return BefehlHandout(aufruf, meldungen);
    if (b == "serve") return BefehlServe(aufruf, meldungen);
    if (b == "codes") return BefehlCodes(aufruf, meldungen);
    if (b == "submissions") return BefehlAbgaben(aufruf, meldungen);
    if (b == "accept") return BefehlAnnehmen(aufruf, meldungen);
    if (b == "revise") return BefehlKorrigieren(aufruf, meldungen);
    if (b == "whatif") return BefehlWasWaereWenn(aufruf, meldungen);
    if (b == "ranking") return BefehlRangfolge(aufruf, meldungen);
    if (b == "debrief") return BefehlNachbesprechung(aufruf, meldungen);
    if (b == "help") {
        if (aufruf.Argumente.empty()) {
            Ausgeben(Uebersicht());
            return StatusErfolg;
        }
        // Only the first argument is looked at. An empty help text means that the name is unknown,
        // which is an error here.
        const std::string hilfe = Befehlshilfe(aufruf.Argumente.front());
        if (hilfe.empty()) throw Befehlsfehler("help: unbekannter Befehl '" + aufruf.Argumente.front() + "'");
        Ausgeben(hilfe);
        return StatusErfolg;
    }
    // Reached when no name matched; main prints the text and returns the status the exception
    // carries.
    throw Befehlsfehler("unbekannter Befehl '" + b + "' (siehe spindora-cli --help)");
}

int Ausfuehren(int argc, char** argv) {
    // Runs inside main's try block, so a standard exception thrown while reading the arguments is
    // reported too.
    Aufruf aufruf = AufrufLesen(argc, argv);
    // The order of these checks decides when several are set: version goes before description,
    // description before help, and help before running the command.
    if (aufruf.Version) {
        Ausgeben("spindora-cli " SPINDORA_VERSION "\n");
        return StatusErfolg;
    }
    if (aufruf.Beschreibung) {
        StderrMeldungen meldungen;
        // The self-description can run commands through the same dispatch as a normal call. The
        // lambda holds meldungen by reference, so it must not be kept beyond this block.
        Ausgeben(Selbstbeschreibung([&meldungen](Aufruf& frage) { return Befehl(frage, meldungen); }));
        return StatusErfolg;
    }
    if (aufruf.Hilfe) {
        const std::string hilfe = Befehlshilfe(aufruf.Befehl);
        // Unlike the help command, an unknown or absent name is no error here: the overview is
        // printed and the call succeeds.
        Ausgeben(hilfe.empty() ? Uebersicht() : hilfe);
        return StatusErfolg;
    }
    if (aufruf.Befehl.empty()) {
        // A call without a command is a wrong request, so the overview goes to standard error and
        // standard output stays empty for a script that reads it.
        std::fputs(Uebersicht().c_str(), stderr);
        return StatusEingabefehler;
    }
    StderrMeldungen meldungen;
    return Befehl(aufruf, meldungen);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Ausfuehren(argc, argv);
    } catch (const Befehlsfehler& f) {
        // The core's own messages are on standard error already.
        if (!f.Ausgang.SchonGemeldet) AufStandardfehler(std::string("spindora-cli: ") + f.what());
        // The status is returned even when nothing is printed here.
        return f.Status;
    } catch (const std::exception& e) {
        AufStandardfehler(std::string("spindora-cli: interner Fehler: ") + e.what());
        // Any other standard exception has no status of its own and counts as a core failure.
        return StatusKernfehler;
    }
}
