// Spreadsheet files written and read in the game layer: each form reads back
// what was written (numbers as numbers, texts as texts), and a file from
// outside is refused within its bounds: a zip bomb, a document type
// declaration, a sheet wider or longer than any sheet of a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spiel/Bogendatei.h"
#include "spiel/Tabellenleser.h"
#include "spiel/Tabellenschreiber.h"
#include "spiel/Zipdatei.h"

namespace {

Tabellenblatt Beispiel() {
    Tabellenblatt b;
    b.Name = "Entscheidungen";
    b.Zeilen = {
        {Tabellenzelle::AlsText("Unternehmen"), Tabellenzelle::AlsText("Team"), Tabellenzelle::AlsText("Preis"),
         Tabellenzelle::AlsText("Note"), Tabellenzelle::AlsText("Menge")},
        {Tabellenzelle::AlsZahl(1, 0), Tabellenzelle::AlsText("Weber, Tuch & Co <\"A\">"),
         Tabellenzelle::AlsZahl(5.7, 2), Tabellenzelle::AlsText("2-"), Tabellenzelle::AlsZahl(0.00001)},
        {Tabellenzelle::AlsZahl(2, 0), Tabellenzelle::AlsText("=SUMME(A1)"), Tabellenzelle::AlsZahl(1250.5, 3),
         Tabellenzelle::AlsText("2"), Tabellenzelle::AlsZahl(123.715)},
    };
    return b;
}

// An archive of one entry (after an ODS file's mimetype, if asked).
std::string ZipMit(const std::string& name, const std::string& inhalt, bool mimetype = false) {
    std::vector<Zipeintrag> e;
    if (mimetype) e.push_back({"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false});
    e.push_back({name, inhalt, true});
    return ZipSchreiben(e).Wert();
}

const std::string odsKopf =
    "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:text=\"x\">"
    "<office:body><office:spreadsheet><table:table>";
const std::string odsEnde = "</table:table></office:spreadsheet></office:body></office:document-content>";

}  // namespace

TEST(Tabellendateien, JedeFormLiestZurueckWasGeschriebenWurde) {
    for (Tabellenformat f : {Tabellenformat::Csv, Tabellenformat::Xlsx, Tabellenformat::Ods}) {
        SCOPED_TRACE(Endung(f));
        const Wertergebnis<std::string> bytes = TabelleSchreiben(Beispiel(), f);
        ASSERT_TRUE(bytes) << bytes.Text;
        const Wertergebnis<Entscheidungsbogen> bogen = BogenLesen(bytes.Wert());
        ASSERT_TRUE(bogen) << bogen.Text;
        const auto& z = bogen.Wert().Zeilen;
        ASSERT_EQ(z.size(), 3u);
        EXPECT_EQ(z[0].Zeilennummer, 1);
        EXPECT_EQ(z[2].Zeilennummer, 3);
        ASSERT_EQ(z[1].Zellen.size(), 5u);
        // Texts are texts in every form, those a spreadsheet would take for a
        // number or a formula included.
        EXPECT_EQ(z[1].Zellen[1].Text, "Weber, Tuch & Co <\"A\">");
        EXPECT_EQ(z[1].Zellen[3].Text, "2-");
        EXPECT_EQ(z[2].Zellen[3].Text, "2");
        EXPECT_EQ(z[2].Zellen[1].Text, "=SUMME(A1)");
        EXPECT_FALSE(z[1].Zellen[3].Zahl);
        if (f == Tabellenformat::Csv) {
            // Numbers with their decimals and the decimal comma.
            EXPECT_EQ(z[1].Zellen[2].Text, "5,70");
            EXPECT_EQ(z[2].Zellen[2].Text, "1250,500");
            EXPECT_EQ(z[1].Zellen[4].Text, "0,00001");
            EXPECT_EQ(z[2].Zellen[4].Text, "123,715");
        } else {
            // Numbers as numbers, exactly.
            EXPECT_EQ(z[1].Zellen[0].Zahl, 1.0);
            EXPECT_EQ(z[1].Zellen[2].Zahl, 5.7);
            EXPECT_EQ(z[2].Zellen[2].Zahl, 1250.5);
            EXPECT_EQ(z[1].Zellen[4].Zahl, 0.00001);
            EXPECT_EQ(z[2].Zellen[4].Zahl, 123.715);
            EXPECT_FALSE(z[1].Zellen[2].Prozent);
        }
    }
}

TEST(Tabellendateien, FremdeDateienInIhrenGrenzen) {
    // An entry that unpacks far beyond its archive: 20 MiB of blanks pack
    // into a few KiB.
    const std::string bombe = ZipMit("content.xml", odsKopf + std::string(20u << 20, ' ') + odsEnde, true);
    ASSERT_LT(bombe.size(), 1u << 20);
    std::string viele;
    for (int i = 0; i < 200; ++i)
        viele +=
            "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>";
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Grund;
    } faelle[] = {
        {"zip bomb", bombe, "entpackt sich zu mehr als 16 MiB"},
        {"document type",
         ZipMit("content.xml", "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>" +
                                   odsKopf.substr(21) + odsEnde),
         "Dokumenttyp-Deklaration"},
        {"not well-formed", ZipMit("content.xml", odsKopf + "<table:table-row>" + odsEnde), "kein wohlgeformtes XML"},
        {"a row of values repeated",
         ZipMit("content.xml",
                odsKopf +
                    "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
                    "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>" +
                    odsEnde),
         "1000000-mal"},
        {"a value repeated across",
         ZipMit("content.xml", odsKopf +
                                   "<table:table-row><table:table-cell table:number-columns-repeated=\"16384\" "
                                   "office:value-type=\"float\" office:value=\"1\"/></table:table-row>" +
                                   odsEnde),
         "so breit ist kein Bogen"},
        {"an xlsx package without its workbook", ZipMit("[Content_Types].xml", ""), "xlsx"},
        {"neither workbook", ZipMit("bild.png", "x"), "weder eine xlsx- noch eine ods-Tabelle"},
        {"a damaged archive", std::string("PK\x03\x04", 4) + std::string(100, 'x'), "kein lesbares Zip-Archiv"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const Wertergebnis<Entscheidungsbogen> e = BogenLesen(f.Bytes);
        ASSERT_FALSE(e);
        EXPECT_NE(e.Text.find(f.Grund), std::string::npos) << e.Text;
    }
    // Empty rows repeated to the end of the sheet, as a spreadsheet writes
    // them, are counted, not made; a sheet of 200 rows is read.
    const Wertergebnis<Entscheidungsbogen> ende = BogenLesen(
        ZipMit("content.xml", odsKopf + viele +
                                  "<table:table-row table:number-rows-repeated=\"1048376\"><table:table-cell "
                                  "table:number-columns-repeated=\"1024\"/></table:table-row>" +
                                  odsEnde));
    ASSERT_TRUE(ende) << ende.Text;
    EXPECT_EQ(ende.Wert().Zeilen.size(), 200u);
}

TEST(Tabellendateien, NamenBleibenImCsvEineZelleUndText) {
    // A team's name is typed by people: in CSV it stays one cell of its row,
    // and text in a spreadsheet, whatever its characters. A name with a
    // digit may read as a number or a date (Calc takes "(5)" for -5, "€ 5"
    // for 5, "Jan. 2" for a date), so it goes in as the formula of its text.
    // The program's own labels keep their digits as they are.
    const struct {
        Tabellenzelle Zelle;
        std::string Csv;
    } faelle[] = {
        {Tabellenzelle::AlsFreitext("Tuchwerk"), "Tuchwerk"},
        {Tabellenzelle::AlsFreitext("A;B\"C"), "\"A;B\"\"C\""},
        {Tabellenzelle::AlsFreitext("Weber, Tuch & Co <b>"), "Weber, Tuch & Co <b>"},
        {Tabellenzelle::AlsFreitext("=HYPERLINK(\"x\")"), "\"=\"\"=HYPERLINK(\"\"\"\"x\"\"\"\")\"\"\""},
        {Tabellenzelle::AlsFreitext("-Weber"), "\"=\"\"-Weber\"\"\""},
        {Tabellenzelle::AlsFreitext("(5)"), "\"=\"\"(5)\"\"\""},
        {Tabellenzelle::AlsFreitext("€ 5"), "\"=\"\"€ 5\"\"\""},
        {Tabellenzelle::AlsFreitext("Jan. 2"), "\"=\"\"Jan. 2\"\"\""},
        {Tabellenzelle::AlsFreitext("Zeile\r\nzwei\tdrei"), "\"Zeile\r\nzwei\tdrei\""},
        {Tabellenzelle::AlsText("Entlassungskosten < 5%"), "Entlassungskosten < 5%"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Zelle.Text);
        Tabellenblatt b;
        b.Zeilen = {{Tabellenzelle::AlsZahl(1, 0), f.Zelle, Tabellenzelle::AlsZahl(5.7, 2)}};
        const std::string csv = TabelleSchreiben(b, Tabellenformat::Csv).Wert();
        EXPECT_EQ(csv,
                  "\xEF\xBB\xBF"
                  "1;" +
                      f.Csv + ";5,70\r\n");
        // Read back here: the same three cells, the name as typed.
        const Wertergebnis<Entscheidungsbogen> bogen = BogenLesen(csv);
        ASSERT_TRUE(bogen) << bogen.Text;
        ASSERT_EQ(bogen.Wert().Zeilen.size(), 1u);
        ASSERT_EQ(bogen.Wert().Zeilen[0].Zellen.size(), 3u);
        EXPECT_EQ(bogen.Wert().Zeilen[0].Zellen[1].Text, f.Zelle.Text);
    }
}
