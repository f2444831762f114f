// The command line's PDF output: one report on one page, and the handout of
// the teams' reports.
#pragma once

#include <string>

#include "Argumente.h"
#include "StderrMeldungen.h"
#include "reports/TBericht.h"
#include "spiel/Spiel.h"

// report ... --pdf -o DATEI: the report's page into datei, an existing file
// replaced only with ersetzen (--force); titel names the document (UTF-8).
int BerichtAlsPdf(TBericht& bericht, const std::string& datei, const std::string& titel, bool ersetzen);

// The title of a one-report PDF: course, the report's name, the company (for
// a company's report; 0-based) and the business year of period periode, as
// the handout's files are titled.
std::string PdfTitel(Spiel& spiel, Berichtsart art, int unternehmen, int periode);

int BefehlHandout(Aufruf& aufruf, StderrMeldungen& meldungen);
