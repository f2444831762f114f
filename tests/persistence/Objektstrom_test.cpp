// The object stream codec: header, state word, texts, object frames, pointer
// numbering, version-0 streams and the class registry.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Bytebauer.h"
#include "persistence/Klassenregister.h"
#include "persistence/Objektstrom.h"

namespace {

// A "TParameter" object: frame with the 16-bit Periode as its only data.
std::string ParameterRahmen(uint16_t periode) {
    // Gives only the frame, without the stream header and without the mark of a pointer. The tests
    // build both kinds of entry from it: B(2) and the frame for a new object behind a pointer, the
    // bare frame for an object written by reference.
    Bytebauer e;
    return e.Auf("TParameter").W16(periode).Zu().b;
}

std::string OhneKopf(const Ausgabestrom& s) { return s.Bytes().substr(5); }

struct Fremd final : TStreamableBase {};

}  // namespace

TEST(Objektstrom, Kopf) {
    struct Fall {
        const char* name;
        std::string daten;
        uint8_t zustand;
        uint32_t version;
        uint8_t naechstesByte;  // what a following byte read gives
    };
    // The header is 0x3A and a 32-bit version, low byte first: 01 01 00 00 is 257. Data that
    // starts otherwise is version 0, and its first byte stays to be read, here 'X'. A header that
    // breaks off after 0x3A is a failure, while empty data is merely at its end. The length is
    // passed to std::string because the header contains zero bytes.
    const Fall faelle[] = {
        {"leer", "", strombits::Eof, 0, 0},
        {"ohne Kopf", "X", 0, 0, 'X'},
        {"mit Kopf", std::string("\x3A\x01\x01\x00\x00\x07", 6), 0, 257, 7},
        {"Kopf abgeschnitten", std::string("\x3A\x01\x01", 3), strombits::Fail, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Eingabestrom s(f.daten);
        EXPECT_EQ(s.Zustand(), f.zustand);
        EXPECT_EQ(s.Version(), f.version);
        EXPECT_EQ(s.LeseByte(), f.naechstesByte);
    }
    EXPECT_EQ(Ausgabestrom().Bytes(), std::string("\x3A\x01\x01\x00\x00", 5));
}

TEST(Objektstrom, NachFehlerGeschiehtNichtsMehr) {
    Eingabestrom s(Bytebauer().Kopf().W16(0x1234).B(9).b);
    EXPECT_EQ(s.LeseWort32(), 0u);  // three bytes are left, four are asked
    EXPECT_EQ(s.Zustand(), strombits::Fail);
    EXPECT_EQ(s.LeseByte(), 0u);
    EXPECT_EQ(s.LeseText(), "");
    TParameter p;
    p.Periode = 5;
    EXPECT_FALSE(s.LeseObjekt(p));
    EXPECT_EQ(p.Periode, 5);
}

TEST(Objektstrom, Texte) {
    Ausgabestrom a;
    a.SchreibeText("");
    a.SchreibeText("\xC4rger");
    EXPECT_EQ(OhneKopf(a), Bytebauer().W32(0).Text("\xC4rger").b);

    // The program writes no null text, but a file may hold one: the length
    // 0xFFFFFFFF.
    Eingabestrom e(a.Bytes() + Bytebauer().W32(0xFFFFFFFF).b);
    bool null = true;
    EXPECT_EQ(e.LeseText(&null), "");
    EXPECT_FALSE(null);
    EXPECT_EQ(e.LeseText(&null), "\xC4rger");
    EXPECT_EQ(e.LeseText(&null), "");
    EXPECT_TRUE(null);
    EXPECT_TRUE(e.Gut());

    // Version 0: one length byte, 0xFF is the null text.
    Eingabestrom alt(Bytebauer().B(3).Zeichen("abc").B(0xFF).B(0).b);
    EXPECT_EQ(alt.LeseText(), "abc");
    EXPECT_EQ(alt.LeseText(&null), "");
    EXPECT_TRUE(null);
    EXPECT_EQ(alt.LeseText(&null), "");
    EXPECT_FALSE(null);
    EXPECT_TRUE(alt.Gut());

    // A length beyond the end of the data fails without taking anything.
    for (uint32_t laenge : {4u, 0x7FFFFFFFu, 0xFFFFFFFEu}) {
        SCOPED_TRACE(laenge);
        Eingabestrom s(Bytebauer().Kopf().W32(laenge).Zeichen("abc").b);
        EXPECT_EQ(s.LeseText(), "");
        EXPECT_EQ(s.Zustand(), strombits::Fail);
    }
}

TEST(Objektstrom, NummernBeimSchreiben) {
    TParameter a, b;
    a.Periode = 1;
    b.Periode = 2;
    {
        SCOPED_TRACE("zweimal derselbe Zeiger");
        Ausgabestrom s;
        s.SchreibeZeiger(&a);
        s.SchreibeZeiger(&a);
        s.SchreibeZeiger(nullptr);
        // The first write puts mark 2 and the whole frame and makes a number 1, the second only
        // mark 1 with that number. A null pointer is the single byte 0.
        EXPECT_EQ(OhneKopf(s), Bytebauer().B(2).Zeichen(ParameterRahmen(1)).B(1).W32(1).B(0).b);
    }
    {
        SCOPED_TRACE("erst Verweis, dann Zeiger");
        Ausgabestrom s;
        // Writing by reference puts no mark, but a still becomes number 1, so the later pointer to
        // it is written as a reference back.
        s.SchreibeObjekt(a);
        s.SchreibeZeiger(&b);
        s.SchreibeZeiger(&a);
        s.SchreibeZeiger(&b);
        EXPECT_EQ(OhneKopf(s),
                  Bytebauer().Zeichen(ParameterRahmen(1)).B(2).Zeichen(ParameterRahmen(2)).B(1).W32(1).B(1).W32(2).b);
    }
    {
        // Each write by reference takes a number, as the reader enters each
        // object it reads: a, a again, b are numbers 1, 2, 3.
        SCOPED_TRACE("zweimal als Verweis");
        Ausgabestrom s;
        s.SchreibeObjekt(a);
        s.SchreibeObjekt(a);
        s.SchreibeZeiger(&b);
        s.SchreibeZeiger(&b);
        EXPECT_EQ(OhneKopf(s), Bytebauer()
                                   .Zeichen(ParameterRahmen(1))
                                   .Zeichen(ParameterRahmen(1))
                                   .B(2)
                                   .Zeichen(ParameterRahmen(2))
                                   .B(1)
                                   .W32(3)
                                   .b);
        Eingabestrom e(s.Bytes());
        TParameter x, y;
        ASSERT_TRUE(e.LeseObjekt(x));
        ASSERT_TRUE(e.LeseObjekt(y));
        // This object gets number 3 in the reader as well. Had the writer not counted the second
        // a, it would have written 2 for the repeat, and the reader would have returned y.
        TStreamableBase* neu = e.LeseZeiger();
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(e.LeseZeiger(), neu) << "the repeat names b, not the second a";
    }
}

TEST(Objektstrom, ZeigerBeimLesen) {
    const std::string daten =
        Bytebauer().Kopf().Zeichen(ParameterRahmen(4)).B(2).Zeichen(ParameterRahmen(6)).B(1).W32(2).B(1).W32(1).B(0).b;
    Eingabestrom s(daten);
    TParameter ziel;
    ASSERT_TRUE(s.LeseObjekt(ziel));
    EXPECT_EQ(ziel.Periode, 4);
    TStreamableBase* neu = s.LeseZeiger();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(dynamic_cast<TParameter&>(*neu).Periode, 6);
    EXPECT_EQ(s.LeseZeiger(), neu);
    // Number 1 is the object the caller read into, so the stream hands out the address of ziel
    // itself. ziel must live as long as such pointers are used.
    EXPECT_EQ(s.LeseZeiger(), &ziel);
    EXPECT_EQ(s.LeseZeiger(), nullptr);
    EXPECT_TRUE(s.Gut());

    struct Fall {
        const char* name;
        std::string daten;
    };
    const Fall faelle[] = {
        {"Nummer 0", Bytebauer().Kopf().B(1).W32(0).b},
        {"Nummer nicht gelesen", Bytebauer().Kopf().B(2).Zeichen(ParameterRahmen(1)).B(1).W32(2).b},
        {"unbekannte Marke", Bytebauer().Kopf().B(3).b},
        {"Marke fehlt", Bytebauer().Kopf().b},
        {"andere Klasse", Bytebauer().Kopf().B(2).Zeichen(ParameterRahmen(1)).b},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Eingabestrom e(f.daten);
        // nullptr also stands for a null pointer that was written, which leaves the stream good as
        // above. Only the state tells a failure apart.
        EXPECT_EQ(e.LeseZeigerAuf<TUNParameter>(), nullptr);
        EXPECT_EQ(e.Zustand(), strombits::Fail);
    }
}

TEST(Objektstrom, Rahmenfehler) {
    struct Fall {
        const char* name;
        std::string daten;
        int16_t periode;  // afterwards: what was read before the failure, else the old 9
    };
    const std::string lang(128, 'T');
    // A name may have at most 127 bytes, so 128 letters fail before the class is looked up. In the
    // second case the data is read before the closing bracket is checked, so Periode is already 3.
    // TSLParameter in the last case is a registered class, but not the one of ziel: that is a
    // failure, not an exception.
    const Fall faelle[] = {
        {"keine Klammer auf", Bytebauer().Kopf().B('(').Text("TParameter").W32(1).W16(0).Zu().b, 9},
        {"keine Klammer zu", Bytebauer().Kopf().Auf("TParameter").W16(3).B(')').b, 3},
        {"Name laenger als 127", Bytebauer().Kopf().B('[').Text(lang).W32(1).W16(0).Zu().b, 9},
        {"Null als Name", Bytebauer().Kopf().B('[').W32(0xFFFFFFFF).b, 9},
        {"Name laenger als der Rest", Bytebauer().Kopf().B('[').W32(100).Zeichen("TParameter").b, 9},
        {"fremde Klasse im Ziel", Bytebauer().Kopf().Auf("TSLParameter").b, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Eingabestrom e(f.daten);
        TParameter ziel;
        ziel.Periode = 9;
        EXPECT_FALSE(e.LeseObjekt(ziel));
        EXPECT_EQ(e.Zustand(), strombits::Fail);
        EXPECT_EQ(ziel.Periode, f.periode);
    }
}

TEST(Objektstrom, UnregistrierteKlasse) {
    for (const std::string& name :
         {std::string("TFremd"), std::string("tparameter"), std::string("TParameter "), std::string(127, 'X')}) {
        // The lookup takes the name exactly, with its case and a trailing space. 127 letters is
        // the longest name that gets this far; one more fails in Rahmenfehler without an
        // exception.
        SCOPED_TRACE(name);
        Eingabestrom e(Bytebauer().Kopf().Auf(name).W16(0).Zu().b);
        TParameter ziel;
        try {
            e.LeseObjekt(ziel);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& fehler) {
            EXPECT_EQ(std::string(fehler.what()), "Attempt to stream unregistered type '" + name + "'");
        }
    }
    Ausgabestrom a;
    Fremd fremd;
    try {
        a.SchreibeObjekt(fremd);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& fehler) {
        const std::string text = fehler.what();
        EXPECT_EQ(text.rfind("Attempt to stream unregistered type '", 0), 0u);
        EXPECT_EQ(text.back(), '\'');
    }
}

TEST(Objektstrom, Version0Strom) {
    // No header: words 16 bits, one length byte, no class or base version;
    // floats keep their four bytes.
    TUNParameter erwartet{LeerFuerLeser{}};
    Bytebauer e;
    e.Auf0("TUNParameter").W16(2).W16(5);  // Periode, Unternehmen
    const auto ganz = [](const Feldbeschreibung& f) { return f.Typ != Feldtyp::Gleitkomma; };
    // A version-0 file of a record without its special orders is enough to
    // show the widths: take the first block of decisions.
    const char* entscheidungen[] = {"Preis", "Werbung", "Vertrieb", "Marktforschung", "Technologie"};
    uint16_t n = 100;
    for (const char* name : entscheidungen) {
        // The field table decides the type, so bytes and expected record both follow it. n runs
        // from 100 to 104; whole numbers take n, floats n + 0.25. Vertrieb, third in the list,
        // gets 102 and Technologie 104.25, which a float holds exactly, so plain equality works
        // below.
        const Feldbeschreibung& f = *UNFeld(name);
        if (ganz(f)) {
            e.W16(n);
            SchreibeBits(FeldZeiger(erwartet, f), n);
        } else {
            const float wert = n + 0.25f;
            e.Roh(&wert, 4);
            std::memcpy(FeldZeiger(erwartet, f), &wert, 4);
        }
        ++n;
    }
    // The stream ends after five values: the read fails there, the values
    // read so far stay, the rest keep their old contents.
    Eingabestrom s(e.b);
    EXPECT_EQ(s.Version(), 0u);
    TUNParameter un{LeerFuerLeser{}};
    // A value outside the series above, so that it shows if the read touches a field after the
    // data has ended.
    un.Oekologie = 7.0f;
    EXPECT_FALSE(s.LeseObjekt(un));
    EXPECT_EQ(un.Periode, 2);
    EXPECT_EQ(un.Unternehmen, 5);
    EXPECT_EQ(Bits(un.Preis), Bits(erwartet.Preis));
    EXPECT_EQ(Bits(un.Werbung), Bits(erwartet.Werbung));
    EXPECT_EQ(un.Vertrieb, 102u);
    EXPECT_EQ(un.Marktforschung, 103);
    EXPECT_EQ(un.Technologie, 104.25f);
    EXPECT_EQ(un.Oekologie, 7.0f);

    // The start data in version 0: the flag is a 16-bit word there.
    Bytebauer d;
    // This frame is complete with its closing bracket, so unlike the record above it reads without
    // an error.
    d.Auf0("TPeriodenData").W16(3).W16(1).W16(2).W16(1).Text0("Dozent").Text0("Ort").Zu();
    Eingabestrom sd(d.b);
    TPeriodenDataObjekt start;
    EXPECT_TRUE(sd.LeseObjekt(start));
    EXPECT_EQ(start.Daten.Periodennummer, 3);
    EXPECT_EQ(start.Daten.Reserviert, 1);
    EXPECT_EQ(start.Daten.AnzahlUnternehmen, 2);
    EXPECT_TRUE(start.Daten.Abgeschlossen);
    EXPECT_EQ(start.Daten.Dozent, "Dozent");
    EXPECT_EQ(start.Daten.Veranstaltungsort, "Ort");
}
