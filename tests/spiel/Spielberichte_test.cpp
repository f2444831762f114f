// The reports both front ends print and hand out: the desktop program's from
// the report slot, the command line's handout by period. After a close they
// are the closed period's, whatever is typed for the next one since: the
// reports, the market research order that decides its page, and the
// business year of the file names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fassadenhilfen.h"
#include "spiel/Spielberichte.h"
#include "support/TempOrdner.h"

namespace {

struct Druckstand {
    std::vector<std::string> Texte;  // every kind for every company
    std::vector<bool> Bestellt;      // market research ordered, per company
    int Geschaeftsjahr;
};

Druckstand Lesen(Spielberichte&& quelle, int anzahl) {
    Druckstand stand{{}, {}, quelle.Angaben().Geschaeftsjahr};
    for (int u = 0; u < anzahl; ++u) {
        for (const Berichtsartzeile& z : Berichtsarten())
            stand.Texte.push_back(quelle.BerichtBauen(z.Art, u)->GetText());
        stand.Bestellt.push_back(quelle.MarktforschungBestellt(u));
    }
    return stand;
}

void Gleich(const Druckstand& ist, const Druckstand& soll) {
    EXPECT_EQ(ist.Geschaeftsjahr, soll.Geschaeftsjahr);
    EXPECT_EQ(ist.Bestellt, soll.Bestellt);
    ASSERT_EQ(ist.Texte.size(), soll.Texte.size());
    for (std::size_t k = 0; k < soll.Texte.size(); ++k)
        EXPECT_EQ(ist.Texte[k], soll.Texte[k]) << "kind " << k % 10 << ", company " << k / 10 + 1;
}

}  // namespace

TEST(Spielberichte, NachDemAbschlussDieDesAbgeschlossenenPeriode) {
    // Four companies, the initial situation kept, period 1 computed.
    TempOrdner ordner;
    Partie partie(ordner.Pfad());
    Spiel& s = partie.S;
    ASSERT_TRUE(s.Neu({4, "Dr. Muster", "Aula", true}));
    ASSERT_TRUE(s.Berechnen());
    // Company 2 orders no market research for period 1.
    ASSERT_TRUE(s.UNEingabenSetzen(1, std::vector<Texteingabe>{{"Marktforschung", "0"}}));
    ASSERT_TRUE(s.Berechnen());
    const Druckstand berechnet = Lesen(Spielberichte(s), 4);
    EXPECT_EQ(berechnet.Bestellt, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(berechnet.Geschaeftsjahr, 2001);

    // Closed, and period 2's decisions typed: a price, the opposite orders.
    ASSERT_TRUE(s.Abschliessen());
    ASSERT_TRUE(s.UNEingabenSetzen(0, std::vector<Texteingabe>{{"Preis", "7.25"}, {"Marktforschung", "0"}}));
    ASSERT_TRUE(s.UNEingabenSetzen(1, std::vector<Texteingabe>{{"Marktforschung", "1"}}));
    {
        SCOPED_TRACE("report slot");
        Gleich(Lesen(Spielberichte(s), 4), berechnet);
    }
    {
        SCOPED_TRACE("period 1");
        Gleich(Lesen(Spielberichte(s, 1), 4), berechnet);
    }
    EXPECT_EQ(Spielberichte(s).Slot(), 2) << "the windows' header: the start data of slot 2, business year 2001";
    EXPECT_EQ(Spielberichte(s, 1).Slot(), 2);

    // Once period 2 is computed, its own decisions count.
    ASSERT_TRUE(s.Berechnen());
    const Druckstand periode2 = Lesen(Spielberichte(s), 4);
    EXPECT_EQ(periode2.Bestellt, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(periode2.Geschaeftsjahr, 2002);
    EXPECT_NE(periode2.Texte[0].find("7,25"), std::string::npos) << periode2.Texte[0];
    EXPECT_EQ(berechnet.Texte[0].find("7,25"), std::string::npos);
    Gleich(Lesen(Spielberichte(s, 2), 4), periode2);
    Gleich(Lesen(Spielberichte(s, 1), 4), berechnet);
}
