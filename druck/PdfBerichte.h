// Reports written into a PDF file, one per page, on A4 paper with the margins
// of a printer's printable area.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "druck/Druckauftrag.h"
#include "model/Ergebnis.h"
#include "reports/TBericht.h"

// The margin of every PDF page, in millimetres: about what a printer cannot
// print at the edge of the sheet, so that a PDF page looks like a printed one.
inline constexpr double kPdfRandMm = 5.0;

// Writes one page per entry of seiten, in order; a null entry stays an empty
// page. titel is the document's title (UTF-8). The file goes to datei by the
// rule of output files (model/Dateiausgabe.h): a file there is replaced only
// when ersetzen is set, and then whole, so a failure never leaves a
// half-written file or destroys the one that was there; a link there is
// refused, never followed; a failure says which file and why.
Ergebnis PdfSchreiben(const std::filesystem::path& datei, const std::string& titel, std::span<TBericht* const> seiten,
                      bool ersetzen);

// Writes the pages of auftrag the same way, on the same A4 pages.
Ergebnis PdfAuftragSchreiben(const std::filesystem::path& datei, const std::string& titel, Druckauftrag& auftrag,
                             bool ersetzen);
