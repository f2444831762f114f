// The window "Abgabe im Kursraum": the server started on the address chosen
// and stopped with the window, the live list of the companies with the
// values that differ, the take-over of the ticked ones, closing the hand-in
// and renewing the codes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "Gui.h"
#include "model/Dateilesen.h"
#include "qt/Berechnetesspiel.h"
#include "support/TempOrdner.h"
#include "ui/abgabe/AbgabeDlg.h"
#include "ui/abgabe/AbgabeDlgKennungen.h"

namespace {

std::vector<Texteingabe> Formular(const char* preis) {
    return {{"Preis", preis},          {"Werbung", "1"},        {"Vertrieb", "30"},  {"Marktforschung", "1"},
            {"Technologie", "0,4"},    {"Oekologie", "0,1"},    {"Menge", "4"},      {"Investitionen", "0"},
            {"Desinvestitionen", "0"}, {"Einstellung", "3"},    {"Entlassung", "0"}, {"Zusatzkosten", "5"},
            {"Wertpapiere", "1,5"},    {"GeplanteDivid", "0,2"}};
}

}  // namespace

TEST(Abgabefenster, ServerListeUndUebernahme) {
    Berechnetesspiel spiel;  // period 1 computed
    AbgabeDlg fenster(spiel.Sp, spiel.Meldungen);
    fenster.AdresseWaehlen(QHostAddress::LocalHost);
    Element<QSpinBox>(fenster, abgabedlg::Port)->setValue(0);
    Element<QPushButton>(fenster, abgabedlg::Starten)->click();
    ASSERT_TRUE(fenster.Laeuft()) << (spiel.Meldungen.Liste.empty() ? "" : spiel.Meldungen.Liste[0].Text);
    EXPECT_EQ(Element<QLabel>(fenster, abgabedlg::Adresse)->text(),
              QStringLiteral("http://127.0.0.1:%1/").arg(fenster.Port()));
    EXPECT_FALSE(Element<QLabel>(fenster, abgabedlg::Qrcode)->pixmap().isNull());
    EXPECT_EQ(Element<QLabel>(fenster, abgabedlg::Periode)->text(),
              QStringLiteral("Abgabe der Entscheidungen für Periode 1"));

    auto* liste = Element<QTreeWidget>(fenster, abgabedlg::Liste);
    ASSERT_EQ(liste->topLevelItemCount(), 4);
    EXPECT_EQ(liste->topLevelItem(1)->text(1), QStringLiteral("noch nichts"));
    ASSERT_TRUE(spiel.Sp.AbgabeSpeichern(1, Formular("5,9"), "10.0.0.2").Ausgang);
    ASSERT_TRUE(spiel.Sp.AbgabeSpeichern(1, Formular("6,1"), "10.0.0.2").Ausgang);
    ASSERT_TRUE(spiel.Sp.AbgabeSpeichern(2, Formular("5,5"), "10.0.0.3").Ausgang);
    fenster.Aktualisieren();
    EXPECT_TRUE(liste->topLevelItem(1)->text(1).startsWith(QStringLiteral("erneut abgegeben um ")));
    EXPECT_TRUE(liste->topLevelItem(1)->text(1).endsWith(QStringLiteral(" (2 Abgaben)")));
    EXPECT_EQ(liste->topLevelItem(1)->text(2), QStringLiteral("Preis: 5,7 → 6,1"));

    // Only the ticked company is taken over.
    liste->topLevelItem(1)->setCheckState(0, Qt::Checked);
    Element<QPushButton>(fenster, abgabedlg::Uebernehmen)->click();
    EXPECT_FLOAT_EQ(spiel.Sp.UNParameter(1, 1).Preis, 6.1f);
    EXPECT_FLOAT_EQ(spiel.Sp.UNParameter(1, 2).Preis, 5.7f);
    EXPECT_TRUE(spiel.Sp.SeitBerechnungGeaendert());
    EXPECT_TRUE(liste->topLevelItem(1)->text(1).contains(QStringLiteral("übernommen um")));
    EXPECT_EQ(liste->topLevelItem(2)->text(2), QStringLiteral("Preis: 5,7 → 5,5"));
    EXPECT_TRUE(spiel.Meldungen.Liste.empty());

    // Closed, the hand-in takes no more; the teams' pages say why.
    Element<QPushButton>(fenster, abgabedlg::Schliessen)->click();
    EXPECT_EQ(Element<QPushButton>(fenster, abgabedlg::Schliessen)->text(), QStringLiteral("Abgabe &öffnen"));
    EXPECT_TRUE(Element<QLabel>(fenster, abgabedlg::Periode)
                    ->text()
                    .endsWith(QStringLiteral("Die Abgabe für Periode 1 ist geschlossen.")));

    // New codes after a yes; the old ones are gone.
    const std::string alt = DateiLesen(spiel.Ordner / "teamcodes.txt").value();
    spiel.Meldungen.Vorgabe = Antwort::Ja;
    Element<QPushButton>(fenster, abgabedlg::CodesErneuern)->click();
    EXPECT_NE(DateiLesen(spiel.Ordner / "teamcodes.txt").value(), alt);

    fenster.close();
    EXPECT_FALSE(fenster.Laeuft());
    EXPECT_EQ(Element<QPushButton>(fenster, abgabedlg::Starten)->text(), QStringLiteral("&Starten"));

    // Stopped, with "frei" as the port, the slips would name port 0: none are written.
    const std::filesystem::path zettel = spiel.Ordner / "zettel.pdf";
    fenster.Zetteldatei = [&](QWidget*) { return QString::fromStdString(zettel.string()); };
    spiel.Meldungen.Liste.clear();
    Element<QPushButton>(fenster, abgabedlg::Zettel)->click();
    EXPECT_FALSE(std::filesystem::exists(zettel));
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text,
              "Die Zettel nennen die Adresse mit ihrem Port: bitte einen Port wählen (nicht „frei“) oder den "
              "Server erst starten.");
    Element<QSpinBox>(fenster, abgabedlg::Port)->setValue(8090);
    Element<QPushButton>(fenster, abgabedlg::Zettel)->click();
    EXPECT_TRUE(std::filesystem::exists(zettel));

    // A link at the name chosen is neither followed nor replaced: the file
    // it leads to, outside the folder, stays as it is.
    TempOrdner draussen;
    draussen.Schreiben("opfer.txt", "bleibt");
    const std::filesystem::path verweis = spiel.Ordner / "verweis.pdf";
    std::filesystem::create_symlink(draussen / "opfer.txt", verweis);
    fenster.Zetteldatei = [&](QWidget*) { return QString::fromStdString(verweis.string()); };
    spiel.Meldungen.Liste.clear();
    Element<QPushButton>(fenster, abgabedlg::Zettel)->click();
    EXPECT_EQ(DateiLesen(draussen / "opfer.txt").value_or(""), "bleibt");
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Titel, "Dateifehler");
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text, "Die Datei '" + verweis.string() +
                                                 "' kann nicht geschrieben werden: das ist ein symbolischer "
                                                 "Verweis auf '" +
                                                 (draussen / "opfer.txt").string() + "'");
}
