// The hand-in's requests and answers without the network: the code at the
// door with its limit, the session, the form's token, what a team sees and
// what it cannot reach.
#include <gtest/gtest.h>

#include "Teststelle.h"
#include "abgabe/Kursraum.h"

namespace {

struct Raum {
    Teststelle stelle;
    std::chrono::steady_clock::time_point jetzt{std::chrono::hours(1)};
    Kursraum raum{stelle, [this] { return jetzt; }};

    Seitenantwort Senden(std::string methode, std::string pfad, Parameterliste p = {}, std::string sitzung = {},
                         std::string adresse = "10.0.0.7") {
        return raum.Bearbeiten(
            {std::move(methode), std::move(pfad), std::move(p), false, std::move(sitzung), std::move(adresse)});
    }
    static std::string Kopf(const Seitenantwort& a, const std::string& name) {
        for (const auto& [n, w] : a.Kopf)
            if (n == name) return w;
        return "";
    }
    // Logs in with code and returns the session id.
    std::string Anmelden(const std::string& code, const std::string& adresse = "10.0.0.7") {
        const Seitenantwort a = Senden("POST", "/anmelden", {{"code", code}}, "", adresse);
        EXPECT_EQ(a.Status, 303);
        const std::string cookie = Kopf(a, "Set-Cookie");
        const std::size_t von = cookie.find('=') + 1;
        return cookie.substr(von, cookie.find(';') - von);
    }
    // The token of the form on the team's page.
    static std::string Marke(const std::string& html) {
        const std::string vor = "name=\"marke\" value=\"";
        const std::size_t von = html.find(vor);
        if (von == std::string::npos) return "";
        return html.substr(von + vor.size(), 32);
    }
};

}  // namespace

TEST(Kursraum, VomCodeZurSeiteDesTeams) {
    Raum r;
    EXPECT_EQ(r.Senden("GET", "/").Status, 200);
    EXPECT_EQ(r.Senden("GET", "/team").Status, 303);  // not without a code

    EXPECT_EQ(r.Senden("POST", "/anmelden", {{"code", "AAA-BBB-CCD"}}).Status, 403);
    const std::string sitzung = r.Anmelden("ddd eee fff");
    ASSERT_EQ(sitzung.size(), 32u);
    const Seitenantwort seite = r.Senden("GET", "/team", {}, sitzung);
    ASSERT_EQ(seite.Status, 200);
    EXPECT_NE(seite.Koerper.find("<h1>Unternehmen 2 – Die &lt;b&gt;Weber&lt;/b&gt; &amp; Co</h1>"), std::string::npos);
    EXPECT_NE(seite.Koerper.find("5,71 DM/m"), std::string::npos);  // its own figures only
    EXPECT_EQ(seite.Koerper.find("5,70 DM/m"), std::string::npos);
    EXPECT_NE(seite.Koerper.find("name=\"Preis\" value=\"5.7\""), std::string::npos);
    EXPECT_NE(r.Kopf(seite, "Content-Security-Policy").find("default-src 'none'"), std::string::npos);

    const Seitenantwort pdf = r.Senden("GET", "/berichte.pdf", {}, sitzung);
    EXPECT_EQ(pdf.Typ, "application/pdf");
    EXPECT_EQ(pdf.Koerper, "%PDF-1.4 Unternehmen 2");
    // The code in the address of the slip's QR code logs in as well.
    const Seitenantwort qr = r.Senden("GET", "/", {{"code", "GGG-HHH-JJJ"}});
    EXPECT_EQ(qr.Status, 303);
    EXPECT_EQ(r.Kopf(qr, "Location"), "/team");

    // Logged out, the session is worth nothing.
    r.Senden("POST", "/abmelden", {}, sitzung);
    EXPECT_EQ(r.Senden("GET", "/team", {}, sitzung).Status, 303);
}

TEST(Kursraum, FalscheCodesWerdenGebremst) {
    Raum r;
    for (int i = 0; i < FalscheCodesJeMinute; ++i) {
        EXPECT_EQ(r.Senden("POST", "/anmelden", {{"code", "ZZZ-ZZZ-ZZ" + std::to_string(2 + i)}}).Status, 403);
        r.jetzt += std::chrono::seconds(5);
    }
    // The sixth try within the minute waits, even with the right code...
    const Seitenantwort warten = r.Senden("POST", "/anmelden", {{"code", "AAA-BBB-CCC"}});
    EXPECT_EQ(warten.Status, 429);
    EXPECT_EQ(r.Kopf(warten, "Retry-After"), "35");  // the first wrong one was 25 s ago
    EXPECT_NE(warten.Koerper.find("35 Sekunden warten"), std::string::npos);
    r.jetzt += std::chrono::seconds(34);
    EXPECT_NE(r.Senden("POST", "/anmelden", {{"code", "AAA-BBB-CCC"}}).Koerper.find("Bitte 1 Sekunde warten"),
              std::string::npos);
    r.jetzt -= std::chrono::seconds(34);
    // ...while another address is not held up...
    EXPECT_EQ(r.Senden("POST", "/anmelden", {{"code", "AAA-BBB-CCC"}}, "", "10.0.0.8").Status, 303);
    // ...and once the minute is over, the right code works again.
    r.jetzt += std::chrono::seconds(35);
    EXPECT_EQ(r.Senden("POST", "/anmelden", {{"code", "AAA-BBB-CCC"}}).Status, 303);
}

