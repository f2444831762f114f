// Printing the selected reports without a printer: the printer dialog is
// replaced by one that sends the job to a PDF file, which poppler reads back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Gui.h"
#include "support/Pdfwerkzeuge.h"
#include "ui/Spielquelle.h"
#include "ui/drucken/Berichtsdruck.h"
#include "ui/drucken/Druckabbruchdialog.h"
#include "ui/drucken/DruckabbruchdialogKennungen.h"
#include "ui/drucken/QtDruckerwahl.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

// Prints each job into the next file of a folder, as Qt's "print to file",
// and notes the job's title and whether the printer makes copies itself.
struct PdfDruckerwahl final : Druckerwahl {
    std::filesystem::path Ordner;
    std::vector<std::filesystem::path> Dateien;
    bool Annehmen = true;
    int Kopien = 1;
    QString Titel;
    bool KopiertSelbst = false;
    bool Waehlen(QPrinter& drucker, QWidget*, const QString&) override {
        Titel = drucker.docName();
        if (!Annehmen) return false;
        Dateien.push_back(Ordner / ("auftrag" + std::to_string(Dateien.size() + 1) + ".pdf"));
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(Dateien.back().string()));
        drucker.setCopyCount(Kopien);
        KopiertSelbst = drucker.supportsMultipleCopies();
        return true;
    }
};

constexpr const char* kTitel = "Computergestützte Unternehmenssimulation 'Spindora 2.0' Berichte";

struct Druckprobe : ::testing::Test {
    Berechnetesspiel Spiel;
    Spielquelle Quelle{Spiel};
    PdfDruckerwahl Wahl;
    Berichtsdruck Druck{Spiel.Meldungen, nullptr};
    Druckprobe() { Wahl.Ordner = Spiel.Ordner.Pfad(); }
};

}  // namespace

TEST_F(Druckprobe, DreiBerichteAufDreiSeitenInDerFestenReihenfolge) {
    // Checked as balance analysis, market report, finance: printed in the
    // order of the report list.
    Druck.Drucken(Berichtsauswahl{Berichtsart::Kennzahlen, Berichtsart::Lager, Berichtsart::Finanz}, Quelle,
                  QString::fromUtf8(kTitel), {}, Wahl);
    ASSERT_EQ(Wahl.Dateien.size(), 1u);
    SeitenPruefen(Wahl.Dateien[0], {"Marktbericht", "Finanzbericht", "Bilanzanalyse und Bilanzkritik"});
    // Printed to a file, the blanks of the text layer are blanks, as in the
    // program's own PDF files.
    const std::string textschicht = PdfTextschicht(Wahl.Dateien[0]);
    EXPECT_NE(textschicht.find("Bilanzanalyse und Bilanzkritik"), std::string::npos);
    EXPECT_EQ(textschicht.find('\t'), std::string::npos);
    EXPECT_EQ(Wahl.Titel.toStdString(), kTitel);
    EXPECT_TRUE(Spiel.Meldungen.Liste.empty());
    // Nothing of it is left for the next job.
    Druck.Drucken(Berichtsauswahl{Berichtsart::GuV}, Quelle, QString::fromUtf8(kTitel), {}, Wahl);
    ASSERT_EQ(Wahl.Dateien.size(), 2u);
    SeitenPruefen(Wahl.Dateien[1], {"Gewinn- und Verlustrechnung"});
}

TEST_F(Druckprobe, MarktforschungNurFuerEineFirmaDieSieBestellteSonstLeereSeite) {
    Quelle.Bestellt = false;
    Druck.Drucken(Berichtsauswahl{Berichtsart::Finanz, Berichtsart::Mafo, Berichtsart::Spielleitung}, Quelle,
                  QString::fromUtf8(kTitel), {}, Wahl);
    ASSERT_EQ(Wahl.Dateien.size(), 1u);
    SeitenPruefen(Wahl.Dateien[0], {"Finanzbericht", "", "Spielleitungsbericht"});
    ASSERT_EQ(Spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Text, "Sie haben keine(n) Bericht(e) ausgewählt");
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Titel, "Information");
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Icon, Symbol::Information);

    Quelle.Bestellt = true;
    Druck.Drucken(Berichtsauswahl{Berichtsart::Mafo}, Quelle, QString::fromUtf8(kTitel), {}, Wahl);
    ASSERT_EQ(Wahl.Dateien.size(), 2u);
    SeitenPruefen(Wahl.Dateien[1], {"Marktforschungsbericht"});
    EXPECT_EQ(Spiel.Meldungen.Liste.size(), 1u);
}

TEST_F(Druckprobe, OhneAuswahlNurDieMeldungUndKeinAuftrag) {
    Druck.Drucken(Berichtsauswahl{}, Quelle, QString::fromUtf8(kTitel), {}, Wahl);
    EXPECT_TRUE(Wahl.Dateien.empty());
    ASSERT_EQ(Spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Text, "Sie müssen mindestens einen\nauszudruckenden Bericht auswählen");
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Titel, "Information");
}

TEST_F(Druckprobe, AbbruchImDruckerdialogDrucktNichts) {
    Wahl.Annehmen = false;
    Druck.Drucken(Berichtsauswahl{Berichtsart::Lager, Berichtsart::GuV}, Quelle, QString::fromUtf8(kTitel), {}, Wahl);
    EXPECT_TRUE(Spiel.Meldungen.Liste.empty());
    for (const auto& eintrag : std::filesystem::directory_iterator(Spiel.Ordner.Pfad())) {
        EXPECT_NE(eintrag.path().extension(), ".pdf") << eintrag.path();
    }
}

