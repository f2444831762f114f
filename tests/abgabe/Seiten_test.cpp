// The escaping of every text a page holds.
#include <gtest/gtest.h>

#include "abgabe/Seiten.h"

// Runs a table of raw byte strings through Html and compares each result byte for byte: markup
// turns into entities, control characters and malformed UTF-8 into U+FFFD.
TEST(Seiten, JederTextMaskiert) {
    const std::string ersatz = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        const char* Name;
        // Text is a std::string because the control-character case ends in a NUL byte, which a C
        // string would drop.
        std::string Text, Html;
    } faelle[] = {
        {"markup and quotes", "<b a=\"1\" c='2'>&amp;</b>",
         "&lt;b a=&quot;1&quot; c=&#39;2&#39;&gt;&amp;amp;&lt;/b&gt;"},
        {"umlauts and a line end kept", "Ökologie\tGrün\n", "Ökologie\tGrün\n"},
        {"control characters", std::string("a\x01z\x7F", 4) + std::string(1, '\0'),
         "a" + ersatz + "z" + ersatz + ersatz},
        {"a byte that starts nothing", "5\xFF", "5" + ersatz},
        {"an overlong '/'", "\xC0\xAF", ersatz + ersatz},
        {"a surrogate", "\xED\xA0\x80", ersatz + ersatz + ersatz},
        {"a sequence cut short", "\xE2\x82", ersatz + ersatz},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", ersatz + ersatz + ersatz + ersatz},
    };
    // Malformed input costs one replacement per byte, not per sequence: "\xE2\x82" gives two,
    // "\xF4\x90\x80\x80" four.
    for (const auto& f : faelle) EXPECT_EQ(Html(f.Text), f.Html) << f.Name;
}
