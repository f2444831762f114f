// The teams' codes: drawn at random in their written form, typed in any
// letter case with or without dashes, and the codes file read back strictly.
#include <gtest/gtest.h>

#include <set>

#include "spiel/Teamcodes.h"

TEST(Teamcodes, GezogeneCodesSindLesbarUndVerschieden) {
    const std::string alphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    std::set<std::string> gesehen;
    std::set<char> zeichen;
    for (int i = 0; i < 2000; ++i) {
        const std::string code = TeamcodeZiehen();
        ASSERT_EQ(code.size(), 11u) << code;
        EXPECT_EQ(code[3], '-');
        EXPECT_EQ(code[7], '-');
        for (std::size_t k : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            ASSERT_NE(alphabet.find(code[k]), std::string::npos) << code;
            zeichen.insert(code[k]);
        }
        gesehen.insert(code);
    }
    // 31^9 codes: two equal ones among 2000 would point at a broken source.
    EXPECT_EQ(gesehen.size(), 2000u);
    EXPECT_EQ(zeichen.size(), alphabet.size());
}

TEST(Teamcodes, GetippteFormen) {
    const struct {
        const char* Getippt;
        const char* Normal;  // nullptr: no code
    } faelle[] = {
        {"K7M-2QX-HT9", "K7M2QXHT9"}, {"k7m2qxht9", "K7M2QXHT9"},      {" K7M 2QX HT9 ", "K7M2QXHT9"},
        {"K7M-2QX-HT", nullptr},    // too short
        {"K7M-2QX-HT99", nullptr},  // too long
        {"K0M-2QX-HT9", nullptr},   // 0, O, 1, I and L are never part of a code
        {"KOM-2QX-HT9", nullptr},     {"K1M-2QX-HT9", nullptr},        {"KIM-2QX-HT9", nullptr},
        {"KLM-2QX-HT9", nullptr},     {"K7M-2QX-HT\xC3\xA4", nullptr}, {"", nullptr},
    };
    for (const auto& f : faelle) {
        const std::optional<std::string> n = TeamcodeNormalform(f.Getippt);
        if (f.Normal) {
            ASSERT_TRUE(n) << f.Getippt;
            EXPECT_EQ(*n, f.Normal) << f.Getippt;
        } else {
            EXPECT_FALSE(n) << f.Getippt;
        }
    }
}

TEST(Teamcodes, JederCodeGehoertZuSeinemUnternehmen) {
    const Teamcodes codes{{"K7M-2QX-HT9", "AAA-BBB-CCC", "222-333-444"}};
    EXPECT_EQ(codes.Unternehmen("k7m2qxht9"), 0);
    EXPECT_EQ(codes.Unternehmen("aaa-bbb-ccc"), 1);
    EXPECT_EQ(codes.Unternehmen("222 333 444"), 2);
    EXPECT_FALSE(codes.Unternehmen("AAA-BBB-CCD"));
    EXPECT_FALSE(codes.Unternehmen("AAA-BBB"));
    EXPECT_FALSE(codes.Unternehmen(""));
    // A company without a code cannot be entered with an empty one.
    EXPECT_FALSE((Teamcodes{{"", "AAA-BBB-CCC"}}.Unternehmen("")));
}

TEST(Teamcodes, DateiWirdStrengGelesen) {
    const Teamcodes codes = TeamcodesZiehen(3);
    const std::string text = TeamcodesText(codes);
    const std::optional<Teamcodes> zurueck = TeamcodesLesen(text, 3);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->Codes, codes.Codes);

    const char* kaputt[] = {
        "1\tK7M-2QX-HT9\n2\tAAA-BBB-CCC\n",                     // a company too few
        "1\tK7M-2QX-HT9\n3\tAAA-BBB-CCC\n4\t222-333-444\n",     // out of order
        "1\tK7M-2QX-HT9\n2\tK7M-2QX-HT9\n3\t222-333-444\n",     // twice the same
        "1\tk7m-2qx-ht9\n2\tAAA-BBB-CCC\n3\t222-333-444\n",     // not the written form
        "1\tK7M-2QX-HT9\n2\tAAA-BBB-CCC\n3\t222-333-444",       // the last line unfinished
        "1\tK7M-2QX-HT9\n2\tAAA-BBB-CCC\n3\t222-333-444\nx\n",  // something after
        "1\tK0M-2QX-HT9\n2\tAAA-BBB-CCC\n3\t222-333-444\n",     // not from the alphabet
    };
    for (const char* k : kaputt) EXPECT_FALSE(TeamcodesLesen(k, 3)) << k;
}
