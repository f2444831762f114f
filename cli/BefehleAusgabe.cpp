// The commands that only read: dump and report.
#include <optional>
#include <vector>

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Berichtsperiode.h"
#include "JsonAusgabe.h"
#include "Qtteil.h"
#include "Sitzung.h"
#include "Terminalbericht.h"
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
    for (const Berichtsartzeile& z : Berichtsarten()) {
        if (!liste.empty()) liste += ", ";
        liste += z.Name;
    }
    return liste;
}

// A company that did not order the market research report does not get it
// printed; the lecturer handing it out should know. Without a company named,
// every company of the game that did not order it is named.
void MarktforschungHinweisen(const Spiel& spiel, int periode, int unternehmen) {
    std::vector<int> ohne;
    for (int u = 1; u <= spiel.AnzahlUnternehmen(); ++u)
        if ((unternehmen == 0 || u == unternehmen) && !spiel.MarktforschungBestellt(periode, u - 1)) ohne.push_back(u);
    if (ohne.empty()) return;
    std::string namen;
    for (std::size_t i = 0; i < ohne.size(); ++i)
        namen += (i == 0 ? "" : i + 1 == ohne.size() ? " und " : ", ") + std::to_string(ohne[i]);
    Hinweisen((ohne.size() == 1 ? "das Unternehmen " + namen + " hat" : "die Unternehmen " + namen + " haben") +
              " den Marktforschungsbericht für die Periode " + std::to_string(periode) + " nicht bestellt");
}

}  // namespace

int BefehlDump(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--slot", true}});
    if (HilfeGezeigt(args, "dump")) return StatusErfolg;
    if (!args.Operanden.empty()) throw Befehlsfehler("dump: unerwartetes Argument '" + args.Operanden.front() + "'");
    if (const auto k = args.Wert("--slot")) NummerLesen(*k, 0, 7, "dump: Slot");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "dump");
    const int slot = SlotWaehlen(spiel, args, "dump");
    Ausgeben(SlotAlsJson(spiel, slot));
    return StatusErfolg;
}

int BefehlBericht(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true},
                                                                 {"--period", true},
                                                                 {"--slot", true, true},
                                                                 {"--raw", false},
                                                                 {"-o", true},
                                                                 {"--pdf", false},
                                                                 {"--force", false}});
    if (HilfeGezeigt(args, "report")) return StatusErfolg;
    // Slots are the program's inside: one slot holds one period's results
    // only until the next period is computed.
    if (args.Hat("--slot"))
        throw Befehlsfehler("report: --slot gibt es nicht mehr; Berichte werden nach Perioden gewählt: --period K");
    if (args.Operanden.size() != 1) throw Befehlsfehler("report: erwartet genau eine Berichtsart: " + Artenliste());
    const std::string& name = args.Operanden.front();
    const std::optional<Berichtsart> art = BerichtsartSuchen(name);
    if (!art)
        throw Befehlsfehler("report: unbekannte Berichtsart '" + name + "'; erwartet " + Artenliste() +
                            " (siehe spindora-cli help report)");
    if (const auto k = args.Wert("--period")) NummerLesen(*k, 0, 6, "report: Periode");
    if (args.Hat("--pdf") && !args.Hat("-o")) throw Befehlsfehler("report: --pdf schreibt in eine Datei: -o DATEI");
    if (args.Hat("--pdf") && args.Hat("--raw")) throw Befehlsfehler("report: --pdf und --raw schließen sich aus");
    if (const auto datei = args.Wert("-o")) AusgabezielPruefenOderAbbrechen(*datei, "report", args.Hat("--force"));
    if (args.Hat("--pdf")) QtTeilBereitstellen(aufruf);

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "report");
    // The main dialog's company selection starts at the first company.
    const int unternehmen = args.Hat("--company") ? NummerLesen(*args.Wert("--company"), 1, spiel.AnzahlUnternehmen(),
                                                                "report: Unternehmen")
                                                  : 1;
    const int periode = BerichtsperiodeWaehlen(spiel, args, "report");
    const std::unique_ptr<TBericht> bericht = spiel.BerichtDerPeriode(*art, unternehmen - 1, periode);
    if (!bericht) throw Befehlsfehler("report: die Berichtsart '" + name + "' gibt es in dieser Version nicht");
    if (args.Hat("--pdf"))
        return BerichtAlsPdf(spiel, *bericht, *art, unternehmen - 1, periode, *args.Wert("-o"), args.Hat("--force"));
    const std::string fenstertext = bericht->GetText();
    // For the terminal, the names from start.dat in the report's head cannot
    // reach it raw; --raw gives the window text byte for byte.
    const std::string text =
        args.Hat("--raw") ? fenstertext
                          : Steuerzeichenfrei(Cp1252NachUtf8(Terminaltext(fenstertext, Fenster(*art).Tabstopps)), true);

    if (ZeileDerArt(*art).Empfaenger == Berichtsempfaenger::Besteller)
        MarktforschungHinweisen(spiel, periode, args.Hat("--company") ? unternehmen : 0);
    VeralteteErgebnisseHinweisen(spiel, periode, "der Bericht zeigt");

    if (const auto datei = args.Wert("-o")) InDateiSchreiben(*datei, text, "report", args.Hat("--force"));
    else Ausgeben(text);
    return StatusErfolg;
}
