// The commands that only read: dump (and report).
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Hilfe.h"
#include "JsonAusgabe.h"
#include "Sitzung.h"

namespace {

// The slot named by --slot, or the report slot. Berichtsslot may carry the
// current slot into the next one in memory; nothing of that is saved.
int SlotWaehlen(Sitzung& s, const Befehlsargumente& args, std::string_view befehl) {
    if (const auto k = args.Wert("--slot")) return NummerLesen(*k, 0, 7, std::string(befehl) + ": --slot: der Slot");
    return s.Sim.Berichtsslot();
}

}  // namespace

int BefehlDump(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--slot", true}});
    if (args.Hilfe) {
        Ausgeben(Befehlshilfe("dump"));
        return StatusErfolg;
    }
    if (!args.Operanden.empty()) throw Befehlsfehler("dump: unerwartetes Argument '" + args.Operanden.front() + "'");
    if (const auto k = args.Wert("--slot")) NummerLesen(*k, 0, 7, "dump: --slot: der Slot");
    Sitzung s(aufruf.Ordner, meldungen);
    const int slot = SlotWaehlen(s, args, "dump");
    Ausgeben(SlotAlsJson(*s.Sim.Slots[slot], slot));
    return Endstatus(meldungen);
}

int BefehlBericht(Aufruf& aufruf, StderrMeldungen&) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--slot", true}, {"--raw", false}, {"-o", true}});
    if (args.Hilfe) {
        Ausgeben(Befehlshilfe("report"));
        return StatusErfolg;
    }
    throw Befehlsfehler("report: die Berichte sind in dieser Version noch nicht verfügbar");
}
