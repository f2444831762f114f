// Corrections of closed periods through the façade: a game corrected in
// period K holds, byte for byte, the data files of the same game played with
// the corrected value from the start; a preview and a refusal change no file;
// a what-if copy is that corrected game in a folder of its own and leaves the
// game it comes from alone; what changed is listed as the two games differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Spielplan.h"
#include "persistence/Ordnersperre.h"

namespace fs = std::filesystem;

namespace {

// The six-period game of the table: three companies, periods 0 to 5 closed,
// period 6 computed; every company types all its decisions each period, the
// game leader changes a value now and then.
Spielplan Sechsperiodenspiel() {
    Zufallsplaene z(20260622);
    Spielplan plan;
    plan.Unternehmen = 3;
    plan.Abgeschlossen = 6;
    plan.InDerReiheBerechnet = true;
    for (int k = 0; k <= 6; ++k) {
        Periodenplan p;
        for (int i = 0; i < 3; ++i) p.Firmen.push_back(z.Entscheidungen());
        if (k % 2 == 1) p.Spielleitung.push_back(z.Spielleitungswert());
        plan.Perioden.push_back(std::move(p));
    }
    // Company 1 sells none and dismisses few, so that the cases below can
    // change that.
    for (int k = 0; k <= 6; ++k) {
        Eintragen(plan, k, 0, "Desinvestitionen", "0");
        Eintragen(plan, k, 0, "Entlassung", "2");
    }
    return plan;
}

Korrektur Werte(int periode, int unternehmen, std::vector<Texteingabe> eingaben) {
    Korrektur k;
    k.Periode = periode;
    k.Unternehmen = unternehmen;
    k.Eingaben = std::move(eingaben);
    return k;
}

// The value of a field as the plan typed it.
std::string Getippt(const Spielplan& plan, int k, int unternehmen, const std::string& feld) {
    const std::vector<Texteingabe>& werte =
        unternehmen < 0 ? plan.Perioden[static_cast<std::size_t>(k)].Spielleitung
                        : plan.Perioden[static_cast<std::size_t>(k)].Firmen[static_cast<std::size_t>(unternehmen)];
    for (const Texteingabe& w : werte)
        if (w.Feld == feld) return w.Text;
    return {};
}

}  // namespace

TEST(Korrektur, WieVonAnfangAnGespielt) {
    struct Fall {
        const char* Name;
        int Periode;
        int Unternehmen;  // -1 the game leader
        const char* Feld;
        const char* Wert;
    };
    const Fall faelle[] = {
        {"ein Preis in Periode 1", 1, 1, "Preis", "7.15"},
        {"ein Wert der Spielleitung in Periode 3", 3, -1, "Marktvolumen", "120"},
        {"eine Entlassung in der Periode vor der an der Reihe", 5, 2, "Entlassung", "35"},
        {"die Anfangssituation", 0, 0, "Werbung", "2.5"},
        {"außerordentliche Erträge", 2, -1, "aoErtraege[2]", "1.75"},
    };
    const Spielplan plan = Sechsperiodenspiel();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Spielpaar paar(plan, f.Periode, f.Unternehmen, {f.Feld, f.Wert});
        Spiel& korrigiert = paar.Gespielt.S;
        const Wertergebnis<Korrekturbericht> r =
            korrigiert.Korrigieren(Werte(f.Periode, f.Unternehmen, {{f.Feld, f.Wert}}));
        ASSERT_TRUE(r) << r.Text;
        EXPECT_FALSE(r.Wert().AendertNichts());
        EXPECT_EQ(r.Wert().Sicherung, "vor-Korrektur-Periode-" + std::to_string(f.Periode));
        EXPECT_EQ(paar.Unterschied(), "");
        // The game goes on from there as the other one does.
        EXPECT_EQ(korrigiert.AktuellePhase(), Phase::PeriodeBerechnet);
        ASSERT_TRUE(korrigiert.Abschliessen());
        ASSERT_TRUE(paar.VonAnfang.S.Abschliessen());
        EXPECT_EQ(paar.Unterschied(), "");
    }
}

