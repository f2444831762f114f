// Writing a chart as PNG or SVG.
#include "druck/Diagrammbild.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "druck/Diagrammmaler.h"

std::optional<Bildformat> BildformatVon(const std::filesystem::path& datei) {
    const QString endung = QString::fromStdString(datei.extension().string()).toLower();
    if (endung == QStringLiteral(".png")) return Bildformat::Png;
    if (endung == QStringLiteral(".svg")) return Bildformat::Svg;
    return std::nullopt;
}

Ergebnis DiagrammbildSchreiben(const std::filesystem::path& datei, const Diagramm& d, Bildformat format) {
    const auto fehlschlag = [&](const QString& grund) {
        return Ergebnis::Abgelehnt("Die Datei '" + datei.string() +
                                   "' kann nicht geschrieben werden: " + grund.toStdString());
    };
    QSaveFile ausgabe(QString::fromStdString(datei.string()));
    if (!ausgabe.open(QIODevice::WriteOnly)) return fehlschlag(ausgabe.errorString());
    const QRectF flaeche(0, 0, kDiagrammbreite, kDiagrammhoehe);
    if (format == Bildformat::Png) {
        QImage bild(static_cast<int>(kDiagrammbreite), static_cast<int>(kDiagrammhoehe), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter maler(&bild);
            DiagrammMalen(maler, flaeche, d);
        }
        if (!bild.save(&ausgabe, "PNG")) return fehlschlag(QStringLiteral("das Bild lässt sich nicht schreiben"));
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&ausgabe);
        svg.setSize(flaeche.size().toSize());
        svg.setViewBox(flaeche);
        svg.setTitle(QString::fromStdString(d.Titel));
        svg.setDescription(QStringLiteral("Spindora: Nachbesprechung"));
        QPainter maler;
        if (!maler.begin(&svg)) return fehlschlag(QStringLiteral("das Bild lässt sich nicht anlegen"));
        maler.fillRect(flaeche, Qt::white);
        DiagrammMalen(maler, flaeche, d);
        maler.end();
    }
    if (!ausgabe.commit()) return fehlschlag(ausgabe.errorString());
    return Ergebnis::Ok();
}
