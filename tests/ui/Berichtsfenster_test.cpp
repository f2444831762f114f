// The report windows: each class with its caption, controls and tab stops;
// header and text as given; closing keeps the object; a text longer than the
// window's limit is shown whole; the columns of a real report line up.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "Gui.h"
#include "model/Zeichensatz.h"
#include "qt/Berechnetesspiel.h"
#include "reports/TDBeitragBericht.h"
#include "reports/TFinanzBericht.h"
#include "reports/TGundVBericht.h"
#include "reports/TLagerBericht.h"
#include "reports/TSpielleitungBericht.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/berichtsfenster/Berichtsfensterdialog.h"
#include "ui/berichtsfenster/Berichtsfensterklassen.h"
#include "ui/berichtsfenster/Berichtssatz.h"
#include "ui/berichtsfenster/Berichtsschrift.h"
#include "ui/gemeinsam/Dialogeinheiten.h"

namespace {

struct Fensterfall {
    const char* titel;
    const char* editId;
    std::vector<int> tabstopps;  // dialog units
    bool firma;
};

// The window classes in the order of the report list.
const std::vector<Fensterfall> kFenster = {
    {"Markt- / Personal- / Lager- / Fertigungsbericht", "id110", {8, 100, 150, 200, 240, 241, 242, 243}, true},
    {"Gewinn- und Verlustrechnung / Ergebnisverwendung", "id210", {26, 32, 195}, true},
    {"Finanzbericht und Bilanz", "id310", {28, 34, 90, 130, 240}, true},
    {"Marktforschungsbericht", "id410", {40, 80, 110, 150, 190, 230}, true},
    {"Kostenartenrechung", "id510", {100, 133, 166, 200, 233, 266, 300}, true},
    {"Kostenstellen- und Kostenträgerrechung", "id710", {100, 133, 166, 200, 233, 266, 300}, true},
    {"Deckungsbeitragsrechnung", "id910", {100, 150, 200, 325, 326, 327}, true},
    {"Spielleitungsbericht", "id12010", {33, 66, 100, 133, 166, 200, 233, 266, 300}, false},
    {"Auswertung ausgewählter Daten", "id12110", {33, 66, 100, 133, 166, 200, 233, 266, 300}, false},
    {"Bilanzanalyse und Bilanzkritik", "id12210", {40, 81, 134, 187, 240}, false},
};

// The desktop's font at a size of the test's, which the windows take (a
// window does not take its parent's); the program's font again afterwards,
// also after a failed assertion.
class Fensterschrift {
public:
    ~Fensterschrift() { QApplication::setFont(vorher_); }
    void Setzen(int pixel) {
        QFont schrift = vorher_;
        schrift.setPixelSize(pixel);
        QApplication::setFont(schrift);
    }

private:
    const QFont vorher_ = QApplication::font();
};

QString Text(const QWidget* fenster, const char* name) {
    const auto* anzeige = fenster->findChild<QLabel*>(QString::fromLatin1(name));
    return anzeige ? anzeige->text() : QStringLiteral("<fehlt>");
}

}  // namespace