TEST(Korrektur, ZurueckAufDenAltenWertIstDasSpielVonVorher) {
    const Spielplan plan = Sechsperiodenspiel();
    Schnellordner a;
    Partie p(a.Pfad());
    Spielen(p, plan);
    const auto vorher = Datendateien(a.Pfad());
    const std::string alt = Getippt(plan, 2, 1, "Preis");
    ASSERT_TRUE(p.S.Korrigieren(Werte(2, 1, {{"Preis", "8.8"}})));
    EXPECT_FALSE(Datendateien(a.Pfad()) == vorher);
    ASSERT_TRUE(p.S.Korrigieren(Werte(2, 1, {{"Preis", alt}})));
    const auto nachher = Datendateien(a.Pfad());
    EXPECT_TRUE(nachher == vorher) << Abweichende(nachher, vorher);
    // Both steps kept the state they replaced.
    EXPECT_TRUE(fs::exists(a / "Sicherungen/vor-Korrektur-Periode-2/untern12.dat"));
    EXPECT_TRUE(fs::exists(a / "Sicherungen/vor-Korrektur-Periode-2-2/untern12.dat"));
}

TEST(Korrektur, ZufaelligeSpieleWieVonAnfangAnGespielt) {
    // Games of one to six companies, closed through a random period (the
    // finished game included), the period in turn computed or open, now and
    // then a period computed again after a value changed (temp.dat then
    // keeps the inputs of the first computation); one value of a random
    // closed period corrected, a company's decision or a game leader's
    // value.
    Zufallsplaene z(20260623);
    for (int spiel = 0; spiel < 100; ++spiel) {
        const Spielplan plan = z.Plan();
        const int k = z.Ganz(0, plan.Abgeschlossen - 1);
        const bool spielleitung = z.Ganz(0, 3) == 0;
        const int u = spielleitung ? -1 : z.Ganz(0, plan.Unternehmen - 1);
        Texteingabe wert;
        if (spielleitung) {
            wert = z.Spielleitungswert();
        } else {
            const std::vector<Texteingabe> neu = z.Entscheidungen();
            wert = neu[static_cast<std::size_t>(z.Ganz(0, static_cast<int>(neu.size()) - 1))];
        }
        SCOPED_TRACE("Spiel " + std::to_string(spiel) + ": " + std::to_string(plan.Unternehmen) +
                     " Unternehmen, abgeschlossen bis " + std::to_string(plan.Abgeschlossen - 1) +
                     ", Korrektur der Periode " + std::to_string(k) + " (" + std::to_string(u + 1) + ") " + wert.Feld +
                     "=" + wert.Text);
        Spielpaar paar(plan, k, u, wert);
        const Wertergebnis<Korrekturbericht> r = paar.Gespielt.S.Korrigieren(Werte(k, u, {wert}));
        ASSERT_TRUE(r) << r.Text;
        ASSERT_EQ(paar.Unterschied(), "");
    }
}

TEST(Korrektur, VorschauAendertKeineDatei) {
    const Spielplan plan = Sechsperiodenspiel();
    Schnellordner a;
    Partie p(a.Pfad());
    Spielen(p, plan);
    const auto vorher = Ordnerinhalt(a.Pfad());
    const Korrektur k = Werte(1, 1, {{"Preis", "7.15"}});
    const Wertergebnis<Korrekturbericht> vorschau = p.S.Korrigieren(k, true);
    ASSERT_TRUE(vorschau) << vorschau.Text;
    EXPECT_TRUE(Ordnerinhalt(a.Pfad()) == vorher);
    EXPECT_TRUE(p.S.LetzteSicherung().empty());
    // The game in memory is as before: the same correction then lists the same.
    const Wertergebnis<Korrekturbericht> echt = p.S.Korrigieren(k);
    ASSERT_TRUE(echt);
    EXPECT_EQ(Korrekturtext(echt.Wert()), Korrekturtext(vorschau.Wert()));
}

