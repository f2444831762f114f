// The JSON export of a period slot.
#include "JsonAusgabe.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

#include "model/Feldtabelle.h"
#include "model/Zeichensatz.h"

namespace {

// Builds the JSON text of one slot in a single growing string. SlotAlsJson opens the outer object
// and passes the same JsonText to the section functions, which append their keys and values in
// document order. Between calls the writer remembers only the nesting depth, for indentation, and
// whether the next item is the first, for separators. It therefore relies on its callers to put a
// Schluessel before each value in an object and to match every Auf with its Zu.
class JsonText {
public:
    std::string Text;

    void Zeichenkette(std::string_view utf8) {
        Trennen();
        Roh(utf8);
    }

    // Puts each key on its own line, indented by two blanks per open level. The comma goes before
    // the key, so the last member of an object leaves none behind.
    void Schluessel(std::string_view name) {
        if (!erstes_) Text += ',';
        Text += '\n';
        Text.append(2 * tiefe_, ' ');
        Roh(name);
        Text += ": ";
        erstes_ = true;  // the value follows without a separator
    }

    void Gleitkomma(float f) {
        Trennen();
        // JSON has no number for NaN or the infinities, so they become strings. They must be
        // caught before to_chars, which would write them as bare words.
        if (std::isnan(f)) Text += "\"NaN\"";
        else if (std::isinf(f)) Text += f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        else {
            char puffer[32];
            const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, f);
            // to_chars writes no terminating zero; only the returned pointer tells where the
            // digits end.
            Text.append(puffer, ergebnis.ptr);
        }
    }

    void Ganzzahl(long long wert) {
        Trennen();
        Text += std::to_string(wert);
    }

    void Wahrheitswert(bool w) {
        Trennen();
        Text += w ? "true" : "false";
    }

    void Wert(Feldtyp typ, const unsigned char* p) {
        const uint32_t bits = LeseBits(p);
        switch (typ) {
            case Feldtyp::Gleitkomma: {
                float f;
                // Copies the bit pattern instead of converting the number: 0x3F800000 becomes 1.0,
                // not 1065353216.
                std::memcpy(&f, &bits, 4);
                Gleitkomma(f);
                break;
            }
            // The bits 0xFFFFFFFF give 4294967295 here and -1 in the signed case below; long long
            // holds both ranges.
            case Feldtyp::Vorzeichenlos: Ganzzahl(bits); break;
            case Feldtyp::Ganzzahl: Ganzzahl(static_cast<int32_t>(bits)); break;
        }
    }

    void ObjektAuf() { Oeffnen('{'); }
    void ObjektZu() { Schliessen('}', true); }
    void ListeAuf() { Oeffnen('['); }
    void ListeZu() { Schliessen(']', false); }

    // A field of a record under its own name; arrays as JSON arrays.
    template <typename Block>
    void Felder(const Block& block, std::span<const Feldbeschreibung> felder) {
        for (const Feldbeschreibung& f : felder) {
            Schluessel(f.Name);
            // A field with one element is written as a bare value, so readers meet a list only
            // where the table gives another count.
            if (f.Anzahl == 1) {
                Wert(f.Typ, FeldZeiger(block, f));
            } else {
                ListeAuf();
                for (std::size_t i = 0; i < f.Anzahl; ++i) Wert(f.Typ, FeldZeiger(block, f, i));
                ListeZu();
            }
        }
    }

private:
    int tiefe_ = 0;
    bool erstes_ = true;

    // A JSON string literal.
    void Roh(std::string_view utf8) {
        Text += '"';
        for (char ch : utf8) {
            // Where char is signed, the bytes of UTF-8 sequences would be negative and fall under
            // the control character test below; as unsigned they pass through unchanged.
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c == '"') Text += "\\\"";
            else if (c == '\\') Text += "\\\\";
            else if (c == '\n') Text += "\\n";
            else if (c == '\r') Text += "\\r";
            else if (c == '\t') Text += "\\t";
            else if (c < 0x20 || c == 0x7F) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04X", c);
                Text += puffer;
            } else {
                Text += ch;
            }
        }
        Text += '"';
    }

    // Every value and opening bracket passes here first. Directly after a key or an opening
    // bracket erstes_ is true and nothing is written; afterwards each further item gets ", ".
    void Trennen() {
        if (!erstes_) Text += ", ";
        erstes_ = false;
    }
    void Oeffnen(char c) {
        Trennen();
        Text += c;
        ++tiefe_;
        erstes_ = true;
    }
    void Schliessen(char c, bool zeilenumbruch) {
        // The depth drops before the indentation is written, so the closing brace lines up with
        // the line that opened the object. Lists close on the current line.
        --tiefe_;
        if (zeilenumbruch) {
            Text += '\n';
            Text.append(2 * tiefe_, ' ');
        }
        Text += c;
        // The closed container counts as an item of its parent, so the next sibling gets a comma.
        erstes_ = false;
    }
};

