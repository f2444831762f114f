// The Windows-1252 conversion of the report and file texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Zeichensatz.h"

TEST(Zeichensatz, HinUndZurueck) {
    struct Fall {
        const char* utf8;
        const char* cp1252;
    };
    const Fall faelle[] = {
        {"Gesch\xC3\xA4"
         "ftsjahr",
         "Gesch\xE4"
         "ftsjahr"},
        {"\xC3\x96kologie \xC3\x9F \xC2\xA7", "\xD6kologie \xDF \xA7"},
        {"\xE2\x82\xAC \xE2\x80\x9E"
         "a\xE2\x80\x9C",
         "\x80 \x84"
         "a\x93"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.utf8);
        EXPECT_EQ(Utf8NachCp1252(f.utf8), f.cp1252);
        EXPECT_EQ(Cp1252NachUtf8(f.cp1252), f.utf8);
    }
    // Not representable, or broken UTF-8: '?'.
    EXPECT_EQ(Utf8NachCp1252("\xE4\xB8\xAD"), "?");
    EXPECT_EQ(Utf8NachCp1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8NachCp1252("\xFF"
                             "b"),
              "?b");
    // Unassigned bytes become the replacement character.
    EXPECT_EQ(Cp1252NachUtf8("\x81"), "\xEF\xBF\xBD");
}

// One strict decoder for every reader of UTF-8: what is not a character
// (an overlong form, a surrogate, a code point beyond U+10FFFF, a sequence cut
// short or broken) is not UTF-8, so a sheet with it is read as Windows-1252 and
// a name with it is refused.
TEST(Zeichensatz, NurWohlgeformtesUtf8) {
    const struct {
        const char* Name;
        std::string Text;
        bool Utf8;
    } faelle[] = {
        {"ASCII", "Preis", true},
        {"Umlaute", "\xC3\xA4\xC3\x96\xC3\x9F", true},
        {"drei Bytes", "\xE2\x82\xAC", true},
        {"vier Bytes", "\xF0\x9F\x98\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"zu lang: NUL in zwei Bytes", std::string("\xC0\x80", 2), false},
        {"zu lang: a in zwei Bytes", "\xC1\xA1", false},
        {"zu lang: in drei Bytes", "\xE0\x81\xA1", false},
        {"zu lang: in vier Bytes", "\xF0\x80\x81\xA1", false},
        {"Surrogat", "\xED\xA0\x80", false},
        {"hinter U+10FFFF", "\xF4\x90\x80\x80", false},
        {"abgeschnitten", "a\xE2\x82", false},
        {"Folgebyte allein", "\x80", false},
        {"Windows-1252", "M\xFCller", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(IstUtf8(f.Text), f.Utf8);
        const Wertergebnis<std::string> cp1252 = Cp1252Verlustfrei(f.Text);
        if (!f.Utf8) {
            EXPECT_FALSE(cp1252);
            EXPECT_EQ(cp1252.Text.rfind("ungültiges UTF-8 (Byte 0x", 0), 0u) << cp1252.Text;
            EXPECT_NE(Utf8NachCp1252(f.Text).find('?'), std::string::npos);
        }
    }
}

// Names compare without regard to case: the capitals Windows-1252 has, in any
// locale; everything else, and bytes that are not UTF-8, stay.
TEST(Zeichensatz, Kleinschreibung) {
    const struct {
        std::string Text, Klein;
    } faelle[] = {
        {"Preis GEPLANTE Menge", "preis geplante menge"},
        {"\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F",
         "\xC3\xA4\xC3\xB6\xC3\xBC \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F"},
        {"\xC3\x80\xC3\x9E \xC3\x97", "\xC3\xA0\xC3\xBE \xC3\x97"},                // À Þ, and × stays
        {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"},  // Š Œ Ž Ÿ
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"A\xC4Z", "a\xC4z"},  // Windows-1252 bytes are not UTF-8: as they are
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        EXPECT_EQ(Kleinschreibung(f.Text), f.Klein);
    }
}
