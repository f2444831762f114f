// The command line's PDF output: one report on one page, and the handout of
// the teams' reports.
#pragma once

#include <string>

#include "Argumente.h"
#include "StderrMeldungen.h"
#include "reports/TBericht.h"

// report ... --pdf -o DATEI: the report's page into datei, an existing file
// replaced only with ersetzen (--force); titel names the document (UTF-8).
int BerichtAlsPdf(TBericht& bericht, const std::string& datei, const std::string& titel, bool ersetzen);

int BefehlHandout(Aufruf& aufruf, StderrMeldungen& meldungen);
