// The main dialog's report commands as the game leader uses them: windows
// shown, brought to the front, refilled only after they were closed, side by
// side for several periods and companies; printing into PDF files in place
// of a printer; the handout from the file menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTableWidget>
#include <filesystem>
#include <set>

#include "Spielleiter.h"
#include "support/Pdfwerkzeuge.h"
#include "ui/anwendung/Hauptfenster.h"
#include "ui/berichtsfenster/PlanorBerichtDlgKennungen.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/Berichtszeilen.h"
#include "ui/nachbesprechung/Nachbesprechungsfenster.h"
#include "ui/nachbesprechung/NachbesprechungsfensterKennungen.h"

namespace {

// Sends each print job into the next PDF file of a folder, as Qt's print to a
// file does, and counts the jobs.
struct PdfDruckerwahl final : Druckerwahl {
    std::filesystem::path Ordner;
    std::vector<std::filesystem::path> Dateien;
    QStringList Vorschlaege;  // the file names proposed
    bool Waehlen(QPrinter& drucker, QWidget*, const QString& dateiname) override {
        Vorschlaege << dateiname;
        Dateien.push_back(Ordner / ("auftrag" + std::to_string(Dateien.size() + 1) + ".pdf"));
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(Dateien.back().string()));
        return true;
    }
};

struct FesterOrdner final : Ordnerwahl {
    std::filesystem::path Ordner;
    std::optional<std::filesystem::path> Waehlen(QWidget*, const std::filesystem::path&) override { return Ordner; }
};

struct Berichtsprobe : ::testing::Test {
    TempOrdner Sim, Ausgabe;
    Spielleiter Leiter{Sim.Pfad()};
    PdfDruckerwahl* Drucker = nullptr;

    Berichtsprobe() {
        auto wahl = std::make_unique<PdfDruckerwahl>();
        wahl->Ordner = Ausgabe.Pfad();
        Drucker = wahl.get();
        Leiter.Dialog().Druckerdialog = std::move(wahl);
        Leiter.Neu(4, true, QStringLiteral("Dr. Muster"), QStringLiteral("Aula"));
        Leiter.Klick(befehl::Berechnen);
        Leiter.meldungen.Liste.clear();
    }

    // Checks exactly the boxes of these kinds, in the order given.
    void Ankreuzen(std::initializer_list<Berichtsart> arten) {
        Leiter.Dialog().Steuerelement(befehl::UnternehmenBerichte)->setChecked(false);
        Leiter.Dialog().Steuerelement(befehl::SpielleitungBerichte)->setChecked(false);
        for (const Berichtszeile& z : kBerichtszeilen) Leiter.Dialog().Steuerelement(z.Kasten)->setChecked(false);
        for (Berichtsart art : arten) Leiter.Dialog().Steuerelement(ZeileVon(art).Kasten)->setChecked(true);
    }
};

}  // namespace

// "&Anzeigen..." twice: the open window comes to the front as it is. After a
// recomputation with another price it still shows the old figures; closed
// and shown again, the new ones.
TEST_F(Berichtsprobe, AnzeigenZweimalUndNachNeuberechnung) {
    Ankreuzen({Berichtsart::Finanz});
    Leiter.Klick(befehl::Anzeigen);
    QDialog* bildschirm = OffenesBerichtsfenster(Berichtsart::Finanz);
    ASSERT_NE(bildschirm, nullptr);
    EXPECT_EQ(bildschirm->windowTitle().toStdString(), "Finanzbericht und Bilanz");
    EXPECT_EQ(Element<QLabel>(*bildschirm, berichtsfenster::Geschaeftsjahr)->text().toStdString(), "2001");
    EXPECT_EQ(Element<QLabel>(*bildschirm, berichtsfenster::Unternehmen)->text().toStdString(), "1");
    EXPECT_EQ(Element<QLabel>(*bildschirm, berichtsfenster::Dozent)->text().toStdString(), "Dr. Muster");
    const QString vorher = Berichtstext(*bildschirm);
    EXPECT_TRUE(vorher.contains(QStringLiteral("Finanzbericht")));

    Leiter.Klick(befehl::Anzeigen);
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::Finanz), QList<QDialog*>{bildschirm});
    EXPECT_TRUE(Leiter.meldungen.Liste.empty());

    Leiter.Entscheidungen(1, {{"Preis", QStringLiteral("6.9")}});
    Leiter.Klick(befehl::Berechnen);
    Leiter.Klick(befehl::Anzeigen);
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::Finanz), QList<QDialog*>{bildschirm});
    EXPECT_EQ(Berichtstext(*bildschirm), vorher);

    BerichtsfensterSchliessen(*bildschirm);
    EXPECT_EQ(OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    Leiter.Klick(befehl::Anzeigen);
    bildschirm = OffenesBerichtsfenster(Berichtsart::Finanz);
    ASSERT_NE(bildschirm, nullptr);
    EXPECT_NE(Berichtstext(*bildschirm), vorher);
    EXPECT_TRUE(Leiter.meldungen.Liste.empty());
}

