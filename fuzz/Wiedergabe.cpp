// Replays inputs through the data-file fuzz target without libFuzzer: the
// files named on the command line, or else a built-in seed corpus of valid
// and damaged files of every kind. "--saat DIR" writes the valid seeds into
// DIR as a starting corpus for the fuzzer.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "persistence/Klassenregister.h"
#include "persistence/Objektstrom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse);

namespace {

std::string saatOrdner;  // set by --saat: write the seeds instead of replaying
int saatNummer = 0;

void Abspielen(char art, const std::string& datei) {
    const std::string eingabe = art + datei;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(eingabe.data()), eingabe.size());
}

// Each seed whole, cut at a few places and with single bytes changed.
void Varianten(char art, const std::string& datei) {
    if (!saatOrdner.empty()) {
        std::ofstream(saatOrdner + "/saat" + std::to_string(saatNummer++), std::ios::binary) << art << datei;
        return;
    }
    Abspielen(art, datei);
    for (std::size_t n = 0; n < datei.size(); n += 1 + datei.size() / 17) Abspielen(art, datei.substr(0, n));
    for (std::size_t i = 0; i < datei.size(); i += 1 + datei.size() / 29)
        for (unsigned char b : {0x00, 0x01, 0x02, 0x5B, 0x5D, 0x7F, 0xFF}) {
            std::string v = datei;
            v[i] = static_cast<char>(b);
            Abspielen(art, v);
        }
}

void EingebauteSaat() {
    TSLParameter sl{LeerFuerLeser{}};
    sl.Periode = 2;
    sl.IniNummer = 3;
    sl.Marktvolumen = 40.0f;
    sl.Periodenverlauf[1][2][3] = -1.5f;
    TUNParameter un{LeerFuerLeser{}};
    un.Unternehmen = 4;
    un.Preis = 7.25f;
    un.Fertigungsmenge = 3.0f;
    TPeriodenDataObjekt start(TPeriodenData{3, 1, 2, true, "Dozent", "Ort"});

    Ausgabestrom a, b, c, d;
    a.SchreibeObjekt(sl);
    b.SchreibeObjekt(un);
    c.SchreibeObjekt(start);
    d.SchreibeZeiger(&sl);
    d.SchreibeZeiger(&un);
    d.SchreibeZeiger(&un);
    d.SchreibeZeiger(nullptr);
    Varianten(0, a.Bytes());
    Varianten(1, b.Bytes());
    Varianten(2, c.Bytes());
    Varianten(3, d.Bytes());
    if (!saatOrdner.empty()) return;
    // A version-0 company record (no header, 16-bit words) and a foreign class.
    Abspielen(1, std::string("[\x0CTUNParameter\x01\x00\x02\x00", 17));
    Abspielen(0, std::string("\x3A\x01\x01\x00\x00[\x06\x00\x00\x00TFremd", 16));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--saat") {
        saatOrdner = argv[2];
        EingebauteSaat();
        return 0;
    }
    if (argc < 2) {
        EingebauteSaat();
        std::puts("built-in seeds replayed");
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "cannot open %s\n", argv[i]);
            return 1;
        }
        const std::string inhalt{std::istreambuf_iterator<char>(f), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
    }
    return 0;
}