TEST(Korrektur, AbgelehntUndNichtsGeaendert) {
    const Spielplan plan = Sechsperiodenspiel();
    Schnellordner a;
    Partie p(a.Pfad());
    Spielen(p, plan);
    const auto vorher = Ordnerinhalt(a.Pfad());
    const struct {
        const char* Name;
        Korrektur K;
        const char* Grund;
    } faelle[] = {
        {"noch nicht gespielt", Werte(7, 0, {{"Preis", "6"}}), "eine Periode 7 gibt es nicht (gespielt wird 0 bis 6)"},
        {"an der Reihe", Werte(6, 0, {{"Preis", "6"}}),
         "die Periode 6 ist an der Reihe und nicht abgeschlossen; ihre Eingaben nehmen set und import, die Dialoge "
         "der Eingabe"},
        {"falscher Wert", Werte(2, 0, {{"Preis", "6,,1"}}), "Feld Preis: '6,,1' ist nicht zulässig"},
        {"unbekanntes Feld", Werte(2, 0, {{"Prais", "6"}}), "Prais"},
        {"kein Unternehmen", Werte(2, 3, {{"Preis", "6"}}), "das Unternehmen 4 nimmt nicht teil (1 bis 3)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const Wertergebnis<Korrekturbericht> r = p.S.Korrigieren(f.K);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.SchonGemeldet);
        EXPECT_NE(r.Text.find(f.Grund), std::string::npos) << r.Text;
        EXPECT_TRUE(Ordnerinhalt(a.Pfad()) == vorher);
    }
    EXPECT_TRUE(p.Meldungen.Liste.empty());

    // A game with period 1 in turn has no closed period but the initial
    // situation; a later one is not yet played.
    Schnellordner c;
    Partie jung(c.Pfad());
    ASSERT_TRUE(jung.S.Neu(Angaben(2)));
    EXPECT_EQ(Grund(jung.S.DarfKorrigieren(2)),
              "die Periode 2 ist noch nicht gespielt; abgeschlossen ist die Periode 0");
    EXPECT_EQ(Grund(jung.S.DarfKorrigieren(0)), "");
}

TEST(Korrektur, NichtWennDiePeriodeAnDerReiheSeitIhrerBerechnungGeaendertWurde) {
    const Spielplan plan = Sechsperiodenspiel();
    Schnellordner a;
    Partie p(a.Pfad());
    Spielen(p, plan);
    ASSERT_TRUE(p.S.UNEingabenSetzen(0, std::vector<Texteingabe>{{"Preis", "4.44"}}));
    EXPECT_EQ(Grund(p.S.DarfKorrigieren(2)),
              "die Eingaben der Periode 6 wurden nach ihrer Berechnung geändert, und sie wird mit der Korrektur neu "
              "berechnet; zuerst die Periode 6 berechnen");
}

TEST(Korrektur, WertSchonGespeichertAendertNichts) {
    const Spielplan plan = Sechsperiodenspiel();
    Schnellordner a;
    Partie p(a.Pfad());
    Spielen(p, plan);
    const auto vorher = Ordnerinhalt(a.Pfad());
    const Wertergebnis<Korrekturbericht> r = p.S.Korrigieren(Werte(3, 2, {{"Preis", Getippt(plan, 3, 2, "Preis")}}));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r.Wert().AendertNichts());
    EXPECT_TRUE(r.Wert().Eingaben.empty());
    EXPECT_TRUE(r.Wert().Sicherung.empty());
    EXPECT_TRUE(Ordnerinhalt(a.Pfad()) == vorher);
}