void DatenSchreiben(JsonText& j, const TPeriodenData& d) {
    j.Schluessel("Daten");
    j.ObjektAuf();
    j.Schluessel("Periodennummer");
    j.Ganzzahl(d.Periodennummer);
    j.Schluessel("Reserviert");
    j.Ganzzahl(d.Reserviert);
    j.Schluessel("AnzahlUnternehmen");
    j.Ganzzahl(d.AnzahlUnternehmen);
    j.Schluessel("Abgeschlossen");
    j.Wahrheitswert(d.Abgeschlossen);
    j.Schluessel("Dozent");
    // Roh copies bytes from 0x80 up as they are, so the record's Windows-1252 text has to become
    // UTF-8 before it is passed on.
    j.Zeichenkette(Cp1252NachUtf8(d.Dozent));
    j.Schluessel("Veranstaltungsort");
    j.Zeichenkette(Cp1252NachUtf8(d.Veranstaltungsort));
    j.ObjektZu();
}

void SpielleitungSchreiben(JsonText& j, const TSLParameter& sl) {
    j.Schluessel("Spielleitung");
    j.ObjektAuf();
    j.Schluessel("Periode");
    j.Ganzzahl(sl.Periode);
    j.Schluessel("IniNummer");
    j.Ganzzahl(sl.IniNummer);
    // The cast makes the template see the base block, the part that the field table describes. The
    // same table serves Altanlagenblock further down.
    j.Felder(static_cast<const TSLBlock&>(sl), SLBlockFelder());
    j.Schluessel("Periodenverlauf");
    j.ListeAuf();
    // Gives three nested lists: slot, row, value.
    for (const auto& slot : sl.Periodenverlauf) {
        j.ListeAuf();
        for (const auto& reihe : slot) {
            j.ListeAuf();
            for (float f : reihe) j.Gleitkomma(f);
            j.ListeZu();
        }
        j.ListeZu();
    }
    j.ListeZu();
    j.Schluessel("Firmendaten");
    j.ListeAuf();
    for (int reihe = 0; reihe < Firmendatenzeile::Zeilenzahl; ++reihe) {
        // The count rows (machines, staff, hirings, dismissals, turnover, sales force).
        const bool anzahl = Firmendatenzeile::IstAnzahl(reihe);
        j.ListeAuf();
        for (const TFirmenwert& w : sl.Firmendaten[reihe]) {
            // The row alone decides which member of the cell is read; the value itself carries no
            // hint of its type.
            if (anzahl) j.Ganzzahl(w.Anzahl);
            else j.Gleitkomma(w.Gleitkomma);
        }
        j.ListeZu();
    }
    j.ListeZu();
    j.Schluessel("Altanlagenblock");
    j.ObjektAuf();
    j.Felder(sl.Altanlagenblock, SLBlockFelder());
    j.ObjektZu();
    j.Schluessel("Reserve");
    j.ListeAuf();
    for (uint32_t r : sl.Reserve) j.Ganzzahl(r);
    j.ListeZu();
    j.ObjektZu();
}

void UnternehmenSchreiben(JsonText& j, const TUNParameter& un) {
    j.ObjektAuf();
    j.Schluessel("Periode");
    j.Ganzzahl(un.Periode);
    j.Schluessel("Unternehmen");
    j.Ganzzahl(un.Unternehmen);
    j.Felder(static_cast<const TUNWerte&>(un), UNFelder());
    j.ObjektZu();
}

}  // namespace

std::string SlotAlsJson(const Spiel& spiel, int slot) {
    JsonText j;
    j.ObjektAuf();
    j.Schluessel("format");
    j.Zeichenkette("spindora-dump/1");
    j.Schluessel("slot");
    j.Ganzzahl(slot);
    const TPeriodenData& daten = spiel.Startdaten(slot);
    DatenSchreiben(j, daten);
    SpielleitungSchreiben(j, spiel.SLParameter(slot));
    j.Schluessel("Unternehmen");
    j.ListeAuf();
    // The company count comes from the slot's start data, and the index passed on starts at 0.
    // With no companies the list is written as [].
    for (int i = 0; i < daten.AnzahlUnternehmen; ++i) UnternehmenSchreiben(j, spiel.UNParameter(slot, i));
    j.ListeZu();
    j.ObjektZu();
    j.Text += '\n';
    return j.Text;
}
