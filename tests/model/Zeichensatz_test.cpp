// The Windows-1252 conversion of the report and file texts.
#include <gtest/gtest.h>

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
