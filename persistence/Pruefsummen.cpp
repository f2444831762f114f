// SHA-256 (FIPS 180-4) and the check record of a folder.
#include "persistence/Pruefsummen.h"

#include <nettle/sha2.h>
#include <cstring>

#include "model/Dateilesen.h"

namespace {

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
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : digest) {
        hex += ziffern[b >> 4];
        hex += ziffern[b & 0xF];
    }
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

Pruefbefund PruefsummenPruefen(const std::filesystem::path& ordner) {
    Pruefbefund befund;
    const Gelesen liste = DateiEinlesen(ordner / Pruefdatei);
    if (!liste) {
        if (liste.Fehlt) befund.OhneListe = true;
        else befund.ListeBeschaedigt = true;
        return befund;
    }
    const std::optional<Pruefliste> eintraege = PruefsummenLesen(*liste.Inhalt);
    if (!eintraege) {
        befund.ListeBeschaedigt = true;
        return befund;
    }
    for (const auto& [name, hash] : *eintraege) {
        const Gelesen inhalt = DateiEinlesen(ordner / name);
        if (!inhalt) befund.Unlesbare.push_back({name, inhalt.Fehlt, inhalt.Grund});
        else if (Sha256(*inhalt.Inhalt) != hash) befund.Veraendert.push_back(name);
    }
    return befund;
}
