// The hand-in's server on the loopback address: each bad request gets its
// answer (or its connection closed) and stores nothing; six teams at once,
// round after round, each keeps its last submission; a slow or stuck client
// holds up no one.
#include <gtest/gtest.h>

#include <mutex>

#include "Rohclient.h"
#include "Teststelle.h"
#include "abgabe/Abgabeserver.h"

namespace {

// Drives a running Abgabeserver over loopback sockets and checks both the raw answers and what
// reached the Teststelle behind it. A submission takes three steps in order: log in for a session,
// fetch the team's page for its token, post the percent-encoded form with both. The clients block
// while they wait, so they run on threads of NebenDemServer while the test's own thread turns the
// server's event loop; called directly on that thread, they would wait for an answer that nothing
// produces.
std::string Kodiert(const Parameterliste& p) {
    std::string t;
    for (const auto& [n, w] : p) {
        if (!t.empty()) t += '&';
        for (const std::string* s : {&n, &w}) {
            // Unsigned, because bytes of UTF-8 text from 128 up would be negative in a signed
            // char, which isalnum does not accept and which would spoil the table index below.
            for (unsigned char c : *s) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.') t += static_cast<char>(c);
                else {
                    static constexpr char h[] = "0123456789ABCDEF";
                    t += '%';
                    // High half first: '<' is 0x3C, so h[3] and h[12] give %3C. A space becomes
                    // %20, not '+'.
                    t += h[c >> 4];
                    t += h[c & 15];
                }
            }
            if (s == &n) t += '=';
        }
    }
    return t;
}

// stelle comes before server so that it is built first and destroyed last.
struct Server {
    Teststelle stelle;
    Abgabeserver server;
    int port = 0;
    explicit Server(Verbindungsgrenzen g) : server(stelle, g) {
        QString fehler;
        // Port 0 lets the system pick a free port, which is why the number is read back
        // afterwards.
        if (!server.Starten(QHostAddress::LocalHost, 0, fehler)) throw std::runtime_error(fehler.toStdString());
        port = server.Port();
    }

    // One request on a connection of its own, from a client thread.
    Rohantwort Einmal(const std::string& anfrage) {
        Rohverbindung v(port);
        // A server that closes in the middle of a long request ends here with Status 0, the same
        // as closed without an answer.
        if (!v.Senden(anfrage)) return {};
        return v.Lesen();
    }
    std::string Anmelden(const std::string& code) {
        const Rohantwort a = Einmal(Anfragetext("POST", "/anmelden", "", "code=" + code));
        const std::string c = a.Kopfwert("Set-Cookie");
        // From "spindora_sitzung=ab12; Path=/" this takes the 4 characters from index 17 up to the
        // ';' at 21. Without a cookie, npos + 1 wraps to 0 and the result is empty.
        const std::size_t von = c.find('=') + 1;
        return c.substr(von, c.find(';') - von);
    }
    std::string Marke(const std::string& sitzung) {
        const std::string html = Einmal(Anfragetext("GET", "/team", sitzung)).Koerper;
        const std::string vor = "name=\"marke\" value=\"";
        const std::size_t von = html.find(vor);
        return von == std::string::npos ? "" : html.substr(von + vor.size(), 32);
    }
};

// All test clients share one address, so JeAdresse has to cover those connected at once: the
// largest test here runs ten, six teams and four slow clients.
Verbindungsgrenzen Kurz() {
    Verbindungsgrenzen g;
    g.OffenMs = 3000;
    g.StilleMs = 1500;
    g.JeAdresse = 16;
    return g;
}

}  // namespace

