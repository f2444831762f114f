// The parameter dialogs: their controls by id and field, the filters and
// length limits, the elasticity scroll bar, the period and company displays,
// the tab order and the buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <map>
#include <set>

#include "Gui.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"

namespace {

std::map<std::string, std::string> AlsTabelle(const Feldtexte& texte) {
    std::map<std::string, std::string> tabelle;
    for (const Feldtext& t : texte) tabelle[t.Feld] = t.Text;
    return tabelle;
}

// Fills every field with its own name's length as text, so that each edit's
// field can be told from the text it shows.
struct Zuordnung {
    int Id;
    const char* Feld;
    bool Dezimal;
};

void PruefeZuordnung(PlanorParDialog& dialog, std::initializer_list<Zuordnung> zuordnung) {
    Feldtexte texte;
    int zahl = 1;
    std::map<std::string, std::string> erwartet;
    for (const Zuordnung& z : zuordnung) {
        const std::string text = std::to_string(zahl++) + (z.Dezimal ? ".5" : "");
        texte.push_back({z.Feld, text});
        erwartet[z.Feld] = text;
    }
    dialog.TexteFuellen(texte);
    for (const Zuordnung& z : zuordnung) {
        SCOPED_TRACE(z.Feld);
        auto* edit = Element<QLineEdit>(dialog, z.Id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdString(), erwartet[z.Feld]);
        EXPECT_EQ(edit->maxLength(), 9);
        if (!edit->isEnabled()) continue;
        // The filter: digits, and the point only where the field is decimal.
        Tippen(*edit, "-1a2.3e4 5");
        EXPECT_EQ(edit->text(), z.Dezimal ? "12.345" : "12345");
        Tippen(*edit, "12345678901");
        EXPECT_EQ(edit->text(), "123456789");
        edit->setText(QString::fromStdString(erwartet[z.Feld]));
    }
    // Every field handed back with its text (the dialog's check box and
    // scroll bar add their own).
    auto zurueck = AlsTabelle(dialog.Texte());
    for (const auto& [feld, text] : erwartet) EXPECT_EQ(zurueck[feld], text) << feld;
}

}  // namespace

TEST(UNParameterDlg, FelderFilterUndAnzeigen) {
    UNParameterDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Unternehmensdaten...");
    PruefeZuordnung(dialog, {
                                {403, "Preis", true},
                                {401, "Werbung", true},
                                {402, "Vertrieb", false},
                                {404, "Technologie", true},
                                {405, "Oekologie", true},
                                {414, "Menge", true},
                                {413, "ZukaufMenge", true},
                                {412, "Investitionen", false},
                                {411, "Desinvestitionen", false},
                                {410, "Einstellung", false},
                                {409, "Entlassung", false},
                                {408, "Zusatzkosten", true},
                                {222, "StundenProTag", true},
                                {407, "Wertpapiere", true},
                                {406, "GeplanteDivid", true},
                            });
}

