// Writing a chart as PNG or SVG.
#include "druck/Diagrammbild.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "druck/Diagrammmaler.h"
#include "model/Dateiausgabe.h"

// Turns a chart into a picture file in two steps: the ending of the file name selects a format,
// then the chart is painted into a memory buffer whose finished bytes go to AusgabeSchreiben in
// one piece. PNG and SVG share the same area and the same call of DiagrammMalen, so they differ
// only in how the device records the strokes. Only the last ending counts, so "a.svg.PNG" gives
// Png, and a name without an ending gives nothing.
std::optional<Bildformat> BildformatVon(const std::filesystem::path& datei) {
    const QString endung = QString::fromStdString(datei.extension().string()).toLower();
    if (endung == QStringLiteral(".png")) return Bildformat::Png;
    if (endung == QStringLiteral(".svg")) return Bildformat::Svg;
    return std::nullopt;
}

Ergebnis DiagrammbildSchreiben(const std::filesystem::path& datei, const Diagramm& d, Bildformat format,
                               bool ersetzen) {
    const auto fehlschlag = [&](const char* grund) {
        return Ergebnis::Abgelehnt("Die Datei '" + datei.string() + "' kann nicht geschrieben werden: " + grund);
    };
    // Painted in memory, then written by the one rule for the files a user
    // names.
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    const QRectF flaeche(0, 0, kDiagrammbreite, kDiagrammhoehe);
    if (format == Bildformat::Png) {
        QImage bild(static_cast<int>(kDiagrammbreite), static_cast<int>(kDiagrammhoehe), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            // The inner block destroys the painter, which ends the painting, before bild is saved.
            QPainter maler(&bild);
            DiagrammMalen(maler, flaeche, d);
        }
        if (!bild.save(&puffer, "PNG")) return fehlschlag("das Bild lässt sich nicht anlegen");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(flaeche.size().toSize());
        svg.setViewBox(flaeche);
        svg.setTitle(QString::fromStdString(d.Titel));
        svg.setDescription(QStringLiteral("Spindora: Nachbesprechung"));
        QPainter maler;
        if (!maler.begin(&svg)) return fehlschlag("das Bild lässt sich nicht anlegen");
        maler.fillRect(flaeche, Qt::white);
        DiagrammMalen(maler, flaeche, d);
        // The generator completes the SVG text in the buffer when painting ends, so this must
        // happen before inhalt is read below.
        maler.end();
    }
    Ergebnis geschrieben = AusgabeSchreiben(
        datei, std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), ersetzen);
    // The front ends show it as a sentence of its own.
    if (!geschrieben && !geschrieben.Text.empty() && geschrieben.Text[0] == 'd') geschrieben.Text[0] = 'D';
    return geschrieben;
}
