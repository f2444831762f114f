// The PDF writer of the reports.
#include "druck/PdfBerichte.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "druck/Berichtsseite.h"
#include "druck/Druckauftrag.h"
#include "model/Dateiausgabe.h"

namespace {

// One report per page; a null entry is an empty page.
class Berichtsseiten final : public Druckauftrag {
public:
    explicit Berichtsseiten(std::span<TBericht* const> seiten) : seiten_(seiten) {}
    bool HasPage(int seite) const override { return seite >= 1 && static_cast<std::size_t>(seite) <= seiten_.size(); }
    void PrintPage(int seite, QPainter& maler, QSizeF groesse) override {
        if (TBericht* bericht = seiten_[static_cast<std::size_t>(seite - 1)])
            BerichtsseiteMalen(maler, groesse, *bericht);
    }

private:
    std::span<TBericht* const> seiten_;
};

Ergebnis Fehlschlag(const std::filesystem::path& datei, const QString& grund) {
    return {false, "Die Datei '" + datei.string() + "' kann nicht geschrieben werden: " + grund.toStdString()};
}

}  // namespace

Ergebnis PdfSchreiben(const std::filesystem::path& datei, const std::string& titel, std::span<TBericht* const> seiten,
                      bool ersetzen) {
    // Painted in memory (a handout's file holds some hundred kilobytes),
    // then written by the one rule for the files a user names.
    QBuffer ausgabe;
    ausgabe.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&ausgabe);
        pdf.setTitle(QString::fromStdString(titel));
        pdf.setCreator(QStringLiteral("Spindora"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kPdfRandMm, kPdfRandMm, kPdfRandMm, kPdfRandMm),
                                      QPageLayout::Millimeter));
        Berichtsseiten auftrag(seiten);
        if (Drucken(auftrag, pdf) != Druckausgang::Fertig) {
            return Fehlschlag(datei, QStringLiteral("PDF kann nicht angelegt werden"));
        }
    }
    const QByteArray& bytes = ausgabe.data();
    Ergebnis geschrieben =
        AusgabeSchreiben(datei, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ersetzen);
    // The front ends show it as a sentence of its own.
    if (!geschrieben && !geschrieben.Text.empty())
        geschrieben.Text[0] = geschrieben.Text[0] == 'd' ? 'D' : geschrieben.Text[0];
    return geschrieben;
}
