// Writing the handout files.
#include "druck/Handout.h"

#include <QString>

#include "model/Dateiausgabe.h"

namespace {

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
    if (Ergebnis geschrieben = PdfSchreiben(datei, titel, seiten, ersetzen); !geschrieben) {
        static_cast<Ergebnis&>(ergebnis) = std::move(geschrieben);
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

std::string Dokumenttitel(const Handoutangaben& angaben, std::string_view bericht, std::optional<int> unternehmen) {
    std::string titel = angaben.Kurs;
    if (!bericht.empty()) titel += " - " + std::string(bericht);
    if (unternehmen) titel += " - Unternehmen " + std::to_string(*unternehmen + 1);
    return titel + " - Geschäftsjahr " + std::to_string(angaben.Geschaeftsjahr);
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
            static_cast<Ergebnis&>(ergebnis) =
                Ergebnis::Abgelehnt("In '" + d.string() + "' wird nicht geschrieben: " + ziel.Grund +
                                    "; keine der Dateien wird geschrieben");
            return ergebnis;
        }
        if (ziel.Art != Ausgabeart::Datei || ersetzen) continue;
        ergebnis.Vorhanden.push_back(d);
        namen += (namen.empty() ? "" : ", ") + d.filename().string();
    }
    if (!ergebnis.Vorhanden.empty()) {
        static_cast<Ergebnis&>(ergebnis) = Ergebnis::Abgelehnt("Im Ordner gibt es schon " + namen);
        return ergebnis;
    }
    std::size_t d = 0;
    for (int c : Firmen(angaben)) {
        std::vector<std::unique_ptr<TBericht>> berichte;
        for (const Berichtsartzeile& z : Berichtsarten()) {
            if (z.Empfaenger == Berichtsempfaenger::Spielleitung) continue;
            if (z.Empfaenger == Berichtsempfaenger::Besteller && !quelle.MarktforschungBestellt(c)) continue;
            berichte.push_back(quelle.BerichtBauen(z.Art, c));
        }
        if (!DateiSchreiben(dateien[d++], Dokumenttitel(angaben, {}, c), std::move(berichte), ersetzen, ergebnis))
            return ergebnis;
    }
    std::vector<std::unique_ptr<TBericht>> berichte;
    for (const Berichtsartzeile& z : Berichtsarten())
        if (z.Empfaenger == Berichtsempfaenger::Spielleitung) berichte.push_back(quelle.BerichtBauen(z.Art, 0));
    DateiSchreiben(dateien[d], Dokumenttitel(angaben, "Spielleitung", std::nullopt), std::move(berichte), ersetzen,
                   ergebnis);
    return ergebnis;
}