// The same kind for several companies and periods, each in its own window;
// the game leader's report and the evaluation together open two windows.
TEST_F(Berichtsprobe, MehrereFensterNebeneinander) {
    Ankreuzen({Berichtsart::GuV});
    Leiter.Klick(befehl::Anzeigen);
    Leiter.Klick(befehl::Unternehmensknopf(1));  // company 2
    Leiter.Klick(befehl::Anzeigen);
    Leiter.Klick(befehl::Abschliessen);  // close period 1; period 2 is selected
    Leiter.Klick(befehl::Berechnen);
    Leiter.Klick(befehl::Anzeigen);
    // Period 1 for companies 1 and 2, period 2 for company 2: the business
    // years 2001 and 2002.
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::GuV).size(), 3);
    for (auto [jahr, firma] : {std::pair{"2001", "1"}, std::pair{"2001", "2"}, std::pair{"2002", "2"}})
        EXPECT_NE(OffenesBerichtsfenster(Berichtsart::GuV, QString::fromLatin1(jahr), QString::fromLatin1(firma)),
                  nullptr)
            << jahr << "/" << firma;

    Ankreuzen({Berichtsart::Spielleitung, Berichtsart::Auswertung});
    Leiter.Klick(befehl::Anzeigen);
    EXPECT_NE(OffenesBerichtsfenster(Berichtsart::Spielleitung, QStringLiteral("2002")), nullptr);
    EXPECT_NE(OffenesBerichtsfenster(Berichtsart::Auswertung, QStringLiteral("2002")), nullptr);
    EXPECT_EQ(OffenesBerichtsfenster(Berichtsart::Kennzahlen), nullptr);
}

TEST_F(Berichtsprobe, OhneAuswahlDieMeldungen) {
    Ankreuzen({});
    Leiter.Klick(befehl::Anzeigen);
    Leiter.Klick(befehl::Drucken);
    ASSERT_EQ(Leiter.meldungen.Liste.size(), 2u);
    EXPECT_EQ(Leiter.meldungen.Liste[0].Text, "Sie müssen mindestens einen\nanzuzeigenden Bericht auswählen");
    EXPECT_EQ(Leiter.meldungen.Liste[1].Text, "Sie müssen mindestens einen\nauszudruckenden Bericht auswählen");
    for (const Meldung& m : Leiter.meldungen.Liste) {
        EXPECT_EQ(m.Titel, "Information");
        EXPECT_EQ(m.Icon, Symbol::Information);
    }
    EXPECT_TRUE(Drucker->Dateien.empty());
}

// Three reports checked in another order print on pages 1 to 3 in the fixed
// order; printing leaves the open windows as they are and opens none.
TEST_F(Berichtsprobe, DreiBerichteInDerFestenReihenfolge) {
    Ankreuzen({Berichtsart::Lager});
    Leiter.Klick(befehl::Anzeigen);
    QDialog* markt = OffenesBerichtsfenster(Berichtsart::Lager);
    ASSERT_NE(markt, nullptr);
    const QString text = Berichtstext(*markt);

    Ankreuzen({Berichtsart::Spielleitung, Berichtsart::Finanz, Berichtsart::Lager});
    Leiter.Klick(befehl::Drucken);
    ASSERT_EQ(Drucker->Dateien.size(), 1u);
    SeitenPruefen(Drucker->Dateien[0], {"Marktbericht", "Finanzbericht", "Spielleitungsbericht"});
    EXPECT_NE(PdfSeitentext(Drucker->Dateien[0], 2).find("Unternehmen: 1"), std::string::npos);
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::Lager), QList<QDialog*>{markt});
    EXPECT_EQ(Berichtstext(*markt), text);
    // A print to a file is proposed the course's name, the period and the
    // company.
    const QString kurs = QString::fromStdString(Sim.Pfad().filename().string());
    EXPECT_EQ(Drucker->Vorschlaege, QStringList{kurs + "_Periode1_Unternehmen1.pdf"});
    EXPECT_EQ(OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    EXPECT_EQ(OffenesBerichtsfenster(Berichtsart::Spielleitung), nullptr);
    EXPECT_TRUE(Leiter.meldungen.Liste.empty());
}

// Market research for a company that did not order it: its page stays empty
// after the message.
TEST_F(Berichtsprobe, MarktforschungNichtBestelltLeereSeite) {
    Leiter.Entscheidungen(1, {}, 0);
    Leiter.Klick(befehl::Berechnen);
    Ankreuzen({Berichtsart::Mafo, Berichtsart::GuV});
    Leiter.Klick(befehl::Drucken);
    ASSERT_EQ(Drucker->Dateien.size(), 1u);
    SeitenPruefen(Drucker->Dateien[0], {"Gewinn- und Verlustrechnung", ""});
    ASSERT_EQ(Leiter.meldungen.Liste.size(), 1u);
    EXPECT_EQ(Leiter.meldungen.Liste[0].Text, "Sie haben keine(n) Bericht(e) ausgewählt");
    EXPECT_EQ(Leiter.meldungen.Liste[0].Titel, "Information");
}

