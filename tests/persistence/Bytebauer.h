// Test helpers for the data files: a byte builder that spells out expected
// file contents by hand, and records filled with a distinct bit pattern in
// every value.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/Feldtabelle.h"
#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "persistence/Bitgleich.h"

// Appends little-endian words, float bytes, texts and object frames.
struct Bytebauer {
    std::string b;

    Bytebauer& B(uint8_t x) {
        b.push_back(static_cast<char>(x));
        return *this;
    }
    Bytebauer& W16(uint16_t x) { return B(x & 0xFF).B(x >> 8); }
    Bytebauer& W32(uint32_t x) { return W16(x & 0xFFFF).W16(x >> 16); }
    Bytebauer& Roh(const void* p, std::size_t n) {
        b.append(static_cast<const char*>(p), n);
        return *this;
    }
    Bytebauer& Zeichen(std::string_view s) {
        b.append(s);
        return *this;
    }
    Bytebauer& Text(std::string_view s) { return W32(static_cast<uint32_t>(s.size())).Zeichen(s); }
    Bytebauer& Kopf() { return B(0x3A).W32(257); }
    // "[" name version; the data and "]" follow.
    Bytebauer& Auf(std::string_view name) { return B('[').Text(name).W32(1); }
    Bytebauer& Zu() { return B(']'); }
    // Version-0 forms: one length byte, no class version.
    Bytebauer& Text0(std::string_view s) { return B(static_cast<uint8_t>(s.size())).Zeichen(s); }
    Bytebauer& Auf0(std::string_view name) { return B('[').Text0(name); }
};

// A distinct bit pattern for value number k of a record; some are NaNs with
// payloads, some negative when read as integers.
inline uint32_t Muster(uint32_t k) {
    switch (k % 4) {
        case 0: return 0x7FC00000u | (k + 1);                 // quiet NaN with payload
        case 1: return 0x7F800000u | (0x1000u + k);           // signalling NaN with payload
        case 2: return 0x80000000u | (k * 2654435761u >> 8);  // negative as an integer
        default: return 0x3F800000u + k * 977u;               // an ordinary float
    }
}

inline void Fuellen(unsigned char* p, std::size_t werte, uint32_t start) {
    for (std::size_t i = 0; i < werte; ++i) SchreibeBits(p + 4 * i, Muster(start + static_cast<uint32_t>(i)));
}

inline void Fuellen(TSLParameter& sl, uint32_t start = 0) {
    Fuellen(reinterpret_cast<unsigned char*>(static_cast<TSLBlock*>(&sl)), 59, start);
    Fuellen(reinterpret_cast<unsigned char*>(sl.Periodenverlauf), 576, start + 100);
    Fuellen(reinterpret_cast<unsigned char*>(sl.Firmendaten), 186, start + 700);
    Fuellen(reinterpret_cast<unsigned char*>(&sl.Altanlagenblock), 59, start + 900);
    Fuellen(reinterpret_cast<unsigned char*>(sl.Reserve), 6, start + 1000);
    sl.Periode = static_cast<int16_t>(0xC003 + start);
    sl.IniNummer = static_cast<int16_t>(0xB207 + start);
}

inline void Fuellen(TUNParameter& un, uint32_t start = 0) {
    Fuellen(reinterpret_cast<unsigned char*>(static_cast<TUNWerte*>(&un)), 286, start);
    un.Periode = static_cast<int16_t>(0x8104 + start);
    un.Unternehmen = static_cast<int16_t>(0x9305 + start);
}

// Every stored value compared bit for bit.
inline bool Gleich(const TSLParameter& a, const TSLParameter& b) { return Bitgleich(a, b); }
inline bool Gleich(const TUNParameter& a, const TUNParameter& b) { return Bitgleich(a, b); }

inline uint32_t Bits(const float& f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
