// The debrief on paper: one A4 document of a cover (course, lecturer, venue,
// periods, date and contents), the ranking with its breakdown, and one page
// per measure with its chart over the periods and the table of its values
// below it. Text stays text and lines stay lines, on paper as in the PDF.
#pragma once

#include <filesystem>
#include <string>

#include "druck/Druckauftrag.h"
#include "model/Ergebnis.h"
#include "spiel/Rangfolge.h"
#include "spiel/Verlauf.h"

struct Nachbesprechung {
    const Verlauf& Zahlen;
    Rangfolge Reihung;
    std::string Gewichtshinweis;  // why the weights file of the folder is not used; empty when it is
    std::string Datum;            // "TT.MM.JJJJ" for the cover; empty: today
    // A what-if branch shown beside the game in every chart and table, its
    // lines dashed, and named on the cover; nullptr for none.
    const Verlauf* Zweig = nullptr;
    std::string Zweigname = {};  // its folder's name, in brackets after its companies
};

// The pages as a print job: 1 the cover, 2 the ranking, then the measures in
// the order of their table.
class Nachbesprechungsseiten final : public Druckauftrag {
public:
    explicit Nachbesprechungsseiten(const Nachbesprechung& n) : n_(n) {}
    int Seitenzahl() const;
    bool HasPage(int seite) const override { return seite >= 1 && seite <= Seitenzahl(); }
    void PrintPage(int seite, QPainter& maler, QSizeF groesse) override;

private:
    const Nachbesprechung& n_;
};

// Writes the debrief as a PDF file by the rule of output files
// (model/Dateiausgabe.h): a file there is replaced, whole, only when ersetzen
// is set.
Ergebnis NachbesprechungSchreiben(const std::filesystem::path& datei, const Nachbesprechung& n, bool ersetzen);
