// The debrief on the command line. For a whole game of four companies and
// six periods every point of every chart is the figure that export writes
// and that the period's own report shows; ranking shows and sets the
// lecturer's weights, debrief writes the PDF and leaves an existing file
// alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "CliAufruf.h"
#include "druck/Diagramm.h"
#include "model/Zeichensatz.h"
#include "qt/Gespieltesspiel.h"
#include "reports/Zahlenformat.h"
#include "support/Pdfwerkzeuge.h"

namespace {

namespace fs = std::filesystem;

// The lecturer's weights beside the data files.
const char* const gewichtsdatei = "rangfolge.txt";

std::vector<std::string> Teilen(const std::string& text, const std::string& trenner) {
    std::vector<std::string> teile;
    for (std::size_t von = 0;;) {
        const std::size_t bis = text.find(trenner, von);
        teile.push_back(text.substr(von, bis - von));
        if (bis == std::string::npos) return teile;
        von = bis + trenner.size();
    }
}

std::string Getrimmt(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    return a == std::string::npos ? "" : text.substr(a, text.find_last_not_of(' ') - a + 1);
}

// The reports of one period as text (UTF-8), by kind and company.
struct Berichte {
    const Spiel& S;
    int Periode;
    std::string Text(Berichtsart art, int c = 0) const {
        return Cp1252NachUtf8(S.BerichtDerPeriode(art, c, Periode)->GetText());
    }
    // The cells of the n-th line (0-based) that begins with anfang.
    std::vector<std::string> Zeile(Berichtsart art, const std::string& anfang, int n = 0, int c = 0) const {
        for (const std::string& zeile : Teilen(Text(art, c), "\r\n"))
            if (zeile.rfind(anfang, 0) == 0 && n-- == 0) return Teilen(zeile, "\t");
        ADD_FAILURE() << "no line " << anfang;
        return {};
    }
    // Column s of company c in table t (0-based) of the game leader's report.
    std::string Spielleitung(int t, int s, int c) const {
        return Getrimmt(Zeile(Berichtsart::Spielleitung, std::to_string(c + 1) + "\t", t)[s]);
    }
    // The key figure cell s (1 to 4) of company c in the balance analysis's
    // block of this period: the figure and its grade.
    std::vector<std::string> Kennzahl(int s, int c) const {
        std::vector<std::string> zeilen = Teilen(Text(Berichtsart::Kennzahlen), "\r\n");
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].rfind("Jahr 200" + std::to_string(Periode) + "\t", 0) == 0) {
                const std::vector<std::string> zellen = Teilen(zeilen[i + c], "\t");
                const std::vector<std::string> teile = Teilen(zellen[s + 1], " => ");
                return {Getrimmt(teile[0]), Getrimmt(teile[1])};
            }
        ADD_FAILURE() << "no block of period " << Periode;
        return {"", ""};
    }
};

std::string Zahl(double wert, int stellen) { return Getrimmt(FormatZahl(static_cast<float>(wert), stellen)); }

// Where a report of the period shows a measure: the text it shows for
// company c, given the chart's value; nothing where no report shows it.
using Berichtswert = std::function<std::string(const Berichte& b, int c, double wert, std::string& erwartet)>;

