// Reading the first worksheet of an Office Open XML workbook (.xlsx): the
// package's relationships lead to the workbook, its first sheet, the shared
// strings and the cell styles (which tell a percentage).
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spiel/Tabellenleser.h"
#include "spiel/Xmlleser.h"
#include "spiel/Zipdatei.h"

namespace {

// Reads a workbook in the order its parts depend on each other. XlsxLesen opens the archive,
// follows the relationships to the workbook and its first sheet, and runs one Xmlereignisse reader
// over each part. Shared strings and styles have to be complete before the sheet is parsed,
// because Blatt resolves a cell's text index and style index as soon as the cell ends. Blatt hands
// rows and cells to its Blattsammler, whose Fertig gives the result. A refusal at one of these
// steps ends the reading and is returned as it is.
std::string_view Wert(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// An archive name relative to the folder of the part that refers to it
// ("worksheets/sheet1.xml" from "xl/"), or from the package's root ("/xl/...").
// Only ever looked up inside the archive.
std::string Teilname(std::string_view ordner, std::string_view ziel) {
    // A leading "/" drops the folder, then the path is rebuilt piece by piece: "xl/" with
    // "../a/./b.xml" becomes "xl/../a/./b.xml" and ends as "a/b.xml".
    std::string pfad = ziel.starts_with("/") ? std::string(ziel.substr(1)) : std::string(ordner) + std::string(ziel);
    std::vector<std::string> teile;
    // The last piece sets von to size + 1, which ends the loop. After a trailing "/" that piece is
    // empty and is skipped.
    for (std::size_t von = 0; von <= pfad.size();) {
        std::size_t bis = pfad.find('/', von);
        if (bis == std::string::npos) bis = pfad.size();
        const std::string teil = pfad.substr(von, bis - von);
        if (teil == "..") {
            // A ".." with nothing left to remove is dropped, so the name cannot climb above the
            // archive's root.
            if (!teile.empty()) teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        von = bis + 1;
    }
    std::string name;
    for (const std::string& t : teile) name += (name.empty() ? "" : "/") + t;
    return name;
}

// Keeps the trailing "/" so that a target can be appended directly: "xl/workbook.xml" gives "xl/",
// a name without a folder gives an empty text.
std::string Ordner(std::string_view teil) {
    const std::size_t schraeg = teil.rfind('/');
    return schraeg == std::string_view::npos ? std::string() : std::string(teil.substr(0, schraeg + 1));
}

// The relationships of a part: Id -> (type, target).
struct Beziehungen : Xmlereignisse {
    // Ordered by Id as text ("rId10" before "rId2"), and that is the order Von searches in. Of two
    // relationships with the same Id the later one replaces the earlier.
    std::map<std::string, std::pair<std::string, std::string>> Ziele;
    void Anfang(std::string_view name, Xmlattribute a) override {
        if (name == "Relationship")
            Ziele[std::string(Wert(Attribut(a, "Id")))] = {std::string(Wert(Attribut(a, "Type"))),
                                                           std::string(Wert(Attribut(a, "Target")))};
    }
    void Ende(std::string_view) override {}
    void Text(std::string_view) override {}
    // The target of the first relationship whose type ends in art.
    std::optional<std::string> Von(std::string_view art) const {
        // Only the end of the type URI is compared, because the namespace in front of it differs
        // between the variants of the format.
        for (const auto& [id, z] : Ziele)
            if (z.first.ends_with(art)) return z.second;
        return std::nullopt;
    }
};

// The relationship id of the workbook's first sheet.
struct Mappe : Xmlereignisse {
    std::string ErstesBlatt;
    void Anfang(std::string_view name, Xmlattribute a) override {
        // Attribut compares local names, so "id" finds "r:id" but not "sheetId". Later sheets are
        // ignored once an id is held.
        if (name == "sheet" && ErstesBlatt.empty()) ErstesBlatt = Wert(Attribut(a, "id"));
    }
    void Ende(std::string_view) override {}
    void Text(std::string_view) override {}
};

// The shared strings, each the text of its runs (phonetic hints left out).
struct Zeichenketten : Xmlereignisse {
    std::vector<std::string> Liste;
    int Tiefe = 0;  // inside <si>
    bool ImText = false, Lautschrift = false;
    void Anfang(std::string_view name, Xmlattribute) override {
        // An entry is added even if no text follows, because cells refer to the strings by
        // position and a skipped one would shift those after it.
        if (name == "si") Liste.emplace_back();
        if (name == "rPh") Lautschrift = true;
        // Requiring an entry here is what allows Text to use Liste.back().
        if (name == "t" && !Liste.empty() && !Lautschrift) ImText = true;
    }
    void Ende(std::string_view name) override {
        if (name == "t") ImText = false;
        if (name == "rPh") Lautschrift = false;
    }
    void Text(std::string_view text) override {
        // Appended, not assigned: a string may consist of several runs, and expat may deliver one
        // run in pieces.
        if (ImText) Liste.back() += text;
    }
};

// Which cell styles show a percentage: the built-in formats 9 and 10, or a
// format of the file's own whose code holds a "%" outside quotes.
struct Stile : Xmlereignisse {
    std::map<long, bool> ProzentFormat;
    std::vector<bool> Prozent;  // by style index
    // "xf" elements also occur outside cellXfs, in cellStyleXfs. Counting those would shift the
    // indexes that the cells' "s" attribute refers to.
    bool InZellstilen = false;
    // A backslash makes the next character literal, so it is skipped: "0.0%" is a percentage,
    // while 0"%" and 0\% only display the sign.
    static bool HatProzent(std::string_view code) {
        bool zitiert = false;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (code[i] == '"') zitiert = !zitiert;
            else if (code[i] == '\\') ++i;
            else if (code[i] == '%' && !zitiert) return true;
        }
        return false;
    }
    void Anfang(std::string_view name, Xmlattribute a) override {
        if (name == "numFmt") {
            long id = 0;
            const std::string_view t = Wert(Attribut(a, "numFmtId"));
            std::from_chars(t.data(), t.data() + t.size(), id);
            ProzentFormat[id] = HatProzent(Wert(Attribut(a, "formatCode")));
        } else if (name == "cellXfs") {
            InZellstilen = true;
        } else if (name == "xf" && InZellstilen) {
            long id = 0;
            const std::string_view t = Wert(Attribut(a, "numFmtId"));
            std::from_chars(t.data(), t.data() + t.size(), id);
            const auto f = ProzentFormat.find(id);
            // Each cell format adds an entry, percentage or not, to keep position and style index
            // equal. The file's own formats must already be in ProzentFormat, which holds because
            // numFmts precedes cellXfs in a style sheet.
            Prozent.push_back(id == 9 || id == 10 || (f != ProzentFormat.end() && f->second));
        }
    }
    void Ende(std::string_view name) override {
        if (name == "cellXfs") InZellstilen = false;
    }
    void Text(std::string_view) override {}
};

// "B3" -> column 1 (0-based) and row 3; nothing for a malformed reference.
std::optional<std::pair<std::size_t, int>> Zellbezug(std::string_view r) {
    std::size_t spalte = 0, i = 0;
    for (; i < r.size() && r[i] >= 'A' && r[i] <= 'Z'; ++i) {
        // Letters are digits from 1 to 26 in base 26: "AB" is 1 * 26 + 2 = 28, returned as the
        // 0-based column 27.
        spalte = spalte * 26 + static_cast<std::size_t>(r[i] - 'A' + 1);
        // Checked after each letter, so a long run of letters is refused long before the number
        // could overflow.
        if (spalte > 1u << 20) return std::nullopt;
    }
    int zeile = 0;
    const auto [ende, fehler] = std::from_chars(r.data() + i, r.data() + r.size(), zeile);
    // Without a letter spalte would be 0 and spalte - 1 would wrap around. Characters after the
    // row number and rows below 1 are refused too.
    if (i == 0 || fehler != std::errc() || ende != r.data() + r.size() || zeile < 1) return std::nullopt;
    return std::pair{spalte - 1, zeile};
}

// Turns the sheet's events into cells. Typ, Inhalt and Prozentstil describe the open cell: set at
// its start tag, filled by Text, used at its end tag. Texte and Prozent are references, so the
// lists must outlive this reader.
struct Blatt : Xmlereignisse {
    const std::vector<std::string>& Texte;
    const std::vector<bool>& Prozent;
    Blattsammler Sammler;
    int Zeilennummer = 0;
    std::size_t Spalte = 0;
    std::string Typ, Inhalt;
    bool Prozentstil = false, ImWert = false, ImInlineText = false;
    Blatt(const std::vector<std::string>& texte, const std::vector<bool>& prozent) : Texte(texte), Prozent(prozent) {}

    void Ablehnen(const std::string& text) {
        // The first refusal is kept, since expat may still report the end of an empty element
        // after it was told to stop.
        if (!Abbruch) Abbruch = Ergebnis::Abgelehnt(text);
    }
    void Anfang(std::string_view name, Xmlattribute a) override {
        if (name == "row") {
            // A row without a readable number follows the one before it.
            int r = Zeilennummer + 1;
            if (const char* t = Attribut(a, "r")) std::from_chars(t, t + std::char_traits<char>::length(t), r);
            // Row numbers must grow: after row 5 both another 5 and a 4 are refused. Gaps are
            // allowed.
            if (r <= Zeilennummer) return Ablehnen("die Zeilen des Tabellenblatts stehen nicht in ihrer Reihenfolge");
            Zeilennummer = r;
            Spalte = 0;
            Sammler.Zeile(r);
        } else if (name == "c") {
            if (const char* r = Attribut(a, "r")) {
                const auto bezug = Zellbezug(r);
                // The reference has to lie in the open row: "B4" inside row 3 is refused. A cell
                // without a reference takes the column after the previous cell.
                if (!bezug || bezug->second != Zeilennummer)
                    return Ablehnen("der Zellbezug '" + std::string(r) + "' passt nicht zu Zeile " +
                                    std::to_string(Zeilennummer));
                Spalte = bezug->first;
            }
            Typ = Wert(Attribut(a, "t"));
            std::size_t stil = 0;
            const std::string_view s = Wert(Attribut(a, "s"));
            std::from_chars(s.data(), s.data() + s.size(), stil);
            // A cell without a style has index 0, the first cell format. An index beyond the list
            // counts as no percentage.
            Prozentstil = stil < Prozent.size() && Prozent[stil];
            Inhalt.clear();
        } else if (name == "v") {
            ImWert = true;
        } else if (name == "t") {
            // Only inline strings take their text from "t". Formula text stands in neither "v" nor
            // "t" and so is not collected.
            ImInlineText = Typ == "inlineStr";
        }
    }
    void Ende(std::string_view name) override {
        if (name == "v") ImWert = false;
        if (name == "t") ImInlineText = false;
        if (name != "c") return;
        const std::string ort = "Zeile " + std::to_string(Zeilennummer) + ", Spalte " + std::to_string(Spalte + 1);
        Zellinhalt zelle;
        if (Typ == "s") {
            std::size_t i = 0;
            // For type "s" the content is a position in the shared strings. It must be a number to
            // its last character and lie within the list, so an empty content is refused as well.
            const auto [ende, fehler] = std::from_chars(Inhalt.data(), Inhalt.data() + Inhalt.size(), i);
            if (fehler != std::errc() || ende != Inhalt.data() + Inhalt.size() || i >= Texte.size())
                return Ablehnen(ort + ": ein Text, den die Datei nicht enthält");
            zelle = Zellinhalt(Texte[i]);
        } else if (Typ == "inlineStr" || Typ == "str" || Typ == "e" || Typ == "d") {
            // Inline strings, text results of formulas, error codes and ISO dates are all taken as
            // the text they hold.
            zelle = Zellinhalt(Inhalt);
        } else if (!Inhalt.empty()) {
            // std::from_chars expects a decimal point whatever the locale, and trailing characters
            // are refused. A boolean also arrives here, as 1 or 0, and is never a percentage. A
            // cell without content stays a default Zellinhalt but is still handed on.
            double x = 0;
            const auto [ende, fehler] = std::from_chars(Inhalt.data(), Inhalt.data() + Inhalt.size(), x);
            if (fehler != std::errc() || ende != Inhalt.data() + Inhalt.size())
                return Ablehnen(ort + ": die Zahl '" + Inhalt + "' ist keine");
            zelle = Zellinhalt::AusZahl(x, Prozentstil && Typ != "b");
        }
        if (Ergebnis e = Sammler.Zelle(Spalte, std::move(zelle)); !e) return Ablehnen(e.Text);
        // The default position for a next cell that has no reference.
        ++Spalte;
    }
    void Text(std::string_view text) override {
        if (ImWert || ImInlineText) Inhalt += text;
    }
};

}  // namespace

Wertergebnis<Entscheidungsbogen> XlsxLesen(std::string_view bytes) {
    Wertergebnis<Zipleser> geoeffnet = Zipleser::Oeffnen(bytes);
    if (!geoeffnet) return geoeffnet;
    Zipleser& zip = geoeffnet.Wert();
    // Unpacks one part and runs a reader over it. A missing or damaged entry and malformed XML
    // come back as refusals.
    auto teil = [&](const std::string& name, Xmlereignisse& leser) -> Ergebnis {
        const Wertergebnis<std::string> xml = zip.Lesen(name);
        if (!xml) return xml;
        return XmlLesen(xml.Wert(), "der Teil '" + name + "'", leser);
    };

    // The usual name, kept when the package has no relationships or none for a document.
    std::string mappe = "xl/workbook.xml";
    if (zip.Hat("_rels/.rels")) {
        Beziehungen paket;
        if (Ergebnis e = teil("_rels/.rels", paket); !e) return e;
        if (const auto ziel = paket.Von("/officeDocument")) mappe = Teilname("", *ziel);
    }
    if (!zip.Hat(mappe))
        return Ergebnis::Abgelehnt("die Datei ist keine xlsx-Arbeitsmappe (ihr fehlt '" + mappe + "')");
    Mappe blaetter;
    if (Ergebnis e = teil(mappe, blaetter); !e) return e;
    const std::string ordner = Ordner(mappe);
    // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels". This part is
    // required, as only it tells where the sheet is.
    const std::string beziehungsteil = ordner + "_rels/" + mappe.substr(ordner.size()) + ".rels";
    Beziehungen ziele;
    if (Ergebnis e = teil(beziehungsteil, ziele); !e) return e;
    const auto blatt = ziele.Ziele.find(blaetter.ErstesBlatt);
    if (blaetter.ErstesBlatt.empty() || blatt == ziele.Ziele.end())
        return Ergebnis::Abgelehnt("die Arbeitsmappe nennt kein Tabellenblatt");

    Zeichenketten texte;
    // A workbook may have no shared strings or styles, but a part that is named must be readable.
    if (const auto ziel = ziele.Von("/sharedStrings"))
        if (Ergebnis e = teil(Teilname(ordner, *ziel), texte); !e) return e;
    Stile stile;
    if (const auto ziel = ziele.Von("/styles"))
        if (Ergebnis e = teil(Teilname(ordner, *ziel), stile); !e) return e;
    // Refers to both lists, so texte and stile have to stay alive until the sheet is parsed.
    Blatt leser(texte.Liste, stile.Prozent);
    if (Ergebnis e = teil(Teilname(ordner, blatt->second.second), leser); !e) return e;
    return leser.Sammler.Fertig();
}
