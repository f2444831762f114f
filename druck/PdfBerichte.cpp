// The PDF writer of the reports.
#include "druck/PdfBerichte.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "druck/Berichtsseite.h"

namespace {

Druckergebnis Fehlschlag(const std::filesystem::path& datei, const QString& grund) {
    return {false, "Die Datei '" + datei.string() + "' kann nicht geschrieben werden: " + grund.toStdString()};
}

}  // namespace

Druckergebnis PdfSchreiben(const std::filesystem::path& datei, const std::string& titel,
                           std::span<TBericht* const> seiten) {
    QSaveFile ausgabe(QString::fromStdString(datei.string()));
    if (!ausgabe.open(QIODevice::WriteOnly)) return Fehlschlag(datei, ausgabe.errorString());
    {
        QPdfWriter pdf(&ausgabe);
        pdf.setTitle(QString::fromStdString(titel));
        pdf.setCreator(QStringLiteral("Spindora"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kPdfRandMm, kPdfRandMm, kPdfRandMm, kPdfRandMm),
                                      QPageLayout::Millimeter));
        QPainter maler;
        if (!maler.begin(&pdf)) return Fehlschlag(datei, QStringLiteral("PDF kann nicht angelegt werden"));
        bool erste = true;
        for (TBericht* bericht : seiten) {
            if (!erste) pdf.newPage();
            erste = false;
            if (bericht) BerichtsseiteMalen(maler, QSizeF(pdf.width(), pdf.height()), *bericht);
        }
        maler.end();
    }
    if (!ausgabe.commit()) return Fehlschlag(datei, ausgabe.errorString());
    return {};
}
