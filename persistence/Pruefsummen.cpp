// SHA-256 (FIPS 180-4) and the check record of a folder.
#include "persistence/Pruefsummen.h"

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

#include "model/Dateilesen.h"

namespace {

constexpr std::array<uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Block(std::array<uint32_t, 8>& h, const unsigned char* b) {
    uint32_t w[64];
    for (int t = 0; t < 16; ++t)
        w[t] = uint32_t{b[4 * t]} << 24 | uint32_t{b[4 * t + 1]} << 16 | uint32_t{b[4 * t + 2]} << 8 | b[4 * t + 3];
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = h[0], bb = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int t = 0; t < 64; ++t) {
        const uint32_t t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[t] + w[t];
        const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c));
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = bb;
        bb = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += bb;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
}

bool Hexziffer(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The names a record may list: plain names of letters, digits, '.', '-' and
// '_' (the files of a set in one folder), never the record itself.
bool Listenname(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == ".." || name == Pruefdatei) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::array<uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::size_t i = 0;
    for (; i + 64 <= bytes.size(); i += 64) Block(h, reinterpret_cast<const unsigned char*>(bytes.data() + i));
    // The last bytes, a 1 bit, zeros, and the length in bits in the last
    // eight bytes of one or two blocks.
    unsigned char rest[128] = {};
    const std::size_t n = bytes.size() - i;
    std::memcpy(rest, bytes.data() + i, n);
    rest[n] = 0x80;
    const std::size_t laenge = n + 1 + 8 <= 64 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    for (int k = 0; k < 8; ++k) rest[laenge - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
    for (std::size_t b = 0; b < laenge; b += 64) Block(h, rest + b);
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string hex;
    for (uint32_t wort : h)
        for (int s = 28; s >= 0; s -= 4) hex += ziffern[(wort >> s) & 0xF];
    return hex;
}

std::optional<Pruefliste> PruefsummenLesen(std::string_view text) {
    Pruefliste liste;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;  // cut off
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende + 1);
        if (zeile.size() < 67 || zeile.substr(64, 2) != "  ") return std::nullopt;
        const std::string_view hash = zeile.substr(0, 64), name = zeile.substr(66);
        for (char c : hash)
            if (!Hexziffer(c)) return std::nullopt;
        if (!Listenname(name) || !liste.emplace(std::string(name), std::string(hash)).second) return std::nullopt;
    }
    return liste;
}

std::string PruefsummenText(const Pruefliste& liste) {
    std::string text;
    for (const auto& [name, hash] : liste) text += hash + "  " + name + "\n";
    return text;
}

Pruefstelle::Pruefstelle(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}

void Pruefstelle::ListeLesen() {
    if (listeGelesen_) return;
    listeGelesen_ = true;
    const ::Gelesen text = DateiEinlesen(ordner_ / Pruefdatei);
    if (text) liste_ = PruefsummenLesen(*text.Inhalt);
    listeBeschaedigt_ = !text.Fehlt && !liste_;
}

void Pruefstelle::Gelesen(const std::string& name, std::string_view bytes, const Dateikennung& kennung) {
    ListeLesen();
    std::string hash = Sha256(bytes);
    if (liste_)
        if (const auto zeile = liste_->find(name); zeile != liste_->end() && zeile->second != hash)
            if (gefunden_.insert(name).second) abweichungen_.push_back(name);
    bekannt_[name] = {kennung, std::move(hash)};
}

std::vector<std::string> Pruefstelle::NeueAbweichungen() {
    std::vector<std::string> neu;
    neu.swap(abweichungen_);
    std::sort(neu.begin(), neu.end());
    if (listeBeschaedigt_ && !beschaedigtGemeldet_) {
        beschaedigtGemeldet_ = true;
        neu.push_back(Pruefdatei);
    }
    return neu;
}

const std::string* Pruefstelle::Bekannt(const std::string& name, const Dateikennung& jetzt) const {
    const auto datei = bekannt_.find(name);
    return datei != bekannt_.end() && datei->second.Kennung == jetzt ? &datei->second.Hash : nullptr;
}

bool Pruefstelle::HaeltNoch(const std::string& name, std::string_view bytes) const {
    struct stat st;
    if (::stat((ordner_ / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::string* hash = Bekannt(name, KennungAus(st));
    return hash && *hash == Sha256(bytes);
}

void Pruefstelle::UngeleseneLesen() {
    ListeLesen();
    if (!liste_) return;
    for (const auto& [name, hash] : *liste_)
        if (!bekannt_.count(name))
            if (const ::Gelesen datei = DateiEinlesen(ordner_ / name)) Gelesen(name, *datei.Inhalt, datei.Kennung);
}

void Pruefstelle::Vergessen() {
    listeGelesen_ = false;
    liste_.reset();
    listeBeschaedigt_ = beschaedigtGemeldet_ = false;
    bekannt_.clear();
    gefunden_.clear();
}
