// All ten reports of a default game computed by the engine: every kind builds
// for every company through the factory, its window text is well formed and
// its printout stays on the page. The figures themselves are checked by each
// report's own tests from hand-written records.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "reports/Zahlenformat.h"
#include "spiel/Berichtsfabrik.h"
#include "spiel/TPerioden.h"
#include "support/Meldungsrekorder.h"
#include "support/Zeichenrekorder.h"

namespace {

constexpr int kFirmen = 6;

// Eight slots of a new game with six companies and the built-in defaults.
struct Standardspiel {
    std::array<std::unique_ptr<TPerioden>, 8> Slots;
    Meldungsrekorder Meldungen;
    IniOrte Orte;

    Standardspiel() {
        TPeriodenData start;
        start.AnzahlUnternehmen = kFirmen;
        start.Dozent = "Dr. Muster";
        start.Veranstaltungsort = "Aula";
        for (int k = 0; k < 8; ++k) {
            TPeriodenData d = start;
            d.Periodennummer = static_cast<int16_t>(k + 1);
            Slots[static_cast<std::size_t>(k)] = std::make_unique<TPerioden>(d, Orte);
        }
    }

    // Computes period q and carries it into the next slot without defaults, as
    // the report slot does; returns that slot.
    int Berechnen(int q) {
        Slots[static_cast<std::size_t>(q)]->Berechnen(Meldungen);
        Uebernehmen(*Slots[static_cast<std::size_t>(q + 1)], *Slots[static_cast<std::size_t>(q)], false, Orte);
        return q + 1;
    }
    // Closes period q: the next slot starts from its results with its defaults.
    void Abschliessen(int q) {
        Uebernehmen(*Slots[static_cast<std::size_t>(q + 1)], *Slots[static_cast<std::size_t>(q)], true, Orte);
    }
};

// Bytes a report text may hold: tab, the line end and the printable
// characters of Windows-1252 (0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned).
bool Cp1252Textzeichen(unsigned char c) {
    if (c == '\t' || c == '\r' || c == '\n') return true;
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

void TextPruefen(const std::string& text) {
    ASSERT_FALSE(text.empty());
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        SCOPED_TRACE("byte " + std::to_string(i));
        EXPECT_TRUE(Cp1252Textzeichen(c)) << static_cast<int>(c);
        // Line ends only as the pair "\r\n".
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n');
        }
        if (c == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r');
        }
        // An umlaut left in UTF-8 would show as "Ã" and a second character.
        if (c == 0xC2 || c == 0xC3) {
            const unsigned char d = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            EXPECT_FALSE(d >= 0x80 && d <= 0xBF) << "UTF-8 sequence";
        }
    }
    EXPECT_EQ(text.find("n.def."), std::string::npos);
}

// Every painted text, line and frame lies on the 533 x 711 page; texts are
// measured in their font around their alignment point.
void DruckPruefen(const Zeichenrekorder& dc) {
    const Rechteck seite = dc.Clip;
    for (const Zeichenaufruf& a : dc.Aufrufe) {
        if (a.art == Zeichenaufruf::Art::Text) {
            SCOPED_TRACE("\"" + a.text + "\" at " + std::to_string(a.x) + "," + std::to_string(a.y));
            const int breite = (Textbreite1000(a.text) * a.schrift.Zeichenhoehe + 500) / 1000;
            const int links = a.ausrichtung == Ausrichtung::Links    ? a.x
                              : a.ausrichtung == Ausrichtung::Rechts ? a.x - breite
                                                                     : a.x - breite / 2;
            EXPECT_GE(links, seite.left);
            EXPECT_LE(links + breite, seite.right);
            EXPECT_GE(a.y, seite.top);
            EXPECT_LE(a.y + a.schrift.Zeichenhoehe, seite.bottom);
        } else if (a.art == Zeichenaufruf::Art::Linie || a.art == Zeichenaufruf::Art::Rahmen) {
            SCOPED_TRACE("line or frame at " + std::to_string(a.x) + "," + std::to_string(a.y));
            for (int x : {a.x, a.x2}) {
                EXPECT_GE(x, seite.left);
                EXPECT_LE(x, seite.right);
            }
            for (int y : {a.y, a.y2}) {
                EXPECT_GE(y, seite.top);
                EXPECT_LE(y, seite.bottom);
            }
        }
    }
    EXPECT_EQ(dc.AktuelleAusrichtung, Ausrichtung::Links);
}

// Every kind for every company from report slot b; the header names the game
// year of the period shown, 1999 + b.
void AlleBerichtePruefen(std::array<std::unique_ptr<TPerioden>, 8>& slots, int b) {
    const std::string jahr =
        "Gesch\xE4"
        "ftsjahr: " +
        std::to_string(1999 + b);
    for (const Berichtsartzeile& art : Berichtsarten()) {
        for (int c = 0; c < kFirmen; ++c) {
            SCOPED_TRACE(std::string(art.Name) + ", company " + std::to_string(c + 1) + ", slot " + std::to_string(b));
            const std::unique_ptr<TBericht> bericht = BerichtErzeugen(art.Art, slots, b, c);
            ASSERT_NE(bericht, nullptr);
            TextPruefen(bericht->GetText());

            bericht->Uhr = FesteZeit;
            Zeichenrekorder dc;
            bericht->Print(dc);
            DruckPruefen(dc);
            bool kopf = false;
            for (const Zeichenaufruf& a : dc.Nur(Zeichenaufruf::Art::Text))
                kopf = kopf || (a.y == 0 && a.text.find(jahr) != std::string::npos);
            EXPECT_TRUE(kopf) << jahr;
        }
    }
}

}  // namespace

// After the initial situation is computed, the reports show period 0; after
// it is closed and period 1 computed with the default decisions, period 1 and
// the history of both.
TEST(BerichtStandardspiel, AlleArtenFuerJedesUnternehmen) {
    Standardspiel spiel;
    AlleBerichtePruefen(spiel.Slots, spiel.Berechnen(0));
    spiel.Abschliessen(0);
    AlleBerichtePruefen(spiel.Slots, spiel.Berechnen(1));
}
