// report --pdf and handout: the reports painted into PDF files.
#include "BefehlePdf.h"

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

int BerichtAlsPdf(TBericht& bericht, const std::string& datei, const std::string& titel, bool ersetzen) {
    const Malumgebung umgebung;
    TBericht* seiten[] = {&bericht};
    Verlangen(PdfSchreiben(datei, titel, seiten, ersetzen), "report", StatusKernfehler);
    return StatusErfolg;
}

std::string PdfTitel(Spiel& spiel, Berichtsart art, int unternehmen, int periode) {
    const Handoutangaben angaben = Spielberichte(spiel, periode).Angaben();
    return Dokumenttitel(angaben, Fenster(art).Titel,
                         IstUnternehmensbericht(art) ? std::optional<int>(unternehmen) : std::nullopt);
}

int BefehlHandout(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--period", true}, {"-o", true}, {"--force", false}});
    if (HilfeGezeigt(args, "handout")) return StatusErfolg;
    if (!args.Operanden.empty()) throw Befehlsfehler("handout: unerwartetes Argument '" + args.Operanden.front() + "'");
    const auto ziel = args.Wert("-o");
    if (!ziel) throw Befehlsfehler("handout: erwartet -o ORDNER, den Ordner für die PDF-Dateien");
    if (const auto k = args.Wert("--period")) NummerLesen(*k, 0, 6, "handout: Periode");
    const std::filesystem::path ordner(*ziel);
    std::error_code fehler;
    if (std::filesystem::exists(ordner, fehler) && !std::filesystem::is_directory(ordner, fehler)) {
        throw Befehlsfehler("handout: '" + *ziel + "' ist kein Ordner");
    }

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "handout");
    // The same period as report without --period: after a close the one
    // just closed, whatever has been typed for the next one since.
    const int periode = BerichtsperiodeWaehlen(spiel, args, "handout");
    Spielberichte quelle(spiel, periode);
    Handoutangaben angaben = quelle.Angaben();
    if (const auto n = args.Wert("--company")) {
        angaben.Unternehmen = NummerLesen(*n, 1, spiel.AnzahlUnternehmen(), "handout: Unternehmen") - 1;
    }
    // Every file of the handout is checked before anything is written.
    for (const auto& datei : HandoutDateien(ordner, angaben)) {
        const Ausgabeziel art = AusgabezielPruefen(datei);
        if (art.Art == Ausgabeart::Verweis || art.Art == Ausgabeart::Andere)
            AusgabezielPruefenOderAbbrechen(datei, "handout", args.Hat("--force"));
    }
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) {
        throw Befehlsfehler("handout: der Ordner '" + *ziel + "' kann nicht angelegt werden: " + fehler.message(),
                            StatusKernfehler);
    }

    const Malumgebung umgebung;
    const Handoutergebnis ergebnis = HandoutSchreiben(ordner, angaben, quelle, args.Hat("--force"));
    // Files already there are refused before anything is written.
    if (!ergebnis.Vorhanden.empty()) {
        std::string namen;
        for (const auto& datei : ergebnis.Vorhanden) namen += (namen.empty() ? "" : ", ") + datei.filename().string();
        throw Befehlsfehler("handout: im Ordner '" + *ziel + "' gibt es schon " + namen + "; --force ersetzt sie");
    }
    std::string liste;
    for (const auto& datei : ergebnis.Geschrieben) liste += datei.string() + "\n";
    Ausgeben(liste);
    VeralteteErgebnisseHinweisen(spiel, periode, "die Berichte zeigen");
    Verlangen(ergebnis, "handout", StatusKernfehler);
    return StatusErfolg;
}
