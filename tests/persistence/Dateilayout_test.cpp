// The bytes of every kind of data file, spelt out by hand in the documented
// order and compared with what is written; reading them back restores every
// value bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "Bytebauer.h"
#include "Landen.h"
#include "persistence/Datendateien.h"
#include "persistence/Objektstrom.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

// Builds the expected bytes of the data files by hand with Bytebauer and compares them with what
// stands on disk once Landen has returned true. SLErwartet and UNErwartet give whole files, header
// included; the first takes its value order from Block, the second from UNFolge, and the snapshot
// test reuses both without their headers. Fuellen puts NaN patterns into the records, so
// comparisons go by bits and not by float equality. Other tests turn the direction round: they
// hand the readers prepared files, among them one in the version-0 form, and check the restored
// values.
std::string Inhalt(const std::filesystem::path& p) {
    // Binary mode and istreambuf_iterator hand over the bytes unchanged, zero bytes and line ends
    // included; a file that cannot be opened gives an empty string.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Copies the four bytes of a value into a word without converting it, so NaN payloads survive and
// 1.0f comes out as 0x3F800000, not as 1.
template <typename T>
uint32_t Vier(const T& wert) {
    static_assert(sizeof(T) == 4);
    uint32_t u;
    std::memcpy(&u, &wert, 4);
    return u;
}

// The period block as the game-leader file lists it: the worker rates before
// the salaried ones, Verwaltung after TageProJahr, the three building kinds,
// the rates, and the extraordinary items pairwise per company.
void Block(Bytebauer& e, const TSLBlock& b) {
// Each use appends one field, so the list below is itself the file order: swapping two lines
// changes the expected file.
#define V(x) e.W32(Vier(b.x))
    V(Marktvolumen);
    V(Elastizitaet);
    V(LuG_P);
    V(Einstellungen_P);
    V(Entlassungen_k5_P);
    V(Entlassungen_g5_P);
    V(LuG_V);
    V(Einstellungen_V);
    V(Entlassungen_k5_V);
    V(Entlassungen_g5_V);
    V(UeberstdZuschlag);
    V(Ueberstd);
    V(Produktivitaet);
    V(RHB);
    V(ZukaufPreis);
    V(SonstKosten);
    V(SprungfixeKosten);
    V(TageProJahr);
    V(Verwaltung);
    V(nZettelAnschKosten);
    V(nSchlichtAnschKosten);
    V(nLaufzeitVorwerkKR);
    V(nFertAnschaffungsKosten);
    V(nFertLaufzeit);
    V(nFertLaufzeitKR);
    V(nFertKapazitaet);
    V(nFertPersonal);
    V(nFertSonstFixkosten);
    V(nFertResterloese);
    V(AkLageranbauten);
    V(ZeitLageranbauten);
    V(ZeitKRLageranbauten);
    V(KaLageranbauten);
    V(AkFertigungsgebaeude);
    V(ZeitFertigungsgebaeude);
    V(ZeitKRFertigungsgebaeude);
    V(KaFertigungsgebaeude);
    V(AkVerwaltungsgebaeude);
    V(ZeitVerwaltungsgebaeude);
    V(ZeitKRVerwaltungsgebaeude);
    V(KaVerwaltungsgebaeude);
    V(KurzfrKredite);
    V(LangfrKredite);
    V(Wertpapiere);
    V(StGewinn);
    V(StLohn);
    V(StDividende);
#undef V
    // With the 47 single fields above, the two arrays of six make 47 + 12 = 59 values, the count
    // Fuellen uses for a TSLBlock.
    for (int c = 0; c < 6; ++c) e.W32(Vier(b.aoErtraege[c])).W32(Vier(b.aoAufwendungen[c]));
}

// Length of the result: 34 bytes up to the first value, then 59 + 576 + 186 + 59 + 6 = 886 values
// of four bytes and the closing bracket, 3579 in all.
std::string SLErwartet(const TSLParameter& sl) {
    Bytebauer e;
    // Auf writes the version of the class, W32(1) the one of its base. Both numbers take two
    // bytes; a negative one goes out as its 16-bit pattern.
    e.Kopf().Auf("TSLParameter").W32(1).W16(sl.Periode).W16(sl.IniNummer);
    Block(e, sl);
    // The row index runs fastest although it is the middle one in memory: [0][0][0] is followed by
    // [0][1][0], and [0][0][1] comes after twelve rows.
    for (int s = 0; s < 8; ++s)
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 12; ++r) e.W32(Vier(sl.Periodenverlauf[s][r][c]));
    // Column by column again, 31 rows each. An element may hold a count or a float; Vier takes
    // either as plain bits.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 31; ++r) e.W32(Vier(sl.Firmendaten[r][c]));
    Block(e, sl.Altanlagenblock);
    for (uint32_t r : sl.Reserve) e.W32(r);
    return e.Zu().b;
}

