// The print job of the selected reports.
#include "Berichtsdruck.h"

#include <QPrinterInfo>

#include "Druckabbruchdialog.h"
#include "TWndwPrintout.h"
#include "druck/Berichtsseite.h"
#include "druck/Handout.h"
#include "druck/PdfTextschicht.h"

namespace {

// What the cancel window names as the printer's port: the file when printing
// to one, otherwise where the printer stands or what it is.
QString Anschluss(const QPrinter& drucker) {
    if (!drucker.outputFileName().isEmpty()) return drucker.outputFileName();
    const QPrinterInfo info(drucker);
    return info.location().isEmpty() ? info.makeAndModel() : info.location();
}

}  // namespace

Berichtsdruck::Berichtsdruck(Meldungen& meldungen, QWidget* eltern) : meldungen_(meldungen), eltern_(eltern) {}

QPrinter& Berichtsdruck::Drucker() {
    if (!drucker_) drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drucker_;
}

QString Druckdateiname(const std::string& kurs, int periode, int unternehmen, const Berichtsauswahl& angekreuzt) {
    bool firmenbericht = false;
    for (std::size_t k = 0; k < kBerichtsartzahl; ++k) {
        const auto art = static_cast<Berichtsart>(k);
        firmenbericht = firmenbericht || (angekreuzt.Enthaelt(art) && IstUnternehmensbericht(art));
    }
    return QString::fromStdString(Dateinamenteil(kurs)) + QStringLiteral("_Periode%1").arg(periode) +
           (firmenbericht ? QStringLiteral("_Unternehmen%1").arg(unternehmen + 1) : QStringLiteral("_Spielleitung")) +
           QStringLiteral(".pdf");
}

void Berichtsdruck::Drucken(const Berichtsauswahl& angekreuzt, Berichtsquelle& quelle, const QString& titel,
                            const QString& dateiname, Druckerwahl& wahl) {
    liste_.Leeren();
    auswahl_ = angekreuzt;
    const int anzahl = liste_.Setzen(angekreuzt);
    if (anzahl == 0) {
        meldungen_.Zeigen("Sie müssen mindestens einen\nauszudruckenden Bericht auswählen", "Information",
                          Symbol::Information);
        return;
    }
    QPrinter& drucker = Drucker();
    drucker.setDocName(titel);
    drucker.setFromTo(0, 0);
    drucker.setPrintRange(QPrinter::AllPages);
    if (!wahl.Waehlen(drucker, eltern_, dateiname)) return;

    // A printer that cannot make copies itself gets the job's pages once for
    // each copy; each copy takes the selection afresh.
    const int kopien = drucker.supportsMultipleCopies() ? 1 : std::max(1, drucker.copyCount());
    quelle_ = &quelle;
    TWndwPrintout auftrag(anzahl * kopien, *this);
    Druckabbruchdialog abbruch(eltern_, titel, drucker.printerName(), Anschluss(drucker), auftrag.Seitenzahl());
    abbruch.Zeigen();
    const Druckausgang ausgang = ::Drucken(auftrag, drucker, [&](int seite) {
        if (seite > 1 && (seite - 1) % anzahl == 0) liste_.Setzen(auswahl_);
        return abbruch.Seite(seite);
    });
    abbruch.hide();
    quelle_ = nullptr;
    if (ausgang == Druckausgang::Geraetefehler) meldungen_.Zeigen("Druckerfehler", "Fehler", Symbol::Fehler);
    // A print to a PDF file gets the text layer of the program's own PDF
    // files; one that cannot be read back keeps Qt's, the print stands.
    if (ausgang != Druckausgang::Geraetefehler && drucker.outputFormat() == QPrinter::PdfFormat &&
        !drucker.outputFileName().isEmpty())
        PdfDateiBerichtigen(drucker.outputFileName());
}

void Berichtsdruck::SeiteDrucken(QPainter& maler, QSizeF groesse) {
    const std::optional<Berichtsart> art = liste_.Naechste();
    std::unique_ptr<TBericht> bericht;
    // A report for the company that ordered it (the market research report)
    // goes only to a company that did; its page stays empty otherwise.
    if (art && (ZeileDerArt(*art).Empfaenger != Berichtsempfaenger::Besteller || quelle_->MarktforschungBestellt()))
        bericht = quelle_->BerichtBauen(*art);
    if (bericht) {
        BerichtsseiteMalen(maler, groesse, *bericht);
    } else {
        meldungen_.Zeigen("Sie haben keine(n) Bericht(e) ausgewählt", "Information", Symbol::Information);
    }
}