TEST(Abgabeserver, FalscheAnfragenAendernNichts) {
    Server s(Kurz());
    // Each Anfrage gets a session and token fetched just before, so a refusal comes from the one
    // flaw the case builds in.
    const struct {
        const char* Name;
        std::function<std::string(const std::string& sitzung, const std::string& marke)> Anfrage;
        int Status;  // 0: the connection is closed without an answer
        const char* ImText;
    } faelle[] = {
        {"wrong code", [](auto&, auto&) { return Anfragetext("POST", "/anmelden", "", "code=AAA-BBB-CCD"); }, 403,
         "Dieser Code gilt nicht"},
        {"wrong code in the address", [](auto&, auto&) { return Anfragetext("GET", "/?code=ZZZ", ""); }, 403, ""},
        {"another company's number in the form",
         [](auto& z, auto& m) {
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m, {{"Unternehmen", "2"}})));
         },
         422, "ist keine Entscheidung des Teams"},
        {"a field that is no decision",
         [](auto& z, auto& m) {
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m, {{"Marktvolumen", "9"}})));
         },
         422, "&#39;Marktvolumen&#39; ist keine Entscheidung"},
        {"an over-long value",
         [](auto& z, auto& m) {
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m, {{"Preis", std::string(5000, '5')}})));
         },
         422, "ist nicht zulässig"},
        {"a value that is no number",
         [](auto& z, auto& m) {
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m, {{"Werbung", "viel"}})));
         },
         422, "&#39;viel&#39; ist nicht zulässig"},
        {"markup in a value",
         [](auto& z, auto& m) {
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m, {{"Menge", "<script>x</script>"}})));
         },
         422, "value=\"&lt;script&gt;x&lt;/script&gt;\""},
        {"a form made elsewhere (no token)",
         [](auto& z, auto&) {
             // It has the length of a token, 32 characters, but was not taken from this session's
             // page.
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular("0123456789abcdef0123456789abcdef")));
         },
         403, "Formular abgelaufen"},
        {"a body that is no form",
         [](auto& z, auto& m) {
             std::string t = Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m)));
             // 33 is the length of the replaced type. Content-Length counts only the body, so it
             // stays right.
             t.replace(t.find("application/x-www-form-urlencoded"), 33, "text/plain");
             return t;
         },
         403, ""},
        {"too many fields",
         [](auto& z, auto& m) {
             Parameterliste p = Vollformular(m);
             // The unknown names alone would give 422 as above; the number of fields gives 403
             // instead.
             for (int i = 0; i < 60; ++i) p.push_back({"x" + std::to_string(i), "1"});
             return Anfragetext("POST", "/abgabe", z, Kodiert(p));
         },
         403, ""},
        {"a path with ..", [](auto& z, auto&) { return Anfragetext("GET", "/../start.dat", z); }, 404, ""},
        {"an encoded path with ..", [](auto& z, auto&) { return Anfragetext("GET", "/%2e%2e/%2e%2e/start.dat", z); },
         404, ""},
        {"an oversized body",
         [](auto& z, auto& m) {
             // Forty times the over-long value above: 5,000 characters still get a page with the
             // error, 200,000 end the connection.
             return Anfragetext("POST", "/abgabe", z, Kodiert(Vollformular(m, {{"Preis", std::string(200000, '5')}})));
         },
         0, ""},
        {"a flood of header lines",
         [](auto& z, auto&) {
             // The 20,000 lines add up to about 229 KB of header.
             std::string t = "GET /team HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: spindora_sitzung=" + z + "\r\n";
             for (int i = 0; i < 20000; ++i) t += "X-" + std::to_string(i) + ": y\r\n";
             return t + "\r\n";
         },
         0, ""},
        {"a malformed request line", [](auto&, auto&) { return std::string("GARBAGE / \x01\r\n\r\n"); }, 0, ""},
    };
    // One server takes all the cases in turn, so anything stored by one case would also fail those
    // after it.
    for (const auto& f : faelle) {
        Rohantwort a;
        ASSERT_TRUE(NebenDemServer({[&] {
            const std::string sitzung = s.Anmelden("AAA-BBB-CCC");
            a = s.Einmal(f.Anfrage(sitzung, s.Marke(sitzung)));
        }})) << f.Name;
        // A malformed request may get "400" or just the closed connection.
        if (f.Status == 0) EXPECT_TRUE(a.Status == 0 || a.Status == 400) << f.Name << ": " << a.Status;
        else EXPECT_EQ(a.Status, f.Status) << f.Name;
        EXPECT_NE(a.Koerper.find(f.ImText), std::string::npos) << f.Name << "\n" << a.Koerper;
        EXPECT_EQ(a.Koerper.find("<script>"), std::string::npos) << f.Name;
        EXPECT_TRUE(s.stelle.Gespeichert.empty()) << f.Name;
    }
    // The server still answers.
    Rohantwort a;
    NebenDemServer({[&] { a = s.Einmal(Anfragetext("GET", "/")); }});
    EXPECT_EQ(a.Status, 200);
}

