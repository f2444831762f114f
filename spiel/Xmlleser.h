// XML of spreadsheet files read through expat, as a stream of elements and
// text. Untrusted like the archive it comes from: a document type
// declaration (where entity expansion would hide) is refused outright.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"

// An element's attributes as expat hands them: name, value, name, value, ...,
// then nullptr.
using Xmlattribute = const char**;

// The value of the attribute whose local name (after any "prefix:") is name;
// nullptr when the element has none.
const char* Attribut(Xmlattribute attribute, std::string_view name);

// What a reader does with the parts of a document. Element names come
// without their namespace prefix ("table-cell" for "table:table-cell").
class Xmlereignisse {
public:
    virtual ~Xmlereignisse() = default;
    virtual void Anfang(std::string_view name, Xmlattribute attribute) = 0;
    virtual void Ende(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;
    // A reader that found enough, or too much, says so here: the parse stops,
    // and XmlLesen returns this refusal (Ok stops it as done).
    std::optional<Ergebnis> Abbruch;
};

// Reads the document xml (the entry was) into ereignisse. Refused: XML that
// is not well-formed, a document type declaration, or what the reader
// refused.
Ergebnis XmlLesen(std::string_view xml, std::string_view was, Xmlereignisse& ereignisse);
