// Value texts into record fields.
#include "Vorgabewerte.h"

#include <cstring>

#include "Zahltext.h"

// Converts a default or INI text by the field's type and stores it as four bytes in the record.
void TextInFeld(unsigned char* ziel, Feldtyp typ, std::string_view text) {
    if (typ == Feldtyp::Gleitkomma) {
        const float wert = DezimalWert(text);
        std::memcpy(ziel, &wert, 4);
    } else {
        SchreibeBits(ziel, static_cast<uint32_t>(GanzzahlWert(text)));
    }
}