TEST(UNParameterDlg, MarktforschungGesperrteFelderUndFussleiste) {
    UNParameterDlg dialog(nullptr);
    dialog.PeriodeZeigen(3);
    dialog.UnternehmenZeigen(6);
    EXPECT_EQ(Element<QLabel>(dialog, 220)->text(), "3");
    EXPECT_EQ(Element<QLabel>(dialog, 221)->text(), "6");

    // Bought-in goods and working time are shown, cannot be edited, and are
    // handed back like the others.
    dialog.TexteFuellen({{"ZukaufMenge", "0"}, {"StundenProTag", "24"}, {"Marktforschung", "1"}});
    EXPECT_FALSE(Element<QLineEdit>(dialog, 413)->isEnabled());
    EXPECT_FALSE(Element<QLineEdit>(dialog, 222)->isEnabled());
    auto* kasten = Element<QCheckBox>(dialog, 306);
    EXPECT_EQ(kasten->text(), "Marktforschungsbericht");
    EXPECT_TRUE(kasten->isChecked());
    auto texte = AlsTabelle(dialog.Texte());
    EXPECT_EQ(texte.size(), 16u);
    EXPECT_EQ(texte["Marktforschung"], "1");
    EXPECT_EQ(texte["StundenProTag"], "24");
    kasten->click();
    EXPECT_EQ(AlsTabelle(dialog.Texte())["Marktforschung"], "0");
    dialog.TexteFuellen({{"Marktforschung", "0"}});
    EXPECT_FALSE(kasten->isChecked());

    EXPECT_EQ(Element<QPushButton>(dialog, 1)->text(), "OK");
    EXPECT_TRUE(Element<QPushButton>(dialog, 1)->isDefault());
    EXPECT_EQ(Element<QPushButton>(dialog, 2)->text(), "Abbruch");
    // Top to bottom, left to right; the disabled edits are passed over.
    EXPECT_EQ(Tabfolge(dialog),
              Kennungen({403, 401, 402, 306, 404, 405, 407, 406, 414, 412, 411, 410, 409, 408, 2, 1}));
}

