// SHA-256 (FIPS 180-4) and the check record of a folder.
#include "persistence/Pruefsummen.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

#include "model/Dateilesen.h"

namespace {

// Computes SHA-256 hashes, converts a check record between text and map, and compares the files of
// a folder with that record. Each file handed to Gelesen is hashed, compared with its line if the
// record has one, and remembered with its Dateikennung. Deviations collect until NeueAbweichungen
// fetches them, while Bekannt and HaeltNoch answer later questions from the remembered hashes. The
// record is loaded on first need and kept until Vergessen.
bool Hexziffer(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The names a record may list: plain names of letters, digits, '.', '-' and
// '_' (the files of a set in one folder), never the record itself.
bool Listenname(std::string_view name) {
    // As the loop below admits no slash, refusing "." and ".." keeps ordner_ / name directly
    // inside the folder.
    if (name.empty() || name.size() > 255 || name == "." || name == ".." || name == Pruefdatei) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : digest) {
        // High half first: the byte 0x3A becomes "3a".
        hex += ziffern[b >> 4];
        hex += ziffern[b & 0xF];
    }
    return hex;
}

// One bad line rejects the whole record; an empty text is a valid record without entries.
std::optional<Pruefliste> PruefsummenLesen(std::string_view text) {
    Pruefliste liste;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;  // cut off
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende + 1);
        // 64 digits, two blanks and at least one character of name make 67; the size is tested
        // first because substr throws when it starts past the end.
        if (zeile.size() < 67 || zeile.substr(64, 2) != "  ") return std::nullopt;
        const std::string_view hash = zeile.substr(0, 64), name = zeile.substr(66);
        for (char c : hash)
            if (!Hexziffer(c)) return std::nullopt;
        // emplace fails on a name already listed, so a duplicate line also makes the record
        // invalid.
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
    // Set before reading, so that a missing or damaged record is not tried again for every file.
    listeGelesen_ = true;
    const ::Gelesen text = DateiEinlesen(ordner_ / Pruefdatei);
    if (text) liste_ = PruefsummenLesen(*text.Inhalt);
    // A missing record is no damage; one that exists but cannot be read or parsed is.
    listeBeschaedigt_ = !text.Fehlt && !liste_;
}

void Pruefstelle::Gelesen(const std::string& name, std::string_view bytes, const Dateikennung& kennung) {
    ListeLesen();
    std::string hash = Sha256(bytes);
    // gefunden_ lets a name be reported once, even if the file is read repeatedly.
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
        // Added after the sort, so the record stays last.
        neu.push_back(Pruefdatei);
    }
    return neu;
}

// The pointer leads into bekannt_ and must not be used after Vergessen.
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

std::vector<Pruefstelle::Unlesbar> Pruefstelle::UngeleseneLesen() {
    ListeLesen();
    std::vector<Unlesbar> unlesbar;
    if (!liste_) return unlesbar;
    for (const auto& [name, hash] : *liste_) {
        if (bekannt_.count(name)) continue;
        // Gelesen calls ListeLesen again, which returns at once, so liste_ does not change under
        // this loop. Unreadable files stay out of bekannt_ and are returned again by the next
        // call.
        if (const ::Gelesen datei = DateiEinlesen(ordner_ / name)) Gelesen(name, *datei.Inhalt, datei.Kennung);
        else unlesbar.push_back({name, datei.Fehlt, datei.Grund});
    }
    return unlesbar;
}

// abweichungen_ is kept, so deviations not yet fetched are still reported.
void Pruefstelle::Vergessen() {
    listeGelesen_ = false;
    liste_.reset();
    listeBeschaedigt_ = beschaedigtGemeldet_ = false;
    bekannt_.clear();
    gefunden_.clear();
}