TEST(Korrektur, DieListeNenntWasSichZwischenDenSpielenUnterscheidet) {
    // Period 5 corrected in a game finished after period 6: the list is the
    // difference of the two games played from the start, period by period.
    Spielplan plan = Sechsperiodenspiel();
    plan.Abgeschlossen = 7;
    plan.InDerReiheBerechnet = false;
    Eintragen(plan, 5, 0, "Preis", "6.25");
    Spielpaar paar(plan, 5, 0, {"Preis", "3.5"});
    const Spiel& vorher = paar.Gespielt.S;
    const Spiel& nachher = paar.VonAnfang.S;

    const Wertergebnis<Korrekturbericht> r = paar.Gespielt.S.Korrigieren(Werte(5, 0, {{"Preis", "3.5"}}), true);
    ASSERT_TRUE(r) << r.Text;
    const Korrekturbericht& k = r.Wert();
    ASSERT_EQ(k.Eingaben.size(), 1u);
    EXPECT_EQ(k.Eingaben[0].Unternehmen, 0);
    ASSERT_EQ(k.Eingaben[0].Werte.size(), 1u);
    EXPECT_EQ(k.Eingaben[0].Werte[0].Bezeichnung, "Preis");
    EXPECT_EQ(k.Eingaben[0].Werte[0].Vorher, "6,25");
    EXPECT_EQ(k.Eingaben[0].Werte[0].Nachher, "3,5");
    EXPECT_EQ(k.Periode, 5);
    EXPECT_EQ(k.LetztePeriode, 6);
    // Every company of periods 5 and 6 whose turnover differs between the
    // games is listed with it, and no period before.
    for (int j = 5; j <= 6; ++j)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("Periode " + std::to_string(j) + ", Unternehmen " + std::to_string(i + 1));
            const float x = vorher.UNParameter(j, i).Umsatzerloese, y = nachher.UNParameter(j, i).Umsatzerloese;
            bool gelistet = false;
            for (const Aenderungsgruppe& g : k.Ergebnisse)
                if (g.Periode == j && g.Unternehmen == i)
                    for (const Wertaenderung& w : g.Werte) gelistet = gelistet || w.Bezeichnung == "Umsatz";
            EXPECT_EQ(gelistet, x != y);
        }
    for (const Aenderungsgruppe& g : k.Ergebnisse) EXPECT_GE(g.Periode, 5);
    EXPECT_GT(k.GeaenderteWerte, 0);
    const std::string text = Korrekturtext(k);
    EXPECT_EQ(text.rfind("Korrektur der Periode 5, Unternehmen 1:\n  Preis  6,25 → 3,5 DM\n", 0), 0u) << text;
}

TEST(Korrektur, WarntVorEntscheidungenDieNichtMehrPassen) {
    // Company 1 buys none and sells every machine it has in period 4 (the
    // count read from the results of period 3 in the game as played); three
    // machines more sold in period 3 leave it three fewer than it then sells.
    Spielplan plan = Sechsperiodenspiel();
    Schnellordner probe, a;
    {
        Partie p(probe.Pfad());
        Spielen(p, plan);
        const TUNParameter& ende3 = p.S.UNParameter(3, 0);
        uint64_t maschinen = ende3.Anlagen;
        for (uint32_t m : ende3.NeueMaschinen) maschinen += m;
        ASSERT_GT(maschinen, 3u);
        Eintragen(plan, 4, 0, "Investitionen", "0");
        Eintragen(plan, 4, 0, "Desinvestitionen", std::to_string(maschinen));
    }
    Partie p(a.Pfad());
    Spielen(p, plan);
    const Wertergebnis<Korrekturbericht> r = p.S.Korrigieren(Werte(3, 0, {{"Desinvestitionen", "3"}}), true);
    ASSERT_TRUE(r) << r.Text;
    ASSERT_EQ(r.Wert().Warnungen.size(), 1u) << Korrekturtext(r.Wert());
    EXPECT_EQ(r.Wert().Warnungen[0].rfind("Periode 4, Unternehmen 1: ", 0), 0u) << r.Wert().Warnungen[0];
    EXPECT_NE(r.Wert().Warnungen[0].find("Maschinen sollen verkauft werden"), std::string::npos);
}