TEST(Abgabeserver, SechsTeamsZugleichUndLangsameClients) {
    Server s(Kurz());
    constexpr int Runden = 50;
    std::mutex m;
    std::vector<int> erfolge(6, 0);
    std::vector<std::function<void()>> clients;
    // u is captured by value, since the loop has moved on by the time the threads run.
    for (int u = 0; u < 6; ++u)
        clients.push_back([&, u] {
            const std::string sitzung = s.Anmelden(s.stelle.Codes.Codes[u]);
            for (int r = 0; r < Runden; ++r) {
                // A token is good for one submission, so each round fetches the page again.
                const std::string marke = s.Marke(sitzung);
                const Rohantwort a =
                    s.Einmal(Anfragetext("POST", "/abgabe", sitzung,
                                         Kodiert(Vollformular(marke, {{"Vertrieb", std::to_string(100 * u + r)}}))));
                // Locked only after the answer is in, so that the requests themselves overlap.
                std::lock_guard<std::mutex> l(m);
                if (a.Status == 200) ++erfolge[u];
                else ADD_FAILURE() << "team " << u + 1 << " round " << r << ": " << a.Status;
            }
        });
    // Clients that send a byte now and then, or nothing at all, beside them.
    for (int k = 0; k < 3; ++k)
        clients.push_back([&] {
            // 37 bytes at 100 ms each take 3.7 s, longer than the 3 s a connection may last, and
            // the blank line that would complete the request is never sent.
            Rohverbindung v(s.port);
            const std::string anfang = "GET /team HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            for (std::size_t i = 0; i < anfang.size() && v.Senden(anfang.substr(i, 1)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
    clients.push_back([&] {
        Rohverbindung v(s.port);
        // It promises 100 bytes of body and sends none, so the 1.5 s limit on silence applies; 5 s
        // leaves room for a busy machine.
        v.Senden("POST /abgabe HTTP/1.1\r\nContent-Length: 100\r\n\r\n");
        EXPECT_TRUE(v.Geschlossen(5000));  // closed once it is silent too long
    });
    ASSERT_TRUE(NebenDemServer(std::move(clients), 120));
    for (int u = 0; u < 6; ++u) {
        EXPECT_EQ(erfolge[u], Runden);
        EXPECT_EQ(s.stelle.Anzahl[u], Runden);
        // Whole, and the last one of each team counts.
        EXPECT_EQ(s.stelle.Gespeichert[u].size(), 14u);
        // Team index 2 sends 200 to 249, so 249 must remain. With 50 rounds the ranges of two
        // teams never overlap, and a mix-up would show.
        EXPECT_EQ(s.stelle.Bits(u, "Vertrieb"), static_cast<uint32_t>(100 * u + Runden - 1));
    }
}

TEST(Abgabeserver, UngeleseneAntwortenHaeufenSichNicht) {
    // Only the answers that pile up end this connection: its requests may
    // be as many as they like.
    Verbindungsgrenzen g = Kurz();
    // All 30,000 requests of 41 bytes make about 1.2 MB, far below this limit.
    g.Bytes = 64 * 1024 * 1024;
    g.Ausstehend = 64 * 1024;
    Server s(g);
    NebenDemServer({[&] {
        // A client that sends request after request and never reads an
        // answer: the system's buffers take some 4 MB of answers, then the
        // server closes the connection instead of keeping the rest (some
        // 1.5 KB each) in memory.
        Rohverbindung v(s.port, 4096);
        std::string hundert;
        for (int i = 0; i < 100; ++i) hundert += Anfragetext("GET", "/nichts");
        int runden = 0;
        // Senden fails once the server has closed the connection, which ends the loop before its
        // 300 rounds.
        while (runden < 300 && v.Senden(hundert)) {
            ++runden;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_LT(runden, 300);
    }});
    Rohantwort nachher;
    NebenDemServer({[&] { nachher = s.Einmal(Anfragetext("GET", "/")); }});
    EXPECT_EQ(nachher.Status, 200);
}

TEST(Abgabeserver, GrenzenEinerVerbindung) {
    Verbindungsgrenzen g = Kurz();
    g.JeAdresse = 3;
    Server s(g);
    NebenDemServer({[&] {
        // A fourth connection from one address is closed at once.
        Rohverbindung a(s.port), b(s.port), c(s.port);
        // connect can succeed before the server has accepted, so this gives it time to count the
        // first three.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Rohverbindung d(s.port);
        EXPECT_TRUE(d.Geschlossen(1000));
    }});
    NebenDemServer({[&] {
        // One that trickles is closed when its time is up (3 s), though it
        // never falls silent for long (1.5 s).
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Rohverbindung e(s.port);
        // Each round sends one byte and waits up to 200 ms, so 3 s allow about 15 rounds; all 40
        // would take 8 s.
        int gesendet = 0;
        while (gesendet < 40 && e.Senden("G") && !e.Geschlossen(200)) ++gesendet;
        EXPECT_GE(gesendet, 10);
        EXPECT_LT(gesendet, 40);
    }});
    Rohantwort nachher;
    NebenDemServer({[&] {
        // Gives the server time to notice that the last connection is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        nachher = s.Einmal(Anfragetext("GET", "/"));
    }});
    EXPECT_EQ(nachher.Status, 200);
    // Stopped, it listens no more.
    s.server.Anhalten();
    // With nothing listening, connect is refused and Offen() is false.
    NebenDemServer({[&] { EXPECT_FALSE(Rohverbindung(s.port).Offen()); }});
}