// The company values in file order: declaration order, with the machine and
// building vintages interleaved (depreciation of slot i, then the count of
// slot i + 1), the cost centres regrouped and Fertigungsmenge repeated after
// WirkungFuE.
std::vector<std::pair<const Feldbeschreibung*, std::size_t>> UNFolge() {
    // Returns one entry per stored word: the field and the index within it. The order of
    // UNFelder() is the frame, and a few names act as anchors where a whole regrouped run is put
    // out. The entries point into that table, which therefore has to outlive the list.
    std::vector<std::pair<const Feldbeschreibung*, std::size_t>> f;
    auto wert = [&](const char* name, std::size_t i = 0) { f.emplace_back(UNFeld(name), i); };
    // Puts out one group: its head, then eight pairs, so 1 + 2 * 8 = 17 words. The machines alone
    // pass a schluss, which makes 18.
    auto gruppe = [&](const char* kopf, const char* anzahl, const char* afa, const char* schluss) {
        wert(kopf);
        wert(anzahl, 0);
        // Stops at slot 6 because each turn already puts out the count of the next slot; the last
        // depreciation has no successor and follows the loop.
        for (std::size_t i = 0; i < 7; ++i) {
            wert(afa, i);
            wert(anzahl, i + 1);
        }
        wert(afa, 7);
        if (schluss) wert(schluss);
    };
    // Fields that an anchor puts out. The loop skips them when it meets them in the table; a name
    // left out here would appear twice and lift the total above 287.
    const std::string_view inGruppen[] = {"NeueMaschinen",         "VorhandeneMaschinen", "AfaNeueMaschinen",
                                          "Lageranbauten",         "AfaLageranbauten",    "Fertigungsanbauten",
                                          "AfaFertigungsanbauten", "Verwaltungsanbauten", "AfaVerwaltungsanbauten",
                                          "VorwerkNachUmlage",     "FuEKosten",           "FuEUmlageVorwerk",
                                          "FuEUmlageWeberei",      "WebereiPrimaer",      "WebereiNachUmlage",
                                          "LagerPrimaer",          "LagerNachUmlage",     "VerwaltungPrimaer",
                                          "VerwaltungNachUmlage",  "VertriebPrimaer",     "VertriebNachUmlage"};
    for (const Feldbeschreibung& d : UNFelder()) {
        // Anchors are tested before the skip list, so a group lands where its anchor stands in the
        // table, wherever its other members are.
        if (d.Name == "Anlagen") gruppe("Anlagen", "NeueMaschinen", "AfaNeueMaschinen", "VorhandeneMaschinen");
        else if (d.Name == "LagerGebaeude") gruppe("LagerGebaeude", "Lageranbauten", "AfaLageranbauten", nullptr);
        else if (d.Name == "FertigungsGebaeude")
            gruppe("FertigungsGebaeude", "Fertigungsanbauten", "AfaFertigungsanbauten", nullptr);
        else if (d.Name == "VerwaltungsGebaeude")
            gruppe("VerwaltungsGebaeude", "Verwaltungsanbauten", "AfaVerwaltungsanbauten", nullptr);
        else if (d.Name == "VorwerkPrimaer")
            for (const char* n :
                 {"FuEKosten", "FuEUmlageVorwerk", "FuEUmlageWeberei", "VorwerkPrimaer", "WebereiPrimaer",
                  "LagerPrimaer", "VerwaltungPrimaer", "VertriebPrimaer", "VorwerkNachUmlage", "WebereiNachUmlage",
                  "LagerNachUmlage", "VerwaltungNachUmlage", "VertriebNachUmlage"})
                wert(n);
        else if (std::find(std::begin(inGruppen), std::end(inGruppen), d.Name) != std::end(inGruppen)) continue;
        else {
            for (std::size_t i = 0; i < d.Anzahl; ++i) f.emplace_back(&d, i);
            // Fertigungsmenge has already gone out at its own place, number 17. This entry for the
            // same field is number 27 and turns 286 values into 287 words.
            if (d.Name == "WirkungFuE") wert("Fertigungsmenge");
        }
    }
    return f;
}

