// Fuzz target for the hand-in's form: a body as a team's browser sends it to
// the server, decoded by Qt (FormularLesen), checked by the game layer's rule
// (FormularPruefen) and answered by the hand-in (Kursraum) for a team that is
// logged in with a good token. Besides not crashing: the decoded form keeps
// its bounds and is UTF-8, an accepted form holds every decision of the team
// exactly once with a finite value, a refused one nothing, the answer is one
// the server gives a form, and no text of the form reaches the page
// unescaped (each sent again behind a tag no page holds, which must not show).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Saat.h"
#include "abgabe/Formulardaten.h"
#include "abgabe/Kursraum.h"
#include "model/TUNParameter.h"

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "form: %s\n", was);
        std::abort();
    }
}

const TUNParameter& Vorgabe() {
    static const TUNParameter v;
    return v;
}
uint32_t Bisher(const Eingabefeld& f) { return LeseBits(FeldZeiger(Vorgabe(), *f.Feld, f.Index)); }

bool IstUtf8(const std::string& t) {
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

// One company, its code, and the checked form stored in memory.
struct Stelle final : Abgabestelle {
    int Gespeichert = 0;
    int Periode() const override { return 1; }
    std::optional<std::string> Geschlossen() const override { return std::nullopt; }
    int AnzahlUnternehmen() const override { return 1; }
    std::string Teamname(int) const override { return {}; }
    std::optional<int> CodePruefen(std::string_view code) const override {
        return code == "AAA-BBB-CCC" ? std::optional<int>(0) : std::nullopt;
    }
    int Codestand() const override { return 1; }
    int Ergebnisperiode() const override { return 0; }
    std::vector<Kennzahlzeile> Kennzahlen(int) const override { return {}; }
    std::vector<Formularfeld> Formular(int) const override {
        std::vector<Formularfeld> f;
        for (const Eingabefeld* e : Teamentscheidungen()) f.push_back({e, Bogentext(*e, Bisher(*e))});
        return f;
    }
    std::optional<std::string> BerichtePdf(int) override { return std::nullopt; }
    std::string BerichteDateiname(int) const override { return {}; }
    Abgabeantwort Abgeben(int, std::span<const Texteingabe> eingaben, const std::string&) override {
        const Formularpruefung p = FormularPruefen(eingaben, Bisher);
        Pruefen(p.Angenommen() != p.Werte.empty(), "values exactly when accepted");
        if (p.Angenommen()) {
            Pruefen(p.Werte.size() == Teamentscheidungen().size(), "every decision once");
            for (const Zuweisung& z : p.Werte)
                if (z.Feld->Art == Eingabeart::Dezimal) {
                    float f;
                    std::memcpy(&f, &z.Bits, 4);
                    Pruefen(std::isfinite(f) && f >= 0, "a finite decimal without sign");
                }
        }
        Abgabeantwort a;
        a.Gespeichert = p.Angenommen();
        a.Fehler = p.Fehler;
        a.Zeit = "10:42";
        Gespeichert += a.Gespeichert;
        return a;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    const QByteArray text(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const std::optional<Parameterliste> form = FormularLesen(text);
    if (!form) return 0;
    Pruefen(form->size() <= GroessteFeldzahl, "at most the fields a form has");
    for (const auto& [name, wert] : *form) {
        Pruefen(name.size() <= GroessterFeldtext + 3 && wert.size() <= GroessterFeldtext + 3, "bounded texts");
        Pruefen(IstUtf8(name) && IstUtf8(wert), "UTF-8 texts");
    }

    Stelle stelle;
    Kursraum raum(stelle);
    const Seitenantwort anmeldung = raum.Bearbeiten({"POST", "/anmelden", {{"code", "AAA-BBB-CCC"}}, false, "", "1"});
    std::string sitzung;
    for (const auto& [n, w] : anmeldung.Kopf)
        if (n == "Set-Cookie") sitzung = w.substr(w.find('=') + 1, 32);
    const Seitenantwort seite = raum.Bearbeiten({"GET", "/team", {}, false, sitzung, "1"});
    const std::string vor = "name=\"marke\" value=\"";
    const std::string marke = seite.Koerper.substr(seite.Koerper.find(vor) + vor.size(), 32);

    Parameterliste p = *form;
    p.insert(p.begin(), {"marke", marke});
    const Seitenantwort a = raum.Bearbeiten({"POST", "/abgabe", p, false, sitzung, "1"});
    Pruefen(a.Status == 200 || a.Status == 422, "stored or refused field by field");
    Pruefen((a.Status == 200) == (stelle.Gespeichert == 1), "200 exactly when stored");

    // The same form with a tag no page of the hand-in holds in front of
    // every text: if it shows, a text went into the page unescaped.
    Parameterliste markiert = {{"marke", a.Koerper.substr(a.Koerper.find(vor) + vor.size(), 32)}};
    for (const auto& [name, wert] : *form) markiert.push_back({"<zq" + name, "<zq" + wert});
    markiert.push_back({"Preis", "<zq\"'&>"});
    const Seitenantwort m = raum.Bearbeiten({"POST", "/abgabe", markiert, false, sitzung, "1"});
    Pruefen(m.Status == 422, "a tagged form refused");
    Pruefen(m.Koerper.find("<zq") == std::string::npos, "every text escaped");
    return 0;
}

std::vector<std::string> FuzzSaat() {
    return {
        "Preis=5%2C9&Werbung=1&Vertrieb=31&Marktforschung=1&Technologie=0%2C4&Oekologie=0%2C1&Menge=4&"
        "Investitionen=0&Desinvestitionen=0&Einstellung=3&Entlassung=0&Zusatzkosten=5&Wertpapiere=1%2C5&"
        "GeplanteDivid=0%2C2",
        "Preis=5.9&Werbung=%3Cb%3E1%3C%2Fb%3E&Vertrieb=-1&Unternehmen=2&Preis=6",
        "Preis:=5,9&Kauf+von+Wertpapieren=1&Marktforschung=2&ZukaufMenge=4&%C3%96kologie=%FF%FE",
        "Preis=1234567890123&Menge=1e5&Einstellung=2.5&&=&a&%zz=%",
    };
}