TEST(Korrektur, WasWaereWennLaesstDasSpielUnberuehrt) {
    Spielpaar paar(Sechsperiodenspiel(), 2, -1, {"RHB", "33"});
    Schnellordner zweig;
    Partie& p = paar.Gespielt;
    const fs::path a = paar.A.Pfad();
    const auto vorher = Ordnerinhalt(a);

    const fs::path ziel = zweig / "wenn";
    const std::string rhb = p.S.SLAnzeigetextDerPeriode(2, *SLEingabe("RHB"));
    const Wertergebnis<Korrekturbericht> r = p.S.WasWaereWenn(Werte(2, -1, {{"RHB", "33"}}), ziel, false, "test");
    ASSERT_TRUE(r) << r.Text;
    EXPECT_TRUE(Ordnerinhalt(a) == vorher) << "the game and its backups";
    EXPECT_TRUE(Datendateien(ziel) == Datendateien(paar.B.Pfad()))
        << Abweichende(Datendateien(ziel), Datendateien(paar.B.Pfad()));
    EXPECT_FALSE(fs::exists(ziel / "Sicherungen"));
    // The game in memory is the one of its folder still.
    EXPECT_EQ(p.S.SLAnzeigetextDerPeriode(2, *SLEingabe("RHB")), rhb);

    // The copy is a game of its own.
    Partie kopie(ziel);
    ASSERT_TRUE(kopie.S.Fortsetzen());
    EXPECT_EQ(kopie.S.AktuellePhase(), Phase::PeriodeBerechnet);
    ASSERT_TRUE(kopie.S.Abschliessen());

    // A game there is replaced only when asked, and kept among its backups.
    EXPECT_FALSE(p.S.WasWaereWenn(Werte(2, -1, {{"RHB", "34"}}), ziel, false, "test"));
    ASSERT_TRUE(p.S.WasWaereWenn(Werte(2, -1, {{"RHB", "34"}}), ziel, true, "test"));
    EXPECT_TRUE(fs::exists(ziel / "Sicherungen/vor-Neubeginn/start.dat"));
    EXPECT_TRUE(Ordnerinhalt(a) == vorher);
    // A refused correction makes no folder for its copy.
    for (const Korrektur& k : {Werte(2, -1, {{"RHB", "3,,3"}}), Werte(2, 5, {{"Preis", "6"}})}) {
        const Wertergebnis<Korrekturbericht> r = p.S.WasWaereWenn(k, zweig / "neu" / "tief", false, "test");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.SchonGemeldet) << "one refusal, as revise's";
        EXPECT_FALSE(fs::exists(zweig / "neu"));
    }
    // A place where no folder can be made: said as every file message is.
    {
        std::ofstream(zweig / "datei") << "x";
        const struct {
            fs::path Ziel;
            std::string Grund;
        } keinOrdner[] = {
            {zweig / "datei", "an dieser Stelle steht eine Datei"},
            {zweig / "datei" / "wenn", "ein Teil des Weges dorthin ist kein Ordner"},
        };
        for (const auto& f : keinOrdner) {
            const Wertergebnis<Korrekturbericht> r =
                p.S.WasWaereWenn(Werte(2, -1, {{"RHB", "34"}}), f.Ziel, false, "test");
            EXPECT_EQ(r.Text, "der Ordner '" + f.Ziel.string() + "' kann nicht angelegt werden (" + f.Grund + ")");
        }
    }
    // Never into the game's own folder, nor a folder inside it: one of its
    // backups would be replaced by the copy, or a new one named by the copy
    // would be offered to restore.
    const struct {
        const char* Name;
        fs::path Ziel;
    } innen[] = {
        {"der Ordner selbst", a},
        {"derselbe, anders geschrieben", a / "Sicherungen" / ".."},
        {"eine seiner Sicherungen", a / "Sicherungen" / "vor-Abschluss-Periode-1"},
        {"ein neuer Ordner darin", a / "Sicherungen" / "wenn"},
        {"ein neuer Ordner darin, tiefer", a / "wenn" / "tief"},
    };
    for (const auto& f : innen) {
        SCOPED_TRACE(f.Name);
        const Wertergebnis<Korrekturbericht> r = p.S.WasWaereWenn(Werte(2, -1, {{"RHB", "34"}}), f.Ziel, true, "test");
        EXPECT_FALSE(r);
        EXPECT_NE(r.Text.find("die Kopie braucht einen eigenen Ordner"), std::string::npos) << r.Text;
        EXPECT_TRUE(Ordnerinhalt(a) == vorher) << Abweichende(Ordnerinhalt(a), vorher);
        EXPECT_FALSE(fs::exists(a / "wenn"));
        EXPECT_FALSE(fs::exists(a / "Sicherungen" / "wenn"));
    }
    const fs::path belegt = zweig / "belegt";
    fs::create_directory(belegt);
    const Wertergebnis<Ordnersperre> halter = Ordnersperre::Nehmen(belegt, Zugriff::Aendern, "anderes Programm");
    ASSERT_TRUE(halter);
    p.Meldungen.Liste.clear();
    const Wertergebnis<Korrekturbericht> gesperrt =
        p.S.WasWaereWenn(Werte(2, -1, {{"RHB", "34"}}), belegt, true, "test");
    EXPECT_FALSE(gesperrt);
    EXPECT_TRUE(gesperrt.SchonGemeldet) << "shown as any held folder is";
    ASSERT_EQ(p.Meldungen.Liste.size(), 1u);
    EXPECT_NE(p.Meldungen.Liste[0].Text.find("anderes Programm"), std::string::npos) << p.Meldungen.Liste[0].Text;
    EXPECT_TRUE(Ordnerinhalt(a) == vorher);
}

