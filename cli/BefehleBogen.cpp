// The commands that write sheets for spreadsheets: sheet, the decision sheet
// of the current period (all companies, one, or a file per team) or the game
// leader's, and export, the history of the game; as CSV, .xlsx or .ods.
#include <filesystem>
#include <system_error>

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Sitzung.h"

namespace {

// The form asked for: --format, else the extension of the file named by -o,
// else CSV.
Tabellenformat Format(const Befehlsargumente& args, std::string_view befehl) {
    // An unknown name ends the command here instead of falling back to CSV, so both commands can
    // call this early merely to check the option.
    if (const auto f = args.Wert("--format")) {
        for (Tabellenformat t : {Tabellenformat::Csv, Tabellenformat::Xlsx, Tabellenformat::Ods})
            if (*f == Endung(t)) return t;
        throw Befehlsfehler(std::string(befehl) + ": --format '" + *f +
                            "' ist nicht zulässig: erwartet csv, xlsx oder ods");
    }
    // With --split, -o names a folder, so its ending says nothing about the form: "-o teams.xlsx
    // --split" gives CSV unless --format says otherwise.
    if (const auto datei = args.Wert("-o"); datei && !args.Hat("--split")) return FormatVon(*datei);
    return Tabellenformat::Csv;
}

std::string Bytes(const Tabellenblatt& blatt, Tabellenformat format, std::string_view befehl) {
    const Wertergebnis<std::string> bytes = TabelleSchreiben(blatt, format);
    Verlangen(bytes, befehl, StatusKernfehler);
    return bytes.Wert();
}

// The bytes are complete before the target is touched, so a table that cannot be converted leaves
// the file of -o as it was. Without -o they go to standard output, and --force has no effect.
void Schreiben(const Befehlsargumente& args, const Tabellenblatt& blatt, std::string_view befehl) {
    const std::string bytes = Bytes(blatt, Format(args, befehl), befehl);
    if (const auto datei = args.Wert("-o")) InDateiSchreiben(*datei, bytes, befehl, args.Hat("--force"));
    else Ausgeben(bytes);
}

// One file per team into the folder of -o, named by course, company and
// period.
void Aufteilen(const Befehlsargumente& args, const Spiel& spiel) {
    // Several files cannot share standard output, so -o is required here, unlike for a single
    // sheet.
    const auto ziel = args.Wert("-o");
    if (!ziel) throw Befehlsfehler("sheet: --split erwartet -o ORDNER, den Ordner für die Bögen der Teams");
    const std::filesystem::path ordner(*ziel);
    std::error_code fehler;
    // Only an existing target that is no folder is refused; a missing one passes on to
    // TeamboegenSchreiben. The error_code overloads report a file system error without throwing,
    // and exists then yields false.
    if (std::filesystem::exists(ordner, fehler) && !std::filesystem::is_directory(ordner, fehler))
        throw Befehlsfehler("sheet: '" + *ziel + "' ist kein Ordner");
    const Wertergebnis<std::vector<std::filesystem::path>> geschrieben =
        spiel.TeamboegenSchreiben(ordner, Format(args, "sheet"), args.Hat("--force"));
    Verlangen(geschrieben, "sheet");
    std::string liste;
    for (const std::filesystem::path& datei : geschrieben.Wert()) liste += datei.string() + "\n";
    Ausgeben(liste);
}

}  // namespace

int BefehlBogen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--leader", false},
                                                                 {"--company", true},
                                                                 {"--split", false},
                                                                 {"--format", true},
                                                                 {"-o", true},
                                                                 {"--force", false}});
    if (HilfeGezeigt(args, "sheet")) return StatusErfolg;
    KeineOperanden(args, "sheet");
    // The flags are added as numbers: --leader with --split gives 2 and is refused, none gives 0
    // and means the sheet of all companies.
    if (static_cast<int>(args.Hat("--leader")) + args.Hat("--company") + args.Hat("--split") > 1)
        throw Befehlsfehler("sheet: --leader, --company und --split schließen einander aus");
    // The result is dropped: the call is here so that a wrong --format is refused before the game
    // is opened.
    Format(args, "sheet");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "sheet");
    Erlaubt(spiel.DarfEingeben(), spiel, "sheet");
    if (args.Hat("--split")) {
        Aufteilen(args, spiel);
    } else if (args.Hat("--leader")) {
        Schreiben(args, spiel.Spielleitungsblatt(), "sheet");
    } else if (const auto n = args.Wert("--company")) {
        // Companies are typed from 1 but counted from 0 in Spiel, so "--company 3" asks for index
        // 2. The upper bound comes from the game, so this check has to wait until it is open.
        Schreiben(args,
                  spiel.Entscheidungsblatt(NummerLesen(*n, 1, spiel.AnzahlUnternehmen(), "sheet: Unternehmen") - 1),
                  "sheet");
    } else {
        Schreiben(args, spiel.Entscheidungsblatt(), "sheet");
    }
    return StatusErfolg;
}

// The same order as in sheet: arguments first, then the game, opened for reading. DarfEingeben is
// not asked, since the history does not depend on whether inputs may be entered now.
int BefehlVerlauf(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--exact", false}, {"--format", true}, {"-o", true}, {"--force", false}});
    if (HilfeGezeigt(args, "export")) return StatusErfolg;
    KeineOperanden(args, "export");
    Format(args, "export");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "export");
    Schreiben(args, spiel.Verlaufsblatt(args.Hat("--exact")), "export");
    return StatusErfolg;
}