std::map<std::string, Berichtswert> Berichtsstellen() {
    const auto sl = [](int t, int s, int stellen) -> Berichtswert {
        return [=](const Berichte& b, int c, double w, std::string& erwartet) {
            erwartet = stellen < 0 ? std::to_string(std::llround(w)) : Zahl(w, stellen);
            return b.Spielleitung(t, s, c);
        };
    };
    const auto kennzahl = [](int s, bool note) -> Berichtswert {
        return [=](const Berichte& b, int c, double w, std::string& erwartet) {
            erwartet = note ? Notentext(w) : Zahl(w, 2);
            return b.Kennzahl(s, c)[note ? 1 : 0];
        };
    };
    const auto zeile = [](Berichtsart art, std::string anfang, int spalte, int stellen, bool firma) -> Berichtswert {
        return [=](const Berichte& b, int c, double w, std::string& erwartet) {
            erwartet = stellen < 0 ? std::to_string(std::llround(w)) : Zahl(w, stellen);
            return Getrimmt(b.Zeile(art, anfang, 0, firma ? c : 0)[spalte]);
        };
    };
    return {
        {"Preis", sl(0, 1, 2)},
        {"Absatz", sl(0, 3, 2)},
        {"MarktanteilMenge", sl(0, 4, 2)},
        {"Umsatz", sl(0, 5, 3)},
        {"JahresueberschussVorSteuern",
         zeile(Berichtsart::GuV, "8=6+7\t=\tJahresüberschuß/-fehlbetrag vor Steuern", 3, 3, true)},
        {"JahresueberschussNachSteuern", sl(2, 6, 2)},
        {"GewinnKumuliert",
         [](const Berichte& b, int c, double w, std::string& erwartet) {
             erwartet = Zahl(w, 3);
             return Getrimmt(b.Zeile(Berichtsart::Auswertung, std::to_string(c + 1) + "\t")[7]);
         }},
        {"Kasse", sl(3, 6, 2)},
        {"Eigenkapital", zeile(Berichtsart::Finanz, "Anlagevermögen\t", 3, 3, true)},
        {"Bilanzsumme", sl(3, 7, 2)},
        {"Eigenkapitalquote", kennzahl(1, false)},
        {"NoteEigenkapitalquote", kennzahl(1, true)},
        {"Schuldentilgungsdauer", kennzahl(2, false)},
        {"NoteSchuldentilgungsdauer", kennzahl(2, true)},
        {"CashflowRate", kennzahl(3, false)},
        {"NoteCashflowRate", kennzahl(3, true)},
        {"Gesamtkapitalrentabilitaet", kennzahl(4, false)},
        {"NoteGesamtkapitalrentabilitaet", kennzahl(4, true)},
        // The mean of the four grades the balance analysis prints.
        {"Durchschnittsnote",
         [](const Berichte& b, int c, double w, std::string& erwartet) {
             erwartet = Zahl(w, 3);
             double summe = 0;
             for (int s = 1; s <= 4; ++s) summe += Notenwert(b.Kennzahl(s, c)[1]);
             return Zahl(summe / 4, 3);
         }},
        {"Fertigungspersonal", sl(1, 4, -1)},
        // The window text of the market report holds the three staff
        // columns from the right: administration, sales, production.
        {"Vertriebspersonal", zeile(Berichtsart::Lager, "=\tPersonalendbestand\t", 3, -1, true)},
        {"Verwaltungspersonal", zeile(Berichtsart::Lager, "=\tPersonalendbestand\t", 2, -1, true)},
        {"Maschinen", sl(1, 3, -1)},
        {"Durchschnittspreis",
         [](const Berichte& b, int, double w, std::string& erwartet) {
             erwartet = Zahl(w, 2);
             return Getrimmt(b.Zeile(Berichtsart::Spielleitung, "Durchs.:\t")[1]);
         }},
        {"Gesamtabsatz",
         [](const Berichte& b, int, double w, std::string& erwartet) {
             erwartet = Zahl(w, 2);
             return Getrimmt(b.Zeile(Berichtsart::Spielleitung, "Summe:\t")[3]);
         }},
    };
}

}  // namespace

