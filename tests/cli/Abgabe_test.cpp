// The hand-in's commands on the command line besides serving (the browser
// test serves): the codes listed and printed on slips, renewed, and the
// refusals of accept and serve before anything changes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CliAufruf.h"
#include "support/Pdfwerkzeuge.h"
#include "support/TempOrdner.h"

namespace {

// Both tests drive the program through Cli on a fresh temporary folder and judge exit status,
// output and files. The first keeps the code list it reads at the start as the yardstick for the
// slips and for the renewed codes, so its steps depend on their order. The second runs a table of
// refused commands and compares the folder before and after.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    // Only text closed by a line feed counts as a line: "a\nb" yields just "a".
    for (std::size_t von = 0, bis; (bis = text.find('\n', von)) != std::string::npos; von = bis + 1)
        z.push_back(text.substr(von, bis - von));
    return z;
}

}  // namespace

TEST(Abgabe, CodesUndZettel) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "3"}).Status, 0);
    ASSERT_EQ(Cli(o.Pfad(), {"teams", "2=Tuchwerk"}).Status, 0);
    const CliErgebnis liste = Cli(o.Pfad(), {"codes"});
    ASSERT_EQ(liste.Status, 0) << liste.Fehler;
    const std::vector<std::string> zeilen = Zeilen(liste.Aus);
    // Must stop the test on failure, because the lines below index three entries.
    ASSERT_EQ(zeilen.size(), 3u);
    for (int u = 0; u < 3; ++u) EXPECT_TRUE(zeilen[u].starts_with(std::to_string(u + 1) + "  ")) << zeilen[u];
    // "2  ABC-DEF-GHJ  Tuchwerk": the code, then the team's name.
    EXPECT_EQ(zeilen[0].size(), 14u) << zeilen[0];
    // One digit, two blanks and eleven characters of code make 14, so the name with its own two
    // blanks starts at offset 14.
    EXPECT_EQ(zeilen[1].substr(14), "  Tuchwerk") << zeilen[1];
    EXPECT_EQ(Cli(o.Pfad(), {"codes"}).Aus, liste.Aus);  // kept with the game

    const CliErgebnis pdf =
        Cli(o.Pfad(), {"codes", "-o", (o / "zettel.pdf").string(), "--address", "192.168.7.1", "--port", "8123"});
    ASSERT_EQ(pdf.Status, 0) << pdf.Fehler;
    EXPECT_TRUE(PdfUnversehrt(o / "zettel.pdf"));  // its text layer mended, its QR codes beside
    const std::string text = PdfSeitentext(o / "zettel.pdf", 1);
    for (int u = 0; u < 3; ++u) {
        EXPECT_NE(text.find("Unternehmen " + std::to_string(u + 1)), std::string::npos) << text;
        // Offset 3 skips the number and its blanks; the next 11 characters are the code alone,
        // without a team name.
        EXPECT_NE(text.find(zeilen[u].substr(3, 11)), std::string::npos) << text;
    }
    EXPECT_NE(text.find("Unternehmen 2 – Tuchwerk"), std::string::npos) << text;
    // A company with a name is listed as number and name, one without as "Unternehmen" and its
    // number.
    EXPECT_EQ(Cli(o.Pfad(), {"submissions"}).Aus,
              "Abgaben für Periode 1:\nUnternehmen 1: nichts abgegeben\n2 Tuchwerk: nichts abgegeben\n"
              "Unternehmen 3: nichts abgegeben\n");
    EXPECT_NE(text.find("http://192.168.7.1:8123/"), std::string::npos) << text;
    // The one rule of -o: an existing file only with --force.
    EXPECT_EQ(Cli(o.Pfad(), {"codes", "-o", (o / "zettel.pdf").string()}).Status, 2);

    const CliErgebnis neu = Cli(o.Pfad(), {"codes", "--renew"});
    ASSERT_EQ(neu.Status, 0);
    const std::vector<std::string> neue = Zeilen(neu.Aus);
    // Number and team name stay the same, so a line can differ only through its code.
    for (int u = 0; u < 3; ++u) EXPECT_NE(neue[u], zeilen[u]);
}

TEST(Abgabe, AblehnungenAendernNichts) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "2"}).Status, 0);
    // Taken after the game is created, so the later comparison covers just the refused commands.
    const auto vorher = Ordnerinhalt(o.Pfad());
    // A port of the loopback address that this test holds.
    const int belegt = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    // The port is still 0 from the zero initialisation, which lets the system pick a free one; a
    // fixed number could collide with another process.
    ASSERT_EQ(bind(belegt, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(belegt, 1), 0);
    // The chosen port is known only after bind, so it is read back here and converted from network
    // byte order below.
    ASSERT_EQ(getsockname(belegt, reinterpret_cast<sockaddr*>(&a), &laenge), 0);
    const std::string port = std::to_string(ntohs(a.sin_port));
    const struct {
        std::vector<std::string> Argumente;
        int Status;
        std::string Fehler;
    } faelle[] = {
        {{"accept"}, 2, "accept: für die Periode 1 liegt keine Abgabe vor"},
        {{"accept", "--company", "3"}, 2, "accept: Unternehmen '3' ist nicht zulässig"},
        {{"serve", "--address", "kein.rechner"}, 2, "serve: --address 'kein.rechner' ist keine IP-Adresse"},
        {{"serve", "--port", "70000"}, 2, "serve: Port '70000' ist nicht zulässig"},
        // Another program's address: nothing of this machine listens there.
        {{"serve", "--address", "192.0.2.1", "--port", "0"},
         1,
         "serve: auf 192.0.2.1:0 lässt sich nicht hören: die Adresse gehört nicht zu diesem Rechner"},
        {{"serve", "--address", "127.0.0.1", "--port", port},
         1,
         "serve: auf 127.0.0.1:" + port + " lässt sich nicht hören: der Port ist schon belegt"},
    };
    // Status 2 stands for arguments or a state refused up front, such as company 3 in a game of
    // two or a port above 65535; status 1 for a valid address on which listening fails.
    for (const auto& f : faelle) {
        const CliErgebnis e = Cli(o.Pfad(), f.Argumente);
        EXPECT_EQ(e.Status, f.Status) << f.Argumente[0] << ": " << e.Fehler;
        // Searched as a part of the error output, so further text around the message does not
        // matter.
        EXPECT_NE(e.Fehler.find(f.Fehler), std::string::npos) << e.Fehler;
    }
    // The socket has to stay open until the loop is done, otherwise the last case would find its
    // port free.
    close(belegt);
    EXPECT_TRUE(Ordnerinhalt(o.Pfad()) == vorher);
    const CliErgebnis abgaben = Cli(o.Pfad(), {"submissions"});
    EXPECT_EQ(abgaben.Aus,
              "Abgaben für Periode 1:\nUnternehmen 1: nichts abgegeben\nUnternehmen 2: nichts abgegeben\n");
}
