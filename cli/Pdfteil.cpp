// spindora-qt's PDF output: the pages painted with Qt.
#include "Qtteil.h"

#include <filesystem>
#include <system_error>

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Berichtsperiode.h"
#include "Sitzung.h"
#include "druck/Handout.h"
#include "druck/Malumgebung.h"
#include "druck/PdfBerichte.h"
#include "model/Dateiausgabe.h"
#include "spiel/Spielberichte.h"

// The Qt program's side of the PDF commands. Since painting happens in this process, the hand-over
// that commands call first has nothing to do here. A report goes to one PDF, a handout to a folder
// of files; both take course and period details from Spielberichte and set up a Malumgebung before
// they paint.
void QtTeilBereitstellen(const Aufruf&) {}

int BerichtAlsPdf(Spiel& spiel, TBericht& bericht, Berichtsart art, int unternehmen, int periode,
                  const std::string& datei, bool ersetzen) {
    const Handoutangaben angaben = Spielberichte(spiel, periode).Angaben();
    // The company goes into the title only for a company's report; for other kinds the argument
    // unternehmen is ignored.
    const std::string titel = Dokumenttitel(
        angaben, Fenster(art).Titel, IstUnternehmensbericht(art) ? std::optional<int>(unternehmen) : std::nullopt);
    const Malumgebung umgebung;
    TBericht* seiten[] = {&bericht};
    Verlangen(PdfSchreiben(datei, titel, seiten, ersetzen), "report", StatusKernfehler);
    return StatusErfolg;
}

int HandoutAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen) {
    const std::string ziel = *args.Wert("-o");
    const std::filesystem::path ordner(ziel);
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "handout");
    // The same period as report without --period: after a close the one
    // just closed, whatever has been typed for the next one since.
    const int periode = BerichtsperiodeWaehlen(spiel, args, "handout");
    Spielberichte quelle(spiel, periode);
    Handoutangaben angaben = quelle.Angaben();
    if (const auto n = args.Wert("--company")) {
        // Typed numbers start at 1, stored ones at 0: --company 3 becomes 2.
        angaben.Unternehmen = NummerLesen(*n, 1, spiel.AnzahlUnternehmen(), "handout: Unternehmen") - 1;
    }
    // Every file of the handout is checked before anything is written.
    for (const auto& datei : HandoutDateien(ordner, angaben)) {
        const Ausgabeziel art = AusgabezielPruefen(datei);
        // Only links and other special targets are tested here. Ordinary files already there are
        // left to HandoutSchreiben, which collects them so that one message can name them all.
        if (art.Art == Ausgabeart::Verweis || art.Art == Ausgabeart::Andere)
            AusgabezielPruefenOderAbbrechen(datei, "handout", args.Hat("--force"));
    }
    // Created only after the checks above, so a refused target leaves no new folder behind. A
    // folder that already exists is no error.
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) {
        throw Befehlsfehler("handout: der Ordner '" + ziel + "' kann nicht angelegt werden: " + fehler.message(),
                            StatusKernfehler);
    }

    const Malumgebung umgebung;
    const Handoutergebnis ergebnis = HandoutSchreiben(ordner, angaben, quelle, args.Hat("--force"));
    // Files already there are refused before anything is written.
    if (!ergebnis.Vorhanden.empty()) {
        std::string namen;
        for (const auto& datei : ergebnis.Vorhanden) namen += (namen.empty() ? "" : ", ") + datei.filename().string();
        throw Befehlsfehler("handout: im Ordner '" + ziel + "' gibt es schon " + namen + "; --force ersetzt sie");
    }
    // The files written are listed before the result is judged, so after a failure partway the
    // user still sees which ones exist.
    std::string liste;
    for (const auto& datei : ergebnis.Geschrieben) liste += datei.string() + "\n";
    Ausgeben(liste);
    VeralteteErgebnisseHinweisen(spiel, periode, "die Berichte zeigen");
    Verlangen(ergebnis, "handout", StatusKernfehler);
    return StatusErfolg;
}
