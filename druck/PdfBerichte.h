// Reports written into a PDF file, one per page, on A4 paper with the margins
// of a printer's printable area.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// The two halves of PdfSchreiben. The document of the pages in memory;
// nothing when Qt cannot make it.
std::optional<std::string> PdfDokument(const std::string& titel, std::span<TBericht* const> seiten);
std::optional<std::string> PdfDokument(const std::string& titel, Druckauftrag& auftrag);
// The bytes of a document into datei by the rule of output files, as above.
Ergebnis PdfDateiSchreiben(const std::filesystem::path& datei, std::string_view bytes, bool ersetzen);