TEST(UNParameterDlg, OkUndAbbruch) {
    for (int knopf : {1, 2}) {
        SCOPED_TRACE(knopf);
        UNParameterDlg dialog(nullptr);
        dialog.show();
        Element<QPushButton>(dialog, knopf)->click();
        EXPECT_EQ(dialog.result(), knopf == 1 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(SLParameterDlg, FelderUndFilter) {
    SLParameterDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Spielleitungsdaten...");
    PruefeZuordnung(dialog, {
                                {207, "Marktvolumen", true},
                                {210, "Verwaltung", true},
                                {206, "RHB", true},
                                {219, "TageProJahr", true},
                                {215, "LuG_P", false},
                                {203, "LuG_V", false},
                                {214, "Einstellungen_P", false},
                                {202, "Einstellungen_V", false},
                                {213, "Entlassungen_g5_P", false},
                                {201, "Entlassungen_g5_V", false},
                                {209, "Entlassungen_k5_P", false},
                                {208, "Entlassungen_k5_V", false},
                                {212, "UeberstdZuschlag", true},
                                {238, "Ueberstd", false},
                                {236, "nFertAnschaffungsKosten", false},
                                {235, "nFertLaufzeit", false},
                                {234, "nFertKapazitaet", true},
                                {232, "nFertResterloese", false},
                                {239, "nFertPersonal", true},
                                {229, "AkLageranbauten", false},
                                {226, "AkFertigungsgebäude", false},
                                {230, "AkVerwaltungsgebäude", false},
                                {216, "ZeitLageranbauten", false},
                                {218, "ZeitFertigungsgebäude", false},
                                {217, "ZeitVerwaltungsgebäude", false},
                                {231, "KaLageranbauten", false},
                                {227, "KaFertigungsgebäude", false},
                                {228, "KaVerwaltungsgebäude", false},
                                {223, "KurzfrKredite", true},
                                {225, "LangfrKredite", true},
                                {224, "Wertpapiere", true},
                                {222, "StGewinn", true},
                                {221, "StLohn", true},
                                {406, "StDividende", true},
                            });
}

TEST(SLParameterDlg, Elastizitaet) {
    // The scroll bar runs from 0.1 at its "+" end (position 0) to 0.00001 at
    // its "-" end (position 4); the field changes only through the texts
    // handed back on OK.
    struct Fall {
        const char* name;
        QString wert;
        int position;  // where the bar opens
        QAbstractSlider::SliderAction schritt;
        QString danach;  // edit 102 after the step
    };
    const Fall faelle[] = {
        {"0.001, one step to +", "0.001", 2, QAbstractSlider::SliderSingleStepSub, "0.01"},
        {"0.001, one step to -", "0.001", 2, QAbstractSlider::SliderSingleStepAdd, "0.0001"},
        {"0.1 at the + end stays", "0.1", 0, QAbstractSlider::SliderSingleStepSub, "0.1"},
        {"0.00001 at the - end stays", "1e-05", 4, QAbstractSlider::SliderSingleStepAdd, "1e-05"},
        {"page towards -", "0.01", 1, QAbstractSlider::SliderPageStepAdd, "0.001"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SLParameterDlg dialog(nullptr);
        dialog.TexteFuellen({{"Elastizitaet", fall.wert.toStdString()}});
        auto* balken = Element<QScrollBar>(dialog, 101);
        auto* anzeige = Element<QLineEdit>(dialog, 102);
        EXPECT_EQ(balken->minimum(), 0);
        EXPECT_EQ(balken->maximum(), 4);
        EXPECT_EQ(balken->value(), fall.position);
        EXPECT_EQ(anzeige->text(), fall.wert);
        EXPECT_TRUE(anzeige->isReadOnly());
        balken->triggerAction(fall.schritt);
        EXPECT_EQ(anzeige->text(), fall.danach);
        EXPECT_EQ(AlsTabelle(dialog.Texte())["Elastizitaet"], fall.danach.toStdString());
    }
    // A value from a foreign file that is none of the five stays as it is
    // until the bar is moved.
    SLParameterDlg dialog(nullptr);
    dialog.TexteFuellen({{"Elastizitaet", "0.005"}});
    EXPECT_EQ(AlsTabelle(dialog.Texte())["Elastizitaet"], "0.005");
    Element<QScrollBar>(dialog, 101)->setValue(3);
    EXPECT_EQ(AlsTabelle(dialog.Texte())["Elastizitaet"], "0.0001");
}

TEST(SLParameterDlg, ErtraegeKnopfTabfolgeUndFussleiste) {
    SLParameterDlg dialog(nullptr);
    QSignalSpy gewuenscht(&dialog, &SLParameterDlg::ErtraegeUndAufwendungen);
    auto* eingabe = Element<QPushButton>(dialog, 237);
    EXPECT_EQ(eingabe->text(), "Eingabe...");
    eingabe->click();
    EXPECT_EQ(gewuenscht.count(), 1);
    dialog.PeriodeZeigen(0);
    EXPECT_EQ(Element<QLabel>(dialog, 220)->text(), "0");
    EXPECT_TRUE(Element<QPushButton>(dialog, 1)->isDefault());
    EXPECT_EQ(Element<QPushButton>(dialog, 2)->text(), "Abbruch");
    EXPECT_EQ(Tabfolge(dialog),
              Kennungen({207, 101, 237, 210, 206, 219, 236, 235, 234, 232, 239, 215, 203, 214, 202, 213, 201, 209, 208,
                         212, 238, 229, 226, 230, 216, 218, 217, 231, 227, 228, 223, 225, 224, 222, 221, 406, 1,   2}));
}

TEST(SLParErtUndAufDlg, ZwoelfFelder) {
    SLParErtUndAufDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Außerordentliche Erträge und Aufwendungen");
    PruefeZuordnung(dialog, {
                                {106, "aoErtraege[1]", true},
                                {107, "aoErtraege[2]", true},
                                {108, "aoErtraege[3]", true},
                                {109, "aoErtraege[4]", true},
                                {110, "aoErtraege[5]", true},
                                {111, "aoErtraege[6]", true},
                                {100, "aoAufwendungen[1]", true},
                                {101, "aoAufwendungen[2]", true},
                                {102, "aoAufwendungen[3]", true},
                                {103, "aoAufwendungen[4]", true},
                                {104, "aoAufwendungen[5]", true},
                                {105, "aoAufwendungen[6]", true},
                            });
    EXPECT_TRUE(Element<QPushButton>(dialog, 1)->isDefault());
    EXPECT_EQ(Tabfolge(dialog), Kennungen({106, 107, 108, 109, 110, 111, 100, 101, 102, 103, 104, 105, 2, 1}));
}
