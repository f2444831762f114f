// Running the programs and reading their description.
#include "Programmtexte.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace {

// Standard output of a program run without a shell; its exit status must be 0.
std::string Ausgabe(const std::vector<std::string>& aufruf) {
    int rohr[2];
    // The output goes through a pipe: the child gets the writing end as its standard output, the
    // parent keeps the reading end.
    if (::pipe(rohr) != 0) throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(rohr[1], 1);
        ::close(rohr[0]);
        ::close(rohr[1]);
        std::vector<char*> argv;
        // execv takes pointers to mutable characters, hence the const_cast. The pointers lead into
        // aufruf, which the child holds as its own copy, so they stay valid up to the exec. Should
        // execv return, the child leaves with 127, which the status test below reports.
        for (const std::string& a : aufruf) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(rohr[1]);
    std::string text;
    char puffer[4096];
    // Reads to the end before waiting: a child with more output than the pipe holds would block
    // while the parent waited for it. The end comes only because the parent closed its own writing
    // end above.
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) text.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string befehl;
    for (const std::string& a : aufruf) befehl += (befehl.empty() ? "" : " ") + a;
    // After a failed fork status is still 0 and would pass as success, so pid is tested as well. A
    // program ended by a signal fails too.
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("'" + befehl + "' ist nicht gelungen");
    return text;
}

// Splits at every tab and keeps empty fields, so the result has at least one element and f[0]
// below can be read without a test. "option", "report", "--force" and an empty placeholder still
// count as 4 fields.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (std::size_t tab; (tab = zeile.find('\t', anfang)) != std::string::npos; anfang = tab + 1)
        felder.push_back(zeile.substr(anfang, tab - anfang));
    felder.push_back(zeile.substr(anfang));
    return felder;
}

std::vector<std::string> Woerter(const std::string& text) {
    std::vector<std::string> woerter;
    std::istringstream ein(text);
    for (std::string w; ein >> w;) woerter.push_back(w);
    return woerter;
}

// Reads line by line and depends on their order: options and operands belong to the command line
// last read before them.
void Beschreibung(const std::string& text, Programmtexte& t) {
    std::istringstream ein(text);
    std::string zeile;
    if (!std::getline(ein, zeile)) throw std::runtime_error("--describe: leer");
    const std::vector<std::string> kopf = Felder(zeile);
    if (kopf.size() != 3 || kopf[0] != "spindora-cli" || kopf[1] != "1")
        throw std::runtime_error("--describe: unbekannte Form: " + zeile);
    t.CliTitel = kopf[2];
    while (std::getline(ein, zeile)) {
        const std::vector<std::string> f = Felder(zeile);
        const std::string& art = f[0];
        if (art == "option" && f.size() == 4) {
            // "-" in place of a command name marks an option that stands before the command.
            if (f[1] == "-") {
                t.CliOptionen.push_back({f[2], f[3]});
                continue;
            }
            if (t.Befehle.empty() || t.Befehle.back().Name != f[1])
                throw std::runtime_error("--describe: Option vor ihrem Befehl: " + zeile);
            t.Befehle.back().Optionen.push_back({f[2], f[3]});
        } else if (art == "befehl" && f.size() == 4) {
            // Hilfe stays empty here; ProgrammtexteLesen fills it once all names are known.
            t.Befehle.push_back({f[1], f[2], f[3], {}, {}, {}});
        } else if (art == "operand" && f.size() == 3) {
            if (t.Befehle.empty() || t.Befehle.back().Name != f[1])
                throw std::runtime_error("--describe: Operand vor seinem Befehl: " + zeile);
            t.Befehle.back().Operanden.push_back(f[2]);
        } else if (art == "bericht" && f.size() == 5) {
            t.Berichte.push_back({f[1], f[2], Woerter(f[4])});
        } else if (art == "feld" && f.size() == 3 && (f[1] == "un" || f[1] == "sl")) {
            (f[1] == "un" ? t.Unternehmensfelder : t.Spielleitungsfelder).push_back(f[2]);
        } else if (art == "sicherungen" && f.size() == 2) {
            t.Sicherungsordner = f[1];
        } else {
            // A known first word with the wrong number of fields ends here too.
            throw std::runtime_error("--describe: unbekannte Zeile: " + zeile);
        }
    }
    if (t.Befehle.empty() || t.Berichte.empty() || t.Unternehmensfelder.empty() || t.Sicherungsordner.empty())
        throw std::runtime_error("--describe: unvollständig");
}

}  // namespace

Programmtexte ProgrammtexteLesen(const std::string& cli, const std::string& desktop) {
    Programmtexte t;
    // The description comes first, since its command names decide which help texts are fetched.
    Beschreibung(Ausgabe({cli, "--describe"}), t);
    t.CliUebersicht = Ausgabe({cli, "--help"});
    for (Befehlsangabe& b : t.Befehle) b.Hilfe = Ausgabe({cli, "help", b.Name});
    t.DesktopHilfe = Ausgabe({desktop, "--help"});
    return t;
}
