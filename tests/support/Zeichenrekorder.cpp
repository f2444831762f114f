// Recording drawing surface for the report tests.
#include "support/Zeichenrekorder.h"

#include <gtest/gtest.h>

#include "reports/Zahlenformat.h"

namespace {
// Turns each drawing call into an entry at the end of Aufrufe, and offers searches and GoogleTest
// checks over that list. The selecting methods change the current state first and record
// afterwards, so their entry already shows the new font, pen or alignment. Every entry starts from
// the helper below, which copies the state in force, so later selections leave earlier entries as
// they were.
Zeichenaufruf Aufruf(const Zeichenrekorder& r, Zeichenaufruf::Art art) {
    Zeichenaufruf a;
    a.art = art;
    a.ausrichtung = r.AktuelleAusrichtung;
    a.schrift = r.AktuelleSchrift;
    a.stift = r.AktuellerStift;
    return a;
}
}  // namespace

// Handing back the previous font lets the caller restore it later; that restoring call is recorded
// like any other.
Schriftart Zeichenrekorder::SchriftWaehlen(const Schriftart& schrift) {
    Schriftart vorher = AktuelleSchrift;
    AktuelleSchrift = schrift;
    Aufrufe.push_back(Aufruf(*this, Zeichenaufruf::Art::Schrift));
    return vorher;
}

Stift Zeichenrekorder::StiftWaehlen(const Stift& stift) {
    Stift vorher = AktuellerStift;
    AktuellerStift = stift;
    Aufrufe.push_back(Aufruf(*this, Zeichenaufruf::Art::Stift));
    return vorher;
}

void Zeichenrekorder::AusrichtungSetzen(Ausrichtung ausrichtung) {
    AktuelleAusrichtung = ausrichtung;
    Aufrufe.push_back(Aufruf(*this, Zeichenaufruf::Art::Ausrichtung));
}

// The entry shows only that the mapping changed and when; its values are kept in AktuelleAbbildung
// alone, until the next change.
Abbildung Zeichenrekorder::AbbildungSetzen(const Abbildung& abbildung) {
    Abbildung vorher = AktuelleAbbildung;
    AktuelleAbbildung = abbildung;
    Aufrufe.push_back(Aufruf(*this, Zeichenaufruf::Art::Abbildung));
    return vorher;
}

void Zeichenrekorder::TextAusgeben(int x, int y, std::string_view text) {
    Zeichenaufruf a = Aufruf(*this, Zeichenaufruf::Art::Text);
    a.x = x;
    a.y = y;
    // The view does not own its characters, so the entry takes a copy that outlives the caller's
    // text.
    a.text = std::string(text);
    Aufrufe.push_back(std::move(a));
}

void Zeichenrekorder::TextGestauchtAusgeben(int x, int y, std::string_view text, int breite) {
    // Recorded as an ordinary Text entry, whose width is then filled in at the end of the list.
    // TextSuchen and the position checks therefore find condensed texts too.
    TextAusgeben(x, y, text);
    Aufrufe.back().breite = breite;
}

void Zeichenrekorder::Linie(int x1, int y1, int x2, int y2) {
    Zeichenaufruf a = Aufruf(*this, Zeichenaufruf::Art::Linie);
    a.x = x1;
    a.y = y1;
    a.x2 = x2;
    a.y2 = y2;
    Aufrufe.push_back(std::move(a));
}

void Zeichenrekorder::RahmenZeichnen(const Rechteck& r, uint32_t farbe) {
    Zeichenaufruf a = Aufruf(*this, Zeichenaufruf::Art::Rahmen);
    a.x = r.left;
    a.y = r.top;
    a.x2 = r.right;
    a.y2 = r.bottom;
    a.farbe = farbe;
    Aufrufe.push_back(std::move(a));
}

void Zeichenrekorder::TabTextAusgeben(int x, int y, std::string_view text, std::span<const int> stopps) {
    Zeichenaufruf a = Aufruf(*this, Zeichenaufruf::Art::TabText);
    a.x = x;
    a.y = y;
    a.text = std::string(text);
    a.stopps.assign(stopps.begin(), stopps.end());
    Aufrufe.push_back(std::move(a));
    // The base class still does its own work. As the TabText entry is already in the list,
    // anything it draws through this recorder comes after it.
    Zeichenflaeche::TabTextAusgeben(x, y, text, stopps);
}

