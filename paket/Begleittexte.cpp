// Makes the manual pages of both programs and the bash completion of
// spindora-cli from what the built programs say about themselves:
//   spindora_begleittexte CLI DESKTOP VERSION DATUM ORDNER
// writes ORDNER/spindora-cli.1, ORDNER/spindora.1 and ORDNER/spindora-cli
// (the completion). Run by the build; fails, naming the cause, when a
// program does not answer as expected.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Handbuchseite.h"
#include "Programmtexte.h"
#include "Vervollstaendigung.h"

namespace {

void Schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << inhalt;
    aus.close();
    if (!aus) throw std::runtime_error(pfad + " kann nicht geschrieben werden");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("Aufruf: spindora_begleittexte CLI DESKTOP VERSION DATUM ORDNER\n", stderr);
        return 2;
    }
    try {
        const Programmtexte texte = ProgrammtexteLesen(argv[1], argv[2]);
        const Seitenkopf kopf{argv[3], argv[4]};
        const std::string ordner = argv[5];
        Schreiben(ordner + "/spindora-cli.1", CliHandbuchseite(texte, kopf));
        Schreiben(ordner + "/spindora.1", DesktopHandbuchseite(texte, kopf));
        Schreiben(ordner + "/spindora-cli", Vervollstaendigung(texte));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spindora_begleittexte: %s\n", e.what());
        return 1;
    }
    return 0;
}