TEST(Korrektur, OhneAufbewahrteEingaben) {
    // A game closed by an earlier version kept no game leader's inputs: the
    // backup before each close holds them. Without those, a period whose
    // game leader kept the defaults is computed again from them, one whose
    // values were changed is refused, naming what is missing and what is
    // left to do.
    Spielplan plan = Sechsperiodenspiel();
    for (int k = 0; k <= 6; ++k) plan.Perioden[static_cast<std::size_t>(k)].Spielleitung.clear();
    Eintragen(plan, 5, -1, "RHB", "31");
    Spielpaar paar(plan, 4, 1, {"Preis", "4.25"});
    const auto erwartet = Datendateien(paar.B.Pfad());
    const auto ohneEingaben = [](const fs::path& ordner) {
        for (int k = 0; k < 6; ++k) fs::remove(ordner / ("eingaben" + std::to_string(k) + ".dat"));
    };

    // Without the backups either.
    Schnellordner c;
    fs::copy(paar.A.Pfad(), c.Pfad(), fs::copy_options::recursive);
    ohneEingaben(c.Pfad());
    fs::remove_all(c / "Sicherungen");
    const std::string eingaben5 = Inhalt(paar.A / "eingaben5.dat");
    {
        Partie alt(c.Pfad());
        ASSERT_TRUE(alt.S.Fortsetzen());
        const auto vorher = Ordnerinhalt(c.Pfad());
        const Wertergebnis<Korrekturbericht> r = alt.S.Korrigieren(Werte(4, 1, {{"Preis", "4.25"}}));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.Text,
                  "die Periode 5 lässt sich aus den gespeicherten Eingaben nicht genau nachrechnen (untern05.dat "
                  "ergäbe andere Werte); die Eingaben der Spielleitung dieser Periode sind nicht aufbewahrt (weder "
                  "eingaben5.dat noch eine Sicherung vor-Abschluss-Periode-5 hält sie), und ihre Vorgabewerte geben "
                  "nicht die gespeicherten Ergebnisse; eine Korrektur der Periode 5 oder einer früheren geht so "
                  "nicht, es bleibt nur, eine Sicherung von davor zurückzuholen (spindora-cli backups, restore) und "
                  "die Perioden danach noch einmal einzugeben");
        EXPECT_TRUE(Ordnerinhalt(c.Pfad()) == vorher);
    }
    // With period 5's kept again, the defaults of period 4 suffice.
    {
        std::ofstream aus(c / "eingaben5.dat", std::ios::binary);
        aus << eingaben5;
    }
    {
        Partie alt(c.Pfad());
        ASSERT_TRUE(alt.S.Fortsetzen());
        ASSERT_TRUE(alt.S.Korrigieren(Werte(4, 1, {{"Preis", "4.25"}})));
        // The periods before the correction keep what they had: nothing.
        auto ohne = erwartet;
        for (int k = 0; k < 4; ++k) ohne.erase("eingaben" + std::to_string(k) + ".dat");
        const auto bekommen = Datendateien(c.Pfad());
        EXPECT_TRUE(bekommen == ohne) << Abweichende(bekommen, ohne);
    }

    // With the backups before the closes: the game played from the start,
    // the game leader's inputs of every closed period kept from then on.
    ohneEingaben(paar.A.Pfad());
    Partie alt(paar.A.Pfad());
    ASSERT_TRUE(alt.S.Fortsetzen());
    const Wertergebnis<Korrekturbericht> r = alt.S.Korrigieren(Werte(4, 1, {{"Preis", "4.25"}}));
    ASSERT_TRUE(r) << r.Text;
    EXPECT_EQ(paar.Unterschied(), "");
}

