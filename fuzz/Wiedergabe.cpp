// Replays inputs through a fuzz target without libFuzzer: the files named on
// the command line (a folder stands for the files in it), or else the target's
// seeds, each whole, cut at a few places and with single bytes changed.
// "--saat DIR" writes the seeds into DIR as a starting corpus for the fuzzer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Saat.h"

namespace {

void Abspielen(const std::string& eingabe) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(eingabe.data()), eingabe.size());
}

void MitVarianten(const std::string& saat) {
    Abspielen(saat);
    for (std::size_t n = 0; n < saat.size(); n += 1 + saat.size() / 17) Abspielen(saat.substr(0, n));
    for (std::size_t i = 0; i < saat.size(); i += 1 + saat.size() / 29)
        for (unsigned char b : {0x00, 0x01, 0x02, 0x0A, 0x0D, 0x20, 0x5B, 0x5D, 0x7F, 0xFF}) {
            std::string v = saat;
            v[i] = static_cast<char>(b);
            Abspielen(v);
        }
}

bool DateiAbspielen(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", datei.c_str());
        return false;
    }
    Abspielen(std::string(std::istreambuf_iterator<char>(f), {}));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--saat") {
        std::filesystem::create_directories(argv[2]);
        int nummer = 0;
        for (const std::string& saat : FuzzSaat())
            std::ofstream(std::filesystem::path(argv[2]) / ("saat" + std::to_string(nummer++)), std::ios::binary)
                << saat;
        return 0;
    }
    if (argc < 2) {
        const std::vector<std::string> saat = FuzzSaat();
        for (const std::string& s : saat) MitVarianten(s);
        std::printf("%zu seeds and their variants replayed\n", saat.size());
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (std::filesystem::is_directory(argv[i], ec)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(argv[i]))
                if (eintrag.is_regular_file() && !DateiAbspielen(eintrag.path())) return 1;
        } else if (!DateiAbspielen(argv[i])) {
            return 1;
        }
    }
    return 0;
}
