// Fuzz target for the INI reader, through the records it fills. The first
// byte of an input picks the default column (1 to 7), the rest is the text of
// planor.ini and of that column's planor<n>.ini, handed to the reader's
// parser from memory (no file per input, so that a run reaches millions of
// inputs within the hour). Besides not crashing: every
// float of both records stays finite, and the same text with a byte-order
// mark, with CRLF line ends or with the other letter case gives the same
// records bit for bit.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Saat.h"
#include "model/Feldtabelle.h"
#include "model/IniOrte.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "INI reader: %s\n", was);
        std::abort();
    }
}

struct Datensaetze {
    TUNParameter Unternehmen{LeerFuerLeser{}};
    TSLParameter Spielleitung{LeerFuerLeser{}};
};

// The records a step of the simulation makes from the text: a company
// record, and a game-leader record with column n applied over column 1. The
// text stands for planor.ini, planor1.ini and planor<n>.ini, given from
// memory to the parser the files go through.
Datensaetze Lesen(int n, const std::string& text) {
    std::vector<std::pair<std::string, std::string>> dateien{{"planor.ini", text}, {"planor1.ini", text}};
    if (n != 1) dateien.emplace_back("planor" + std::to_string(n) + ".ini", text);
    const IniOrte orte = IniOrte::AusTexten(dateien).FuerEinenSchritt();
    Datensaetze d;
    d.Unternehmen = TUNParameter(orte);
    d.Spielleitung = TSLParameter(orte);
    d.Spielleitung.DefaultsLaden(static_cast<int16_t>(n), orte);
    return d;
}

bool Endlich(const unsigned char* block, std::span<const Feldbeschreibung> felder) {
    for (const Feldbeschreibung& f : felder) {
        if (f.Typ != Feldtyp::Gleitkomma) continue;
        for (std::size_t k = 0; k < f.Anzahl; ++k) {
            float x;
            std::memcpy(&x, block + f.Versatz + 4 * k, 4);
            if (!std::isfinite(x)) return false;
        }
    }
    return true;
}

bool Gleich(const Datensaetze& a, const Datensaetze& b) {
    const TSLParameter &x = a.Spielleitung, &y = b.Spielleitung;
    return std::memcmp(static_cast<const TUNWerte*>(&a.Unternehmen), static_cast<const TUNWerte*>(&b.Unternehmen),
                       sizeof(TUNWerte)) == 0 &&
           std::memcmp(static_cast<const TSLBlock*>(&x), static_cast<const TSLBlock*>(&y), sizeof(TSLBlock)) == 0 &&
           std::memcmp(&x.Altanlagenblock, &y.Altanlagenblock, sizeof(TSLBlock)) == 0 && x.IniNummer == y.IniNummer;
}

// Every line end that is a bare LF becomes CRLF.
std::string MitCrLf(const std::string& text) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ergebnis += '\r';
        ergebnis += text[i];
    }
    return ergebnis;
}

// ASCII letters in the other case; other bytes (umlauts included) unchanged.
std::string AndereSchreibung(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const int n = 1 + daten[0] % 7;
    const std::string text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    const Datensaetze d = Lesen(n, text);
    Pruefen(Endlich(reinterpret_cast<const unsigned char*>(static_cast<const TUNWerte*>(&d.Unternehmen)), UNFelder()),
            "a company field is not finite");
    Pruefen(Endlich(reinterpret_cast<const unsigned char*>(static_cast<const TSLBlock*>(&d.Spielleitung)),
                    SLBlockFelder()) &&
                Endlich(reinterpret_cast<const unsigned char*>(&d.Spielleitung.Altanlagenblock), SLBlockFelder()),
            "a game-leader field is not finite");
    const std::string bom = "\xEF\xBB\xBF";
    if (text.compare(0, 3, bom) != 0) Pruefen(Gleich(d, Lesen(n, bom + text)), "a byte-order mark changes the records");
    Pruefen(Gleich(d, Lesen(n, MitCrLf(text))), "CRLF line ends change the records");
    Pruefen(Gleich(d, Lesen(n, AndereSchreibung(text))), "the letter case changes the records");
    return 0;
}

std::vector<std::string> FuzzSaat() {
    const std::string sl = "[Spielleitungsparameter default]\n";
    const std::string un = "[Unternehmenparameter default]\n";
    return {
        '\0' + sl + "Marktvolumen=160\nRHB=31.5\nLuG_P=52000\nTage pro Jahr=220\n",
        '\2' + sl + "AkFertigungsgeb\xE4ude=400000\nZEITVERWALTUNGSGEB\xC4UDE=25\naMKap=8.5e0\n",
        '\3' + std::string("\xEF\xBB\xBF") + sl + "AkVerwaltungsgeb\xC3\xA4ude=\"600000\"\r\nStGewinn = 45 \r\n",
        '\4' + un + "Preis=5.9\nVorraete=1\nAussch\xFCttung=0.7\nStunden pro Tag=16\nGeplante Divid.=0.3\n",
        '\5' + un + "AUSSCH\xC3\x9CTTUNG=0.8\r\nAnlagen=1.9\nWerbung=1e39\nPreis=-1e-50\n" + sl + "Ueberstd=7.5\n",
        '\6' + std::string("; Kommentar\n[Anderer]\nRHB=34\n") + sl + "RHB=36=1\nRHB=37\n[Spielleitungsparameter " +
            "default]\nLuG_V=1\n[ohne Klammer\nVerwaltung=5,5\n",
    };
}
