// Object streams: header, scalars, texts, object frames and object numbers.
#include "Objektstrom.h"

#include <cstring>
#include <stdexcept>

namespace {
constexpr uint8_t Kopfzeichen = 0x3A;  // ':'
constexpr uint8_t Auf = 0x5B;          // '['
constexpr uint8_t Zu = 0x5D;           // ']'
constexpr uint8_t ZeigerNull = 0x00, ZeigerNummer = 0x01, ZeigerObjekt = 0x02;
constexpr uint32_t NullLaenge = 0xFFFFFFFF;
// The null mark of streams up to version 256, whose text lengths take one byte; a text there has
// at most 254 bytes, while length 0 is an ordinary empty text.
constexpr uint8_t NullLaengeKurz = 0xFF;
// A class name lives in a buffer of 128 bytes: longer names are a framing error.
constexpr std::size_t LaengsterKlassenname = 127;
}  // namespace

std::string UnregistrierterTypText(std::string_view name) {
    return "Attempt to stream unregistered type '" + std::string(name) + "'";
}

// ---------------------------------------------------------------- writing

Ausgabestrom::Ausgabestrom() {
    // With version 257 (0x0101) the header is the five bytes 3A 01 01 00 00.
    SchreibeByte(Kopfzeichen);
    SchreibeWort32(Stromversion);
}

void Ausgabestrom::SchreibeByte(uint8_t b) {
    if (Gut()) puffer_.push_back(static_cast<char>(b));
}

void Ausgabestrom::SchreibeWort16(uint16_t w) {
    SchreibeByte(static_cast<uint8_t>(w));
    SchreibeByte(static_cast<uint8_t>(w >> 8));
}

// Low half first, and SchreibeWort16 puts the low byte first, so 0x0A0B0C0D becomes 0D 0C 0B 0A.
void Ausgabestrom::SchreibeWort32(uint32_t w) {
    SchreibeWort16(static_cast<uint16_t>(w));
    SchreibeWort16(static_cast<uint16_t>(w >> 16));
}

void Ausgabestrom::SchreibeRoh(const void* daten, std::size_t n) {
    if (Gut()) puffer_.append(static_cast<const char*>(daten), n);
}

void Ausgabestrom::SchreibeText(std::string_view text) {
    SchreibeWort32(static_cast<uint32_t>(text.size()));
    SchreibeRoh(text.data(), text.size());
}

void Ausgabestrom::SchreibeObjekt(const TStreamableBase& objekt) {
    // typeid of the reference yields the dynamic type, so a record passed as its base still finds
    // its own streamer.
    const Streamer* s = StreamerZuTyp(typeid(objekt));
    if (!s) throw std::runtime_error(UnregistrierterTypText(typeid(objekt).name()));
    if (!Gut()) return;
    SchreibeByte(Auf);
    SchreibeText(s->Name);
    // Numbers count every object written, by reference or by pointer, from 1.
    nummern_.emplace(&objekt, ++geschrieben_);
    // The number is taken before the data is written, so a pointer inside the data can already
    // refer back to this object. LeseRahmen enters objects at the same point; moving either one
    // shifts the numbers of nested objects.
    SchreibeWort32(s->Version);
    s->Schreiben(*this, objekt);
    SchreibeByte(Zu);
}

void Ausgabestrom::SchreibeZeiger(const TStreamableBase* objekt) {
    if (!objekt) {
        SchreibeByte(ZeigerNull);
        return;
    }
    // Objects are recognised by address, so each must stay alive and in place until the stream is
    // finished. If a snapshot lists the same company twice in a row after the game leader, the
    // second entry is just 01 02 00 00 00.
    if (auto it = nummern_.find(objekt); it != nummern_.end()) {
        SchreibeByte(ZeigerNummer);
        SchreibeWort32(it->second);
        return;
    }
    SchreibeByte(ZeigerObjekt);
    SchreibeObjekt(*objekt);
}

void Ausgabestrom::SchreibeBasis(const Streamer& basis, const TStreamableBase& objekt) {
    SchreibeWort32(basis.Version);
    basis.Schreiben(*this, objekt);
}

// ---------------------------------------------------------------- reading

Eingabestrom::Eingabestrom(std::string daten) : daten_(std::move(daten)) {
    if (daten_.empty()) {
        zustand_ |= strombits::Eof;
        return;
    }
    // A stream without the header byte is an old one: version 0, nothing taken.
    if (static_cast<uint8_t>(daten_[0]) == Kopfzeichen) {
        // Only a recognised header byte is skipped. Otherwise the position stays 0 and that byte
        // is read again as the start of the first object.
        pos_ = 1;
        version_ = LeseWort32();
    }
}

// All or nothing: with three bytes left, a four-byte read copies none of them, moves to the end
// and sets Fail, so Rest() is 0 afterwards.
bool Eingabestrom::Nehmen(void* ziel, std::size_t n) {
    if (!Gut()) return false;
    if (Rest() < n) {
        pos_ = daten_.size();
        zustand_ |= strombits::Fail;
        return false;
    }
    std::memcpy(ziel, daten_.data() + pos_, n);
    pos_ += n;
    return true;
}

uint8_t Eingabestrom::LeseByte() {
    unsigned char b[1];
    return Nehmen(b, 1) ? b[0] : 0;
}