TEST(Nachbesprechung, JederPunktWieExportUndBerichtDerPeriode) {
    Gespieltesspiel spiel(4, 6);
    ASSERT_EQ(spiel.Sp.LetzteBerechnetePeriode(), 6);
    // The figures exactly as the records hold them.
    const CliErgebnis e = Cli(spiel.Ordner.Pfad(), {"export", "--exact"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    const std::vector<std::string> export_ = Teilen(e.Aus.substr(3), "\r\n");
    ASSERT_EQ(export_.size(), 1u + 7 * 4 + 1) << "a header, a row per period and company, the last line end";

    const std::optional<Verlauf> v = VerlaufLesen(spiel.Sp);
    ASSERT_TRUE(v);
    const std::map<std::string, Berichtswert> stellen = Berichtsstellen();
    int verglichen = 0;
    for (const Messgroesse& m : Messgroessen()) {
        SCOPED_TRACE(m.Name);
        const Diagramm d = DiagrammBauen(*v, m);
        ASSERT_EQ(d.Reihen.size(), m.Bereich == Messbereich::Markt ? 1u : 4u);
        const auto stelle = stellen.find(std::string(m.Name));
        for (std::size_t r = 0; r < d.Reihen.size(); ++r) {
            ASSERT_EQ(d.Reihen[r].Punkte.size(), 7u);
            for (const Diagrammpunkt& p : d.Reihen[r].Punkte) {
                SCOPED_TRACE("period " + std::to_string(p.Periode) + ", series " + std::to_string(r));
                // export: the row of the period and company, the measure's
                // column after period, year, company and team.
                const std::vector<std::string> zeile = Teilen(export_[1 + 4 * p.Periode + r], ";");
                std::string zelle = zeile[4 + Messindex(m)];
                if (m.Art == Wertart::Note) {
                    // Written as the formula ="2+", which a spreadsheet keeps as the text.
                    EXPECT_EQ(zelle, "\"=\"\"" + Notentext(p.Wert) + "\"\"\"");
                } else {
                    for (char& z : zelle)
                        if (z == ',') z = '.';
                    EXPECT_EQ(std::strtof(zelle.c_str(), nullptr), static_cast<float>(p.Wert)) << zelle;
                }
                // The period's own report, where one shows the measure.
                if (stelle == stellen.end()) continue;
                std::string erwartet;
                EXPECT_EQ(stelle->second(Berichte{spiel.Sp, p.Periode}, static_cast<int>(r), p.Wert, erwartet),
                          erwartet);
                ++verglichen;
            }
        }
    }
    // Every measure but the market share by value and the realised market volume,
    // which no report shows: 23 of the companies' for four companies, two
    // of the market's, in seven periods.
    EXPECT_EQ(verglichen, (23 * 4 + 2) * 7);
    // The game was played apart: the companies' prices differ.
    EXPECT_NE(v->Wert(*MessgroesseSuchen("Preis"), 6, 0), v->Wert(*MessgroesseSuchen("Preis"), 6, 3));
}

TEST(Nachbesprechung, RangfolgeZeigenUndGewichteSetzen) {
    Gespieltesspiel spiel(3, 2);
    const fs::path o = spiel.Ordner.Pfad();
    const CliErgebnis vorgabe = Cli(o, {"ranking"});
    ASSERT_EQ(vorgabe.Status, 0) << vorgabe.Fehler;
    EXPECT_EQ(vorgabe.Aus.rfind("Rangfolge nach Periode 2 (Geschäftsjahr 2002)\n", 0), 0u) << vorgabe.Aus;
    EXPECT_NE(vorgabe.Aus.find("Durchschnittsnote der Bilanzanalyse 1 (Vorgabe)"), std::string::npos);
    EXPECT_FALSE(fs::exists(o / gewichtsdatei));

    // Wrong weights: the game's text, status 2, nothing written.
    const struct {
        std::vector<std::string> Argumente;
        const char* Meldung;
    } falsch[] = {
        {{"ranking", "--weights", "Umsatz=x"}, "ranking: Gewicht von Umsatz: 'x' ist keine Zahl"},
        {{"ranking", "--weights", "Umsatz=-2"}, "ranking: Gewicht von Umsatz: '-2' ist negativ"},
        {{"ranking", "--weights", "Umsatz=0"}, "ranking: alle Gewichte sind 0"},
        {{"ranking", "--weights", "Glueck=1"}, "ranking: unbekannte Messgröße 'Glueck'"},
        {{"ranking", "--negative-equity", "maybe"}, "ranking: --negative-equity ist include"},
        {{"ranking", "--period", "3"},
         "ranking: die Periode 3 hat keine Ergebnisse; berechnet sind die Perioden 0 bis 2"},
        // Right weights, but a ranking after a period without results: the
        // command is refused, so the weights stay as they were too.
        {{"ranking", "--weights", "Umsatz=1", "--period", "3"}, "ranking: die Periode 3 hat keine Ergebnisse"},
    };
    for (const auto& f : falsch) {
        SCOPED_TRACE(f.Meldung);
        const CliErgebnis r = Cli(o, f.Argumente);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Fehler.find(std::string("spindora-cli: ") + f.Meldung), 0u) << r.Fehler;
        EXPECT_TRUE(r.Aus.empty());
        EXPECT_FALSE(fs::exists(o / gewichtsdatei));
    }

    const CliErgebnis gesetzt = Cli(o, {"ranking", "--weights", "Umsatz=2,Eigenkapital=0.5", "--period", "1"});
    ASSERT_EQ(gesetzt.Status, 0) << gesetzt.Fehler;
    EXPECT_EQ(gesetzt.Aus.rfind("Rangfolge nach Periode 1 ", 0), 0u);
    EXPECT_NE(gesetzt.Aus.find("Gewichte: Umsatz 2, Eigenkapital 0,5; Unternehmen mit negativem Eigenkapital:"),
              std::string::npos)
        << gesetzt.Aus;
    EXPECT_EQ(DateiInhalt(o / gewichtsdatei),
              "# Gewichte der Rangfolge (Messgroesse=Gewicht, Dezimalpunkt)\nUmsatz=2\nEigenkapital=0.5\n"
              "NegativesEigenkapital=einreihen\n");
    // The choice about negative equity alone keeps the weights.
    ASSERT_EQ(Cli(o, {"ranking", "--negative-equity", "exclude"}).Status, 0);
    EXPECT_NE(DateiInhalt(o / gewichtsdatei).find("Umsatz=2\nEigenkapital=0.5\nNegativesEigenkapital=ausschliessen"),
              std::string::npos);
    ASSERT_EQ(Cli(o, {"ranking", "--weights", "default"}).Status, 0);
    EXPECT_FALSE(fs::exists(o / gewichtsdatei));
}

TEST(Nachbesprechung, PdfNurMitForceErsetzt) {
    Gespieltesspiel spiel(2, 3);
    const fs::path o = spiel.Ordner.Pfad();
    const fs::path datei = o / "nb.pdf";
    const CliErgebnis ohne = Cli(o, {"debrief"});
    EXPECT_EQ(ohne.Status, 2);
    EXPECT_NE(ohne.Fehler.find("debrief: erwartet -o DATEI"), std::string::npos);

    const CliErgebnis e = Cli(o, {"debrief", "--period", "2", "-o", datei.string()});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Aus, datei.string() + "\n");
    EXPECT_EQ(PdfSeitenzahl(datei), 2 + static_cast<int>(Messgroessen().size()));
    EXPECT_NE(PdfSeitentext(datei, 2).find("Rangfolge nach Periode 2"), std::string::npos);
    // Titled as the handout's files: course (the folder), what it is, the years shown.
    EXPECT_EQ(PdfDokumenttitel(datei), o.filename().string() + " - Nachbesprechung - Geschäftsjahre 2001 bis 2002");
    // The charts end at period 2: the table's head holds the periods 0 to 2.
    const std::string preis = PdfSeitentext(datei, 3);
    EXPECT_NE(preis.find("Periode"), std::string::npos);
    std::istringstream zeilen(preis);
    bool kopf = false;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter(zeile);
        std::vector<std::string> w;
        for (std::string x; woerter >> x;) w.push_back(x);
        if (!w.empty() && w[0] == "Periode" && w.size() > 1) {
            EXPECT_EQ(w, (std::vector<std::string>{"Periode", "0", "1", "2"}));
            kopf = true;
        }
    }
    EXPECT_TRUE(kopf) << preis;

    // An existing file stays as it is without --force.
    const std::string vorher = DateiInhalt(datei);
    const CliErgebnis wieder = Cli(o, {"debrief", "-o", datei.string()});
    EXPECT_EQ(wieder.Status, 2);
    EXPECT_NE(wieder.Fehler.find("gibt es schon; --force ersetzt sie"), std::string::npos);
    EXPECT_EQ(DateiInhalt(datei), vorher);
    ASSERT_EQ(Cli(o, {"debrief", "-o", datei.string(), "--force"}).Status, 0);
    EXPECT_NE(PdfSeitentext(datei, 2).find("Rangfolge nach Periode 3"), std::string::npos);
}

TEST(Nachbesprechung, OhneErgebnisseAbgelehnt) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "2", "--modify"}).Status, 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ranking"}, std::vector<std::string>{"debrief", "-o", (o / "x.pdf").string()}}) {
        const CliErgebnis e = Cli(o.Pfad(), args);
        EXPECT_EQ(e.Status, 2);
        EXPECT_NE(e.Fehler.find(args[0] + ": noch ist keine Periode berechnet"), std::string::npos) << e.Fehler;
    }
    EXPECT_FALSE(fs::exists(o / "x.pdf"));
    // Weights can be set before: they wait for the first results.
    const CliErgebnis g = Cli(o.Pfad(), {"ranking", "--weights", "Umsatz=1"});
    EXPECT_EQ(g.Status, 0) << g.Fehler;
    EXPECT_EQ(
        g.Aus,
        "Die Gewichte der Rangfolge sind gespeichert; eine Rangfolge gibt es, sobald eine Periode berechnet ist.\n");
}
