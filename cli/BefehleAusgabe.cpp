// The commands that only read: dump and report.
#include <fstream>
#include <optional>

#include "Befehle.h"
#include "BefehlePdf.h"
#include "Befehlsfehler.h"
#include "JsonAusgabe.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"

namespace {

// The slot named by --slot, or the report slot. Berichtsslot may carry the
// current slot into the next one in memory; nothing of that is saved.
int SlotWaehlen(Spiel& spiel, const Befehlsargumente& args, std::string_view befehl) {
    if (const auto k = args.Wert("--slot")) return NummerLesen(*k, 0, 7, std::string(befehl) + ": Slot");
    return spiel.Berichtsslot();
}

std::string Artenliste() {
    std::string liste;
    for (std::string_view art : kBerichtsarten) {
        if (!liste.empty()) liste += ", ";
        liste += art;
    }
    return liste;
}

// The window text as a terminal shows it: UTF-8 with "\n" line ends.
std::string Fenstertext(const std::string& cp1252) {
    std::string utf8 = Cp1252NachUtf8(cp1252);
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) aus += utf8[i];
    return aus;
}

}  // namespace

int BefehlDump(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--slot", true}});
    if (HilfeGezeigt(args, "dump")) return StatusErfolg;
    if (!args.Operanden.empty()) throw Befehlsfehler("dump: unerwartetes Argument '" + args.Operanden.front() + "'");
    if (const auto k = args.Wert("--slot")) NummerLesen(*k, 0, 7, "dump: Slot");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel);
    const int slot = SlotWaehlen(spiel, args, "dump");
    Ausgeben(SlotAlsJson(spiel, slot));
    return StatusErfolg;
}

int BefehlBericht(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"--company", true}, {"--slot", true}, {"--raw", false}, {"-o", true}, {"--pdf", false}});
    if (HilfeGezeigt(args, "report")) return StatusErfolg;
    if (args.Operanden.size() != 1) throw Befehlsfehler("report: erwartet genau eine Berichtsart: " + Artenliste());
    const std::string& name = args.Operanden.front();
    const std::optional<Berichtsart> art = BerichtsartMitNamen(name);
    if (!art) throw Befehlsfehler("report: unbekannte Berichtsart '" + name + "'; erwartet " + Artenliste());
    if (const auto k = args.Wert("--slot")) NummerLesen(*k, 0, 7, "report: Slot");
    if (const auto n = args.Wert("--company")) NummerLesen(*n, 1, HoechstzahlUnternehmen, "report: Unternehmen");
    if (args.Hat("--pdf") && !args.Hat("-o")) throw Befehlsfehler("report: --pdf schreibt in eine Datei: -o DATEI");
    if (args.Hat("--pdf") && args.Hat("--raw")) throw Befehlsfehler("report: --pdf und --raw schließen sich aus");

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel);
    // The main dialog's company selection starts at the first company.
    const int unternehmen = args.Hat("--company") ? NummerLesen(*args.Wert("--company"), 1, spiel.AnzahlUnternehmen(),
                                                                "report: Unternehmen")
                                                  : 1;
    const int slot = SlotWaehlen(spiel, args, "report");
    const std::unique_ptr<TBericht> bericht = spiel.BerichtErzeugen(*art, unternehmen - 1, slot);
    if (!bericht) throw Befehlsfehler("report: die Berichtsart '" + name + "' gibt es in dieser Version nicht");
    if (args.Hat("--pdf")) return BerichtAlsPdf(*bericht, *args.Wert("-o"), "Spindora: " + name);
    const std::string text = args.Hat("--raw") ? bericht->GetText() : Fenstertext(bericht->GetText());

    if (const auto datei = args.Wert("-o")) {
        std::ofstream aus(*datei, std::ios::binary | std::ios::trunc);
        aus.write(text.data(), static_cast<std::streamsize>(text.size()));
        aus.close();
        if (!aus)
            throw Befehlsfehler("report: die Datei '" + *datei + "' kann nicht geschrieben werden", StatusKernfehler);
    } else {
        Ausgeben(text);
    }
    return StatusErfolg;
}