TEST(Korrektur, NichtAusVeraendertenDateien) {
    // A record no replay gives again (written by another program, or by hand)
    // is not replaced by a computation that would differ elsewhere too.
    const Spielplan plan = Sechsperiodenspiel();
    Schnellordner a;
    {
        Partie p(a.Pfad());
        Spielen(p, plan);
    }
    std::string datei = Inhalt(a / "untern13.dat");
    datei[600] = static_cast<char>(datei[600] ^ 0x01);
    {
        std::ofstream aus(a / "untern13.dat", std::ios::binary);
        aus << datei;
    }
    Partie p(a.Pfad());
    ASSERT_TRUE(p.S.Fortsetzen());
    const auto vorher = Ordnerinhalt(a.Pfad());
    const Wertergebnis<Korrekturbericht> r = p.S.Korrigieren(Werte(1, 0, {{"Preis", "6"}}));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.Text,
              "die Periode 3 lässt sich aus den gespeicherten Eingaben nicht genau nachrechnen (untern13.dat ergäbe "
              "andere Werte)");
    EXPECT_TRUE(Ordnerinhalt(a.Pfad()) == vorher);
}

TEST(Korrektur, DiePeriodeAnDerReiheBekommtIhrenAnfangsstandWieder) {
    // Computed, with its opening state temp.dat lost: it can neither be
    // computed again nor take inputs; a correction computes it from the
    // period before, so afterwards it can.
    Spielpaar paar(Sechsperiodenspiel(), 3, 0, {"Werbung", "1.11"});
    fs::remove(paar.A / "temp.dat");
    Partie p(paar.A.Pfad());
    ASSERT_TRUE(p.S.Fortsetzen());
    ASSERT_FALSE(p.S.DarfBerechnen());
    ASSERT_TRUE(p.S.Korrigieren(Werte(3, 0, {{"Werbung", "1.11"}})));
    EXPECT_EQ(paar.Unterschied(), "");
    EXPECT_TRUE(p.S.DarfBerechnen());
}