// While the pages print, the cancel window names the page, the page count,
// the job and the printer; "&Abbruch" stops the job before its next page,
// and the next job prints only its own reports.
TEST_F(Druckprobe, AbbruchfensterZeigtSeiteUndBeendetDenAuftrag) {
    std::vector<std::string> seiten;
    Quelle.BeimBauen = [&] {
        Druckabbruchdialog* fenster = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<Druckabbruchdialog*>(w); d && d->isVisible()) fenster = d;
        }
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->windowTitle().toStdString(), "Printing");
        seiten.push_back(fenster->findChild<QLabel*>(Kennung(druckabbruch::Seite))->text().toStdString());
        EXPECT_EQ(fenster->findChild<QLabel*>(Kennung(druckabbruch::Seitenzahl))->text().toStdString(), "von 3 an");
        EXPECT_EQ(fenster->findChild<QLabel*>(Kennung(druckabbruch::Titel))->text().toStdString(),
                  std::string("'") + kTitel + "' auf");
        EXPECT_NE(
            fenster->findChild<QLabel*>(Kennung(druckabbruch::Drucker))->text().indexOf(QStringLiteral("auftrag1.pdf")),
            -1);
        auto* abbruch = fenster->findChild<QPushButton*>(Kennung(druckabbruch::Abbruch));
        EXPECT_EQ(abbruch->text().toStdString(), "&Abbruch");
        if (seiten.size() == 2) abbruch->click();
    };
    Druck.Drucken(Berichtsauswahl{Berichtsart::Lager, Berichtsart::GuV, Berichtsart::Finanz}, Quelle,
                  QString::fromUtf8(kTitel), {}, Wahl);
    EXPECT_EQ(seiten, (std::vector<std::string>{"Drucke Seite 1", "Drucke Seite 2"}));
    SeitenPruefen(Wahl.Dateien[0], {"Marktbericht", "Gewinn- und Verlustrechnung"});
    Quelle.BeimBauen = nullptr;
    Druck.Drucken(Berichtsauswahl{Berichtsart::Kosten}, Quelle, QString::fromUtf8(kTitel), {}, Wahl);
    ASSERT_EQ(Wahl.Dateien.size(), 2u);
    SeitenPruefen(Wahl.Dateien[1], {"Kostenartenrechnung"});
}

// The cancel window is painted before the first page and at each page,
// though nothing else runs while a page is made: the screen shows it as it
// stands while a deliberately slow page is built.
TEST_F(Druckprobe, AbbruchfensterGemaltVorJederSeite) {
    std::vector<std::string> gesehen;
    Quelle.BeimBauen = [&] {
        Druckabbruchdialog* fenster = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Druckabbruchdialog*>(w); d && d->isVisible()) fenster = d;
        ASSERT_NE(fenster, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string seite = fenster->findChild<QLabel*>(Kennung(druckabbruch::Seite))->text().toStdString();
        EXPECT_EQ(AufDemBildschirm(*fenster), WieEsSichMalt(*fenster)) << seite;
        gesehen.push_back(seite);
    };
    Druck.Drucken(Berichtsauswahl{Berichtsart::Lager, Berichtsart::GuV, Berichtsart::Finanz}, Quelle,
                  QString::fromUtf8(kTitel), {}, Wahl);
    EXPECT_EQ(gesehen, (std::vector<std::string>{"Drucke Seite 1", "Drucke Seite 2", "Drucke Seite 3"}));
}

// A device that cannot make copies gets the pages once per copy, each copy in
// the fixed order.
TEST_F(Druckprobe, KopienOhneKopierendenDrucker) {
    Wahl.Kopien = 2;
    Druck.Drucken(Berichtsauswahl{Berichtsart::Kosten, Berichtsart::GuV}, Quelle, QString::fromUtf8(kTitel), {}, Wahl);
    if (Wahl.KopiertSelbst) GTEST_SKIP() << "this printer makes its copies itself";
    SeitenPruefen(Wahl.Dateien[0], {"Gewinn- und Verlustrechnung", "Kostenartenrechnung", "Gewinn- und Verlustrechnung",
                                    "Kostenartenrechnung"});
}

// Qt's printer dialog proposes the program's name for a print to a file, not
// the job's title cut at its last point ("... 'Spindora 2.pdf"); after a
// print to a file, in that file's folder. Qt proposes a name only on X11.
TEST(QtDruckerwahl, SchlaegtDenDateinamenVor) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Qt's printer dialog proposes a file name only on X11";
    QPrinter drucker;
    drucker.setDocName(QString::fromUtf8(kTitel));
    DateinamenVorschlagen(drucker, QStringLiteral("kurs1_Periode2_Unternehmen3.pdf"));
    QPrintDialog dialog(&drucker);
    dialog.show();
    auto* datei = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(datei->text().endsWith(QStringLiteral("/kurs1_Periode2_Unternehmen3.pdf")))
        << datei->text().toStdString();
    dialog.hide();

    drucker.setOutputFileName(QStringLiteral("/tmp/kurs1/kurs1_Periode1_Unternehmen1.pdf"));
    DateinamenVorschlagen(drucker, QStringLiteral("kurs1_Periode2_Spielleitung.pdf"));
    EXPECT_EQ(drucker.outputFileName(), "/tmp/kurs1/kurs1_Periode2_Spielleitung.pdf");
}
