// poppler-utils and qpdf run as child processes without a shell, so no file
// name is ever interpreted.
#include "support/Pdfwerkzeuge.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <regex>

// Each function below hands one PDF to a command-line tool through Ausfuehren and works on the
// standard output it captured, either as it stands or picked apart with a regular expression. A
// tool that does not start, ends with an error or prints nothing looks the same to them: an empty
// string, which becomes -1, an empty text, no words or an empty image. SeitenPruefen combines
// these readers into GoogleTest checks.
extern char** environ;

std::string Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente) {
    std::vector<std::string> alle{programm};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of alle, so alle must be complete before this loop and
    // stay unchanged until the program is started.
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    int rohr[2];
    // With O_CLOEXEC the child loses both pipe ends when the program starts; only the copy made on
    // its standard output stays open.
    if (pipe2(rohr, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t kind = 0;
    const int fehler = posix_spawnp(&kind, programm.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent's own writing end has to go before reading starts: while it is open, read would
    // wait forever instead of reporting the end.
    close(rohr[1]);
    std::string ausgabe;
    if (fehler == 0) {
        char puffer[4096];
        // The pipe is emptied before waitpid, since a child blocked on a full pipe would never
        // end. Appending by count keeps zero bytes, which the image data may contain.
        for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
            ausgabe.append(puffer, static_cast<std::size_t>(n));
    }
    close(rohr[0]);
    if (fehler != 0) return {};
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ausgabe : std::string();
}

int PdfSeitenzahl(const std::filesystem::path& datei) {
    const std::string info = Ausfuehren("pdfinfo", {datei.string()});
    std::smatch treffer;
    // The label counts only at the start of a line, so "Pages:" in the middle of a title is passed
    // over.
    static const std::regex seiten(R"((^|\n)Pages:\s+(\d+))");
    return std::regex_search(info, treffer, seiten) ? std::stoi(treffer[2].str()) : -1;
}

std::string PdfDokumenttitel(const std::filesystem::path& datei) {
    const std::string info = Ausfuehren("pdfinfo", {datei.string()});
    std::smatch treffer;
    static const std::regex titel(R"((^|\n)Title:\s+([^\n]*))");
    return std::regex_search(info, treffer, titel) ? treffer[2].str() : std::string();
}

std::string PdfSeitentext(const std::filesystem::path& datei, int seite) {
    const std::string s = std::to_string(seite);
    return Ausfuehren("pdftotext", {"-f", s, "-l", s, "-layout", datei.string(), "-"});
}

std::string PdfTextschicht(const std::filesystem::path& datei) { return Ausfuehren("pdf2txt", {datei.string()}); }

std::vector<PdfWort> PdfWoerter(const std::filesystem::path& datei, int seite) {
    const std::string s = std::to_string(seite);
    const std::string html = Ausfuehren("pdftotext", {"-f", s, "-l", s, "-bbox", datei.string(), "-"});
    static const std::regex wort(
        R"xx(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)xx");
    // &amp; comes last: "&amp;lt;" stands for the text "&lt;" and would end up as "<" if the
    // ampersand were replaced first.
    static const std::pair<const char*, const char*> entitaeten[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    std::vector<PdfWort> woerter;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), wort); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[5].str();
        for (const auto& [name, zeichen] : entitaeten) {
            // The search goes on behind the character just put in, so "&amp;amp;" becomes "&amp;"
            // and is not replaced again.
            for (std::size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + 1)) {
                text.replace(p, std::string_view(name).size(), zeichen);
            }
        }
        woerter.push_back({text, std::stod((*it)[1].str()), std::stod((*it)[2].str()), std::stod((*it)[3].str()),
                           std::stod((*it)[4].str())});
    }
    return woerter;
}

PdfBild PdfSeitenbild(const std::filesystem::path& datei, int seite, int dpi) {
    const std::string s = std::to_string(seite);
    const std::string pgm =
        Ausfuehren("pdftoppm", {"-f", s, "-l", s, "-r", std::to_string(dpi), "-gray", datei.string()});
    // "P5", width, height, the largest value (255), one blank, then the bytes.
    static const std::regex kopf(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)");
    std::smatch treffer;
    if (!std::regex_search(pgm, treffer, kopf)) return {};
    PdfBild bild{std::stoi(treffer[1].str()), std::stoi(treffer[2].str()), {}};
    // The match starts at byte 0, so its length is where the pixels begin: after "P5\n2 3\n255\n"
    // that is 11, and exactly 2 * 3 = 6 bytes must follow.
    const std::size_t anfang = static_cast<std::size_t>(treffer.length(0));
    // Dunkel indexes Grau without a check of its own, so an image whose bytes do not fit its size
    // is dropped here.
    if (pgm.size() - anfang != static_cast<std::size_t>(bild.Breite) * bild.Hoehe) return {};
    bild.Grau.assign(pgm.begin() + static_cast<std::ptrdiff_t>(anfang), pgm.end());
    return bild;
}

bool PdfUnversehrt(const std::filesystem::path& datei) {
    // qpdf ends with 0 only when it found neither an error nor a warning.
    return !Ausfuehren("qpdf", {"--check", datei.string()}).empty();
}

void SeitenPruefen(const std::filesystem::path& datei, const std::vector<std::string>& titel) {
    SCOPED_TRACE(datei.filename().string());
    EXPECT_TRUE(PdfUnversehrt(datei)) << "qpdf --check";
    // A wrong page count ends the check, as the entries could no longer be matched to pages.
    ASSERT_EQ(PdfSeitenzahl(datei), static_cast<int>(titel.size()));
    for (std::size_t k = 0; k < titel.size(); ++k) {
        const std::string text = PdfSeitentext(datei, static_cast<int>(k + 1));
        // An empty entry needs its own branch because find("") succeeds in any text.
        if (titel[k].empty()) {
            EXPECT_EQ(text.find_first_not_of(" \n\f"), std::string::npos) << "page " << k + 1 << ": " << text;
        } else {
            EXPECT_NE(text.find(titel[k]), std::string::npos) << "page " << k + 1 << ": " << titel[k];
        }
    }
}