std::string UNErwartet(const TUNParameter& un) {
    Bytebauer e;
    e.Kopf().Auf("TUNParameter").W32(1).W16(un.Periode).W16(un.Unternehmen);
    for (auto [f, i] : UNFolge()) e.W32(LeseBits(FeldZeiger(un, *f, i)));
    return e.Zu().b;
}

}  // namespace

TEST(Dateilayout, SpielleitungsdateiWertFuerWert) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TSLParameter sl{LeerFuerLeser{}};
    Fuellen(sl);
    // The 5 goes into the file name; the record keeps the Periode that Fuellen gave it, 0xC003,
    // and that is what the file must contain.
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { SLDateiVormerken(satz, sl, 5); }));
    const std::string datei = Inhalt(ordner / "leitung5.dat");
    EXPECT_EQ(datei.size(), 3579u);
    EXPECT_EQ(datei, SLErwartet(sl));
    EXPECT_TRUE(m.Liste.empty());
}

TEST(Dateilayout, UnternehmensdateiWertFuerWert) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TUNParameter un{LeerFuerLeser{}};
    Fuellen(un);
    un.Fertigungsmenge = 12.5f;
    // Small numbers replace the pattern so that the four bytes checked at the end can be read off.
    // They start at byte 30: header 5, bracket 1, name 16, two versions of 4.
    un.Periode = 3;
    un.Unternehmen = 4;
    // Guards the expectation itself: 286 record values and the repeated one. A field added to the
    // table or put out twice changes this count.
    ASSERT_EQ(UNFolge().size(), 287u);
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { UNDateiVormerken(satz, un, 4, 3); }));
    const std::string datei = Inhalt(ordner / "untern43.dat");
    EXPECT_EQ(datei.size(), 1183u);
    EXPECT_EQ(datei, UNErwartet(un));
    // Periode and Unternehmen follow the base class version.
    EXPECT_EQ(datei.substr(30, 4), std::string("\x03\x00\x04\x00", 4));
}

TEST(Dateilayout, StartdateiMitWindows1252Namen) {
    TempOrdner ordner;
    Meldungsrekorder m;
    // The last text is split because a hex escape takes every hex digit that follows, so the d
    // would become part of it. In Windows-1252 the byte 0xFC is one character, which makes the
    // lengths 10 and 8.
    const TPeriodenData d{4,
                          1,
                          6,
                          true,
                          "Dr. M\xFCller",
                          "Aula S\xFC"
                          "d"};
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { StartdatenVormerken(satz, d); }));
    Bytebauer e;
    // The truth value is a 32-bit word, unlike the three 16-bit numbers before it. No base version
    // follows the class version here.
    e.Kopf().Auf("TPeriodenData").W16(4).W16(1).W16(6).W32(1).Text(d.Dozent).Text(d.Veranstaltungsort).Zu();
    const std::string datei = Inhalt(ordner / "start.dat");
    // 46 = header 5, bracket 1, name 17, version 4, numbers 6, truth value 4, two text lengths 8,
    // bracket 1; with 18 bytes of text the file has 64.
    EXPECT_EQ(datei.size(), 46u + d.Dozent.size() + d.Veranstaltungsort.size());
    EXPECT_EQ(datei, e.b);
}

