// The hand-in answered by the game.
#include "abgabe/Spielabgabestelle.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "druck/Handout.h"
#include "model/Dateilesen.h"
#include "spiel/Spielberichte.h"

namespace {

// A figure as the reports write it: two decimals with a comma.
std::string Zahl(float wert, const char* einheit) {
    // Infinity and NaN would otherwise be printed as words such as "inf" or "nan".
    if (!std::isfinite(wert)) return "n.def.";
    // Large enough for any finite float: the largest has 39 digits before the point, and sign,
    // point, two decimals and the terminator make 44.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(wert));
    std::string t = text;
    for (char& c : t)
        if (c == '.') c = ',';
    // 5.5 with "DM/m" gives "5,50 DM/m"; an empty unit adds no trailing blank. einheit must not be
    // null.
    return *einheit ? t + " " + einheit : t;
}

std::string Note(std::string n) {
    // For a text of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // everything is erased.
    n.erase(n.find_last_not_of(' ') + 1);
    return n;
}

}  // namespace

Ergebnis Spielabgabestelle::Vorbereiten() {
    Wertergebnis<Teamcodes> codes = spiel_.TeamcodesHolen();
    // The outcome is kept before the codes are moved out, since CodePruefen and AnzahlUnternehmen
    // depend on it: after a failure no code matches and the count is 0.
    bereit_ = codes;
    if (codes) codes_ = std::move(codes).Wert();
    return bereit_;
}

// Either failure returns before codes_ and codestand_ are touched, so the old codes stay in use
// here. The count goes up only once the new codes are in place, which lets a caller notice the
// change by comparing Codestand.
Ergebnis Spielabgabestelle::CodesErneuern() {
    if (Ergebnis e = spiel_.TeamcodesErneuern(); !e) return e;
    Wertergebnis<Teamcodes> codes = spiel_.TeamcodesHolen();
    if (!codes) return codes;
    codes_ = std::move(codes).Wert();
    ++codestand_;
    return Ergebnis::Ok();
}

// Capped at the last period: when the game reports 7 as next, the pages still speak of period 6.
int Spielabgabestelle::Periode() const { return std::min(spiel_.PeriodeAnDerReihe(), 6); }

std::optional<std::string> Spielabgabestelle::Geschlossen() const {
    // The game's own refusal comes first, so its reason is shown even when the hand-in was also
    // closed by hand.
    if (Erlaubnis e = spiel_.DarfAbgabeAnnehmen(); !e) return "Keine Abgabe möglich: " + e.Text + ".";
    if (zu_) return "Die Abgabe für Periode " + std::to_string(Periode()) + " ist geschlossen.";
    return std::nullopt;
}

int Spielabgabestelle::AnzahlUnternehmen() const { return bereit_ ? spiel_.AnzahlUnternehmen() : 0; }

std::string Spielabgabestelle::Teamname(int u) const { return spiel_.Teamname(u); }

std::optional<int> Spielabgabestelle::CodePruefen(std::string_view code) const {
    if (!bereit_) return std::nullopt;
    return codes_.Unternehmen(code);
}

// Works from the uncapped period: 7 gives the results of period 6, while 1 and 0 both give 0.
int Spielabgabestelle::Ergebnisperiode() const { return std::max(0, spiel_.PeriodeAnDerReihe() - 1); }

std::vector<Kennzahlzeile> Spielabgabestelle::Kennzahlen(int u) const {
    const int k = Ergebnisperiode();
    // No figures are read for a period not yet computed; the team page turns the empty list into
    // "Noch keine Ergebnisse."
    if (k > spiel_.LetzteBerechnetePeriode()) return {};
    const TUNParameter& un = spiel_.UNParameter(k, u);
    const Kennzahlenwerte z = spiel_.Kennzahlen(k, u);
    return {{"Preis", Zahl(un.Preis, "DM/m")},
            {"Absatz", Zahl(un.Absatz, "Mio. m")},
            {"Marktanteil (Menge)", Zahl(un.MarktanteilMenge, "%")},
            {"Umsatz", Zahl(un.Umsatzerloese, "Mio. DM")},
            {"Jahresüberschuss nach Steuern", Zahl(un.JahresueberschussNachSteuern, "Mio. DM")},
            {"Kasse", Zahl(un.Kasse, "Mio. DM")},
            {"Note Eigenkapitalquote", Note(z.NoteEigenkapitalquote)},
            {"Note Schuldentilgungsdauer", Note(z.NoteSchuldentilgungsdauer)},
            {"Note Cash-flow-Rate", Note(z.NoteCashflowRate)},
            {"Note Gesamtkapitalrentabilität", Note(z.NoteGesamtkapitalrentabilitaet)}};
}