int Zeichenrekorder::Textbreite(std::string_view text) const {
    // The table counts in thousandths of the height, and adding 500 rounds to the nearest unit:
    // 1234 thousandths at height 18 give 22212, plus 500 is 22712, so 22.
    return (Textbreite1000(text) * AktuelleSchrift.Zeichenhoehe + 500) / 1000;
}

// At height 16 this is 8896 + 500 = 9396, so 9; at height 18 it is 10508, so 10.
int Zeichenrekorder::MittlereZeichenbreite() const { return (556 * AktuelleSchrift.Zeichenhoehe + 500) / 1000; }

std::vector<Zeichenaufruf> Zeichenrekorder::Nur(Zeichenaufruf::Art art) const {
    std::vector<Zeichenaufruf> liste;
    for (const Zeichenaufruf& a : Aufrufe) {
        if (a.art == art) liste.push_back(a);
    }
    return liste;
}

const Zeichenaufruf* Zeichenrekorder::TextSuchen(std::string_view text) const {
    for (const Zeichenaufruf& a : Aufrufe) {
        // The result points into Aufrufe and may dangle once another call is recorded. TabText
        // entries do not count, even with the same text.
        if (a.art == Zeichenaufruf::Art::Text && a.text == text) return &a;
    }
    return nullptr;
}

void Zeichenrekorder::TextstellenPruefen(std::span<const Textstelle> stellen) const {
    for (const Textstelle& s : stellen) {
        SCOPED_TRACE(s.text);
        const Zeichenaufruf* a = TextSuchen(s.text);
        if (a == nullptr) {
            ADD_FAILURE() << "nicht gemalt";
            // A missing text is reported and skipped, so the remaining places are still checked.
            continue;
        }
        EXPECT_EQ(a->x, s.x);
        EXPECT_EQ(a->y, s.y);
        EXPECT_EQ(a->ausrichtung, s.ausrichtung);
    }
}

void Zeichenrekorder::MehrfachTextstellenPruefen(std::initializer_list<Textstelle> stellen) const {
    for (const Textstelle& s : stellen) {
        SCOPED_TRACE("\"" + std::string(s.text) + "\" at " + std::to_string(s.x) + "," + std::to_string(s.y));
        bool gefunden = false;
        for (const Zeichenaufruf& a : Aufrufe) {
            // One single call has to meet all the conditions; the right position from one call and
            // the right alignment from another do not add up to a match.
            gefunden = gefunden || (a.art == Zeichenaufruf::Art::Text && a.text == s.text && a.x == s.x && a.y == s.y &&
                                    a.ausrichtung == s.ausrichtung);
        }
        EXPECT_TRUE(gefunden);
    }
}

std::vector<int> Zeichenrekorder::Linienhoehen() const {
    std::vector<int> ys;
    for (const Zeichenaufruf& a : Nur(Zeichenaufruf::Art::Linie)) ys.push_back(a.y);
    return ys;
}

void Zeichenrekorder::LinienPruefen(std::initializer_list<int> hoehen) const {
    const auto linien = Nur(Zeichenaufruf::Art::Linie);
    // The loop below indexes linien by the expected heights, so differing counts must end the
    // check here.
    ASSERT_EQ(linien.size(), hoehen.size());
    std::size_t k = 0;
    for (int y : hoehen) {
        SCOPED_TRACE("rule " + std::to_string(k));
        EXPECT_EQ(linien[k].x, 37);
        EXPECT_EQ(linien[k].x2, 495);
        EXPECT_EQ(linien[k].y, y);
        EXPECT_EQ(linien[k].y2, y);
        ++k;
    }
}

void Zeichenrekorder::TitelrahmenPruefen(std::string_view titel, int oben, int unten, int titelY) const {
    const auto rahmen = Nur(Zeichenaufruf::Art::Rahmen);
    // Exactly one frame may have been drawn on the whole recording; a second one fails the check
    // even if the first is right.
    ASSERT_EQ(rahmen.size(), 1u);
    EXPECT_EQ(rahmen[0].x, 37);
    EXPECT_EQ(rahmen[0].y, oben);
    EXPECT_EQ(rahmen[0].x2, 495);
    EXPECT_EQ(rahmen[0].y2, unten);
    const Zeichenaufruf* t = TextSuchen(titel);
    ASSERT_NE(t, nullptr);
    // The middle of the frame: (37 + 495) / 2 = 266.
    EXPECT_EQ(t->x, 266);
    EXPECT_EQ(t->y, titelY);
    EXPECT_EQ(t->ausrichtung, Ausrichtung::Mitte);
    EXPECT_EQ(t->schrift.Zeichenhoehe, 18);
}
