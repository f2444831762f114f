// Writing the handout files.
#include "druck/Handout.h"

#include <QString>

#include "model/Dateiausgabe.h"

namespace {

constexpr int kFirmenarten = 7;
constexpr int kMarktforschung = 3;
constexpr int kSpielleitungsarten[] = {7, 8, 9};

std::string Firmendatei(const Handoutangaben& a, int unternehmen) {
    return Dateinamenteil(a.Kurs) + "_Unternehmen" + std::to_string(unternehmen + 1) + "_Geschaeftsjahr" +
           std::to_string(a.Geschaeftsjahr) + ".pdf";
}

std::string Spielleitungsdatei(const Handoutangaben& a) {
    return Dateinamenteil(a.Kurs) + "_Spielleitung_Geschaeftsjahr" + std::to_string(a.Geschaeftsjahr) + ".pdf";
}

std::vector<int> Firmen(const Handoutangaben& a) {
    if (a.Unternehmen) return {*a.Unternehmen};
    std::vector<int> alle;
    for (int c = 0; c < a.AnzahlUnternehmen; ++c) alle.push_back(c);
    return alle;
}

// Builds the reports and writes them into one file.
bool DateiSchreiben(const std::filesystem::path& datei, const std::string& titel,
                    std::vector<std::unique_ptr<TBericht>> berichte, bool ersetzen, Handoutergebnis& ergebnis) {
    std::vector<TBericht*> seiten;
    for (const auto& b : berichte) {
        if (b) seiten.push_back(b.get());
    }
    const Ergebnis geschrieben = PdfSchreiben(datei, titel, seiten, ersetzen);
    if (!geschrieben.Erfolg) {
        ergebnis.Erfolg = false;
        ergebnis.Text = geschrieben.Text;
        return false;
    }
    ergebnis.Geschrieben.push_back(datei);
    return true;
}

}  // namespace

std::string Dateinamenteil(const std::string& utf8) {
    QString teil = QString::fromStdString(utf8);
    for (QChar& c : teil) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.'))) {
            c = QLatin1Char('_');
        }
    }
    if (teil.isEmpty()) return "Kurs";
    if (teil.front() == QLatin1Char('.') || teil.front() == QLatin1Char('-')) teil.front() = QLatin1Char('_');
    return teil.toStdString();
}

std::vector<std::filesystem::path> HandoutDateien(const std::filesystem::path& ordner, const Handoutangaben& angaben) {
    std::vector<std::filesystem::path> dateien;
    for (int c : Firmen(angaben)) dateien.push_back(ordner / Firmendatei(angaben, c));
    dateien.push_back(ordner / Spielleitungsdatei(angaben));
    return dateien;
}

Handoutergebnis HandoutSchreiben(const std::filesystem::path& ordner, const Handoutangaben& angaben,
                                 Handoutquelle& quelle, bool ersetzen) {
    Handoutergebnis ergebnis;
    const std::vector<std::filesystem::path> dateien = HandoutDateien(ordner, angaben);
    // Every file is checked before any is written: a link or a pipe at one
    // of the names is refused whether or not files are to be replaced.
    std::string namen;
    for (const auto& d : dateien) {
        const Ausgabeziel ziel = AusgabezielPruefen(d);
        if (ziel.Art == Ausgabeart::Verweis || ziel.Art == Ausgabeart::Andere) {
            ergebnis.Erfolg = false;
            ergebnis.Text = "In '" + d.string() + "' wird nicht geschrieben: " + ziel.Grund +
                            "; keine der Dateien wird geschrieben";
            return ergebnis;
        }
        if (ziel.Art != Ausgabeart::Datei || ersetzen) continue;
        ergebnis.Vorhanden.push_back(d);
        namen += (namen.empty() ? "" : ", ") + d.filename().string();
    }
    if (!ergebnis.Vorhanden.empty()) {
        ergebnis.Erfolg = false;
        ergebnis.Text = "Im Ordner gibt es schon " + namen;
        return ergebnis;
    }
    const std::string jahr = " - Geschäftsjahr " + std::to_string(angaben.Geschaeftsjahr);
    std::size_t d = 0;
    for (int c : Firmen(angaben)) {
        std::vector<std::unique_ptr<TBericht>> berichte;
        for (int art = 0; art < kFirmenarten; ++art) {
            if (art == kMarktforschung && !quelle.MarktforschungBestellt(c)) continue;
            berichte.push_back(quelle.BerichtBauen(art, c));
        }
        const std::string titel = angaben.Kurs + " - Unternehmen " + std::to_string(c + 1) + jahr;
        if (!DateiSchreiben(dateien[d++], titel, std::move(berichte), ersetzen, ergebnis)) return ergebnis;
    }
    std::vector<std::unique_ptr<TBericht>> berichte;
    for (int art : kSpielleitungsarten) berichte.push_back(quelle.BerichtBauen(art, 0));
    DateiSchreiben(dateien[d], angaben.Kurs + " - Spielleitung" + jahr, std::move(berichte), ersetzen, ergebnis);
    return ergebnis;
}