std::vector<Formularfeld> Spielabgabestelle::Formular(int u) const {
    // The team's latest submission when one waits, else the inputs stored now,
    // as the sheet writes them (with a decimal comma).
    std::vector<Formularfeld> felder;
    const int q = Periode();
    std::optional<std::vector<Texteingabe>> abgegeben;
    // Each match overwrites the one before, so the last waiting, readable submission in the list
    // counts.
    for (const Abgabe& a : spiel_.Abgaben())
        if (a.Unternehmen == u && a.Wartet && !a.Unlesbar) abgegeben = a.Werte;
    const TUNParameter& un = spiel_.UNParameter(q, u);
    for (const Eingabefeld* f : Teamentscheidungen()) {
        // The stored value as raw bits: the source of the prefilled text and an input to the
        // conversion below.
        const uint32_t bisher = LeseBits(FeldZeiger(un, *f->Feld, f->Index));
        std::string text = Bogenzelle(*f, bisher);
        if (abgegeben)
            for (const Texteingabe& e : *abgegeben)
                if (UNEingabe(e.Feld) == f) text = e.Text;
        // The warning that import gives for the value, beside the field that
        // names it already.
        std::string warnung;
        const Wertergebnis<uint32_t> wert = ZellwertUmwandeln(*f, text, bisher);
        // A text that does not convert gets no warning here. The prefix is cut by length: "Feld "
        // and ": " are 7 characters, so for Preis the text starts at position 12.
        if (const std::optional<std::string> w = wert ? Plausibilitaetswarnung(*f, wert.Wert()) : std::nullopt)
            warnung = w->starts_with("Feld " + f->Name + ": ") ? w->substr(f->Name.size() + 7) : *w;
        felder.push_back({f, text, warnung});
    }
    return felder;
}

std::optional<std::string> Spielabgabestelle::BerichtePdf(int u) {
    // Kept reports are returned without asking the game again, so Aktualisieren must be called
    // after the game changes.
    if (const auto it = pdf_.find(u); it != pdf_.end()) return it->second;
    const int k = Ergebnisperiode();
    if (!spiel_.DarfBerichtDerPeriode(k)) return std::nullopt;
    // The folder is deleted on return, so the PDF has to be read into memory before that.
    QTemporaryDir ordner;
    if (!ordner.isValid()) return std::nullopt;
    Spielberichte quelle(spiel_, k);
    Handoutangaben angaben = quelle.Angaben();
    angaben.Unternehmen = u;
    const std::filesystem::path pfad = ordner.path().toStdString();
    // Only the company's own file: the game leader's reports show every company.
    if (!HandoutSchreiben(pfad, angaben, quelle, true)) return std::nullopt;
    std::optional<std::string> pdf = DateiLesen(HandoutDateien(pfad, angaben).front());
    // Only a successful read is kept; after a failure the next call tries again.
    if (pdf) pdf_[u] = *pdf;
    return pdf;
}

std::string Spielabgabestelle::BerichteDateiname(int u) const {
    const int k = Ergebnisperiode();
    if (!spiel_.DarfBerichtDerPeriode(k)) return {};
    Spielberichte quelle(spiel_, k);
    Handoutangaben angaben = quelle.Angaben();
    angaben.Unternehmen = u;
    // Nothing is written: the empty folder serves only to form the name, from the same details
    // that BerichtePdf uses.
    return HandoutDateien("", angaben).front().filename().string();
}

Abgabeantwort Spielabgabestelle::Abgeben(int u, std::span<const Texteingabe> eingaben, const std::string& adresse) {
    Abgabeantwort a;
    // Checked again on submission, because a form may have been opened before the hand-in closed.
    if (const std::optional<std::string> zu = Geschlossen()) {
        a.Grund = *zu;
        return a;
    }
    Abgabeausgang ausgang = spiel_.AbgabeSpeichern(u, eingaben, adresse);
    a.Gespeichert = ausgang.Ausgang.Erfolg;
    a.Zeit = ausgang.Zeit;
    a.Fehler = std::move(ausgang.Fehler);
    // A general reason is given only when no listed error explains the refusal.
    if (!a.Gespeichert && a.Fehler.empty())
        a.Grund = ausgang.Ausgang.Text.empty()
                      ? "Die Abgabe konnte nicht gespeichert werden; bitte noch einmal abgeben."
                      : "Nicht gespeichert: " + ausgang.Ausgang.Text + ".";
    return a;
}
