// Cutting a PDF document of Qt's PDF writer into parts.
#include "druck/PdfTeilen.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>

namespace {

bool Leerraum(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool Trenner(char c) {
    return Leerraum(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

// The whole text has to be one number: "12" gives 12, while "12x", "12 ", an empty text and a
// number too large for long give nothing. Callers therefore trim blanks first.
std::optional<long> Zahl(std::string_view text) {
    long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

// A reference "N G R" in an object's text.
struct Verweis {
    // Offsets into the object's text, with Ende one past the "R".
    std::size_t Anfang, Ende;  // of the three tokens
    long Nummer;
};

// The text of one object between "N 0 obj" and its end, read as far as its
// value goes: the references in it, where its value ends (before "stream"
// or "endobj"), and the spans of the values of a top-level dictionary's keys.
struct Gelesen {
    std::vector<Verweis> Verweise;
    std::size_t Ende = 0;
    // The names keep their slash, as in "/Kids". Each span runs from the first character of the
    // value to one past its last, counted in the same text as Verweise and Ende.
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> Werte;
};

enum class Markenart { Auf, Zu, Name, Wert };  // "<<" or "[", ">>" or "]", a name, any other single value

struct Marke {
    Markenart Art;
    std::size_t Anfang, Ende;
};

// The tokens of text up to "stream" or "endobj" at the top level; a
// reference "N G R" is one token. Nothing when the text does not end so.
std::optional<std::vector<Marke>> Zerlegen(std::string_view text, std::vector<Verweis>& verweise, std::size_t& ende) {
    std::vector<Marke> marken;
    // Counts open "<<" and "[" together. "stream" and "endobj" end the object only at depth 0; a
    // closing mark too many makes the text unreadable.
    int tiefe = 0;
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        const std::size_t anfang = p;
        if (Leerraum(c)) {
            ++p;
        } else if (c == '%') {
            while (p < text.size() && text[p] != '\n' && text[p] != '\r') ++p;
        } else if (c == '(') {
            // Inner parentheses are counted and the character after a backslash is skipped, so
            // "(a(b)\)c)" is one token: the count goes 1, 2, 1, passes over the escaped one and
            // reaches 0 at the last. Without this, a "/" or "<<" in a string would be read as
            // structure.
            int klammern = 1;
            for (++p; p < text.size() && klammern > 0; ++p) {
                if (text[p] == '\\') ++p;
                else if (text[p] == '(') ++klammern;
                else if (text[p] == ')') --klammern;
            }
            if (klammern > 0) return std::nullopt;
            marken.push_back({Markenart::Wert, anfang, p});
        } else if (text.substr(p, 2) == "<<" || c == '[') {
            p += c == '[' ? 1 : 2;
            ++tiefe;
            marken.push_back({Markenart::Auf, anfang, p});
        } else if (text.substr(p, 2) == ">>" || c == ']') {
            p += c == ']' ? 1 : 2;
            if (--tiefe < 0) return std::nullopt;
            marken.push_back({Markenart::Zu, anfang, p});
        } else if (c == '<') {
            // A hexadecimal string. It can be told by its single "<" only because "<<" was ruled
            // out further up.
            const std::size_t zu = text.find('>', p);
            if (zu == std::string_view::npos) return std::nullopt;
            p = zu + 1;
            marken.push_back({Markenart::Wert, anfang, p});
        } else if (c == '/') {
            // The slash belongs to the token, and the next delimiter ends it even without a blank,
            // so "/Type/Page" gives two names.
            for (++p; p < text.size() && !Trenner(text[p]);) ++p;
            marken.push_back({Markenart::Name, anfang, p});
        } else {
            while (p < text.size() && !Trenner(text[p])) ++p;
            const std::string_view wort = text.substr(anfang, p - anfang);
            if (wort.empty()) return std::nullopt;  // a ')' or '}' out of place
            // Reading stops here, so the bytes of a stream are never searched for references,
            // which they could contain by chance.
            if (tiefe == 0 && (wort == "stream" || wort == "endobj")) {
                ende = anfang;
                return marken;
            }
            const std::size_t n = marken.size();
            // The two numbers were already stored as single values when "R" arrives, and are now
            // merged with it. In "/Parent 3 0 R" the tokens "3" at 8 and "0" at 10 give way to one
            // value from 8 to 13. If either is not a number, "R" stays a value of its own.
            if (wort == "R" && n >= 2 && marken[n - 2].Art == Markenart::Wert && marken[n - 1].Art == Markenart::Wert) {
                const std::string_view nummer =
                    text.substr(marken[n - 2].Anfang, marken[n - 2].Ende - marken[n - 2].Anfang);
                const std::string_view generation =
                    text.substr(marken[n - 1].Anfang, marken[n - 1].Ende - marken[n - 1].Anfang);
                const std::optional<long> z = Zahl(nummer);
                if (z && Zahl(generation)) {
                    const std::size_t von = marken[n - 2].Anfang;
                    marken.resize(n - 2);
                    marken.push_back({Markenart::Wert, von, p});
                    verweise.push_back({von, p, *z});
                    continue;
                }
            }
            marken.push_back({Markenart::Wert, anfang, p});
        }
    }
    // The text ran out before "stream" or "endobj" at depth 0, so a bracket is open or the end is
    // missing.
    return std::nullopt;
}

// Builds on Zerlegen: the references come from anywhere in the value, but Werte is filled only
// when the value is a dictionary. For an array or a number Werte stays empty, which is no failure.
std::optional<Gelesen> ObjektLesen(std::string_view text) {
    Gelesen g;
    const std::optional<std::vector<Marke>> marken = Zerlegen(text, g.Verweise, g.Ende);
    if (!marken) return std::nullopt;
    const std::vector<Marke>& m = *marken;
    // A dictionary at the top: its keys and the spans of their values.
    if (m.empty() || m.front().Art != Markenart::Auf || text.substr(m.front().Anfang, 2) != "<<") return g;
    // Starts behind the opening "<<" and takes a key and its value each round; the closing ">>" is
    // no name and ends the loop.
    for (std::size_t i = 1; i < m.size() && m[i].Art == Markenart::Name;) {
        const std::string schluessel(text.substr(m[i].Anfang, m[i].Ende - m[i].Anfang));
        if (++i >= m.size()) break;
        const std::size_t anfang = m[i].Anfang;
        int tiefe = 0;
        // Takes at least one token, then goes on until its brackets are closed. For "/Kids [3 0 R
        // 5 0 R]" the depth goes 1, 1, 1, 0, and the span covers the whole array; a nested
        // dictionary is likewise one value, so its keys do not get into Werte.
        do {
            if (m[i].Art == Markenart::Auf) ++tiefe;
            if (m[i].Art == Markenart::Zu) --tiefe;
            ++i;
        } while (i < m.size() && tiefe > 0);
        if (tiefe < 0) break;  // the dictionary's end
        g.Werte[schluessel] = {anfang, m[i - 1].Ende};
    }
    return g;
}

struct Objekt {
    long Nummer;
    // A view into the PDF handed to PdfTeilen, not a copy; those bytes must stay in place as long
    // as the object is used.
    std::string_view Text;  // after "N 0 obj", up to and with "endobj"
    Gelesen Inhalt;
};

// The objects of pdf by number, in the order of the file, and the
// references of the trailer; nothing when the cross-reference table cannot
// be read.
struct Dokument {
    std::string_view Kopf;  // the bytes before the first object
    std::vector<Objekt> Objekte;
    std::map<long, std::size_t> Stelle;  // number -> index in Objekte
    std::optional<long> Info, Wurzel;
};

// Works from the end of the file: "startxref" leads to the table, the table to the offsets of the
// objects, and the offsets to their texts. Anything that does not fit the expected form gives
// nothing rather than a partly read document.
std::optional<Dokument> DokumentLesen(std::string_view pdf) {
    const std::size_t start = pdf.rfind("startxref");
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t p = start + 9;
    while (p < pdf.size() && Leerraum(pdf[p])) ++p;
    std::size_t q = p;
    while (q < pdf.size() && pdf[q] >= '0' && pdf[q] <= '9') ++q;
    const std::optional<long> xref = Zahl(pdf.substr(p, q - p));
    // The table has to lie before "startxref", since the slice below runs from the one to the
    // other.
    if (!xref || *xref <= 0 || static_cast<std::size_t>(*xref) >= start) return std::nullopt;
    std::string_view tabelle = pdf.substr(static_cast<std::size_t>(*xref), start - static_cast<std::size_t>(*xref));
    if (!tabelle.starts_with("xref")) return std::nullopt;
    const std::size_t trailer = tabelle.find("trailer");
    if (trailer == std::string_view::npos) return std::nullopt;
    // One section "0 N" of N entries of 20 bytes.
    std::string_view eintraege = tabelle.substr(4, trailer - 4);
    while (!eintraege.empty() && Leerraum(eintraege.front())) eintraege.remove_prefix(1);
    const std::size_t zeile = eintraege.find('\n');
    if (zeile == std::string_view::npos) return std::nullopt;
    const std::string_view abschnitt = eintraege.substr(0, zeile);
    const std::size_t blank = abschnitt.find(' ');
    // The section line "0 12" stands for twelve entries counted from object 0. A table that starts
    // at another number is refused, because the position of an entry is taken as its object
    // number.
    if (blank == std::string_view::npos || Zahl(abschnitt.substr(0, blank)) != 0) return std::nullopt;
    std::string_view anzahlText = abschnitt.substr(blank + 1);
    while (!anzahlText.empty() && Leerraum(anzahlText.back())) anzahlText.remove_suffix(1);
    const std::optional<long> anzahl = Zahl(anzahlText);
    eintraege.remove_prefix(zeile + 1);
    // Entries have a fixed width and are reached by position: twelve of them need 240 bytes after
    // the section line.
    if (!anzahl || *anzahl < 1 || eintraege.size() < static_cast<std::size_t>(*anzahl) * 20) return std::nullopt;
    std::vector<std::pair<std::size_t, long>> orte;  // offset, number
    for (long n = 0; n < *anzahl; ++n) {
        const std::string_view e = eintraege.substr(static_cast<std::size_t>(n) * 20, 20);
        // In "0000001234 00000 n " the offset fills places 0 to 9, the generation 11 to 15, and
        // the kind stands at 17. Free entries, marked "f", are passed over.
        if (e[17] != 'n') continue;
        const std::optional<long> ort = Zahl(e.substr(0, 10));
        if (!ort || *ort <= 0 || static_cast<std::size_t>(*ort) >= static_cast<std::size_t>(*xref)) return std::nullopt;
        orte.emplace_back(static_cast<std::size_t>(*ort), n);
    }
    if (orte.empty()) return std::nullopt;
    // The table is ordered by number, not by place. Sorted by offset, each object reaches at most
    // to the start of the next one, and the last to the table.
    std::sort(orte.begin(), orte.end());
    Dokument d;
    d.Kopf = pdf.substr(0, orte.front().first);
    for (std::size_t i = 0; i < orte.size(); ++i) {
        const auto [ort, nummer] = orte[i];
        const std::size_t bis = i + 1 < orte.size() ? orte[i + 1].first : static_cast<std::size_t>(*xref);
        std::string_view text = pdf.substr(ort, bis - ort);
        const std::string kennung = std::to_string(nummer) + " 0 obj";
        // The offset must hit exactly this number with generation 0. Umschreiben and PdfTeilen
        // rely on that, as they write generation 0 everywhere.
        if (!text.starts_with(kennung)) return std::nullopt;
        text.remove_prefix(kennung.size());
        // Searched from the back, because the bytes of a stream may contain "endobj" themselves;
        // the last one before the next object closes this one.
        const std::size_t ende = text.rfind("endobj");
        if (ende == std::string_view::npos) return std::nullopt;
        text = text.substr(0, ende + 6);
        std::optional<Gelesen> inhalt = ObjektLesen(text);
        if (!inhalt) return std::nullopt;
        // The index is taken before the object is appended, so it is the place the object gets.
        d.Stelle[nummer] = d.Objekte.size();
        d.Objekte.push_back({nummer, text, std::move(*inhalt)});
    }
    // The trailer's dictionary: its /Info and /Root.
    std::string_view nachspann = tabelle.substr(trailer + 7);
    // The trailer is cut at its first ">>". A dictionary nested in it would leave the outer one
    // open, and ObjektLesen then gives nothing.
    const std::size_t schluss = nachspann.find(">>");
    if (schluss == std::string_view::npos) return std::nullopt;
    const std::string_view wb = nachspann.substr(0, schluss + 2);
    // Zerlegen insists on a closing word, which a trailer lacks, so one is added. The joined
    // string is gone after this statement; the result holds only offsets and key names of its own,
    // and these offsets are only compared with each other below.
    const std::optional<Gelesen> t = ObjektLesen(std::string(wb) + " endobj");
    if (!t) return std::nullopt;
    for (const Verweis& v : t->Verweise) {
        for (const auto& [name, spanne] : t->Werte)
            if (spanne.first == v.Anfang) {
                if (name == "/Info") d.Info = v.Nummer;
                if (name == "/Root") d.Wurzel = v.Nummer;
            }
    }
    // PdfTeilen uses the catalog without testing the pointer, and this check is what allows it.
    // /Info may be missing.
    if (!d.Wurzel || !d.Stelle.count(*d.Wurzel)) return std::nullopt;
    return d;
}

// Gives nullptr for a number without an object in use. The pointer leads into d.Objekte and lasts
// only as long as d.
const Objekt* Finden(const Dokument& d, long nummer) {
    const auto it = d.Stelle.find(nummer);
    return it == d.Stelle.end() ? nullptr : &d.Objekte[it->second];
}

// The object the value of name refers to, when it is a reference.
std::optional<long> Verweisziel(const Objekt& o, std::string_view name) {
    const auto wert = o.Inhalt.Werte.find(name);
    if (wert == o.Inhalt.Werte.end()) return std::nullopt;
    // Both ends have to match, so that the value is the reference itself. For "[5 0 R]" the value
    // starts at the bracket, and the result is nothing, as for a missing key.
    for (const Verweis& v : o.Inhalt.Verweise)
        if (v.Anfang == wert->second.first && v.Ende == wert->second.second) return v.Nummer;
    return std::nullopt;
}

// The object's text with its references renumbered and the values of the
// keys in ersatz replaced (a key missing is added at the dictionary's end).
std::string Umschreiben(const Objekt& o, const std::map<long, long>& neu,
                        const std::map<std::string, std::string, std::less<>>& ersatz = {}) {
    struct Aenderung {
        std::size_t Anfang, Ende;
        std::string Text;
    };
    // All changes are collected as spans of the original text and applied in one pass from left to
    // right. Changing the text at once would shift the later offsets, since "12 0 R" and "4 0 R"
    // differ in length.
    std::vector<Aenderung> aenderungen;
    std::set<std::string, std::less<>> ersetzt;
    for (const auto& [name, text] : ersatz) {
        const auto wert = o.Inhalt.Werte.find(name);
        if (wert == o.Inhalt.Werte.end()) continue;
        aenderungen.push_back({wert->second.first, wert->second.second, text});
        ersetzt.insert(name);
    }
    for (const Verweis& v : o.Inhalt.Verweise) {
        const bool innen = std::any_of(aenderungen.begin(), aenderungen.end(),
                                       [&](const Aenderung& a) { return v.Anfang >= a.Anfang && v.Ende <= a.Ende; });
        // A reference inside a replaced value disappears with it, such as those of the old /Kids.
        // Renumbering it too would make two changes overlap and spoil the copying below.
        if (innen) continue;
        const auto ziel = neu.find(v.Nummer);
        // With 7 mapped to 4, "7 0 R" becomes "4 0 R". A reference to an object without a new
        // number becomes null, so that it cannot point at a different object that now has the old
        // number.
        aenderungen.push_back({v.Anfang, v.Ende, ziel == neu.end() ? "null" : std::to_string(ziel->second) + " 0 R"});
    }
    std::sort(aenderungen.begin(), aenderungen.end(),
              [](const Aenderung& a, const Aenderung& b) { return a.Anfang < b.Anfang; });
    std::string text;
    std::size_t p = 0;
    for (const Aenderung& a : aenderungen) {
        text.append(o.Text.substr(p, a.Anfang - p));
        text += a.Text;
        p = a.Ende;
    }
    // Everything after the last change is taken over unaltered, including the bytes of a stream;
    // its length therefore stays right.
    std::string rest(o.Text.substr(p));
    if (ersetzt.size() < ersatz.size()) {
        // The keys not there yet go before the dictionary's end.
        std::string zusatz;
        for (const auto& [name, wert] : ersatz)
            if (!ersetzt.count(name)) zusatz += name + " " + wert + "\n";
        // Moves the end of the value from offsets in o.Text to offsets in rest: with Ende 120 and
        // p 80 it is 40. Searching backwards from there finds the ">>" that closes the dictionary,
        // not one among the bytes of the stream.
        const std::size_t kopfende = o.Inhalt.Ende >= p ? o.Inhalt.Ende - p : 0;
        const std::size_t zu = rest.rfind(">>", kopfende);
        if (zu == std::string::npos) return text + rest;
        rest.insert(zu, zusatz);
    }
    return text + rest;
}

}  // namespace

// Turns UTF-8 into a PDF string in parentheses, as UTF-16 with the high byte first. "ä", the bytes
// C3 A4, becomes U+00E4 and is written as 00 E4.
std::string PdfText(std::string_view utf8) {
    std::u16string einheiten;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // These defaults stay for a byte that starts no sequence and for a sequence cut off by the
        // end of the text: one replacement character, one byte further, so the loop always
        // advances.
        char32_t z = 0xFFFD;
        int laenge = 1;
        if (c < 0x80) z = c;
        else if ((c >> 5) == 0x6 && i + 1 < utf8.size()) z = (c & 0x1Fu) << 6 | (utf8[i + 1] & 0x3F), laenge = 2;
        else if ((c >> 4) == 0xE && i + 2 < utf8.size())
            z = (c & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3F), laenge = 3;
        else if ((c >> 3) == 0x1E && i + 3 < utf8.size())
            z = (c & 0x07u) << 18 | (utf8[i + 1] & 0x3Fu) << 12 | (utf8[i + 2] & 0x3Fu) << 6 | (utf8[i + 3] & 0x3F),
            laenge = 4;
        i += static_cast<std::size_t>(laenge);
        if (z >= 0x10000) {
            // Characters beyond 16 bits become a surrogate pair: U+1F600 leaves F600, whose upper
            // bits give D83D and whose lower ten give DE00.
            z -= 0x10000;
            einheiten += static_cast<char16_t>(0xD800 + (z >> 10));
            einheiten += static_cast<char16_t>(0xDC00 + (z & 0x3FF));
        } else {
            einheiten += static_cast<char16_t>(z);
        }
    }
    // The bytes FE FF mark the string as UTF-16; without them a reader would take each byte for a
    // character.
    std::string text = "(\xFE\xFF";
    const auto byte = [&](unsigned char b) {
        // Escaping goes by bytes, not characters: U+0128 has the low byte 28, which is "(", and
        // would upset the parentheses of the string if left bare.
        if (b == '(' || b == ')' || b == '\\') text += '\\';
        text += static_cast<char>(b);
    };
    for (char16_t e : einheiten) {
        byte(static_cast<unsigned char>(e >> 8));
        byte(static_cast<unsigned char>(e & 0xFF));
    }
    return text + ")";
}

// Reads the document once, then builds a complete PDF for each entry of teile, in order. Each part
// takes the next run of pages, collects the objects they need, numbers them afresh and gets its
// own page list, table and trailer. One failure gives nothing at all, not the parts finished so
// far.
std::optional<std::vector<std::string>> PdfTeilen(std::string_view pdf, std::span<const PdfTeil> teile) {
    const std::optional<Dokument> d = DokumentLesen(pdf);
    if (!d) return std::nullopt;
    const Objekt& katalog = *Finden(*d, *d->Wurzel);
    const std::optional<long> baumNummer = Verweisziel(katalog, "/Pages");
    const Objekt* baum = baumNummer ? Finden(*d, *baumNummer) : nullptr;
    if (!baum || !baum->Inhalt.Werte.count("/Kids")) return std::nullopt;
    // The kids in order: the references inside the value of /Kids, each a page.
    const auto kinder = baum->Inhalt.Werte.find("/Kids")->second;
    // The order of the references in /Kids is the order of the pages, and the parts are cut from
    // it.
    std::vector<long> seiten;
    for (const Verweis& v : baum->Inhalt.Verweise)
        if (v.Anfang >= kinder.first && v.Ende <= kinder.second) seiten.push_back(v.Nummer);
    std::size_t gesamt = 0;
    for (const PdfTeil& t : teile) gesamt += static_cast<std::size_t>(std::max(t.Seiten, 0));
    // The parts must use up the pages exactly: parts of 2 and 3 pages need a document of 5.
    if (gesamt != seiten.size()) return std::nullopt;
    for (long s : seiten) {
        const Objekt* seite = Finden(*d, s);
        // Every kid has to name this very node as its /Parent, because each part gets a single
        // node, number 3, in its place.
        if (!seite || Verweisziel(*seite, "/Parent") != *baumNummer) return std::nullopt;
    }
    const Objekt* info = d->Info ? Finden(*d, *d->Info) : nullptr;

    std::vector<std::string> ergebnis;
    // Index of the first page not yet given out: with parts of 2 and 3 pages, the first takes 0
    // and 1, the second 2 to 4.
    std::size_t naechste = 0;
    for (const PdfTeil& teil : teile) {
        const std::vector<long> eigene(seiten.begin() + static_cast<long>(naechste),
                                       seiten.begin() + static_cast<long>(naechste) + teil.Seiten);
        naechste += static_cast<std::size_t>(teil.Seiten);
        // What the part's pages and its catalog reach, never the whole tree
        // of pages (a page's /Parent) nor the information dictionary.
        std::set<long> erreicht;
        std::vector<long> offen(eigene.begin(), eigene.end());
        for (const Verweis& v : katalog.Inhalt.Verweise) offen.push_back(v.Nummer);
        while (!offen.empty()) {
            const long n = offen.back();
            offen.pop_back();
            // An object already reached is not followed again; this keeps shared fonts from being
            // taken twice and ends the walk where objects refer to each other in a circle.
            if (n == *baumNummer || n == *d->Wurzel || (d->Info && n == *d->Info) || !erreicht.insert(n).second)
                continue;
            const Objekt* o = Finden(*d, n);
            // A reference to an object the table does not have ends the whole call.
            if (!o) return std::nullopt;
            for (const Verweis& v : o->Inhalt.Verweise) offen.push_back(v.Nummer);
        }
        // Numbers 1 to 3 are fixed for the information dictionary, the catalog and the page node;
        // the objects reached follow from 4 in the order of the file. With ten of them, nummer
        // ends at 14, one past the last, which is what /Size asks for.
        std::map<long, long> neu{{*d->Wurzel, 2}, {*baumNummer, 3}};
        if (d->Info) neu[*d->Info] = 1;
        long nummer = 4;
        for (const Objekt& o : d->Objekte)
            if (erreicht.count(o.Nummer)) neu[o.Nummer] = nummer++;

        std::string text(d->Kopf);
        std::vector<std::size_t> orte(static_cast<std::size_t>(nummer), 0);
        const auto schreiben = [&](long n, const std::string& rumpf) {
            // The offset is noted before the object is appended, so that it points at its number,
            // as the table requires. rumpf brings its own "endobj".
            orte[static_cast<std::size_t>(n)] = text.size();
            text += std::to_string(n) + " 0 obj" + rumpf + "\n";
        };
        const std::map<std::string, std::string, std::less<>> titel{{"/Title", PdfText(teil.Titel)}};
        // An existing information dictionary keeps its other entries and only has its title set;
        // without one, a new one with just the title is made, since the trailer always names
        // object 1.
        schreiben(1, info ? Umschreiben(*info, neu, titel) : "\n<<\n/Title " + PdfText(teil.Titel) + "\n>>\nendobj");
        schreiben(2, Umschreiben(katalog, neu));
        std::string kids = "[";
        for (long s : eigene) kids += " " + std::to_string(neu.at(s)) + " 0 R";
        kids += " ]";
        // /Kids and /Count have to change together. Pages with the new numbers 4 and 6 give "[ 4 0
        // R 6 0 R ]" and a count of 2.
        schreiben(3, Umschreiben(*baum, neu, {{"/Kids", kids}, {"/Count", std::to_string(eigene.size())}}));
        for (const Objekt& o : d->Objekte)
            if (erreicht.count(o.Nummer)) schreiben(neu.at(o.Nummer), Umschreiben(o, neu));
        // Taken before the table is appended, because "startxref" has to name the position of the
        // word "xref".
        const std::size_t xref = text.size();
        text += "xref\n0 " + std::to_string(nummer) + "\n0000000000 65535 f \n";
        for (long n = 1; n < nummer; ++n) {
            char eintrag[24];
            // Ten digits, a blank, five digits, a blank, "n", a blank and a line feed make the 20
            // bytes of an entry; the buffer also has room for the closing zero.
            std::snprintf(eintrag, sizeof eintrag, "%010zu 00000 n \n", orte[static_cast<std::size_t>(n)]);
            text += eintrag;
        }
        text += "trailer\n<<\n/Size " + std::to_string(nummer) + "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
                std::to_string(xref) + "\n%%EOF\n";
        ergebnis.push_back(std::move(text));
    }
    return ergebnis;
}
