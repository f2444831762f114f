// handout: its arguments; the files are written by the PDF part
// (cli/Qtteil.h).
#include "BefehlePdf.h"

#include <filesystem>
#include <system_error>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Qtteil.h"

// Checks everything about the handout that can be known without the game, then makes the part with
// Qt ready and passes the same arguments on to HandoutAusgeben, whose status becomes that of the
// command.
int BefehlHandout(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--period", true}, {"-o", true}, {"--force", false}});
    if (HilfeGezeigt(args, "handout")) return StatusErfolg;
    if (!args.Operanden.empty()) throw Befehlsfehler("handout: unerwartetes Argument '" + args.Operanden.front() + "'");
    const auto ziel = args.Wert("-o");
    if (!ziel) throw Befehlsfehler("handout: erwartet -o ORDNER, den Ordner für die PDF-Dateien");
    // The number is dropped; the call only refuses a period outside 0 to 6.
    if (const auto k = args.Wert("--period")) NummerLesen(*k, 0, 6, "handout: Periode");
    const std::filesystem::path ordner(*ziel);
    std::error_code fehler;
    // A folder that does not exist yet is accepted.
    if (std::filesystem::exists(ordner, fehler) && !std::filesystem::is_directory(ordner, fehler)) {
        throw Befehlsfehler("handout: '" + *ziel + "' ist kein Ordner");
    }
    QtTeilBereitstellen(aufruf);
    return HandoutAusgeben(aufruf, args, meldungen);
}
