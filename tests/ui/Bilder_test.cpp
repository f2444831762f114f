// The program's pictures as the build rendered them: embedded byte for byte,
// each in the size it is shown in, with something drawn on it, and shown from
// the resources without a copy of its pixels; the splash centred on the
// screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QSplashScreen>
#include <QtEndian>
#include <functional>
#include <string>

#include "ui/anwendung/Startfenster.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/hauptdialog/Befehle.h"

namespace {

// Pixels that are not transparent.
int Gemalt(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) anzahl += qAlpha(bild.pixel(x, y)) > 0;
    return anzahl;
}

}  // namespace

// Every picture the build rendered is in the program's resources as it stands
// in the build folder, whole (its header's size), and the resources hold no
// other: a picture read while it was still being written would be short.
TEST(Bilder, EingebettetWieGerendert) {
    const QDir ordner(QStringLiteral(SPINDORA_BILDORDNER));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.argb32")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(dateien.isEmpty());
    // Each in the size it is shown in and twice that.
    for (const QString& name : dateien)
        if (!name.endsWith(QLatin1String("@2x.argb32"))) {
            EXPECT_TRUE(dateien.contains(QString(name).replace(QLatin1String(".argb32"), QLatin1String("@2x.argb32"))))
                << name.toStdString();
        }
    EXPECT_EQ(QDir(QStringLiteral(":/bilder")).entryList({QStringLiteral("*.argb32")}, QDir::Files, QDir::Name),
              dateien);
    for (const QString& name : dateien) {
        SCOPED_TRACE(name.toStdString());
        QFile datei(ordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray gerendert = datei.readAll();
        ASSERT_GE(gerendert.size(), 8);
        const auto* kopf = reinterpret_cast<const uchar*>(gerendert.constData());
        EXPECT_EQ(gerendert.size(),
                  8 + qint64(qFromLittleEndian<quint32>(kopf)) * qFromLittleEndian<quint32>(kopf + 4) * 4);
        const QResource eingebettet(QStringLiteral(":/bilder/") + name);
        ASSERT_TRUE(eingebettet.isValid());
        EXPECT_EQ(eingebettet.compressionAlgorithm(), QResource::NoCompression);
        EXPECT_TRUE(eingebettet.uncompressedData() == gerendert);
    }
}

TEST(Startfenster, MittigMitSeinemBild) {
    QSplashScreen* fenster = StartfensterZeigen();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->size(), QSize(450, 300));
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((fenster->frameGeometry().center() - bildschirm.center()).manhattanLength(), 1);
    EXPECT_EQ(fenster->pixmap().toImage(), Startbild().pixmap(QSize(450, 300), 1.0).toImage());
    fenster->close();
}

TEST(Bilder, JedesInSeinerGroesse) {
    const struct {
        std::string name;
        std::function<QIcon()> bild;
        QSize groesse;
    } faelle[] = {
        {"program icon", Programmsymbol, {32, 32}},
        {"splash picture", Startbild, {450, 300}},
        {"main dialog's picture", Hauptbild, {160, 110}},
        {"button of one report", Nursymbol, {9, 9}},
        {"start", [] { return Befehlssymbol(befehl::Start); }, {20, 20}},
        {"company 6", [] { return Befehlssymbol(befehl::Unternehmen1 + 5); }, {20, 20}},
        {"close the period", [] { return Befehlssymbol(befehl::Abschliessen); }, {20, 20}},
        {"about", [] { return Befehlssymbol(befehl::Info); }, {20, 20}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QIcon bild = fall.bild();
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.availableSizes(), QList<QSize>{fall.groesse});
        const QImage bildpunkte = bild.pixmap(fall.groesse, 1.0).toImage();
        EXPECT_EQ(bildpunkte.size(), fall.groesse);
        EXPECT_GT(Gemalt(bildpunkte), bildpunkte.width() * bildpunkte.height() / 10);
    }
    const QCursor cursor = Hilfecursor();
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor.hotSpot(), QPoint(1, 1));
}

TEST(Bilder, OhneKopieDerBildpunkte) {
    // Two pictures of the splash share the pixels in the resources: neither
    // holds a copy of its own.
    const QImage eins = Startbild().pixmap(QSize(450, 300), 1.0).toImage();
    const QImage zwei = Startbild().pixmap(QSize(450, 300), 1.0).toImage();
    EXPECT_EQ(eins.constBits(), zwei.constBits());
    EXPECT_EQ(eins.format(), QImage::Format_ARGB32_Premultiplied);
}