TEST(Berichtsfenster, JedeKlasseMitTitelKopfTextfeldUndTabstopps) {
    TUNParameter firma;
    firma.Unternehmen = 2;
    TPeriodenData daten;
    daten.Periodennummer = 3;
    daten.Dozent = Utf8NachCp1252("Prof. Dr. Hans-Jürgen Müller-Lüdenscheid");
    daten.Veranstaltungsort = Utf8NachCp1252("Köln");
    for (std::size_t k = 0; k < kFenster.size(); ++k) {
        const Fensterfall& fall = kFenster[k];
        SCOPED_TRACE(fall.titel);
        const auto art = static_cast<Berichtsart>(k);
        auto objekt = BerichtsfensterErzeugen(art);
        objekt->SetHeader(firma, daten);
        objekt->SetText(Utf8NachCp1252("Zeile\teins\r\nGrößen\r\n"));
        EXPECT_FALSE(objekt->Sichtbar());
        EXPECT_EQ(OffenesBerichtsfenster(art), nullptr);
        objekt->Zeigen(nullptr);
        ASSERT_TRUE(objekt->Sichtbar());
        QDialog* fenster = OffenesBerichtsfenster(art);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->windowTitle().toStdString(), fall.titel);
        EXPECT_FALSE(fenster->isModal());
        // The whole lecturer's name, however long.
        EXPECT_EQ(Text(fenster, "id220").toStdString(), "2001");
        EXPECT_EQ(Text(fenster, "id221").toStdString(), "3");
        EXPECT_EQ(Text(fenster, "id222").toStdString(), "Prof. Dr. Hans-Jürgen Müller-Lüdenscheid");
        EXPECT_EQ(Text(fenster, "id223").toStdString(), "Köln");
        EXPECT_EQ(fenster->findChild<QLabel*>(QStringLiteral("id221"))->isVisible(), fall.firma);

        auto* feld = fenster->findChild<QPlainTextEdit*>(QString::fromLatin1(fall.editId));
        ASSERT_NE(feld, nullptr);
        EXPECT_TRUE(feld->isReadOnly());
        EXPECT_EQ(feld->toPlainText().toStdString(), "Zeile\teins\nGrößen");
        // A dialog unit of the stops is 6 / 44 of the report font's em.
        const double einheit = QFontInfo(feld->font()).pixelSize() * 6.0 / 44.0;
        QList<qreal> erwartet;
        for (int du : fall.tabstopps) erwartet.append(du * einheit);
        EXPECT_EQ(feld->document()->defaultTextOption().tabArray(), erwartet);

        auto* ok = fenster->findChild<QPushButton*>(QStringLiteral("id1"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text().toStdString(), "&OK");
        ok->click();
        EXPECT_FALSE(objekt->Sichtbar());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The screen window is gone, not merely hidden.
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->inherits("Berichtsfensterdialog"));
        // The object stays as it was: shown again, it has its header.
        objekt->Zeigen(nullptr);
        ASSERT_NE(OffenesBerichtsfenster(art), nullptr);
        EXPECT_EQ(Text(OffenesBerichtsfenster(art), "id222").toStdString(), "Prof. Dr. Hans-Jürgen Müller-Lüdenscheid");
        BerichtsfensterSchliessen(*OffenesBerichtsfenster(art));
    }
}

// The digits are twice the blank, to Qt's layout unit (a 64th of a pixel),
// at the window font's size and at every size the window may step down to.
TEST(Berichtsfenster, SchriftMitZifferDoppeltSoBreitWieDasLeerzeichen) {
    const int pixel = QFontInfo(QApplication::font()).pixelSize();
    EXPECT_EQ(QFontInfo(Berichtsschrift(QApplication::font())).pixelSize(), pixel);
    EXPECT_TRUE(QFontInfo(Berichtsschrift(QApplication::font())).family().startsWith(QStringLiteral("Nimbus Sans")));
    for (int p = pixel - 3; p <= pixel; ++p) {
        SCOPED_TRACE(p);
        const QFontMetricsF metrik(Berichtsschrift(p));
        for (const char* ziffer : {"0", "1", "5", "9"}) {
            EXPECT_NEAR(metrik.horizontalAdvance(QString::fromLatin1(ziffer)),
                        2 * metrik.horizontalAdvance(QStringLiteral(" ")), 1.0 / 64);
        }
    }
}

// A text beyond the 5000 characters the company windows were made for is shown
// to its last line.
TEST(Berichtsfenster, LangerTextWirdGanzGezeigt) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Zeile " + std::to_string(i) + "\tmit Betrag\t 12,345\r\n";
    ASSERT_GT(text.size(), 5500u);
    FinanzBeriDlg objekt;
    objekt.SetText(text);
    objekt.Zeigen(nullptr);
    ASSERT_NE(OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    auto* feld = OffenesBerichtsfenster(Berichtsart::Finanz)->findChild<QPlainTextEdit*>(QStringLiteral("id310"));
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->document()->blockCount(), 400);
    EXPECT_EQ(feld->document()->lastBlock().text().toStdString(), "Zeile 399\tmit Betrag\t 12,345");
}