// Printing for all companies: one job per company, each with that company's
// reports; afterwards the last company is selected.
TEST_F(Berichtsprobe, AlleUnternehmenVierAuftraege) {
    Ankreuzen({Berichtsart::Finanz, Berichtsart::GuV});
    Leiter.Klick(befehl::AlleDrucken);
    ASSERT_EQ(Drucker->Dateien.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SeitenPruefen(Drucker->Dateien[static_cast<std::size_t>(i)], {"Gewinn- und Verlustrechnung", "Finanzbericht"});
        EXPECT_NE(PdfSeitentext(Drucker->Dateien[static_cast<std::size_t>(i)], 1)
                      .find("Unternehmen: " + std::to_string(i + 1)),
                  std::string::npos);
    }
    EXPECT_TRUE(Leiter.Dialog().Steuerelement(befehl::Unternehmensknopf(3))->isChecked());
    EXPECT_EQ(Leiter.Spielstand().AktuellesUnternehmen(), 3);
    const QString kurs = QString::fromStdString(Sim.Pfad().filename().string());
    EXPECT_EQ(Drucker->Vorschlaege,
              QStringList({kurs + "_Periode1_Unternehmen1.pdf", kurs + "_Periode1_Unternehmen2.pdf",
                           kurs + "_Periode1_Unternehmen3.pdf", kurs + "_Periode1_Unternehmen4.pdf"}));
    // The game leader's reports alone are the game leader's.
    Ankreuzen({Berichtsart::Spielleitung});
    Leiter.Klick(befehl::Drucken);
    EXPECT_EQ(Drucker->Vorschlaege.back(), kurs + "_Periode1_Spielleitung.pdf");
}

// "&Berichte als PDF..." after "&Speichern": the handout into the folder
// chosen, named after the course, the company and the business year.
TEST_F(Berichtsprobe, BerichteAlsPdfAusDemMenue) {
    auto ordner = std::make_unique<FesterOrdner>();
    ordner->Ordner = Ausgabe.Pfad();
    Leiter.Dialog().Ordnerdialog = std::move(ordner);
    QAction* aktion = Leiter.Fenster().Aktion(befehl::BerichteAlsPdf);
    ASSERT_TRUE(aktion->isEnabled());
    aktion->trigger();
    ASSERT_EQ(Leiter.meldungen.Liste.size(), 1u) << Leiter.meldungen.Liste[0].Text;
    EXPECT_EQ(Leiter.meldungen.Liste[0].Titel, "Information");
    const std::string kurs = Sim.Pfad().filename().string();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(PdfSeitenzahl(Ausgabe / (kurs + "_Unternehmen" + std::to_string(i) + "_Geschaeftsjahr2001.pdf")), 7);
    }
    SeitenPruefen(Ausgabe / (kurs + "_Spielleitung_Geschaeftsjahr2001.pdf"),
                  {"Spielleitungsbericht", "Auswertung ausgewählter Daten", "Bilanzanalyse und Bilanzkritik"});
}

// "&Nachbesprechung..." is offered once a period has results, opens the
// debrief window on the game, and again reads the figures a later
// computation left.
TEST(Nachbesprechungsbefehl, NachErgebnissenAngebotenUndOffen) {
    TempOrdner sim;
    Spielleiter leiter(sim.Pfad());
    leiter.Neu(3, false);  // the initial situation left open
    leiter.meldungen.Liste.clear();
    QAction* aktion = leiter.Fenster().Aktion(befehl::Nachbesprechung);
    EXPECT_FALSE(aktion->isEnabled());
    leiter.Klick(befehl::Berechnen);
    ASSERT_TRUE(aktion->isEnabled());
    aktion->trigger();
    auto* fenster = leiter.Dialog().findChild<Nachbesprechungsfenster*>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    auto* periode = Element<QSpinBox>(*fenster, nachbesprechung::Periode);
    EXPECT_EQ(periode->value(), 0);
    EXPECT_EQ(Element<QTableWidget>(*fenster, nachbesprechung::Plaetze)->rowCount(), 3);

    leiter.Klick(befehl::Abschliessen);
    leiter.Klick(befehl::Berechnen);
    aktion->trigger();
    EXPECT_EQ(leiter.Dialog().findChildren<Nachbesprechungsfenster*>(), QList<Nachbesprechungsfenster*>{fenster});
    EXPECT_EQ(periode->value(), 1);
    EXPECT_TRUE(leiter.meldungen.Liste.empty()) << leiter.meldungen.Liste[0].Text;
}
