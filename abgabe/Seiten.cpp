// Writing the team's pages.
#include "abgabe/Seiten.h"

#include "model/Zeichensatz.h"

#include <algorithm>
#include <cstdint>

namespace {

// Builds each page as one HTML string: the public functions join fragments into a body and hand it
// to Rahmen, which adds the head, this style sheet and the closing tags. Feldzeile turns a form
// field into its input, with the message that FehlerVon finds for it. Texts passed in go through
// Html once, at the place where they are inserted; the joined fragments are markup already and
// must not be escaped again. No state is kept between calls. The short class names in the style
// sheet are the ones the fragments below write, so both change together.
constexpr std::string_view Stil =
    "body{font-family:sans-serif;margin:0 auto;padding:0.8em;max-width:36em;line-height:1.4;color:#111;"
    "background:#fff}"
    "h1{font-size:1.4em;margin:0.3em 0}h2{font-size:1.15em;margin:1.2em 0 0.4em}"
    "table{border-collapse:collapse;width:100%}td{padding:0.25em 0.3em;border-bottom:1px solid #ddd}"
    "td.z{text-align:right;white-space:nowrap}"
    "label{display:block;font-weight:bold;margin-top:0.8em}"
    "input[type=text]{font-size:1.1em;width:8em;padding:0.3em}"
    "span.e{color:#555;margin-left:0.4em}"
    "p.f{color:#a00;font-weight:bold;margin:0.2em 0}p.w{color:#8a5a00;margin:0.2em 0}"
    "p.ok{background:#e6f4e6;border:1px solid #4a4;padding:0.5em}"
    "div.fehler{background:#fbeaea;border:1px solid #a00;padding:0.5em}"
    "button{font-size:1.1em;padding:0.5em 1.2em;margin-top:1em}"
    "fieldset{border:0;padding:0;margin:0.8em 0 0}legend{font-weight:bold;padding:0}";

// titel is plain text and escaped here; inhalt goes in as it is, so callers must have put its
// texts through Html before.
std::string Rahmen(std::string_view titel, const std::string& inhalt) {
    return "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           Html(titel) + "</title><style>" + std::string(Stil) + "</style></head><body>\n" + inhalt +
           "</body></html>\n";
}

// Compares addresses, not names: the error and the form field must point to the same Eingabefeld
// object. The first match wins, and the result points into fehler, so it lasts only as long as
// that vector is unchanged.
const Feldfehler* FehlerVon(const std::vector<Feldfehler>& fehler, const Eingabefeld* feld) {
    for (const Feldfehler& f : fehler)
        if (f.Feld == feld) return &f;
    return nullptr;
}

std::string Feldzeile(const Formularfeld& f, const Feldfehler* fehler) {
    // f.Feld must not be null here; fehler may be, and then no message is written.
    const Eingabefeld& e = *f.Feld;
    // The stem of the ids in this row: for the name Preis the input is f-Preis, its error
    // f-Preis-f and its warning f-Preis-w.
    const std::string id = "f-" + Html(e.Name);
    std::string html;
    if (e.Art == Eingabeart::Schalter) {
        // Two choices, so that the form always sends the field (an unchecked
        // check box would send nothing).
        const bool ja = f.Text != "0";
        // Whatever differs from "0" counts as ordered, an empty text too, so exactly one of the
        // two buttons is preselected.
        html += "<fieldset><legend>" + Html(e.Beschriftung) + "</legend>";
        html += "<label style=\"display:inline;font-weight:normal\"><input type=\"radio\" name=\"" + Html(e.Name) +
                "\" value=\"1\"" + (ja ? " checked" : "") + "> bestellt</label> ";
        html += "<label style=\"display:inline;font-weight:normal\"><input type=\"radio\" name=\"" + Html(e.Name) +
                "\" value=\"0\"" + (ja ? "" : " checked") + "> nicht bestellt</label>";
        if (fehler) html += "<p class=\"f\">" + Html(fehler->Text) + "</p>";
        return html + "</fieldset>\n";
    }
    html += "<label for=\"" + id + "\">" + Html(e.Beschriftung) + ":</label>";
    // The text is shown again as given, so a rejected entry can be corrected instead of retyped.
    // maxlength matches the 9 characters named above the form; inputmode only picks the phone's
    // keyboard and checks nothing.
    html += "<input type=\"text\" id=\"" + id + "\" name=\"" + Html(e.Name) + "\" value=\"" + Html(f.Text) +
            "\" maxlength=\"9\" inputmode=\"" + (e.Art == Eingabeart::Anzahl ? "numeric" : "decimal") +
            "\" autocomplete=\"off\"";
    // Points to the id of the error paragraph written below, so that screen readers read the
    // message with the field; the two ids must stay equal.
    if (fehler) html += " aria-invalid=\"true\" aria-describedby=\"" + id + "-f\"";
    html += ">";
    if (!e.Einheit.empty()) html += "<span class=\"e\">" + Html(e.Einheit) + "</span>";
    if (fehler) html += "<p class=\"f\" id=\"" + id + "-f\">" + Html(fehler->Text) + "</p>";
    if (!f.Warnung.empty()) html += "<p class=\"w\" id=\"" + id + "-w\">" + Html(f.Warnung) + "</p>";
    return html + "\n";
}

}  // namespace

