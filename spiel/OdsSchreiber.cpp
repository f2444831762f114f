// Writing an OpenDocument spreadsheet (.ods): content.xml written here, with
// a number style per count of decimals, packed by libzip with its mimetype
// first and unpacked, as the format asks.
#include <charconv>
#include <set>
#include <string>

#include "spiel/TabellenschreiberInnen.h"
#include "spiel/Zipdatei.h"

namespace {

// Builds a spreadsheet package in memory from a Tabellenblatt. Inhalt makes content.xml in one
// pass from top to bottom: first the styles for columns and cells, then the table whose cells
// refer to them by name. Stilname gives those names in both places, so definition and use agree.
// Text passes through Xml, for cells by way of Absaetze, before it enters the markup. OdsSchreiben
// then hands the content and the fixed parts to ZipSchreiben in the order the package needs.
const char* const odsTyp = "application/vnd.oasis.opendocument.spreadsheet";

// Text for XML: the five special characters escaped, and the control
// characters XML cannot hold left out.
std::string Xml(std::string_view text) {
    std::string aus;
    for (char c : text) {
        switch (c) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '"': aus += "&quot;"; break;
            case '\'': aus += "&apos;"; break;
            default:
                // The cast matters where char is signed: the bytes of a UTF-8 character such as
                // "ü" would be negative there and be dropped. Line breaks are dropped as well,
                // which is why Absaetze splits the text before it calls Xml.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') aus += c;
        }
    }
    return aus;
}

// A cell's text as paragraphs, one per line.
std::string Absaetze(std::string_view text) {
    std::string aus;
    // The loop ends after the piece that has no further line break, so there is at least one
    // paragraph, even for an empty text, and "a\n" gives two, the second one empty.
    for (std::size_t von = 0;;) {
        const std::size_t bis = text.find('\n', von);
        // At the last piece bis is npos, and as a length npos means the rest of the text;
        // subtracting von from it would be needless.
        aus += "<text:p>" + Xml(text.substr(von, bis == std::string_view::npos ? bis : bis - von)) + "</text:p>";
        if (bis == std::string_view::npos) break;
        von = bis + 1;
    }
    return aus;
}

// The shortest digits that read back as the same double, with a decimal point whatever the locale
// is; the buffer has ample room for that form.
std::string Genau(double zahl) {
    char puffer[64];
    return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr);
}

// Names a cell style by decimals and weight: 2 decimals in bold give "kf2", a plain text cell (-1)
// gives "ka".
std::string Stilname(int stellen, bool fett) {
    return std::string(fett ? "kf" : "k") + (stellen < 0 ? "a" : std::to_string(stellen));
}

const char* const kopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">";

std::string Inhalt(const Tabellenblatt& blatt) {
    // The styles the cells use: decimals and bold.
    std::set<std::pair<int, bool>> stile;
    // Collected before anything is written, because the styles stand ahead of the table in the
    // document. The key has to be formed as the cells below form it, with -1 for text, or a cell
    // would name a style that was never defined.
    for (std::size_t z = 0; z < blatt.Zeilen.size(); ++z)
        for (const Tabellenzelle& zelle : blatt.Zeilen[z])
            stile.insert({zelle.Zahl ? zelle.Stellen : -1, z == blatt.Kopfzeile});
    std::string xml = kopf;
    xml += "<office:automatic-styles>";
    // One column style per width, "sp0" for the first; the table names them in the same order
    // further down, which ties each width to its column.
    const std::vector<double> breiten = Spaltenbreiten(blatt);
    for (std::size_t s = 0; s < breiten.size(); ++s)
        xml += "<style:style style:name=\"sp" + std::to_string(s) +
               "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
               Genau(breiten[s] * 0.21) + "cm\"/></style:style>";
    for (const auto& [stellen, fett] : stile) {
        std::string datenstil;
        // Only styles with a count of decimals get a number format; the others leave datenstil
        // empty and so name no data style below.
        if (stellen >= 0) {
            datenstil = "z" + std::to_string(stellen);
            xml += "<number:number-style style:name=\"" + datenstil + "\"><number:number number:decimal-places=\"" +
                   std::to_string(stellen) + "\" number:min-decimal-places=\"" + std::to_string(stellen) +
                   "\" number:min-integer-digits=\"1\"/></number:number-style>";
        }
        xml += "<style:style style:name=\"" + Stilname(stellen, fett) + "\" style:family=\"table-cell\"" +
               (datenstil.empty() ? "" : " style:data-style-name=\"" + datenstil + "\"") + ">" +
               (fett ? "<style:text-properties fo:font-weight=\"bold\"/>" : "") + "</style:style>";
    }
    xml += "</office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"" +
           Xml(blatt.Name.empty() ? "Bogen" : blatt.Name) + "\">";
    for (std::size_t s = 0; s < breiten.size(); ++s)
        xml += "<table:table-column table:style-name=\"sp" + std::to_string(s) + "\"/>";
    for (std::size_t z = 0; z < blatt.Zeilen.size(); ++z) {
        // The same test as in the style pass, so the header row finds its bold styles.
        const bool fett = z == blatt.Kopfzeile;
        if (fett) xml += "<table:table-header-rows>";
        xml += "<table:table-row>";
        for (const Tabellenzelle& zelle : blatt.Zeilen[z]) {
            // A number is written twice: office:value holds it in full, for calculating and for
            // reading back, and the paragraph holds the text with its count of decimals. OdsLeser
            // takes the first of the two.
            if (zelle.Zahl)
                xml += "<table:table-cell table:style-name=\"" + Stilname(zelle.Stellen, fett) +
                       "\" office:value-type=\"float\" office:value=\"" + Genau(*zelle.Zahl) + "\">" +
                       Absaetze(CsvZahl(*zelle.Zahl, zelle.Stellen)) + "</table:table-cell>";
            else if (zelle.Text.empty()) xml += "<table:table-cell/>";
            else
                xml += "<table:table-cell table:style-name=\"" + Stilname(-1, fett) +
                       "\" office:value-type=\"string\">" + Absaetze(zelle.Text) + "</table:table-cell>";
        }
        xml += "</table:table-row>";
        if (fett) xml += "</table:table-header-rows>";
    }
    return xml + "</table:table></office:spreadsheet></office:body></office:document-content>\n";
}

// Lists the package itself and its parts; a part added in OdsSchreiben needs an entry here too.
// The media type of "/" has to agree with odsTyp.
const char* const verzeichnis =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">"
    "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
    "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
    "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
    "</manifest:manifest>\n";

// An empty styles part: the styles the table needs are in content.xml.
const char* const stile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "office:version=\"1.2\"/>\n";

}  // namespace

Wertergebnis<std::string> OdsSchreiben(const Tabellenblatt& blatt) {
    // The mimetype entry must stay first and uncompressed (false), so that programs can tell the
    // type from the first bytes of the file. It has no line break at its end, because OdsLesen
    // compares the entire entry with its own constant.
    return ZipSchreiben({{"mimetype", odsTyp, false},
                         {"content.xml", Inhalt(blatt), true},
                         {"styles.xml", stile, true},
                         {"META-INF/manifest.xml", verzeichnis, true}});
}
