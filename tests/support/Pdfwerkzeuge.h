// Reading PDF files back in the tests with Debian's poppler-utils: the page
// count, the text of a page and the boxes of its words.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// pdfinfo's page count; -1 when pdfinfo cannot read the file.
int PdfSeitenzahl(const std::filesystem::path& datei);

// The document's title as pdfinfo reads it (UTF-8); empty when it has none.
std::string PdfDokumenttitel(const std::filesystem::path& datei);

// The text of page seite (1-based) as pdftotext reads it (UTF-8, in reading
// order with the physical layout kept).
std::string PdfSeitentext(const std::filesystem::path& datei, int seite);

// The text of the whole file as pdfminer's pdf2txt reads it: each glyph as
// the file's ToUnicode map names it (poppler turns a tab into a blank, so it
// cannot tell).
std::string PdfTextschicht(const std::filesystem::path& datei);

// A word of a page and its box in points from the top left corner of the sheet.
struct PdfWort {
    std::string Text;
    double Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};
std::vector<PdfWort> PdfWoerter(const std::filesystem::path& datei, int seite);

// Page seite rendered by pdftoppm in grey at dpi dots per inch; empty when
// pdftoppm fails.
struct PdfBild {
    int Breite = 0, Hoehe = 0;
    std::vector<unsigned char> Grau;  // row by row, 0 black to 255 white
    bool Dunkel(int x, int y) const { return Grau[static_cast<std::size_t>(y) * Breite + x] < 128; }
};
PdfBild PdfSeitenbild(const std::filesystem::path& datei, int seite, int dpi);

// Whether qpdf --check finds the file whole, without a warning: every
// offset of its cross-reference table and every stream length right. poppler
// mends a damaged file as it reads it and says nothing, so reading it back
// does not show that a rewrite of the file kept it whole.
bool PdfUnversehrt(const std::filesystem::path& datei);

// GoogleTest checks that datei is whole (PdfUnversehrt), has one page per
// entry of titel and that page k holds titel[k]; an empty entry stands for a
// page without any text.
void SeitenPruefen(const std::filesystem::path& datei, const std::vector<std::string>& titel);

// The output of a program run without a shell; empty when it failed.
std::string Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente);