std::string Html(std::string_view text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Utf8Zeichen> z = Utf8ZeichenLesen(text, i);
        // Length 0 stands for a sequence that could not be read as UTF-8.
        const std::size_t n = z ? z->Laenge : 0;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Newline and tab are the control characters that stay. The test for n == 1 limits the
        // range check to single-byte characters.
        if (n == 0 || (n == 1 && ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F))) {
            aus += "\xEF\xBF\xBD";
            // An unreadable position is skipped by one byte, so the loop moves on and reading can
            // resume at the next valid character.
            i += n == 0 ? 1 : n;
            continue;
        }
        // The five special characters are ASCII, so a multi-byte character reaches the default
        // branch and is copied whole: "ä<b" becomes "ä&lt;b". Working in one pass keeps the & of
        // an inserted entity from being escaped again.
        switch (text[i]) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '"': aus += "&quot;"; break;
            case '\'': aus += "&#39;"; break;
            default: aus.append(text.substr(i, n));
        }
        i += n;
    }
    return aus;
}

std::string Anmeldeseite(int periode, std::string_view meldung) {
    std::string html = "<h1>Abgabe der Entscheidungen</h1>\n<p>Periode " + std::to_string(periode) +
                       ". Bitte den Code Ihres Teams eingeben (er steht auf Ihrem Zettel).</p>\n";
    // An empty message leaves the box out, as on the first visit.
    if (!meldung.empty()) html += "<div class=\"fehler\"><p class=\"f\">" + Html(meldung) + "</p></div>\n";
    html +=
        "<form method=\"post\" action=\"/anmelden\">"
        "<label for=\"code\">Code:</label>"
        "<input type=\"text\" id=\"code\" name=\"code\" maxlength=\"16\" autocomplete=\"off\" "
        "autocapitalize=\"characters\" spellcheck=\"false\">"
        "<br><button type=\"submit\">Weiter</button></form>\n";
    return Rahmen("Abgabe – Code eingeben", html);
}

std::string Teamseitentext(const Teamseite& s) {
    // The index counts from 0, the page from 1: index 0 is shown as "Unternehmen 1".
    const std::string unternehmen = "Unternehmen " + std::to_string(s.Unternehmen + 1);
    std::string html = "<h1>" + Html(unternehmen) + (s.Teamname.empty() ? "" : " – " + Html(s.Teamname)) + "</h1>\n";
    // A form of its own, closed before the entry form begins, because HTML does not allow nested
    // forms.
    html +=
        "<form method=\"post\" action=\"/abmelden\" style=\"margin:0\"><button type=\"submit\" "
        "style=\"font-size:0.9em;padding:0.2em 0.6em;margin:0\">Abmelden</button></form>\n";
    if (!s.Bestaetigung.empty()) html += "<p class=\"ok\" id=\"bestaetigung\">" + Html(s.Bestaetigung) + "</p>\n";

    html += "<h2>Ergebnisse der Periode " + std::to_string(s.Ergebnisperiode) + "</h2>\n";
    if (s.Kennzahlen.empty()) {
        html += "<p>Noch keine Ergebnisse.</p>\n";
    } else {
        html += "<table id=\"kennzahlen\">";
        for (const Kennzahlzeile& z : s.Kennzahlen)
            html += "<tr><td>" + Html(z.Bezeichnung) + "</td><td class=\"z\">" + Html(z.Wert) + "</td></tr>";
        html += "</table>\n";
    }
    if (s.BerichteDa)
        html += "<p><a href=\"/berichte.pdf\" id=\"berichte\">Berichte der Periode " +
                std::to_string(s.Ergebnisperiode) + " (PDF)</a></p>\n";

    html += "<h2>Entscheidungen für Periode " + std::to_string(s.Periode) + "</h2>\n";
    // A closed hand-in ends the page here: the results above stay visible, while errors, warnings
    // and the form are left out. The reason is dereferenced only after the test that it is
    // present.
    if (s.Geschlossen) return Rahmen(unternehmen, html + "<p>" + Html(*s.Geschlossen) + "</p>\n");

    // Collects the errors without a field; the others appear in their rows through Feldzeile. The
    // box comes with either kind, so a single error on a field gives a box with just the opening
    // sentence.
    std::string allgemein;
    for (const Feldfehler& f : s.Fehler)
        if (!f.Feld) allgemein += "<p class=\"f\">" + Html(f.Text) + "</p>";
    if (!s.Fehler.empty())
        html +=
            "<div class=\"fehler\" id=\"fehler\"><p class=\"f\">Nicht gespeichert: bitte die markierten Werte "
            "korrigieren.</p>" +
            allgemein + "</div>\n";
    html += "<p>Dezimalzahlen mit Komma oder Punkt, höchstens 9 Zeichen.</p>\n";
    if (std::any_of(s.Felder.begin(), s.Felder.end(), [](const Formularfeld& f) { return !f.Warnung.empty(); }))
        html += "<p class=\"w\" id=\"warnungen\">Markierte Werte liegen außerhalb des Üblichen; bitte prüfen.</p>\n";
    // The token travels as a hidden field and comes back with the submission beside the entries.
    html += "<form method=\"post\" action=\"/abgabe\">\n<input type=\"hidden\" name=\"marke\" value=\"" +
            Html(s.Marke) + "\">\n";
    for (const Formularfeld& f : s.Felder) html += Feldzeile(f, FehlerVon(s.Fehler, f.Feld));
    html += "<button type=\"submit\" id=\"abgeben\">Abgeben</button>\n</form>\n";
    return Rahmen(unternehmen, html);
}

// titel is used twice and escaped separately for each use: here for the heading, in Rahmen for the
// title element.
std::string Hinweisseite(std::string_view titel, std::string_view text) {
    return Rahmen(titel,
                  "<h1>" + Html(titel) + "</h1>\n<p>" + Html(text) + "</p>\n<p><a href=\"/\">Zur Anmeldung</a></p>\n");
}
