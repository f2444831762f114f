// The outcome passed up through every layer: a failure with its own message
// is shown once and then only said to be shown, and a value travels only with
// a success.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/Ergebnis.h"
#include "support/Meldungsrekorder.h"

TEST(Ergebnis, EinFehlschlagWirdEinmalGezeigt) {
    Meldungsrekorder m;
    const Ergebnis fehlschlag =
        Ergebnis::Fehlgeschlagen({"Startdaten können nicht gesichert werden.", "Dateifehler", Symbol::Ausrufezeichen});
    const Ergebnis gezeigt = fehlschlag.Zeigen(m);
    ASSERT_EQ(m.Liste.size(), 1u);
    EXPECT_EQ(m.Liste[0].Text, "Startdaten können nicht gesichert werden.");
    EXPECT_EQ(m.Liste[0].Titel, "Dateifehler");
    EXPECT_EQ(m.Liste[0].Icon, Symbol::Ausrufezeichen);
    EXPECT_FALSE(gezeigt);
    EXPECT_TRUE(gezeigt.SchonGemeldet);
    EXPECT_EQ(gezeigt.Text, "");
    // Shown already, and success: nothing more to show.
    EXPECT_FALSE(gezeigt.Zeigen(m));
    EXPECT_TRUE(Ergebnis::Ok().Zeigen(m));
    EXPECT_EQ(m.Liste.size(), 1u);
}

TEST(Ergebnis, EinWertNurMitDemErfolg) {
    const Wertergebnis<int> zahl = 7;
    ASSERT_TRUE(zahl);
    EXPECT_EQ(zahl.Wert(), 7);

    // A refusal passes on, into a result of another value, with its text.
    const Wertergebnis<int> abgelehnt = Ergebnis::Abgelehnt("'x' ist nicht zulässig");
    const Wertergebnis<std::string> weiter = abgelehnt;
    EXPECT_FALSE(weiter);
    EXPECT_FALSE(weiter.SchonGemeldet);
    EXPECT_EQ(weiter.Text, "'x' ist nicht zulässig");
    EXPECT_THROW(weiter.Wert(), std::logic_error);
    // A success without its value cannot be made.
    EXPECT_THROW(Wertergebnis<int>(Ergebnis::Ok()), std::logic_error);
}
