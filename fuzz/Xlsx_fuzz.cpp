// Fuzz target for the .xlsx reader. The first byte picks what the rest is: 0
// the whole file, 1 the worksheet's XML, 2 the shared strings, 3 the styles,
// each put into an otherwise well-formed workbook (so that the fuzzer reaches
// the XML without having to find a zip archive first).
#include "Saat.h"
#include "Tabellendatei.h"
#include "spiel/Tabellenschreiber.h"

namespace {

const char* const typen =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
const char* const paket =
    "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const char* const mappe = "<workbook><sheets><sheet name=\"B\" sheetId=\"1\" r:id=\"r1\"/></sheets></workbook>";
// Targets come in two forms, relative to the workbook's folder and, for the styles, from the
// package root with a leading slash. Both must keep naming the entries that Mappe writes.
const char* const ziele =
    "<Relationships><Relationship Id=\"r1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"r2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "<Relationship Id=\"r3\" Type=\"x/styles\" Target=\"/xl/styles.xml\"/></Relationships>";
const char* const blatt =
    "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>0.05</v></c></row>"
    "<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t>2-</t></is></c><c t=\"str\"><f>1</f><v>x</v></c></row>"
    "</sheetData></worksheet>";
// A t="s" cell holds an index into this list, counted from 0: A1 in blatt has 0 and so means
// "Unternehmen". The second entry mixes a text run with a phonetic hint (rPh), which is not part
// of the cell's text.
const char* const texte = "<sst><si><t>Unternehmen</t></si><si><r><t>a</t></r><rPh><t>b</t></rPh></si></sst>";
// The third xf uses a custom format whose percent sign is quoted, so it is literal text and does
// not scale the number, unlike format 10 before it.
const char* const stile =
    "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"0.00&quot;%&quot;\"/></numFmts>"
    "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"10\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";

// Takes sheet, shared strings and styles in that order; the caller replaces one by the input and
// passes the constants for the others, so the references between the parts still resolve.
std::string Mappe(const std::string& b, const std::string& t, const std::string& s) {
    return Paket({{"[Content_Types].xml", typen, true},
                  {"_rels/.rels", paket, true},
                  {"xl/workbook.xml", mappe, true},
                  {"xl/_rels/workbook.xml.rels", ziele, true},
                  {"xl/worksheets/sheet1.xml", b, true},
                  {"xl/sharedStrings.xml", t, true},
                  {"xl/styles.xml", s, true}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    std::string datei;
    // The remainder gives every first byte a case: 7 leads to the styles, as 3 does.
    switch (daten[0] % 4) {
        case 0: datei = rest; break;
        case 1: datei = Mappe(rest, texte, stile); break;
        case 2: datei = Mappe(blatt, rest, stile); break;
        default: datei = Mappe(blatt, texte, rest); break;
    }
    BogenPruefen(XlsxLesen(datei));
    return 0;
}

std::vector<std::string> FuzzSaat() {
    Tabellenblatt b;
    b.Zeilen = {{Tabellenzelle::AlsText("Unternehmen"), Tabellenzelle::AlsText("Preis")},
                {Tabellenzelle::AlsZahl(1, 0), Tabellenzelle::AlsZahl(5.7, 2)}};
    // The leading char of each seed has to agree with the switch above, or the seed would land in
    // the wrong part of the workbook.
    return {'\0' + TabelleSchreiben(b, Tabellenformat::Xlsx).Wert(), '\1' + std::string(blatt),
            '\2' + std::string(texte), '\3' + std::string(stile)};
}
