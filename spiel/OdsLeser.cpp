// Reading the first table of an OpenDocument spreadsheet (.ods): its
// content.xml, where repeated rows and cells stand once with their count (a
// spreadsheet writes the empty rest of a sheet as a million repeated rows,
// which are counted, not made).
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "spiel/Tabellenleser.h"
#include "spiel/Xmlleser.h"
#include "spiel/Zipdatei.h"

namespace {

// Turns the bytes of a spreadsheet package into an Entscheidungsbogen. OdsLesen opens the archive,
// checks its stated type and hands content.xml to XmlLesen, which reports elements and text to
// Inhalt through Anfang, Text and Ende. A cell is gathered between its start and its end, held in
// Zeile until its row ends, and then passed to the Sammler once for each repetition of that row.
// Inhalt ends the reading by setting Abbruch, to a refusal or, after the first table, to success.
// Sammler.Fertig comes last, once the reading has succeeded.
const char* const odsTyp = "application/vnd.oasis.opendocument.spreadsheet";

// A repetition count; 1 when the attribute is missing, 0 when it is no number.
std::size_t Anzahl(Xmlattribute a, std::string_view name) {
    const char* t = Attribut(a, name);
    if (!t) return 1;
    std::size_t n = 0;
    const std::string_view s(t);
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole attribute has to be digits: "12" gives 12, while "12x", "-1", an empty text and a
    // number too large for size_t give 0, which the callers for rows and cells refuse.
    return fehler == std::errc() && ende == s.data() + s.size() ? n : 0;
}

struct Inhalt : Xmlereignisse {
    Blattsammler Sammler;
    int Tabellen = 0;        // tables begun; only the first one is read
    bool InTabelle = false;  // inside the first table
    // Zeilennummer counts the rows already finished, and Spalte is the 0-based column of the next
    // cell; messages therefore add 1 to both.
    std::size_t Zeilennummer = 0, Spalte = 0;
    std::size_t ZeilenWiederholt = 1, ZellenWiederholt = 1;
    bool InZelle = false, AbsatzGesehen = false;
    int Notiz = 0;  // inside a comment, whose text is no value
    std::string Typ, Zahlwert, Zelltext;
    // The cells of a repeated row, to be repeated once it ends.
    std::vector<std::pair<std::size_t, Zellinhalt>> Zeile;

    void Ablehnen(const std::string& grund) {
        // The first refusal stays, so a later one cannot hide the cause.
        if (!Abbruch) Abbruch = Ergebnis::Abgelehnt(grund);
    }

    void Anfang(std::string_view name, Xmlattribute a) override {
        if (name == "table") {
            InTabelle = ++Tabellen == 1;
            return;
        }
        if (!InTabelle) return;
        if (name == "table-row") {
            ZeilenWiederholt = Anzahl(a, "number-rows-repeated");
            if (ZeilenWiederholt == 0) return Ablehnen("eine Zeile der Tabelle hat eine falsche Wiederholungszahl");
            Spalte = 0;
            // Zeile holds the values of one row only; without clearing it, the cells of the row
            // before would be passed on again.
            Zeile.clear();
        } else if (name == "table-cell" || name == "covered-table-cell") {
            ZellenWiederholt = Anzahl(a, "number-columns-repeated");
            if (ZellenWiederholt == 0) return Ablehnen("eine Zelle der Tabelle hat eine falsche Wiederholungszahl");
            InZelle = true;
            AbsatzGesehen = false;
            const char* typ = Attribut(a, "value-type");
            Typ = typ ? typ : "";
            // A boolean keeps its value in an attribute of its own. Typ must be set before this
            // line, because it chooses the attribute.
            const char* wert = Attribut(a, Typ == "boolean" ? "boolean-value" : "value");
            Zahlwert = wert ? wert : "";
            Zelltext.clear();
        } else if (InZelle && Notiz == 0) {
            if (name == "annotation") {
                ++Notiz;
            } else if (name == "p") {
                // The break goes before each paragraph but the first, so the paragraphs "a" and
                // "b" give "a\nb" with no break at the end.
                if (AbsatzGesehen) Zelltext += '\n';
                AbsatzGesehen = true;
            } else if (name == "s") {
                // XML folds runs of blanks, so the format writes them as an element with a count,
                // 1 when it is missing. The cap keeps a huge count from filling the memory.
                Zelltext.append(std::min<std::size_t>(Anzahl(a, "c"), 1000), ' ');
            } else if (name == "tab") {
                Zelltext += '\t';
            } else if (name == "line-break") {
                Zelltext += '\n';
            }
        } else if (name == "annotation") {
            // Reached for a comment outside a cell and for one nested in another comment; it is
            // counted here too because Ende takes 1 off for every comment that closes.
            ++Notiz;
        }
    }