uint16_t Eingabestrom::LeseWort16() {
    unsigned char b[2];
    if (!Nehmen(b, 2)) return 0;
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t Eingabestrom::LeseWort32() {
    unsigned char b[4];
    if (!Nehmen(b, 4)) return 0;
    // The bytes are widened before shifting because a top byte of 128 or more, shifted by 24 as an
    // int, would not fit.
    return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

uint32_t Eingabestrom::LeseWort() { return version_ != 0 ? LeseWort32() : LeseWort16(); }

bool Eingabestrom::LeseLaenge(uint32_t& laenge) {
    bool null;
    // The limit differs from the one in LeseWort: versions 1 to 256 have one-byte text lengths but
    // already 32-bit object numbers.
    if (version_ > 256) {
        laenge = LeseWort32();
        null = laenge == NullLaenge;
    } else {
        laenge = LeseByte();
        null = laenge == NullLaengeKurz;
    }
    return Gut() && !null;
}

std::string Eingabestrom::LeseZeichen(uint32_t laenge) {
    // The length comes from the file: never allocate more than is left in it.
    if (!Gut() || laenge > Rest()) {
        pos_ = daten_.size();
        zustand_ |= strombits::Fail;
        return {};
    }
    std::string text(daten_, pos_, laenge);
    pos_ += laenge;
    return text;
}

std::string Eingabestrom::LeseText(bool* istNull) {
    if (istNull) *istNull = false;
    uint32_t laenge = 0;
    if (!LeseLaenge(laenge)) {
        // LeseLaenge returns false for a null text and for a failure alike; only the null text
        // leaves the stream good.
        if (istNull && Gut()) *istNull = true;
        return {};
    }
    return LeseZeichen(laenge);
}

TStreamableBase* Eingabestrom::LeseRahmen(TStreamableBase* ziel) {
    if (LeseByte() != Auf) {
        zustand_ |= strombits::Fail;
        return nullptr;
    }
    // A name longer than the reader's buffer (a null name included) is a
    // framing error, found before anything is taken for it.
    uint32_t laenge = 0;
    if (!LeseLaenge(laenge) || laenge > LaengsterKlassenname) {
        zustand_ |= strombits::Fail;
        return nullptr;
    }
    const std::string name = LeseZeichen(laenge);
    if (!Gut()) return nullptr;
    const Streamer* s = StreamerZuName(name);
    // An unknown class throws without setting a state bit, so callers must catch it; Gut() does
    // not show it.
    if (!s) throw std::runtime_error(UnregistrierterTypText(name));
    std::unique_ptr<TStreamableBase> neu;
    if (ziel) {
        if (typeid(*ziel) != *s->Typ) {
            zustand_ |= strombits::Fail;
            return nullptr;
        }
    } else {
        // A few bytes of a damaged file must not make the reader build a
        // record many times their size.
        if (Rest() < s->Mindestgroesse()) {
            pos_ = daten_.size();
            zustand_ |= strombits::Fail;
            return nullptr;
        }
        neu = s->Bauen();
        ziel = neu.get();
    }
    // Entry 0 is the null placeholder, so the first object lands at index 1, matching the writer's
    // count. A target passed in by the caller is entered as a bare pointer and stays the caller's.
    gelesen_.push_back(ziel);
    // Ownership passes to the stream before the data is read, so the pointer just entered stays
    // valid even if Lesen throws. Moving the unique_ptr does not move the object.
    if (neu) gebaut_.push_back(std::move(neu));
    const uint32_t klassenversion = version_ != 0 ? LeseWort32() : 0;
    s->Lesen(*this, *ziel, klassenversion);
    // The closing bracket also catches a streamer that consumed fewer or more bytes than were
    // written for the object.
    if (LeseByte() != Zu) zustand_ |= strombits::Fail;
    return Gut() ? ziel : nullptr;
}

bool Eingabestrom::LeseObjekt(TStreamableBase& ziel) {
    if (!Gut()) return false;
    return LeseRahmen(&ziel) != nullptr;
}

TStreamableBase* Eingabestrom::LeseZeiger() {
    if (!Gut()) return nullptr;
    const uint8_t marke = LeseByte();
    if (!Gut()) return nullptr;
    switch (marke) {
        case ZeigerNull: return nullptr;
        case ZeigerNummer: {
            const uint32_t nummer = LeseWort();
            if (!Gut()) return nullptr;
            // After two objects gelesen_ has three entries, so 1 and 2 are accepted and 3 sets
            // Fail.
            if (nummer == 0 || nummer >= gelesen_.size()) {
                zustand_ |= strombits::Fail;
                return nullptr;
            }
            return gelesen_[nummer];
        }
        case ZeigerObjekt: return LeseRahmen(nullptr);
        default: zustand_ |= strombits::Fail; return nullptr;
    }
}

void Eingabestrom::LeseBasis(const Streamer& basis, TStreamableBase& objekt) {
    // Mirrors SchreibeBasis and reports nothing itself; the state word tells the calling streamer
    // whether the base data was complete.
    const uint32_t klassenversion = version_ != 0 ? LeseWort32() : 0;
    basis.Lesen(*this, objekt, klassenversion);
}