TEST(Dateilayout, SchnappschussMitZeigernUndNummern) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TSLParameter sl{LeerFuerLeser{}};
    TUNParameter a{LeerFuerLeser{}}, b{LeerFuerLeser{}};
    Fuellen(sl, 1);
    Fuellen(a, 2);
    Fuellen(b, 3);
    // The same company twice and a missing one: number 2 again, then 00.
    const TUNParameter* firmen[] = {&a, &b, &a, nullptr};
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { SchnappschussVormerken(satz, sl, firmen); }));
    Bytebauer e;
    e.Kopf().B(2);
    // substr(5) takes off the header each single file brings along, since the stream has just one.
    // The byte 2 announces an object in full; objects are numbered in the order stored, so sl is
    // 1, a is 2 and b is 3.
    e.Zeichen(SLErwartet(sl).substr(5)).B(2).Zeichen(UNErwartet(a).substr(5)).B(2).Zeichen(UNErwartet(b).substr(5));
    // The byte 1 with a 32-bit number points back to an object already stored, here a; the byte 0
    // is a null pointer.
    e.B(1).W32(2).B(0);
    EXPECT_EQ(Inhalt(ordner / "temp.dat"), e.b);

    // The number of companies has to be passed in, because the file does not hold it.
    auto s = SchnappschussLesen(ordner.Pfad(), 4, m);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Lesefehler);
    ASSERT_TRUE(s->Spielleitung);
    EXPECT_TRUE(Gleich(*s->Spielleitung, sl));
    ASSERT_EQ(s->Firmen.size(), 4u);
    ASSERT_TRUE(s->Firmen[0] && s->Firmen[1] && s->Firmen[2]);
    EXPECT_TRUE(Gleich(*s->Firmen[0], a));
    EXPECT_TRUE(Gleich(*s->Firmen[1], b));
    EXPECT_TRUE(Gleich(*s->Firmen[2], a));
    // A null pointer comes back as an empty slot and does not set Lesefehler.
    EXPECT_FALSE(s->Firmen[3]);
    EXPECT_TRUE(m.Liste.empty());
}

TEST(Dateilayout, RundreiseBitFuerBit) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TSLParameter sl{LeerFuerLeser{}};
    // The starts 11 and 5000 differ by 4989, which is 1 modulo 4, so Muster takes another case for
    // the same slot: the first word is an ordinary float here and a quiet NaN in sl2.
    Fuellen(sl, 11);
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { SLDateiVormerken(satz, sl, 0); }));
    TSLParameter sl2{LeerFuerLeser{}};
    Fuellen(sl2, 5000);  // every value different before reading
    EXPECT_TRUE(SLDateiLesen(ordner.Pfad(), sl2, 0, m));
    EXPECT_TRUE(Gleich(sl, sl2));

    TUNParameter un{LeerFuerLeser{}};
    Fuellen(un, 17);
    // The record's own numbers, 0x8115 and 0x9316, are unrelated to the 5 and 6 of the file name;
    // reading must bring back the stored ones.
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { UNDateiVormerken(satz, un, 5, 6); }));
    TUNParameter un2{LeerFuerLeser{}};
    Fuellen(un2, 6000);
    EXPECT_TRUE(UNDateiLesen(ordner.Pfad(), un2, 5, 6, m));
    EXPECT_TRUE(Gleich(un, un2));

    const TPeriodenData d{7, 1, 3, false, "", "Hörsaal"};
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { StartdatenVormerken(satz, d); }));
    // Each field starts out different from d, so one that the reader left alone would show. The
    // empty name in d covers a text of length 0.
    TPeriodenData d2{1, 0, 1, true, "x", "y"};
    ASSERT_TRUE(StartdatenLesen(ordner.Pfad(), d2, m));
    EXPECT_EQ(d2.Periodennummer, 7);
    EXPECT_EQ(d2.Reserviert, 1);
    EXPECT_EQ(d2.AnzahlUnternehmen, 3);
    EXPECT_FALSE(d2.Abgeschlossen);
    EXPECT_EQ(d2.Dozent, "");
    EXPECT_EQ(d2.Veranstaltungsort, "Hörsaal");
    EXPECT_TRUE(m.Liste.empty());
}