TEST(Kursraum, AbgabeNurMitDerMarkeIhresFormulars) {
    Raum r;
    const std::string eins = r.Anmelden("AAA-BBB-CCC"), zwei = r.Anmelden("DDD-EEE-FFF");
    const std::string marke = Raum::Marke(r.Senden("GET", "/team", {}, eins).Koerper);
    const std::string fremd = Raum::Marke(r.Senden("GET", "/team", {}, zwei).Koerper);
    ASSERT_EQ(marke.size(), 32u);

    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(""), eins).Status, 403);     // no token
    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(fremd), eins).Status, 403);  // another session's
    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(marke), "").Status, 403);    // no session
    EXPECT_TRUE(r.stelle.Gespeichert.empty());

    const Seitenantwort gespeichert = r.Senden("POST", "/abgabe", Vollformular(marke), eins);
    EXPECT_EQ(gespeichert.Status, 200);
    EXPECT_NE(gespeichert.Koerper.find("Gespeichert um 10:42 Uhr"), std::string::npos);
    EXPECT_EQ(r.stelle.Anzahl[0], 1);
    // Good once: the same form sent again is refused, the new page's form is taken.
    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(marke), eins).Status, 403);
    EXPECT_EQ(r.stelle.Anzahl[0], 1);
    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(Raum::Marke(gespeichert.Koerper)), eins).Status, 200);
    EXPECT_EQ(r.stelle.Anzahl[0], 2);
}

TEST(Kursraum, WasEinTeamNichtKann) {
    Raum r;
    const std::string sitzung = r.Anmelden("AAA-BBB-CCC");
    const auto abgeben = [&](Parameterliste extra) {
        const std::string marke = Raum::Marke(r.Senden("GET", "/team", {}, sitzung).Koerper);
        return r.Senden("POST", "/abgabe", Vollformular(marke, std::move(extra)), sitzung);
    };
    // Another company's number in the form changes nothing: the company is the code's.
    const Seitenantwort fremd = abgeben({{"Unternehmen", "2"}});
    EXPECT_EQ(fremd.Status, 422);
    EXPECT_NE(fremd.Koerper.find("&#39;Unternehmen&#39; ist keine Entscheidung des Teams"), std::string::npos);
    // Markup in a value comes back escaped beside its field, and the value as typed.
    const Seitenantwort markup = abgeben({{"Preis", "<i>5</i>"}});
    EXPECT_EQ(markup.Status, 422);
    EXPECT_EQ(markup.Koerper.find("<i>"), std::string::npos);
    EXPECT_NE(markup.Koerper.find("value=\"&lt;i&gt;5&lt;/i&gt;\""), std::string::npos);
    EXPECT_NE(markup.Koerper.find("id=\"f-Preis-f\">&#39;&lt;i&gt;5&lt;/i&gt;&#39; ist nicht zulässig"),
              std::string::npos);
    EXPECT_TRUE(r.stelle.Gespeichert.empty());

    // No other path, and nothing like a file behind them.
    for (const char* pfad : {"/../start.dat", "/start.dat", "/team/../../etc/passwd", "/berichte.pdf/..", "/%2e%2e/"})
        EXPECT_EQ(r.Senden("GET", pfad, {}, sitzung).Status, 404) << pfad;
    EXPECT_EQ(r.Senden("PUT", "/abgabe", {}, sitzung).Status, 405);
    EXPECT_EQ(r.Senden("GET", "/abgabe", {}, sitzung).Status, 405);

    // Renewed codes end the session at once.
    ++r.stelle.Stand;
    EXPECT_EQ(r.Senden("GET", "/team", {}, sitzung).Status, 303);
    EXPECT_EQ(r.Senden("GET", "/berichte.pdf", {}, sitzung).Status, 303);
}

TEST(Kursraum, EinFormularGiltSeinerPeriode) {
    // The game leader closes the period while a team's page is open: its form
    // of the decisions for period 2 does not land as those for period 3.
    Raum r;
    const std::string sitzung = r.Anmelden("AAA-BBB-CCC");
    const std::string marke = Raum::Marke(r.Senden("GET", "/team", {}, sitzung).Koerper);
    r.stelle.PeriodeJetzt = 3;
    const Seitenantwort a = r.Senden("POST", "/abgabe", Vollformular(marke), sitzung);
    EXPECT_EQ(a.Status, 409);
    EXPECT_NE(a.Koerper.find("Dieses Formular galt der Periode 2; abgegeben wird jetzt für Periode 3."),
              std::string::npos)
        << a.Koerper;
    EXPECT_TRUE(r.stelle.Gespeichert.empty());
    // The page that came back is the new period's, and its form is taken.
    EXPECT_NE(a.Koerper.find("Entscheidungen für Periode 3"), std::string::npos);
    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(Raum::Marke(a.Koerper)), sitzung).Status, 200);
}

TEST(Kursraum, GeschlosseneAbgabe) {
    Raum r;
    const std::string sitzung = r.Anmelden("AAA-BBB-CCC");
    const std::string marke = Raum::Marke(r.Senden("GET", "/team", {}, sitzung).Koerper);
    r.stelle.Zu = "Die Abgabe für Periode 2 ist geschlossen.";
    const Seitenantwort seite = r.Senden("GET", "/team", {}, sitzung);
    EXPECT_EQ(Raum::Marke(seite.Koerper), "");  // no form any more
    EXPECT_NE(seite.Koerper.find("Die Abgabe für Periode 2 ist geschlossen."), std::string::npos);
    EXPECT_EQ(r.Senden("POST", "/abgabe", Vollformular(marke), sitzung).Status, 409);
    EXPECT_TRUE(r.stelle.Gespeichert.empty());
}
