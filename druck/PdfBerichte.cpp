// The PDF writer of the reports.
#include "druck/PdfBerichte.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "druck/Berichtsseite.h"
#include "druck/Druckauftrag.h"
#include "druck/PdfTextschicht.h"
#include "model/Dateiausgabe.h"

namespace {

// One report per page; a null entry is an empty page.
class Berichtsseiten final : public Druckauftrag {
public:
    // Keeps only a view of the caller's array, so the array and its reports must outlive the job.
    explicit Berichtsseiten(std::span<TBericht* const> seiten) : seiten_(seiten) {}
    // Pages count from 1. Without the first test, page 0 would pass the second one, and PrintPage
    // would index one below the first entry.
    bool HasPage(int seite) const override { return seite >= 1 && static_cast<std::size_t>(seite) <= seiten_.size(); }
    void PrintPage(int seite, QPainter& maler, QSizeF groesse) override {
        // The range is not tested again here, so a page must have passed HasPage first. A null
        // entry draws nothing but still takes up its page number.
        if (TBericht* bericht = seiten_[static_cast<std::size_t>(seite - 1)])
            BerichtsseiteMalen(maler, groesse, *bericht);
    }

private:
    std::span<TBericht* const> seiten_;
};

Ergebnis Fehlschlag(const std::filesystem::path& datei, const QString& grund) {
    return Ergebnis::Abgelehnt("Die Datei '" + datei.string() +
                               "' kann nicht geschrieben werden: " + grund.toStdString());
}

}  // namespace

std::optional<std::string> PdfDokument(const std::string& titel, std::span<TBericht* const> seiten) {
    Berichtsseiten auftrag(seiten);
    return PdfDokument(titel, auftrag);
}

std::optional<std::string> PdfDokument(const std::string& titel, Druckauftrag& auftrag) {
    // Written in memory first, so that the blanks of its text layer are
    // mended before the file is.
    QByteArray inhalt;
    {
        // The block destroys the writer and then the buffer before inhalt is changed below, so
        // neither still refers to the bytes being mended.
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setTitle(QString::fromStdString(titel));
        pdf.setCreator(QStringLiteral("Spindora"));
        // The margins cut the A4 sheet of 210 x 297 mm down to a printable area of 200 x 287 mm.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kPdfRandMm, kPdfRandMm, kPdfRandMm, kPdfRandMm),
                                      QPageLayout::Millimeter));
        // Any outcome but Fertig drops the bytes made so far; no file has been touched yet.
        if (Drucken(auftrag, pdf) != Druckausgang::Fertig) return std::nullopt;
    }
    LeerzeichenBerichtigen(inhalt);
    // The length is passed along because a PDF may hold zero bytes, at which a plain C string
    // would end.
    return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
}

Ergebnis PdfDateiSchreiben(const std::filesystem::path& datei, std::string_view bytes, bool ersetzen) {
    // Written by the one rule for the files a user names.
    Ergebnis geschrieben = AusgabeSchreiben(datei, bytes, ersetzen);
    // The front ends show it as a sentence of its own.
    if (!geschrieben && !geschrieben.Text.empty() && geschrieben.Text[0] == 'd') geschrieben.Text[0] = 'D';
    return geschrieben;
}

Ergebnis PdfSchreiben(const std::filesystem::path& datei, const std::string& titel, std::span<TBericht* const> seiten,
                      bool ersetzen) {
    // The whole document is made in memory before datei is touched, so a failure to make it leaves
    // a file already there as it was.
    const std::optional<std::string> dokument = PdfDokument(titel, seiten);
    if (!dokument) return Fehlschlag(datei, QStringLiteral("PDF kann nicht angelegt werden"));
    return PdfDateiSchreiben(datei, *dokument, ersetzen);
}

Ergebnis PdfAuftragSchreiben(const std::filesystem::path& datei, const std::string& titel, Druckauftrag& auftrag,
                             bool ersetzen) {
    const std::optional<std::string> dokument = PdfDokument(titel, auftrag);
    if (!dokument) return Fehlschlag(datei, QStringLiteral("PDF kann nicht angelegt werden"));
    return PdfDateiSchreiben(datei, *dokument, ersetzen);
}
