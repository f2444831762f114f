// Fuzz target for the .ods reader. The first byte picks what the rest is: 0
// the whole file, 1 its content.xml in an otherwise well-formed package.
#include "Saat.h"
#include "Tabellendatei.h"
#include "spiel/Tabellenschreiber.h"

namespace {

// Content with the awkward parts of the format: a note inside a cell, a percentage, repeated rows
// and cells, a run of two blanks, two paragraphs in one cell. The last row element stands for
// 1048570 rows of 1024 empty cells each, so expanding repeats before looking for content would
// cost over a billion cells.
const char* const inhalt =
    "<office:document-content><office:body><office:spreadsheet><table:table table:name=\"B\">"
    "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Unternehmen</text:p>"
    "<office:annotation><text:p>nein</text:p></office:annotation></table:table-cell>"
    "<table:table-cell office:value-type=\"percentage\" office:value=\"0.05\"><text:p>5 %</text:p></table:table-cell>"
    "</table:table-row><table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
    "table:number-columns-repeated=\"3\" office:value-type=\"float\" office:value=\"1\"/><table:table-cell>"
    "<text:p>a<text:s text:c=\"2\"/>b</text:p><text:p>c</text:p></table:table-cell></table:table-row>"
    "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
    "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    // The empty input has to be gone by now: with groesse 0 the length groesse - 1 would wrap to
    // the largest size_t. Passing the length keeps NUL bytes inside the input.
    const std::string rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    // Only the parity counts, so every first byte picks a case: 2 means the whole file again, 3
    // the content alone.
    const std::string datei = daten[0] % 2 == 0
                                  ? rest
                                  : Paket({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
                                           {"content.xml", rest, true}});
    BogenPruefen(OdsLesen(datei));
    return 0;
}

std::vector<std::string> FuzzSaat() {
    Tabellenblatt b;
    b.Zeilen = {{Tabellenzelle::AlsText("Unternehmen"), Tabellenzelle::AlsText("Preis")},
                {Tabellenzelle::AlsZahl(1, 0), Tabellenzelle::AlsZahl(5.7, 2)}};
    // The selector is added as a char: a literal "\0" would count as an empty string and add
    // nothing.
    return {'\0' + TabelleSchreiben(b, Tabellenformat::Ods).Wert(), '\1' + std::string(inhalt)};
}
