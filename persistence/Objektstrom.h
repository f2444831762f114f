// Object streams: the binary encoding of every data file. A stream is a short
// header followed by objects framed with class name and class version; all
// numbers little-endian, floats as their four IEEE bytes (Dateiformat.md
// describes the bytes of every data file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "model/TParameter.h"

// Bits of a stream's state word; 0 means good. Once any bit is set, every
// further read and write does nothing and reads yield 0 or an empty text.
namespace strombits {
inline constexpr uint8_t Eof = 0x01;   // end of file met while looking for the header
inline constexpr uint8_t Fail = 0x02;  // short read/write or wrong framing
inline constexpr uint8_t Bad = 0x04;   // the file could not be opened
inline constexpr uint8_t Hardfail = 0x80;
}  // namespace strombits

// The version every stream written by this system carries in its header.
inline constexpr uint32_t Stromversion = 257;

class Ausgabestrom;
class Eingabestrom;

// One persistent class: the exact name written into files, its class version,
// a builder of an empty object for the reader and the two halves of its
// streamer. The objects a streamer handles are always of exactly Typ.
struct Streamer {
    std::string_view Name;
    uint32_t Version;
    const std::type_info* Typ;
    std::unique_ptr<TStreamableBase> (*Bauen)();
    void (*Schreiben)(Ausgabestrom&, const TStreamableBase&);
    void (*Lesen)(Eingabestrom&, TStreamableBase&, uint32_t version);
    // The fewest bytes the object's data can occupy (in a version-0 stream);
    // the reader builds no object for a stream that has less left.
    std::size_t (*Mindestgroesse)();
};

// The class registry ("TPeriodenData", "TParameter", "TSLParameter",
// "TUNParameter"); lookup by exact, case-sensitive name or by dynamic type.
const Streamer* StreamerZuName(std::string_view name);
const Streamer* StreamerZuTyp(const std::type_info& typ);

// The error raised for a class that is not registered, on writing or reading.
std::string UnregistrierterTypText(std::string_view name);

// Writes into memory, so that a file can be replaced in one step once the
// whole stream is complete. The header is written on construction.
class Ausgabestrom {
public:
    Ausgabestrom();

    uint8_t Zustand() const { return zustand_; }
    bool Gut() const { return zustand_ == 0; }
    void ZustandSetzen(uint8_t bits) { zustand_ |= bits; }

    void SchreibeByte(uint8_t b);
    void SchreibeWort16(uint16_t w);
    void SchreibeWort32(uint32_t w);
    void SchreibeRoh(const void* daten, std::size_t n);
    // A text: its length as a 32-bit word, then its bytes without terminator.
    void SchreibeText(std::string_view text);

    // "[" name version data "]"; the object gets the next number. Throws
    // std::runtime_error (UnregistrierterTypText) for an unregistered class.
    void SchreibeObjekt(const TStreamableBase& objekt);
    // 00 for null, 01 + number for an object already written (in any form),
    // else 02 and the object by reference.
    void SchreibeZeiger(const TStreamableBase* objekt);
    // The data of a base class from inside a derived streamer: the base's
    // class version as 4 bytes, then its data; no name, brackets or number.
    void SchreibeBasis(const Streamer& basis, const TStreamableBase& objekt);

    const std::string& Bytes() const { return puffer_; }

private:
    std::string puffer_;
    uint8_t zustand_ = 0;
    // Every object written takes the next number, even one written again by
    // reference (the reader enters each object it reads); a later pointer
    // names the first number an object got.
    uint32_t geschrieben_ = 0;
    std::map<const TStreamableBase*, uint32_t> nummern_;
};

// Reads from a copy of the file's bytes. Everything read is untrusted: a
// length longer than what is left, a wrong frame or tag, an object number that
// does not exist, or an object of another class than asked for sets Fail, and
// nothing is allocated beyond the size of the data.
class Eingabestrom {
public:
    // Takes the bytes of a whole stream and reads its header.
    explicit Eingabestrom(std::string daten);

    uint8_t Zustand() const { return zustand_; }
    bool Gut() const { return zustand_ == 0; }
    void ZustandSetzen(uint8_t bits) { zustand_ |= bits; }
    uint32_t Version() const { return version_; }
    // The bytes not read yet (after the last object: bytes that do not belong
    // to the stream).
    std::size_t Rest() const { return daten_.size() - pos_; }

    uint8_t LeseByte();
    uint16_t LeseWort16();
    uint32_t LeseWort32();
    // 32 bits in streams of a version above 0, 16 bits in version-0 streams.
    uint32_t LeseWort();
    // A null text reads as empty; istNull tells the two apart.
    std::string LeseText(bool* istNull = nullptr);

    // Reads an object into ziel, which must be of exactly the class named in
    // the stream (else Fail). Returns whether the stream is good afterwards.
    // Throws std::runtime_error (UnregistrierterTypText) for an unknown name.
    bool LeseObjekt(TStreamableBase& ziel);
    // Reads an object pointer: null, an object read before (by number) or a new
    // object made by the class's builder. New objects are owned by the stream
    // and live as long as it does. Yields nullptr when the stream fails.
    // Throws like LeseObjekt.
    TStreamableBase* LeseZeiger();
    // A pointer that must be null or an object of exactly class T; an object of
    // any other class sets Fail.
    template <typename T>
    T* LeseZeigerAuf() {
        TStreamableBase* p = LeseZeiger();
        if (p && typeid(*p) != typeid(T)) {
            ZustandSetzen(strombits::Fail);
            return nullptr;
        }
        return static_cast<T*>(p);
    }
    // Base-class data: the base's class version (absent in version-0 streams),
    // then the base's Read.
    void LeseBasis(const Streamer& basis, TStreamableBase& objekt);

private:
    Eingabestrom() = default;
    bool Nehmen(void* ziel, std::size_t n);
    // The length word of a text; false for the null text or a failure.
    bool LeseLaenge(uint32_t& laenge);
    std::string LeseZeichen(uint32_t laenge);
    // The frame of one object; ziel null means: build a new one.
    TStreamableBase* LeseRahmen(TStreamableBase* ziel);

    std::string daten_;
    std::size_t pos_ = 0;
    uint8_t zustand_ = 0;
    uint32_t version_ = 0;
    std::vector<TStreamableBase*> gelesen_{nullptr};  // entry 0 is empty
    std::vector<std::unique_ptr<TStreamableBase>> gebaut_;
};