namespace {

// Where a value column's text begins in a row of the window text: the
// column's name and the offset of its first character in the row.
using Spaltenanfaenge = std::vector<std::pair<std::string, std::size_t>>;

struct Spaltenfall {
    const char* art;
    std::function<Spaltenanfaenge(const TBericht&, std::size_t)> spalten;
};

bool HatZiffer(const std::string& s) { return s.find_first_of("0123456789") != std::string::npos; }

// The value columns as each report composes its rows.
const std::vector<Spaltenfall> kSpaltenfaelle = {
    {"finanz",
     [](const TBericht& b, std::size_t i) {
         const auto& f = dynamic_cast<const TFinanzBericht&>(b);
         Spaltenanfaenge s;
         std::size_t rechts = f.Zeile[i].size();
         if (!f.Passiva[i].empty()) {
             if (HatZiffer(f.BetragLinks[i])) s.push_back({"links", f.Zeile[i].size() + 1});
             rechts += 1 + f.BetragLinks[i].size() + f.Passiva[i].size() + 1;
         }
         if (HatZiffer(f.BetragRechts[i])) s.push_back({"rechts", rechts});
         return s;
     }},
    {"guv",
     [](const TBericht& b, std::size_t i) {
         const auto& g = dynamic_cast<const TGundVBericht&>(b);
         return HatZiffer(g.Wert[i]) ? Spaltenanfaenge{{"wert", g.Zeile[i].size()}} : Spaltenanfaenge{};
     }},
    {"lager",
     [](const TBericht& b, std::size_t i) {
         const auto& l = dynamic_cast<const TLagerBericht&>(b);
         Spaltenanfaenge s;
         const std::size_t spalte2 = l.Zeile[i].size() + l.Spalte3[i].size() + 1;
         if (HatZiffer(l.Spalte2[i])) s.push_back({"spalte2", spalte2});
         if (HatZiffer(l.Spalte1[i])) s.push_back({"spalte1", spalte2 + l.Spalte2[i].size() + 1});
         return s;
     }},
    {"deckungsbeitrag",
     [](const TBericht& b, std::size_t i) {
         const auto& d = dynamic_cast<const TDBeitragBericht&>(b);
         Spaltenanfaenge s;
         const std::size_t spalte2 = d.Zeile[i].size() + 1 + d.Spalte1[i].size() + 1;
         if (HatZiffer(d.Spalte2[i])) s.push_back({"spalte2", spalte2});
         if (HatZiffer(d.Spalte3[i])) s.push_back({"spalte3", spalte2 + d.Spalte2[i].size() + 1});
         return s;
     }},
    // The game leader's report: each field of a company line or an average
    // line in the column of its number.
    {"spielleitung",
     [](const TBericht& b, std::size_t i) {
         const std::string& zeile = dynamic_cast<const TSpielleitungBericht&>(b).Zeile[i];
         Spaltenanfaenge s;
         if (zeile.empty() || !(std::isdigit(static_cast<unsigned char>(zeile[0])) || zeile.rfind("Durchs.", 0) == 0))
             return s;
         std::size_t feld = 0;
         for (std::size_t p = zeile.find('\t'); p != std::string::npos; p = zeile.find('\t', p + 1)) {
             ++feld;
             if (p + 1 < zeile.size() && zeile[p + 1] != '\t') s.push_back({"feld " + std::to_string(feld), p + 1});
         }
         return s;
     }},
};

// The x in the text field where character offset of block b begins.
qreal XAnStelle(const QTextBlock& b, std::size_t stelle) {
    // The text field lays out only what it has shown; asking for a block's
    // rectangle lays that block out.
    b.document()->documentLayout()->blockBoundingRect(b);
    const QTextLine zeile = b.layout()->lineAt(0);
    return zeile.isValid() ? zeile.cursorToX(static_cast<int>(stelle)) : -1;
}

}  // namespace

