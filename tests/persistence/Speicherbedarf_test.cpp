// A damaged file may not make the reader allocate much more than the file's
// own size: lengths and counts from the file are checked against what is left
// before anything is built for them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Bytebauer.h"
#include "Landen.h"
#include "persistence/Datendateien.h"
#include "persistence/Objektstrom.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {
std::atomic<std::size_t> angefordert{0};
// While set, every request of a kilobyte or more fails, as when memory is
// exhausted (the small ones a message needs still succeed).
std::atomic<bool> speicherErschoepft{false};
}  // namespace

// Counts every allocation of the test program (the counter is only read
// around the calls under test).
void* operator new(std::size_t n) {
    if (speicherErschoepft && n >= 1024) throw std::bad_alloc();
    angefordert += n;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(Speicherbedarf, BeschaedigteDatenBauenNichtsGrosses) {
    struct Fall {
        const char* name;
        std::string daten;
    };
    const Fall faelle[] = {
        {"riesiger Text", Bytebauer().Kopf().W32(0x7FFFFFF0).Zeichen("abc").b},
        {"Spielleitung nach dem Namen abgeschnitten", Bytebauer().Kopf().B(2).Auf("TSLParameter").W32(1).b},
        {"Firma nach dem Namen abgeschnitten", Bytebauer().Kopf().B(2).Auf("TUNParameter").W32(1).W16(0).b},
        {"riesiger Klassenname", Bytebauer().Kopf().B(2).B('[').W32(0xFFFFFF00).Zeichen("TSL").b},
        {"Startdaten mit riesigem Namen",
         Bytebauer().Kopf().B(2).Auf("TPeriodenData").W16(1).W16(0).W16(2).W32(0).W32(0x40000000).Zeichen("Do").b},
    };
    auto lesen = [](const std::string& daten) {
        Eingabestrom s(daten);
        s.LeseText();
        Eingabestrom z(daten);
        SchnappschussAusStrom(z, 6);
    };
    // The first reads build the readers' own field tables once.
    for (const Fall& f : faelle) lesen(f.daten);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::size_t vorher = angefordert;
        lesen(f.daten);
        const std::size_t bedarf = angefordert - vorher;
        EXPECT_LE(bedarf, 4 * f.daten.size() + 512) << bedarf << " bytes for " << f.daten.size();
    }
}

TEST(Speicherbedarf, ErschoepfterSpeicherBeimLesenWirdGemeldet) {
    TempOrdner ordner;
    Meldungsrekorder m;
    const TSLParameter sl;
    const TUNParameter un;
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { SLDateiVormerken(satz, sl, 1); }));
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { UNDateiVormerken(satz, un, 2, 1); }));
    TSLParameter slZiel{LeerFuerLeser{}};
    TUNParameter unZiel{LeerFuerLeser{}};
    m.Liste.reserve(4);
    speicherErschoepft = true;
    SLDateiLesen(ordner.Pfad(), slZiel, 1, m);
    UNDateiLesen(ordner.Pfad(), unZiel, 2, 1, m);
    speicherErschoepft = false;
    ASSERT_EQ(m.Liste.size(), 2u);
    EXPECT_EQ(m.Liste[0].Text, "Nicht genug Speicher um Spielleitungsdaten zu lesen.\n\nvoid TSLParameter::laden()");
    EXPECT_EQ(m.Liste[1].Text, "Nicht genug Speicher um Unternehmensdatei zu lesen.\n\nvoid TUNParameter::laden(...");
    for (const Meldung& meldung : m.Liste) {
        EXPECT_EQ(meldung.Titel, "Fehler");
        EXPECT_EQ(meldung.Icon, Symbol::Ausrufezeichen);
    }
}