TEST(Dateilayout, ZweiteFertigungsmengeGiltBeimLesen) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TUNParameter un{LeerFuerLeser{}};
    Fuellen(un);
    un.Fertigungsmenge = 1.0f;
    // Built by hand, because a regular save puts the same value at both places.
    std::string datei = UNErwartet(un);
    // The second copy stands right after WirkungFuE.
    const auto folge = UNFolge();
    // WirkungFuE is number 26, so the second copy starts at byte 34 + 4 * 27 = 142. The first,
    // number 17 at byte 102, keeps 1.0f.
    std::size_t k = 0;
    while (folge[k].first->Name != "WirkungFuE") ++k;
    const std::size_t zweite = 34 + 4 * (k + 1);
    ASSERT_EQ(datei.substr(zweite, 4), std::string("\x00\x00\x80\x3F", 4));
    datei.replace(zweite, 4, std::string("\x00\x00\x00\x40", 4));  // 2.0f
    ordner.Schreiben("untern00.dat", datei);
    TUNParameter gelesen{LeerFuerLeser{}};
    UNDateiLesen(ordner.Pfad(), gelesen, 0, 0, m);
    // The later word wins, and the disagreement between the two copies causes no message.
    EXPECT_EQ(gelesen.Fertigungsmenge, 2.0f);
    EXPECT_TRUE(m.Liste.empty());
}

TEST(Dateilayout, StartdatenWahrheitswertNichtNullIstWahr) {
    TempOrdner ordner;
    Meldungsrekorder m;
    Bytebauer e;
    // 0x100 has a zero lowest byte, so a reader that looked at that byte alone would take the
    // value for false.
    e.Kopf().Auf("TPeriodenData").W16(2).W16(1).W16(6).W32(0x100).Text("a").Text("b").Zu();
    ordner.Schreiben("start.dat", e.b);
    TPeriodenData d;
    ASSERT_TRUE(StartdatenLesen(ordner.Pfad(), d, m));
    EXPECT_TRUE(d.Abgeschlossen);
}