// In the window, each value column of a report begins at the same x on every
// row, at every font size; for the finance report also the ends of the
// amounts padded to six digits line up (the digit is twice the blank).
TEST(Berichtsfenster, WertspaltenStehenUntereinander) {
    Berechnetesspiel spiel;
    Fensterschrift fensterschrift;
    for (int pixel : {11, 13, 16, 20}) {
        fensterschrift.Setzen(pixel);
        for (const Spaltenfall& fall : kSpaltenfaelle) {
            SCOPED_TRACE(std::string(fall.art) + " at " + std::to_string(pixel) + " px");
            auto bericht = spiel.Bericht(fall.art);
            const Berichtsart art = *BerichtsartSuchen(fall.art);
            auto objekt = BerichtsfensterErzeugen(art);
            objekt->SetText(bericht->GetText());
            objekt->Zeigen(nullptr);
            ASSERT_NE(OffenesBerichtsfenster(art), nullptr);
            const auto* feld = OffenesBerichtsfenster(art)->findChild<QPlainTextEdit*>(
                QStringLiteral("id%1").arg(Fenster(art).Textfeld));
            ASSERT_NE(feld, nullptr);
            const int gesetzt = QFontInfo(feld->font()).pixelSize();
            EXPECT_TRUE(gesetzt <= pixel && gesetzt >= pixel - 3) << gesetzt << " px";
            std::map<std::string, std::vector<std::pair<std::size_t, qreal>>> lagen;  // column -> (row, x)
            std::size_t zeile = 0;
            for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next(), ++zeile) {
                for (const auto& [spalte, stelle] : fall.spalten(*bericht, zeile)) {
                    lagen[spalte].push_back({zeile, XAnStelle(b, stelle)});
                }
            }
            ASSERT_FALSE(lagen.empty());
            for (const auto& [spalte, liste] : lagen) {
                for (const auto& [z, x] : liste) {
                    EXPECT_DOUBLE_EQ(x, liste.front().second) << spalte << ", row " << z;
                }
            }
        }
    }
}

// The amounts of the finance report's right-hand column, padded to six
// digits, end at one x as well (the negative ones carry a wider minus): to
// Qt's layout unit per two blanks of padding, a tenth of a pixel at most.
TEST(Berichtsfenster, GepolsterteBetraegeEndenGleich) {
    Berechnetesspiel spiel;
    auto bericht = spiel.Bericht("finanz");
    const auto& finanz = dynamic_cast<const TFinanzBericht&>(*bericht);
    FinanzBeriDlg objekt;
    objekt.SetText(bericht->GetText());
    objekt.Zeigen(nullptr);
    ASSERT_NE(OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    auto* feld = OffenesBerichtsfenster(Berichtsart::Finanz)->findChild<QPlainTextEdit*>(QStringLiteral("id310"));
    ASSERT_NE(feld, nullptr);
    std::vector<qreal> enden;
    std::size_t zeile = 0;
    for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next(), ++zeile) {
        const std::string& betrag = finanz.BetragRechts[zeile];
        if (HatZiffer(betrag) && betrag.find('-') == std::string::npos) {
            enden.push_back(XAnStelle(b, static_cast<std::size_t>(b.text().size())));
        }
    }
    ASSERT_GE(enden.size(), 30u);
    for (qreal x : enden) EXPECT_NEAR(x, enden.front(), 0.1);
}

namespace {

// A piece of a line: where its ink begins and ends (blanks around it left
// out), between two tabs.
struct Stueck {
    int Anfang;
    int Ende;
};

std::vector<Stueck> Stuecke(const QString& zeile) {
    std::vector<Stueck> stuecke;
    for (int anfang = 0; anfang <= zeile.size();) {
        int ende = static_cast<int>(zeile.indexOf(QLatin1Char('\t'), anfang));
        if (ende < 0) ende = static_cast<int>(zeile.size());
        int a = anfang, e = ende;
        while (a < e && zeile[a] == QLatin1Char(' ')) ++a;
        while (e > a && zeile[e - 1] == QLatin1Char(' ')) --e;
        if (e > a) stuecke.push_back({a, e});
        anfang = ende + 1;
    }
    return stuecke;
}

}  // namespace