    Zellinhalt Zelle() {
        // The stored value is read for these types, not the displayed text, which may be rounded
        // or formatted. Other types, dates among them, fall through to the text.
        if (Typ == "float" || Typ == "percentage" || Typ == "currency" || Typ == "boolean") {
            double x = 0;
            if (Typ == "boolean") {
                x = Zahlwert == "true" ? 1 : 0;
            } else {
                const auto [ende, fehler] = std::from_chars(Zahlwert.data(), Zahlwert.data() + Zahlwert.size(), x);
                // A number must use up the whole attribute; a missing one arrives as an empty text
                // and is refused here as well.
                if (fehler != std::errc() || ende != Zahlwert.data() + Zahlwert.size()) {
                    Ablehnen("Zeile " + std::to_string(Zeilennummer + 1) + ", Spalte " + std::to_string(Spalte + 1) +
                             ": die Zahl '" + Zahlwert + "' ist keine");
                    return {};
                }
            }
            return Zellinhalt::AusZahl(x, Typ == "percentage");
        }
        return Zellinhalt(Zelltext);
    }

    void Ende(std::string_view name) override {
        if (name == "table") {
            if (InTabelle) Abbruch = Ergebnis::Ok();  // the first table is all that is read
            InTabelle = false;
            return;
        }
        if (!InTabelle) return;
        if (name == "annotation") {
            --Notiz;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            // The cell is evaluated at its end because only then is its text complete.
            InZelle = false;
            Zellinhalt zelle = Zelle();
            if (!zelle.Leer()) {
                if (Spalte + ZellenWiederholt > MeisteTabellenspalten)
                    return Ablehnen("Zeile " + std::to_string(Zeilennummer + 1) + ": Werte bis Spalte " +
                                    std::to_string(Spalte + ZellenWiederholt) +
                                    ", so breit ist kein Bogen (höchstens " + std::to_string(MeisteTabellenspalten) +
                                    " Spalten)");
                // A repeated cell becomes one entry per column: at Spalte 2 with a repetition of 3
                // it fills the columns 2, 3 and 4.
                for (std::size_t k = 0; k < ZellenWiederholt; ++k) Zeile.push_back({Spalte + k, zelle});
            }
            // Empty cells only move on, however many a repetition stands for.
            Spalte += std::min<std::size_t>(ZellenWiederholt, 1u << 20);
        } else if (name == "table-row") {
            if (Zeile.empty()) {
                // Rows without values still count, so that later messages and rows keep their
                // place in the sheet: after 2 rows, an empty row repeated 3 times makes the next
                // one row 6.
                Zeilennummer += std::min<std::size_t>(ZeilenWiederholt, 1u << 24);
                return;
            }
            if (ZeilenWiederholt > MeisteTabellenzeilen)
                return Ablehnen("eine Zeile mit Werten wird " + std::to_string(ZeilenWiederholt) +
                                "-mal wiederholt, so lang ist kein Bogen");
            for (std::size_t k = 0; k < ZeilenWiederholt; ++k) {
                // Incremented before the call, so the Sammler gets 1-based row numbers.
                Sammler.Zeile(static_cast<int>(++Zeilennummer));
                for (const auto& [spalte, zelle] : Zeile)
                    if (Ergebnis e = Sammler.Zelle(spalte, zelle); !e) return Ablehnen(e.Text);
            }
        }
    }

    void Text(std::string_view text) override {
        // Text before a cell's first paragraph, such as the indentation of the XML, is dropped,
        // and so is the text of comments.
        if (InTabelle && InZelle && Notiz == 0 && AbsatzGesehen) Zelltext += text;
    }
};

}  // namespace

Wertergebnis<Entscheidungsbogen> OdsLesen(std::string_view bytes) {
    Wertergebnis<Zipleser> geoeffnet = Zipleser::Oeffnen(bytes);
    if (!geoeffnet) return geoeffnet;
    Zipleser& zip = geoeffnet.Wert();
    // The type is compared only when the package states one; without the entry, content.xml alone
    // decides.
    if (zip.Hat("mimetype")) {
        const Wertergebnis<std::string> typ = zip.Lesen("mimetype");
        if (!typ) return typ;
        if (typ.Wert() != odsTyp)
            return Ergebnis::Abgelehnt("die Datei ist ein OpenDocument, aber keine Tabelle ('" +
                                       typ.Wert().substr(0, 80) + "')");
    }
    const Wertergebnis<std::string> xml = zip.Lesen("content.xml");
    if (!xml) return xml;
    Inhalt leser;
    if (Ergebnis e = XmlLesen(xml.Wert(), "der Teil 'content.xml'", leser); !e) return e;
    // Without this check, a document with no table would go on to the Sammler as if its table were
    // empty.
    if (leser.Tabellen == 0) return Ergebnis::Abgelehnt("die Datei enthält keine Tabelle");
    return leser.Sammler.Fertig();
}