// Where single company values stand in the file, counted by hand from the
// documented order (value number k at byte 34 + 4k: header 5, "[" 1, name 16,
// class version 4, base version 4, Periode 2, Unternehmen 2).
TEST(Dateilayout, UnternehmenswerteAnIhrenPlaetzen) {
    // The places are typed in as numbers and the values fetched by address, without UNFolge or the
    // field table, so an error in those cannot hide itself here.
    TUNParameter un{LeerFuerLeser{}};
    Fuellen(un);
    struct Platz {
        const char* Name;
        const void* Wert;
        std::size_t Nummer;
    };
#define P(feld, nummer) \
    Platz { #feld, &un.feld, nummer }
    // Many entries sit at the seams where a shifted order would show, such as the starts and ends
    // of groups. NeueMaschinen[1] is number 45, so its bytes begin at 34 + 180 = 214.
    const Platz plaetze[] = {
        P(Preis, 0),
        P(GeplanteDivid, 16),
        P(Fertigungsmenge, 17),
        P(WirkungFuE, 26),
        Platz{"Fertigungsmenge (zweites Mal)", &un.Fertigungsmenge, 27},
        P(FertigungspersonalAnfang, 28),
        P(Verwaltungspersonal, 41),
        P(Anlagen, 42),
        P(NeueMaschinen[0], 43),
        P(AfaNeueMaschinen[0], 44),
        P(NeueMaschinen[1], 45),
        P(AfaNeueMaschinen[6], 56),
        P(NeueMaschinen[7], 57),
        P(AfaNeueMaschinen[7], 58),
        P(VorhandeneMaschinen, 59),
        P(Maschinenauslastung, 60),
        P(MaterialAnfang, 61),
        P(Herstella_pro_Stck, 76),
        P(LagerGebaeude, 77),
        P(Lageranbauten[0], 78),
        P(AfaLageranbauten[0], 79),
        P(Lageranbauten[1], 80),
        P(Lageranbauten[7], 92),
        P(AfaLageranbauten[7], 93),
        P(FertigungsGebaeude, 94),
        P(Fertigungsanbauten[0], 95),
        P(AfaFertigungsanbauten[0], 96),
        P(AfaFertigungsanbauten[7], 110),
        P(VerwaltungsGebaeude, 111),
        P(Verwaltungsanbauten[0], 112),
        P(Verwaltungsanbauten[7], 126),
        P(AfaVerwaltungsanbauten[7], 127),
        P(Gebaeude, 128),
        P(Bilanzsumme, 144),
        P(Umsatzerloese, 145),
        P(SummeDividende, 189),
        P(Kassenanfangsbestand, 190),
        P(Ausschuettung, 203),
        P(Finanzsaldo, 204),
        P(KostenRHB, 205),
        P(Materialeinzelkosten, 257),
        P(FuEKosten, 258),
        P(FuEUmlageVorwerk, 259),
        P(FuEUmlageWeberei, 260),
        P(VorwerkPrimaer, 261),
        P(WebereiPrimaer, 262),
        P(LagerPrimaer, 263),
        P(VerwaltungPrimaer, 264),
        P(VertriebPrimaer, 265),
        P(VorwerkNachUmlage, 266),
        P(WebereiNachUmlage, 267),
        P(LagerNachUmlage, 268),
        P(VerwaltungNachUmlage, 269),
        P(VertriebNachUmlage, 270),
        P(HerstellkostenGesamt, 271),
        P(FertigungseinzelkostenProM, 272),
        P(ZuschlagVertrieb, 286),
    };
#undef P
    TempOrdner ordner;
    Meldungsrekorder m;
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { UNDateiVormerken(satz, un, 0, 0); }));
    const std::string datei = Inhalt(ordner / "untern00.dat");
    // The size is settled first, so that each substr below stays inside the file.
    ASSERT_EQ(datei.size(), 34u + 4 * 287 + 1);
    for (const Platz& p : plaetze)
        EXPECT_EQ(datei.substr(34 + 4 * p.Nummer, 4), std::string(static_cast<const char*>(p.Wert), 4))
            << p.Name << " as value " << p.Nummer;
}