// Each of the ten reports of a game of six companies, in its window at the
// template's size, at the window fonts of the tests and of a few desktops:
// its widest line fits the text field, so that no horizontal scroll bar
// appears, and the pieces of every line keep a gap of a fifth of an em at
// least (no "DividendePersonal"); the font stays near the window's.
TEST(Berichtsfenster, JedeZeilePasstInsFeld) {
    TempOrdner ordner;
    Meldungsrekorder meldungen;
    Spiel sp{ordner.Pfad(), IniOrte(std::vector{ordner.Pfad()}), meldungen};
    sp.Neu({6, "Dr. Muster", "Aula", true});
    sp.Berechnen();
    Fensterschrift fensterschrift;
    for (int fensterpixel : {12, 11, 13, 16}) {
        fensterschrift.Setzen(fensterpixel);
        for (std::size_t k = 0; k < kBerichtsartzahl; ++k) {
            const auto art = static_cast<Berichtsart>(k);
            SCOPED_TRACE(std::string(Fenster(art).Klasse) + " at " + std::to_string(fensterpixel) + " px");
            auto bericht = sp.BerichtErzeugen(art, 0, sp.Berichtsslot());
            ASSERT_NE(bericht, nullptr);
            auto objekt = BerichtsfensterErzeugen(art);
            objekt->SetText(bericht->GetText());
            objekt->Zeigen(nullptr);
            QDialog* fenster = OffenesBerichtsfenster(art);
            ASSERT_NE(fenster, nullptr);
            QApplication::processEvents();
            EXPECT_EQ(fenster->size(),
                      Dialogeinheiten(fenster->font()).Groesse(Fenster(art).Breite, Fenster(art).Hoehe));
            auto* feld = fenster->findChild<QPlainTextEdit*>(QStringLiteral("id%1").arg(Fenster(art).Textfeld));
            ASSERT_NE(feld, nullptr);
            const int pixel = QFontInfo(feld->font()).pixelSize();
            EXPECT_GE(pixel, fensterpixel - 3);
            const qreal platz = feld->viewport()->width() - 2 * feld->document()->documentMargin();
            qreal breitest = 0;
            for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next()) {
                b.document()->documentLayout()->blockBoundingRect(b);
                const QTextLine zeile = b.layout()->lineAt(0);
                breitest = std::max(breitest, zeile.naturalTextWidth());
                const std::vector<Stueck> stuecke = Stuecke(b.text());
                for (std::size_t i = 1; i < stuecke.size(); ++i) {
                    EXPECT_GE(zeile.cursorToX(stuecke[i].Anfang) - zeile.cursorToX(stuecke[i - 1].Ende),
                              kMindestabstand * pixel - 1.0 / 64)
                        << b.text().toStdString();
                }
            }
            EXPECT_LE(breitest, platz) << "widest line " << breitest << " px, field " << platz << " px at " << pixel
                                       << " px";
            EXPECT_EQ(feld->horizontalScrollBar()->maximum(), 0);
            // Set to fit, the text is still the report's, character for
            // character: each line as the report has it, but for the blanks
            // and tabs at its end, which show nothing.
            QStringList zeilen =
                QString::fromStdString(Cp1252NachUtf8(bericht->GetText())).split(QStringLiteral("\r\n"));
            if (zeilen.back().isEmpty()) zeilen.removeLast();
            const QStringList gezeigt = feld->toPlainText().split(QLatin1Char('\n'));
            ASSERT_EQ(gezeigt.size(), zeilen.size());
            for (qsizetype z = 0; z < zeilen.size(); ++z)
                EXPECT_TRUE(zeilen[z].startsWith(gezeigt[z]) && zeilen[z].mid(gezeigt[z].size()).trimmed().isEmpty())
                    << "report: '" << zeilen[z].toStdString() << "', window: '" << gezeigt[z].toStdString() << "'";
            BerichtsfensterSchliessen(*fenster);
        }
    }
}
