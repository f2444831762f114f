// The report factory and the code-page conversion the reports rely on.
#include <gtest/gtest.h>

#include "reports/Berichtsfabrik.h"
#include "reports/TFinanzBericht.h"
#include "reports/TGundVBericht.h"
#include "reports/TLagerBericht.h"
#include "reports/Zeichensatz.h"

// Checks that the factory picks the report class by its name, fills it from one company of one
// slot, and returns null for arguments it cannot serve. The second test converts texts between
// UTF-8 and code page 1252 in both directions.
TEST(Basis_Fabrik, FirmenberichteAusDemBerichtsslot) {
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 2;
    daten.Periodennummer = 3;
    // Slots other than 2 stay null, which the empty-slot case below relies on.
    std::array<std::unique_ptr<TPerioden>, 8> slots;
    slots[2] = std::make_unique<TPerioden>(daten, IniOrte());
    slots[2]->Firmen[1]->Parameter.Preis = 31.25f;

    auto lager = BerichtErzeugen("lager", slots, 2, 1);
    // Stops the test if the result is null or of another class, because the next checks
    // dereference it.
    ASSERT_NE(dynamic_cast<TLagerBericht*>(lager.get()), nullptr);
    // Built from company 1 of slot 2, with the slot's start data.
    EXPECT_EQ(static_cast<TLagerBericht&>(*lager).Spalte3[4], "     31,25");
    // Compares addresses, not values: the report refers to the slot's own data, so the slot must
    // outlive it.
    EXPECT_EQ(&lager->PeriodenDaten, &slots[2]->Daten);
    EXPECT_EQ(static_cast<TUNBerichte&>(*lager).UNParameter.Unternehmen, 1);
    EXPECT_NE(dynamic_cast<TGundVBericht*>(BerichtErzeugen("guv", slots, 2, 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TFinanzBericht*>(BerichtErzeugen("finanz", slots, 2, 0).get()), nullptr);

    struct Fall {
        const char* name;
        const char* art;
        int slot;
        int firma;
    };
    // Each row spoils one argument and keeps the others valid. Slot 8 is the first index past the
    // array, and company 2 the first past the two companies.
    const Fall ungueltig[] = {
        {"unbekannte Art", "bilanz", 2, 0},
        {"leerer Slot", "lager", 3, 0},
        {"Slot ausserhalb", "lager", 8, 0},
        {"negativer Slot", "lager", -1, 0},
        {"Firma jenseits der Anzahl", "lager", 2, 2},
        {"negative Firma", "guv", 2, -1},
    };
    for (const Fall& f : ungueltig) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BerichtErzeugen(f.art, slots, f.slot, f.firma), nullptr);
    }
}

TEST(Basis_Zeichensatz, HinUndZurueck) {
    struct Fall {
        const char* utf8;
        const char* cp1252;
    };
    // Literals are split where a letter such as "f" or "a" follows an escape, since a hex escape
    // would swallow it as a further digit.
    const Fall faelle[] = {
        {"Gesch\xC3\xA4" "ftsjahr", "Gesch\xE4" "ftsjahr"},
        {"\xC3\x96kologie \xC3\x9F \xC2\xA7", "\xD6kologie \xDF \xA7"},
        {"\xE2\x82\xAC \xE2\x80\x9E" "a\xE2\x80\x9C", "\x80 \x84" "a\x93"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.utf8);
        EXPECT_EQ(Utf8NachCp1252(f.utf8), f.cp1252);
        EXPECT_EQ(Cp1252NachUtf8(f.cp1252), f.utf8);
    }
    // Not representable, or broken UTF-8: '?'.
    EXPECT_EQ(Utf8NachCp1252("\xE4\xB8\xAD"), "?");
    // A sequence cut off at the end gives a single '?'.
    EXPECT_EQ(Utf8NachCp1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8NachCp1252("\xFF" "b"), "?b");
    // Unassigned bytes become the replacement character.
    EXPECT_EQ(Cp1252NachUtf8("\x81"), "\xEF\xBF\xBD");
}