// A game-leader file without the stream header (version 0) carries every
// integer and unsigned value as a 16-bit word and every float as its four
// bytes, without class versions.
TEST(Dateilayout, SpielleitungsdateiVersion0) {
    TSLParameter erwartet{LeerFuerLeser{}};
    Bytebauer e;
    e.Auf0("TSLParameter").W16(3).W16(2);  // Periode, IniNummer
    erwartet.Periode = 3;
    erwartet.IniNummer = 2;
    // One counter feeds all values after the two numbers, so each is distinct and one read at the
    // wrong place is noticed. The last is 886, which fits a 16-bit word with or without a sign.
    uint16_t zaehler = 1;
    const auto ganz = [&](auto& feld) {
        feld = zaehler;
        e.W16(zaehler++);
    };
    // The added half sets floats apart from whole numbers: Marktvolumen gets 1.5, Elastizitaet
    // 2.5, then LuG_P the whole number 3. The sums are exact in a float.
    const auto gleit = [&](float& feld) {
        feld = 0.5f + zaehler++;
        e.Roh(&feld, 4);
    };
    // The order is that of Block, but here the type matters too: a whole number takes two bytes
    // and a float four, so one wrong choice shifts everything behind it.
    const auto block = [&](TSLBlock& b) {
        gleit(b.Marktvolumen);
        gleit(b.Elastizitaet);
        ganz(b.LuG_P);
        ganz(b.Einstellungen_P);
        ganz(b.Entlassungen_k5_P);
        ganz(b.Entlassungen_g5_P);
        ganz(b.LuG_V);
        ganz(b.Einstellungen_V);
        ganz(b.Entlassungen_k5_V);
        ganz(b.Entlassungen_g5_V);
        gleit(b.UeberstdZuschlag);
        ganz(b.Ueberstd);
        ganz(b.Produktivitaet);
        gleit(b.RHB);
        gleit(b.ZukaufPreis);
        gleit(b.SonstKosten);
        gleit(b.SprungfixeKosten);
        gleit(b.TageProJahr);
        gleit(b.Verwaltung);
        ganz(b.nZettelAnschKosten);
        ganz(b.nSchlichtAnschKosten);
        ganz(b.nLaufzeitVorwerkKR);
        ganz(b.nFertAnschaffungsKosten);
        ganz(b.nFertLaufzeit);
        ganz(b.nFertLaufzeitKR);
        gleit(b.nFertKapazitaet);
        gleit(b.nFertPersonal);
        gleit(b.nFertSonstFixkosten);
        ganz(b.nFertResterloese);
        ganz(b.AkLageranbauten);
        ganz(b.ZeitLageranbauten);
        ganz(b.ZeitKRLageranbauten);
        ganz(b.KaLageranbauten);
        ganz(b.AkFertigungsgebaeude);
        ganz(b.ZeitFertigungsgebaeude);
        ganz(b.ZeitKRFertigungsgebaeude);
        ganz(b.KaFertigungsgebaeude);
        ganz(b.AkVerwaltungsgebaeude);
        ganz(b.ZeitVerwaltungsgebaeude);
        ganz(b.ZeitKRVerwaltungsgebaeude);
        ganz(b.KaVerwaltungsgebaeude);
        gleit(b.KurzfrKredite);
        gleit(b.LangfrKredite);
        gleit(b.Wertpapiere);
        gleit(b.StGewinn);
        gleit(b.StLohn);
        gleit(b.StDividende);
        for (int c = 0; c < 6; ++c) {
            gleit(b.aoErtraege[c]);
            gleit(b.aoAufwendungen[c]);
        }
    };
    block(erwartet);
    for (int s = 0; s < 8; ++s)
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 12; ++r) gleit(erwartet.Periodenverlauf[s][r][c]);
    // Firmendaten rows 7 to 12 are counts, the others floats.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 31; ++r) {
            // The row decides which member is set and how wide it is: [6][0] gets 642.5, [7][0]
            // the count 643.
            if (r >= 7 && r <= 12) ganz(erwartet.Firmendaten[r][c].Anzahl);
            else gleit(erwartet.Firmendaten[r][c].Gleitkomma);
        }
    block(erwartet.Altanlagenblock);
    for (uint32_t& r : erwartet.Reserve) ganz(r);
    e.Zu();

    TempOrdner ordner;
    ordner.Schreiben("leitung0.dat", e.b);
    Meldungsrekorder m;
    TSLParameter gelesen{LeerFuerLeser{}};
    // Fills the target with other bits first. Their upper halves are not zero, so a reader that
    // stored just the 16 bits it found would not pass.
    Fuellen(gelesen, 77);
    SLDateiLesen(ordner.Pfad(), gelesen, 0, m);
    EXPECT_TRUE(m.Liste.empty());
    EXPECT_TRUE(Gleich(gelesen, erwartet));
}
