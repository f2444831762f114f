// The program's pictures as the build rendered them: each in the size it is
// shown in, with something drawn on it, and shown from the resources without
// a copy of its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <functional>
#include <string>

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
