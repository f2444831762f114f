// The hand-in answered by a real game: what the team's page shows beside its
// fields.
#include <gtest/gtest.h>

#include "Teststelle.h"
#include "abgabe/Kursraum.h"
#include "abgabe/Spielabgabestelle.h"
#include "model/Dateilesen.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

std::string Cookiewert(const Seitenantwort& a) {
    for (const auto& [n, w] : a.Kopf)
        if (n == "Set-Cookie") return w.substr(w.find('=') + 1, w.find(';') - w.find('=') - 1);
    return "";
}

std::string Marke(const std::string& html) {
    const std::string vor = "name=\"marke\" value=\"";
    const std::size_t von = html.find(vor);
    return von == std::string::npos ? "" : html.substr(von + vor.size(), 32);
}

}  // namespace

TEST(Spielabgabestelle, UngewoehnlicheWerteStehenNebenIhremFeld) {
    TempOrdner ordner;
    Meldungsrekorder meldungen;
    Spiel spiel(ordner.Pfad(), IniOrte(std::vector{ordner.Pfad()}), meldungen);
    ASSERT_TRUE(spiel.Neu({2, "", "", true}));  // period 1 in turn
    Spielabgabestelle stelle(spiel);
    ASSERT_TRUE(stelle.Vorbereiten());
    Kursraum raum(stelle);
    const auto senden = [&](std::string methode, std::string pfad, Parameterliste p, std::string sitzung) {
        return raum.Bearbeiten(
            {std::move(methode), std::move(pfad), std::move(p), false, std::move(sitzung), "10.0.0.2"});
    };
    const std::string sitzung = Cookiewert(senden("POST", "/anmelden", {{"code", stelle.Codes().Codes[1]}}, ""));
    const auto abgeben = [&](Parameterliste werte) {
        const std::string marke = Marke(senden("GET", "/team", {}, sitzung).Koerper);
        return senden("POST", "/abgabe", Vollformular(marke, std::move(werte)), sitzung);
    };

    // Stored as the dialog and import take it, and the team is told beside
    // the field, as import tells the game leader.
    const Seitenantwort gespeichert = abgeben({{"Werbung", "12"}});
    ASSERT_EQ(gespeichert.Status, 200) << gespeichert.Koerper;
    const std::string warnung =
        "id=\"f-Werbung-w\">12 Mio DM liegt außerhalb des üblichen Bereichs (0 bis 10 Mio DM)</p>";
    EXPECT_NE(gespeichert.Koerper.find(warnung), std::string::npos) << gespeichert.Koerper;
    EXPECT_EQ(gespeichert.Koerper.find("f-Preis-w"), std::string::npos);
    // The page shows the pending sheet, with its warning, when it is opened again.
    EXPECT_NE(senden("GET", "/team", {}, sitzung).Koerper.find(warnung), std::string::npos);

    // A refused form comes back as typed: no warning of a value no longer in the field.
    const Seitenantwort abgelehnt = abgeben({{"Werbung", "3"}, {"Preis", "viel"}});
    EXPECT_EQ(abgelehnt.Status, 422);
    EXPECT_EQ(abgelehnt.Koerper.find("f-Werbung-w"), std::string::npos) << abgelehnt.Koerper;
}

TEST(Spielabgabestelle, DasTeamHeisstWieImSpiel) {
    TempOrdner ordner;
    Meldungsrekorder meldungen;
    Spiel spiel(ordner.Pfad(), IniOrte(std::vector{ordner.Pfad()}), meldungen);
    ASSERT_TRUE(spiel.Neu({3, "", "", true}));
    ASSERT_TRUE(spiel.TeamnamenSetzen(std::vector<std::pair<int, std::string>>{{2, "Tuchwerk & Söhne"}}));
    Spielabgabestelle stelle(spiel);
    ASSERT_TRUE(stelle.Vorbereiten());
    EXPECT_EQ(stelle.Teamname(1), "Tuchwerk & Söhne");
    EXPECT_EQ(stelle.Teamname(0), "");

    Kursraum raum(stelle);
    const auto senden = [&](std::string methode, std::string pfad, Parameterliste p, std::string sitzung) {
        return raum.Bearbeiten(
            {std::move(methode), std::move(pfad), std::move(p), false, std::move(sitzung), "10.0.0.2"});
    };
    const std::string sitzung = Cookiewert(senden("POST", "/anmelden", {{"code", stelle.Codes().Codes[1]}}, ""));
    const std::string seite = senden("GET", "/team", {}, sitzung).Koerper;
    EXPECT_NE(seite.find("<h1>Unternehmen 2 – Tuchwerk &amp; Söhne</h1>"), std::string::npos) << seite;

    // The pending sheet names the team too, for the game leader who opens it.
    ASSERT_EQ(senden("POST", "/abgabe", Vollformular(Marke(seite)), sitzung).Status, 200);
    const std::string bogen = DateiLesen(ordner.Pfad() / "abgabe11.csv").value_or("");
    EXPECT_NE(bogen.find("\r\n2;Tuchwerk & Söhne;5,9;"), std::string::npos) << bogen;
}
