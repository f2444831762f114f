// Writing the handout files.
#include "druck/Handout.h"

#include <QString>

#include "druck/PdfTeilen.h"
#include "model/Dateiausgabe.h"

namespace {

// Writes the handout in stages: it derives the file names, checks every target, has quelle build
// the reports, and only then paints and writes. The file list, the reports and the titles are
// built separately but in the same order, the companies as Firmen gives them and the game leader
// last, and the writing loop pairs them by index alone. A change to that order must therefore be
// made in all of them.
std::string Firmendatei(const Handoutangaben& a, int unternehmen) {
    return Dateinamenteil(a.Kurs) + "_Unternehmen" + std::to_string(unternehmen + 1) + "_Geschaeftsjahr" +
           std::to_string(a.Geschaeftsjahr) + ".pdf";
}

std::string Spielleitungsdatei(const Handoutangaben& a) {
    return Dateinamenteil(a.Kurs) + "_Spielleitung_Geschaeftsjahr" + std::to_string(a.Geschaeftsjahr) + ".pdf";
}

std::vector<int> Firmen(const Handoutangaben& a) {
    // Companies count from 0 here and from 1 in file names and titles. With one company chosen the
    // handout shrinks to its file and the game leader's.
    if (a.Unternehmen) return {*a.Unternehmen};
    std::vector<int> alle;
    for (int c = 0; c < a.AnzahlUnternehmen; ++c) alle.push_back(c);
    return alle;
}

}  // namespace

std::string Dateinamenteil(const std::string& utf8) {
    QString teil = QString::fromStdString(utf8);
    // Works on UTF-16 units, not UTF-8 bytes, so an umlaut is one letter and stays: "Kurs Ü/1"
    // becomes "Kurs_Ü_1". The first character is looked at last, which turns ".." into "_.".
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
    // Empty parts drop out with their separator: course "kurs1" without a report name for company
    // index 1 gives "kurs1 - Unternehmen 2 - Geschäftsjahr 2001".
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
            // Assigning through the base reference sets only the outcome and leaves the two file
            // lists as they are.
            static_cast<Ergebnis&>(ergebnis) =
                Ergebnis::Abgelehnt("In '" + d.string() + "' wird nicht geschrieben: " + ziel.Grund +
                                    "; keine der Dateien wird geschrieben");
            return ergebnis;
        }
        if (ziel.Art != Ausgabeart::Datei || ersetzen) continue;
        // The loop goes on after a find, so that the message names all files in the way and not
        // just the first.
        ergebnis.Vorhanden.push_back(d);
        namen += (namen.empty() ? "" : ", ") + d.filename().string();
    }
    if (!ergebnis.Vorhanden.empty()) {
        static_cast<Ergebnis&>(ergebnis) = Ergebnis::Abgelehnt("Im Ordner gibt es schon " + namen);
        return ergebnis;
    }
    // Every report of the handout, file by file.
    std::vector<std::vector<std::unique_ptr<TBericht>>> berichte;
    std::vector<std::string> titel;
    for (int c : Firmen(angaben)) {
        // The entry is added even if no report follows, since berichte must keep one entry per
        // file for the indexes to match.
        berichte.emplace_back();
        for (const Berichtsartzeile& z : Berichtsarten()) {
            if (z.Empfaenger == Berichtsempfaenger::Spielleitung) continue;
            if (z.Empfaenger == Berichtsempfaenger::Besteller && !quelle.MarktforschungBestellt(c)) continue;
            // A report that comes back null is left out, and the file is that much shorter.
            if (auto b = quelle.BerichtBauen(z.Art, c)) berichte.back().push_back(std::move(b));
        }
        titel.push_back(Dokumenttitel(angaben, {}, c));
    }
    berichte.emplace_back();
    for (const Berichtsartzeile& z : Berichtsarten())
        if (z.Empfaenger == Berichtsempfaenger::Spielleitung)
            if (auto b = quelle.BerichtBauen(z.Art, 0)) berichte.back().push_back(std::move(b));
    titel.push_back(Dokumenttitel(angaben, "Spielleitung", std::nullopt));

    // Painted as one document, so that the face is embedded once, and cut
    // into the files; should that fail, each file is painted on its own.
    std::vector<TBericht*> seiten;
    std::vector<PdfTeil> teile;
    for (std::size_t d = 0; d < berichte.size(); ++d) {
        // seiten only borrows the reports; berichte owns them and must live until the last file is
        // written.
        for (const auto& b : berichte[d]) seiten.push_back(b.get());
        // Each report counts as one page. Two companies with 4 and 5 reports and 3 for the game
        // leader give parts of 4, 5 and 3 pages, cut in that order from a document of 12.
        teile.push_back({static_cast<int>(berichte[d].size()), titel[d]});
    }
    const std::optional<std::string> ganz = PdfDokument(titel.back(), seiten);
    // geteilt is empty when either the painting or the cutting failed, and both cases take the
    // file by file way below.
    const std::optional<std::vector<std::string>> geteilt = ganz ? PdfTeilen(*ganz, teile) : std::nullopt;
    for (std::size_t d = 0; d < dateien.size(); ++d) {
        Ergebnis geschrieben;
        if (geteilt) {
            geschrieben = PdfDateiSchreiben(dateien[d], (*geteilt)[d], ersetzen);
        } else {
            std::vector<TBericht*> eigene;
            for (const auto& b : berichte[d]) eigene.push_back(b.get());
            geschrieben = PdfSchreiben(dateien[d], titel[d], eigene, ersetzen);
        }
        // The first failure ends the run; files written before it stay on disk and are listed in
        // Geschrieben.
        if (!geschrieben) {
            static_cast<Ergebnis&>(ergebnis) = std::move(geschrieben);
            return ergebnis;
        }
        ergebnis.Geschrieben.push_back(dateien[d]);
    }
    return ergebnis;
}
